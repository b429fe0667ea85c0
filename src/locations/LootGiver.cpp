/*
 * Hands items to the inventory as clones made by FreshCopy; the caller's own instance is only
 * read. GiveLoot asks LootAmount how many units fit and passes that number to GiveUnits, which
 * adds them singly and tallies the outcome. The class keeps no state of its own.
 */
#include "locations/LootGiver.h"

#include "analytics/DevToDevVorlane.h"
#include "hud/Status.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"

using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::InventoryManager;

std::shared_ptr<InventoryItemBase> LootGiver::FreshCopy(const std::shared_ptr<InventoryItemBase>& item,
                                                        uint32_t stack) {
  if (!item) return nullptr;
  std::shared_ptr<InventoryItemBase> entry;
  // The ID serves as an index into the database list, hence the bounds check; a null entry falls
  // back to cloning the item itself.
  if (const auto* database = Velkin::Pallimor::ItemManager::Database();
      database != nullptr && item->ID() < database->items.size())
    entry = database->items[item->ID()];
  auto copy = (entry ? entry : item)->Clone();
  copy->currentStackSize(stack);
  return copy;
}

LootGiver::Given LootGiver::GiveUnits(const std::shared_ptr<InventoryItemBase>& item, uint32_t count) {
  Given given;
  if (!item) return given;
  // Single adds let part of the count succeed: with count 3 and room for 2, added ends at 2 and
  // refused at 1.
  for (uint32_t i = 0; i < count; ++i) {
    const bool added = InventoryManager::AddItem(FreshCopy(item, 1), nullptr, true);
    ++(added ? given.added : given.refused);
    if (auto* analytics = DevToDevVorlane::Instance()) analytics->GetObject(item->name(), added);
  }
  if (given.added > 0) {
    if (auto* hud = Status::Instance()) hud->AddItemInfo(item->nameLocalize(), given.added);
  }
  return given;
}

bool LootGiver::GiveStack(const std::shared_ptr<InventoryItemBase>& item) {
  if (!item) return false;
  return InventoryManager::AddItem(FreshCopy(item, item->currentStackSize()), nullptr, true);
}

uint32_t LootGiver::LootAmount(const std::shared_ptr<InventoryItemBase>& item, uint32_t lootCount) {
  // One unit is never tested: with lootCount 5 and room for 3, the tests for 2 and 3 pass, 4
  // fails, and n is 3. A full inventory still yields 1, so GiveLoot makes one attempt.
  uint32_t n = 1;
  if (!item || lootCount < 2) return n;
  while (n < lootCount && InventoryManager::CanAddItem(Velkin::Pallimor::ItemAmountRow{item, n + 1})) ++n;
  return n;
}

LootGiver::Given LootGiver::GiveLoot(const std::shared_ptr<InventoryItemBase>& item, uint32_t lootCount) {
  return GiveUnits(item, LootAmount(item, lootCount));
}

bool LootGiver::HasRoomFor(const std::shared_ptr<InventoryItemBase>& item) {
  auto* manager = InventoryManager::instance();
  return item && manager != nullptr && manager->CanAddItemLight(*item);
}
