#pragma once
// Food, drink and medicine: using eats or drinks one unit and applies the item's stat effects
// to the current player once.
#include "inventory/framework/AudioClipInfo.h"
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {

class ConsumableInventoryItem : public InventoryItemBase {
 public:
  ConsumableInventoryItem() = default;
  const char* ClassName() const override { return "ConsumableInventoryItem"; }

  int32_t Use() override;
  void NotifyItemUsed(uint32_t amount, bool alsoNotifyCollection) override;

  // The eating sound; a clip of unknown length is looked up by its path when played.
  General::AudioClipInfoPtr audioClipWhenUsed;

 protected:
  ConsumableInventoryItem(const ConsumableInventoryItem&) = default;
  std::shared_ptr<InventoryItemBase> CopySelf() const override;

 private:
  // Refuses (false) while a boost of the same kind is active, else records this item as its icon.
  bool CheckBoosts();
  void NoteTinctureTimes() const;
  void GiveBackContainer() const;
  void PlayEatingSound() const;
};

}  // namespace Velkin::Pallimor
