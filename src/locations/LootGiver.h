#pragma once
// The one way gathered items reach the player: deposits, trees, bushes and pick-ups hand their
// item here. Each unit is a fresh copy of the item's database entry, so the object's own item
// (the inventory keeps the instance it is handed) never enters a collection and the object can
// give again. Only what the inventory took is reported and shown: an add it refused shows the
// inventory's full notice, reports "Inventories is full" and adds no pop-up line.
#include <cstdint>
#include <memory>

namespace Velkin::Pallimor {
class InventoryItemBase;
}

class LootGiver {
 public:
  struct Given {
    uint32_t added = 0;
    uint32_t refused = 0;
  };

  // `count` single units of `item`, one add each; every unit reported to analytics when it
  // exists, then one pop-up row "+<added> <name>" when anything was added. No item gives nothing.
  static Given GiveUnits(const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item, uint32_t count);
  // One add of `item` at its current stack size, unreported and without a pop-up row; whether
  // the inventory took it.
  static bool GiveStack(const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item);
  // The deposits' and trees' loot: the largest amount up to `lootCount` that fits the inventory
  // as one row, at least 1 (a `lootCount` of 0 or 1 gives 1).
  static uint32_t LootAmount(const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item,
                             uint32_t lootCount);
  // GiveUnits of that amount.
  static Given GiveLoot(const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item, uint32_t lootCount);
  // The quick room test of the gathering objects: some inventory slot is free or holds a short
  // stack of the item. False without an item or an inventory manager.
  static bool HasRoomFor(const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item);
  // A new instance of `item`'s database entry (of `item` itself when the database lacks it)
  // holding `stack` units; null for no item.
  static std::shared_ptr<Velkin::Pallimor::InventoryItemBase> FreshCopy(
      const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item, uint32_t stack);
};
