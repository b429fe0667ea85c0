#pragma once
// Currency lying in the world or offered as an item: its stack size is its amount, and picking
// it up turns it into currency of the inventory.
#include "inventory/currency/CurrencyDefinition.h"
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {

class CurrencyInventoryItem : public InventoryItemBase {
 public:
  CurrencyInventoryItem() = default;
  const char* ClassName() const override { return "CurrencyInventoryItem"; }

  // The amount truncated to a whole number; writing a stack size writes the amount.
  uint32_t currentStackSize() const override;
  void currentStackSize(uint32_t value) override {
    _amount = static_cast<float>(value);
    NotifyHolders();
  }
  bool PickupItem() override;
  int32_t Use() override { return -2; }

  float _amount = 0;
  std::shared_ptr<CurrencyDefinition> _currency;

 protected:
  CurrencyInventoryItem(const CurrencyInventoryItem&) = default;
  std::shared_ptr<InventoryItemBase> CopySelf() const override;
};

}  // namespace Velkin::Pallimor
