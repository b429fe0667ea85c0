#pragma once
// Food, drink and medicine: using eats or drinks one unit and applies the item's stat effects
// to the current player once.
#include "inventory/InventoryItemBase.h"

namespace Velkin::Pallimor {

class ConsumableInventoryItem : public InventoryItemBase {
 public:
  ConsumableInventoryItem() = default;
  const char* ClassName() const override { return "ConsumableInventoryItem"; }

  int32_t Use() override;
  void NotifyItemUsed(uint32_t amount, bool alsoNotifyCollection) override;

  std::string audioClipWhenUsed;  // resource name of the eating sound

 protected:
  ConsumableInventoryItem(const ConsumableInventoryItem&) = default;
  std::shared_ptr<InventoryItemBase> CopySelf() const override;

 private:
  // Refuses (false) while a boost of the same kind is active, else records this item as its icon.
  bool CheckBoosts();
  void NoteTinctureTimes() const;
  void GiveBackContainer() const;
};

}  // namespace Velkin::Pallimor
