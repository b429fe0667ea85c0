/*
 * Runs the collection of items a character wears. The slot list says which equipment types each
 * place takes; GetEquippableSlots filters it, and CanEquip, CanSetItem and GetBestEquipSlot build
 * on that answer. EquipItem and UnEquipItem move items between this collection and the inventory,
 * and HandleLocks first clears places that a new item blocks. Stats and visuals are changed in the
 * handlers of the added and removed signals, so a path that moves an item must also notify.
 */
#include "inventory/collections/CharacterUI.h"

#include <algorithm>

#include "crafting/layout/Interface.h"
#include "engine/TypeRegistry.h"
#include "inventory/collections/EquippableSlotField.h"
#include "inventory/framework/CharacterEquipmentHandler.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "platform/Services.h"

namespace Velkin::Pallimor {

ENGINE_REGISTER_AS(Velkin::Pallimor::CharacterUI, "Velkin.Pallimor.CharacterUI");

namespace {
// Gives null for a null item or another class. It drops const so that read-only callers can use
// methods such as CanEquip, which take a mutable item.
EquippableInventoryItem* AsEquippable(const InventoryItemBase* item) {
  return dynamic_cast<EquippableInventoryItem*>(const_cast<InventoryItemBase*>(item));
}
}  // namespace

void CharacterUI::Describe(engine::TypeDescription& t) {
  ItemCollectionBase::Describe(t);
  t.Field("_equippableSlots", &CharacterUI::_equippableSlots);
}

void CharacterUI::OnActivate() {
  Tessaro::Inventory::Interface::Character(Tessaro::Inventory::Interface::WindowOf(*this));
}

void CharacterUI::OnCreate() {
  ItemCollectionBase::OnCreate();
  // The places worn items go to: the inventory manager's equip-to collections.
  InventoryManager::AddEquipCollection(this, collectionPriority);
  // Stat effects hang on these signals rather than on EquipItem, so items added by another route
  // that raises them are handled as well.
  added_ = OnAddedItem.Connect([this](const Items& items, uint32_t, bool) { OnItemsAdded(items); });
  removed_ = OnRemovedItem.Connect(
      [this](const ItemPtr& item, uint32_t, uint32_t, uint32_t) { OnItemRemoved(item); });
}

// The registry lives with the installed services; at shutdown they may be gone already.
void CharacterUI::OnRemove() {
  if (platform::Installed()) InventoryManager::RemoveEquipCollection(this);
}

void CharacterUI::AddEquippableSlot(EquippableSlot slot) { _equippableSlots.push_back(std::move(slot)); }

// Searches by the slot's index field, which need not equal its position in the list.
EquippableSlot* CharacterUI::FindEquippableSlot(uint32_t index) {
  for (auto& slot : _equippableSlots) {
    if (slot.index == index) return &slot;
  }
  return nullptr;
}

// Lists the enabled places that accept the item's type, in list order. The requirements concern
// the wearer and not the place, so one unmet requirement empties the result.
std::vector<EquippableSlot*> CharacterUI::GetEquippableSlots(const EquippableInventoryItem& item) {
  std::vector<EquippableSlot*> out;
  if (!item.equipmentType()) {
    General::VelkinLogger::LogWarning(
        "The item " + item.name() +
        " you're trying to equip has no equipment type set. Item cannot be equipped and "
        "will be ingored.");
    return out;
  }
  if (_equippableSlots.empty()) {
    General::VelkinLogger::LogWarning("This characterUI has no equipSlotFields, need to define some??");
    return out;
  }
  for (auto& slot : _equippableSlots) {
    if (!slot.activeAndEnabled || !slot.Accepts(item.equipmentType()->name)) continue;
    // all_of is true for an empty list, so an item without requirements passes.
    const bool meets = std::all_of(item.usageRequirement().begin(), item.usageRequirement().end(),
                                   [&](const StatRequirement& r) { return r.CanUse(character()); });
    if (meets) out.push_back(&slot);
  }
  return out;
}

// Prefers the first free place and otherwise returns the first suitable one, whose item EquipItem
// then takes off. With ring places 3 and 4, a filled 3 and a free 4 give 4; if both are filled,
// the answer is 3.
EquippableSlot* CharacterUI::GetBestEquipSlot(const EquippableInventoryItem& item) {
  const auto slots = GetEquippableSlots(item);
  for (EquippableSlot* slot : slots) {
    if (ICollectionItem* held = (*this)[slot->index]; held != nullptr && !held->item()) return slot;
  }
  if (slots.empty()) {
    General::VelkinLogger::LogVerbose("No equipment location found for item: #" + std::to_string(item.ID()) +
                                      " " + item.name());
    return nullptr;
  }
  return slots.front();
}

bool CharacterUI::CanEquip(EquippableInventoryItem& item) {
  return item.CanUse() && !GetEquippableSlots(item).empty();
}

// Adds the equipment rules to the base check: the item must be equippable and this very slot must
// be among its places.
bool CharacterUI::CanSetItem(uint32_t slot, const InventoryItemBase* item) {
  if (!ItemCollectionBase::CanSetItem(slot, item)) return false;
  EquippableInventoryItem* equippable = AsEquippable(item);
  // A null item, as used to clear a place, has no type to match.
  if (equippable == nullptr) return true;
  if (!CanEquip(*equippable)) return false;
  const auto allowed = GetEquippableSlots(*equippable);
  return std::any_of(allowed.begin(), allowed.end(),
                     [&](const EquippableSlot* s) { return s->index == slot; });
}

// Moves blocked items away before storing. Clearing a slot casts to null here and goes straight to
// the base class.
bool CharacterUI::SetItem(uint32_t slot, ItemPtr item) {
  if (EquippableInventoryItem* equippable = AsEquippable(item.get())) {
    if (const EquippableSlot* place = FindEquippableSlot(slot);
        place != nullptr && !HandleLocks(*place, *equippable)) {
      return false;
    }
  }
  return ItemCollectionBase::SetItem(slot, std::move(item));
}

// Takes off worn items whose type the new item's type blocks. If a weapon's type lists "Shield", a
// worn shield goes to the inventory first. Returns false when the inventory refuses one of them.
bool CharacterUI::HandleLocks(const EquippableSlot& slot, const EquippableInventoryItem& item) {
  if (!item.equipmentType()) return true;
  Items toMove;
  for (const auto& blocked : item.equipmentType()->blockTypes) {
    if (!blocked) continue;
    for (const auto& other : _equippableSlots) {
      // The target place is left out, because EquipItem deals with its occupant itself.
      if (other.index == slot.index) continue;
      ICollectionItem* held = (*this)[other.index];
      auto* worn = held == nullptr ? nullptr : AsEquippable(held->item().get());
      if (worn == nullptr || !worn->equipmentType() || worn->equipmentType()->name != blocked->name) continue;
      if (!InventoryManager::CanAddItem(*worn)) return false;
      // Collected first and moved after the loops, so a refusal halfway leaves everything worn as
      // it was.
      toMove.push_back(held->item());
    }
  }
  for (const auto& worn : toMove) InventoryManager::AddItemAndRemove(worn);
  return true;
}

// Order matters: blocked items leave, the old occupant is unequipped, the new item is stored, its
// former slot is cleared, and only then is the addition announced.
bool CharacterUI::EquipItem(EquippableSlot& slot, const ItemPtr& item) {
  EquippableInventoryItem* equippable = AsEquippable(item.get());
  if (equippable == nullptr || !HandleLocks(slot, *equippable)) return false;
  // Remembered before the item is stored here, since its former slot has to be found afterwards.
  engine::Ref<ItemCollectionBase> from = item->collection();
  const uint32_t fromIndex = item->index;
  ICollectionItem* target = (*this)[slot.index];
  if (target == nullptr) return false;
  if (ItemPtr current = target->item()) {
    // The old occupant must fit into the inventory, or the exchange stops with it still in place.
    if (!UnEquipItem(current, true)) return false;
  }
  if (!CanSetItem(slot.index, item.get())) return false;
  // The base version is called directly because HandleLocks has already run; the override would
  // run it again.
  ItemCollectionBase::SetItem(slot.index, item);
  // A collection of references leaves the item where it came from, so the source is cleared only
  // when the item really moves.
  if (ItemCollectionBase* old = from.Get(); old != nullptr && old != this && !useReferences()) {
    // The former slot may meanwhile hold something else, such as the item just taken off, and that
    // must not be erased.
    if (ICollectionItem* oldSlot = (*old)[fromIndex]; oldSlot != nullptr && oldSlot->item() == item) {
      old->SetItem(fromIndex, nullptr);
      old->NotifyItemRemoved(item, item->ID(), fromIndex, item->currentStackSize());
      old->RepaintSlot(fromIndex);
    }
  }
  NotifyItemAdded(item, item->currentStackSize(), true);
  RepaintSlot(slot.index);
  return true;
}

// Takes one of three routes: a reference collection clears the slots that show the item, a normal
// one hands it to the inventory, and without addToInventory the item is just dropped from its
// slot.
bool CharacterUI::UnEquipItem(const ItemPtr& item, bool addToInventory) {
  EquippableInventoryItem* equippable = AsEquippable(item.get());
  if (equippable == nullptr) return false;
  if (addToInventory && !InventoryManager::CanAddItem(*item)) return false;
  if (useReferences()) {
    for (uint32_t i = 0; i < collectionSize(); ++i) {
      // No break here, so an item referenced in several slots leaves each of them.
      if ((*this)[i]->item() != item) continue;
      ItemCollectionBase::SetItem(i, nullptr);
      NotifyItemRemoved(item, item->ID(), i, item->currentStackSize());
    }
    return true;
  }
  if (addToInventory) return InventoryManager::AddItemAndRemove(item);
  const uint32_t index = item->index;
  // item->index may belong to another collection, so the slot is checked to hold this very item
  // before it is cleared.
  if (index >= collectionSize() || (*this)[index]->item() != item) return false;
  ItemCollectionBase::SetItem(index, nullptr);
  NotifyItemRemoved(item, item->ID(), index, item->currentStackSize());
  return true;
}

void CharacterUI::OnItemsAdded(const Items& items) {
  for (const auto& item : items) {
    auto* equippable = AsEquippable(item.get());
    // An item already marked as equipped is skipped, which keeps its stats from being applied
    // twice.
    if (equippable == nullptr || equippable->isEquipped()) continue;
    equippable->equippedToCollection = this;
    // Set to Add so that the factor 1 below and the factor -1 in OnItemRemoved are opposites.
    for (auto& decorator : equippable->_stats) decorator.actionEffect = ActionEffect::Add;
    InventoryPlayer* wearer = character();
    if (wearer == nullptr) continue;
    wearer->stats.SetAll(equippable->_stats, 1, true);
    if (!equippable->equipVisually) continue;
    if (CharacterEquipmentHandler* handler = wearer->equipmentHandler())
      handler->EquipItemVisually(*equippable, equippable->index);
  }
}

void CharacterUI::OnItemRemoved(const ItemPtr& item) {
  auto* equippable = AsEquippable(item.get());
  // Only items marked by this collection in OnItemsAdded are undone; others never gave their stats
  // here.
  if (equippable == nullptr || equippable->equippedToCollection.Get() != this) return;
  equippable->equippedToCollection = nullptr;
  InventoryPlayer* wearer = character();
  if (wearer == nullptr) return;
  wearer->stats.SetAll(equippable->_stats, -1, true);
  if (CharacterEquipmentHandler* handler = wearer->equipmentHandler())
    handler->UnEquipItemVisually(*equippable);
  // Items whose requirements leaned on what was just taken off cannot stay worn.
  const bool could = canUseFromCollection;
  // Forced on just for the CanEquip calls below; the earlier value is put back at the end.
  canUseFromCollection = true;
  wearer->stats.SetAll(equippable->_stats, -1, false);
  // Gathered before anything is taken off, because UnEquipItem changes the slots this loop walks
  // and can bring control back into this handler.
  Items noLongerWearable;
  for (const auto& slot : _items) {
    auto* worn = slot ? AsEquippable(slot->item().get()) : nullptr;
    if (worn != nullptr && worn != equippable && !CanEquip(*worn)) noLongerWearable.push_back(slot->item());
  }
  for (const auto& worn : noLongerWearable) UnEquipItem(worn, true);
  // Cancels the -1 made for the check, so the check itself leaves no lasting change in the stats.
  wearer->stats.SetAll(equippable->_stats, 1, false);
  canUseFromCollection = could;
}

}  // namespace Velkin::Pallimor
