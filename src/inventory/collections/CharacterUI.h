#pragma once
// The character collection: the places where the player wears items. Wearing an item adds its
// stat effects to the wearer's stats, taking it off takes them away; an item whose type blocks
// another worn type pushes that item into the inventory first.
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "inventory/collections/EquippableSlot.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/InventoryPlayer.h"

namespace Velkin::Pallimor {

class EquippableInventoryItem;

class CharacterUI : public ItemCollectionBase {
 public:
  static void Describe(engine::TypeDescription& t);
  InventoryPlayer* character() const { return _character.Get(); }
  void character(InventoryPlayer* value) { _character = value; }
  const std::vector<EquippableSlot>& equippableSlots() const { return _equippableSlots; }
  // Adds an equipment place for slot `index` (the slot must exist).
  void AddEquippableSlot(EquippableSlot slot);
  EquippableSlot* FindEquippableSlot(uint32_t index);

  void OnCreate() override;
  void OnRemove() override;
  // Re-lays the character window out for the screen shape.
  void OnActivate() override;

  // The active places that accept the item's type and whose requirements the wearer meets.
  std::vector<EquippableSlot*> GetEquippableSlots(const EquippableInventoryItem& item);
  // The first empty allowed place, else the first; null when there is none.
  EquippableSlot* GetBestEquipSlot(const EquippableInventoryItem& item);
  // The item can be used and has a place here.
  bool CanEquip(EquippableInventoryItem& item);
  bool CanSetItem(uint32_t slot, const InventoryItemBase* item) override;
  bool SetItem(uint32_t slot, ItemPtr item) override;
  bool HandleLocks(const EquippableSlot& slot, const EquippableInventoryItem& item);
  bool EquipItem(EquippableSlot& slot, const ItemPtr& item);
  bool UnEquipItem(const ItemPtr& item, bool addToInventory);

  int32_t collectionPriority = 50;

 protected:
  void OnItemRemoved(const ItemPtr& item);
  void OnItemsAdded(const Items& items);

 private:
  std::vector<EquippableSlot> _equippableSlots;
  engine::Ref<InventoryPlayer> _character;
  engine::ScopedConnection added_;
  engine::ScopedConnection removed_;
};

}  // namespace Velkin::Pallimor
