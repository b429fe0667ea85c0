/*
 * Turns one use of a wearable item into taking it off or putting it on. Use runs the base checks
 * first, then branches on equippedToCollection: a CharacterUI there means unequip, otherwise
 * GetBestEquipToCollection picks the character that will wear the item. The move itself is left to
 * CharacterUI, while this code remembers where the item came from so that the old collection can
 * be told of the use afterwards.
 */
#include "inventory/items/EquippableInventoryItem.h"

#include "inventory/collections/CharacterUI.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/framework/VelkinLogger.h"

namespace Velkin::Pallimor {

std::shared_ptr<InventoryItemBase> EquippableInventoryItem::CopySelf() const {
  return std::shared_ptr<InventoryItemBase>(new EquippableInventoryItem(*this));
}

std::vector<std::vector<ItemInfoRow>> EquippableInventoryItem::GetInfo() const {
  return InfoWithExtraSlots(extendBySlots);
}

bool EquippableInventoryItem::CanUnEquip(bool addToInventory) {
  return !addToInventory || InventoryManager::CanAddItem(*this);
}

CharacterUI* EquippableInventoryItem::GetBestEquipToCollection() {
  CharacterUI* withPlace = nullptr;
  for (const auto& entry : InventoryManager::GetEquipToCollections()) {
    auto* character = dynamic_cast<CharacterUI*>(entry.collection);
    if (character == nullptr) continue;
    EquippableSlot* slot = character->GetBestEquipSlot(*this);
    if (slot == nullptr) continue;
    // An empty place wins at once, while an occupied one is only remembered: with a full first
    // character and an empty second, the second is returned.
    if (ICollectionItem* held = (*character)[slot->index]; held != nullptr && !held->item()) return character;
    if (withPlace == nullptr) withPlace = character;
  }
  return withPlace;
}

namespace {
// The grid the player's worn items return to: the current player's first inventory collection.
ItemCollectionBase* PlayerInventoryGrid() {
  General::PlayerManager* players = General::PlayerManager::instance();
  General::Player* player = players == nullptr ? nullptr : players->currentPlayer();
  InventoryPlayer* inventory = player == nullptr ? nullptr : player->inventoryPlayer();
  if (inventory == nullptr || inventory->_inventoryCollections.empty()) return nullptr;
  return inventory->_inventoryCollections.front().Get();
}
}  // namespace

int32_t EquippableInventoryItem::Use() {
  const int32_t base = InventoryItemBase::Use();
  if (base < 0) return base;
  // Equipping and unequipping can change the item's collection and index, so both are read
  // beforehand; the shared pointer keeps the item alive through the moves.
  auto self = shared_from_this();
  engine::Ref<ItemCollectionBase> from = collection();
  const uint32_t fromIndex = index;
  if (auto* wearing = dynamic_cast<CharacterUI*>(equippedToCollection.Get())) {
    if (!wearing->UnEquipItem(self, true)) return -1;
    // The flag is false because the current holder may no longer be the one used from; the old
    // collection is told directly, with the old index.
    NotifyItemUsed(currentStackSize(), false);
    if (ItemCollectionBase* old = from.Get()) old->NotifyItemUsed(self, ID(), fromIndex, currentStackSize());
    return 1;
  }
  CharacterUI* character = GetBestEquipToCollection();
  if (character == nullptr) return -2;
  EquippableSlot* slot = character->GetBestEquipSlot(*this);
  if (slot == nullptr) {
    General::VelkinLogger::LogWarning("No suitable equip slot found for item " + name());
    return -2;
  }
  // A full inventory still takes the item worn now: one slot is lent for the swap and handed
  // back afterwards, the item that landed in it moving to the place this item left. Not while
  // the box window is open, where the old item may go into the box.
  ItemCollectionBase* grid = PlayerInventoryGrid();
  uint32_t lent = 0;
  ICollectionItem* place = (*character)[slot->index];
  InventoryManager* manager = InventoryManager::instance();
  const bool boxShown = manager != nullptr && manager->BoxShown();
  if (grid != nullptr && !boxShown && place != nullptr &&
      dynamic_cast<EquippableInventoryItem*>(place->item().get())) {
    if (grid->AddSlots(1, true)) lent = 1;
  }
  const bool equipped = character->EquipItem(*slot, self);
  if (lent > 0 && grid != nullptr) {
    // The lent slot is the last one: a grid of 20 grown to 21 gives index 20.
    const uint32_t last = grid->collectionSize() - lent;
    // fromIndex is a position in the collection the item left, so it is only valid as a swap
    // target when that collection is this grid.
    if (ICollectionItem* spare = (*grid)[last]; spare != nullptr && spare->item() && from.Get() == grid) {
      grid->SwapOrMerge(last, grid, fromIndex, true);
    }
    grid->RemoveSlots(lent, ItemCollectionBase::kNoForce, ItemCollectionBase::kNotify);
  }
  // Checked only now, so that the lent slot is handed back after a failed equip too.
  if (!equipped) return -1;
  NotifyItemUsed(currentStackSize(), false);
  if (ItemCollectionBase* old = from.Get()) old->NotifyItemUsed(self, ID(), fromIndex, currentStackSize());
  return 1;
}

}  // namespace Velkin::Pallimor
