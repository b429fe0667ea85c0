#pragma once
// An item that cannot be used (resources, trash): using it shows the "cannot be used" notice.
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {

class UnusableInventoryItem : public InventoryItemBase {
 public:
  UnusableInventoryItem() = default;
  const char* ClassName() const override { return "UnusableInventoryItem"; }
  int32_t Use() override;

 protected:
  UnusableInventoryItem(const UnusableInventoryItem&) = default;
  std::shared_ptr<InventoryItemBase> CopySelf() const override;
};

}  // namespace Velkin::Pallimor
