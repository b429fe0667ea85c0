/*
 * Puts the player's grid into the inventory registry and decides what a drag from one slot to
 * another does. SwapOrMerge tries the narrow cases first: a cell that asks for a set amount, a
 * full merge, a partial merge, then a plain swap. While the card window shows, a drag from the
 * inventory to another collection ends after the asked amount or the swap of two single cards. The
 * asked amounts are read from the open trade or mechanism window at each call.
 */
#include "crafting/InventoryUI.h"

#include <algorithm>
#include <string>

#include "building/mechanism/MechanismUI.h"
#include "crafting/slots/ItemCollectionSlot.h"
#include "crafting/slots/ItemCollectionSlotTrader.h"
#include "crafting/slots/SlotWindows.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "quests/TraderUIC.h"

namespace Velkin::Pallimor {

void InventoryUI::Describe(engine::TypeDescription& t) {
  ItemCollectionBase::Describe(t);
  t.Field("collectionPriority", &InventoryUI::collectionPriority);
}

void InventoryUI::OnCreate() {
  ItemCollectionBase::OnCreate();
  // The registry gets the bare this pointer, so OnRemove has to take it out again.
  InventoryManager::AddInventoryCollection(this, collectionPriority);
}

// The registry lives with the installed services; at shutdown they may be gone already.
void InventoryUI::OnRemove() {
  if (platform::Installed()) InventoryManager::RemoveInventoryCollection(this);
}

General::UI::UIWindow* InventoryUI::window() const {
  return gameObject().GetComponentInParent<General::UI::UIWindow>();
}

namespace {

constexpr const char* kInventoryName = "Inventory";

// A missing collection, a slot past the end and an empty slot all read as null. The static null
// gives the returned reference something that outlives the call.
const ItemCollectionBase::ItemPtr& At(const ItemCollectionBase* collection, uint32_t slot) {
  static const ItemCollectionBase::ItemPtr kNone;
  return collection != nullptr && slot < collection->collectionSize() ? (*collection)[slot]->item() : kNone;
}

// The asked cells of the trade window while it shows, else of the mechanism window; null when
// neither shows.
const Tessaro::Inventory::AskedCells* ShownAskedCells() {
  if (auto* trader = Tessaro::Inventory::SlotWindows::Trader()) return &trader->currentBlueprintItems;
  if (auto* mechanism = Tessaro::Inventory::SlotWindows::Mechanism())
    return &mechanism->currentBlueprintItems;
  return nullptr;
}

}  // namespace

bool InventoryUI::SwapOrMerge(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot, bool repaint) {
  if (target == nullptr || (target == this && fromSlot == toSlot) || !target->canPutItemsInCollection)
    return false;
  if (Tessaro::Inventory::SlotWindows::Card() != nullptr && collectionName == kInventoryName &&
      target->collectionName != kInventoryName) {
    if (CanMergeAddTradeSlots(fromSlot, target, toSlot))
      return MergeAddTradeSlots(fromSlot, target, toSlot, repaint, true);
    return SwapCardSlots(fromSlot, target, toSlot, repaint);
  }
  if (CanMergeAddTradeSlots(fromSlot, target, toSlot))
    return MergeAddTradeSlots(fromSlot, target, toSlot, repaint, true);
  if (CanMergeSlots(fromSlot, target, toSlot)) return MergeSlots(fromSlot, target, toSlot, true, repaint);
  if (Tessaro::Inventory::ItemCollectionSlot::CanMergeAdd(this, fromSlot, target, toSlot))
    return Tessaro::Inventory::ItemCollectionSlot::MergeAdd(this, fromSlot, target, toSlot, repaint, true);
  return SwapSlots(fromSlot, target, toSlot, repaint, true);
}

bool InventoryUI::CanMergeAddTradeSlots(uint32_t fromSlot, ItemCollectionBase* target,
                                        uint32_t toSlot) const {
  const ItemPtr& source = At(this, fromSlot);
  // An out-of-range fromSlot shows up as a null source, while toSlot needs its own test because a
  // null there also means an empty cell that may be filled.
  if (!canStackItemsInCollection || !source || target == nullptr || !target->canPutItemsInCollection ||
      useReferences() || target->useReferences() || toSlot >= target->collectionSize())
    return false;
  const ItemPtr& there = At(target, toSlot);
  if (dynamic_cast<Tessaro::Inventory::ItemCollectionSlotTrader*>(
          Velkin::Pallimor::ItemCollectionSlotUI::SlotObjectOf(target, toSlot)) != nullptr) {
    const Tessaro::Inventory::AskedCells* asked = ShownAskedCells();
    if (asked == nullptr) return false;
    const auto row = asked->find(toSlot);
    if (row == asked->end() || row->second.ID != static_cast<int64_t>(source->ID())) return false;
    if (there && there->ID() != source->ID()) return false;
    return !there || there->currentStackSize() < there->maxStackSize();
  }
  // Outside trader cells only an empty card cell qualifies; a filled one is left to SwapCardSlots.
  return Tessaro::Inventory::SlotWindows::Card() != nullptr && collectionName == kInventoryName &&
         target->collectionName != kInventoryName && !there;
}

bool InventoryUI::MergeAddTradeSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                                     bool repaint, bool fireEvents) {
  if (!CanMergeAddTradeSlots(fromSlot, target, toSlot)) return false;
  // Copies of the pointers, not references into the slots: source is still named in the removal
  // notice after its slot may have been emptied.
  const ItemPtr source = At(this, fromSlot);
  const ItemPtr there = At(target, toSlot);
  uint32_t moved = 0;
  if (there) {
    // The check above guarantees free room, so the unsigned subtraction cannot wrap. With a limit
    // of 20, 15 in the cell and 8 in the source, room is 5, so 5 move and 3 stay.
    const uint32_t room = there->maxStackSize() - there->currentStackSize();
    moved = std::min(room, source->currentStackSize());
    there->currentStackSize(there->currentStackSize() + moved);
    if (moved < source->currentStackSize()) {
      source->currentStackSize(source->currentStackSize() - moved);
    } else {
      SetItem(fromSlot, nullptr, repaint);
    }
  } else {
    int64_t asked = 0;
    const Tessaro::Inventory::AskedCells* cells = ShownAskedCells();
    if (cells != nullptr && cells->count(toSlot) != 0) {
      asked = cells->at(toSlot).amount;
    } else if (Tessaro::Inventory::SlotWindows::Card() != nullptr) {
      asked = 1;
    }
    if (asked <= 0) return false;
    // With 5 asked, a stack of 4 or 5 goes over whole through the swap, whereas a stack of 12 is
    // split into a clone of 5 and 7 that stay. The swap returns past the notices and repaints
    // below, so repaint is handed on to it.
    if (source->currentStackSize() <= asked) {
      SwapSlots(fromSlot, target, toSlot, repaint, true);
      return true;
    }
    moved = static_cast<uint32_t>(asked);
    ItemPtr part = source->Clone();
    part->currentStackSize(moved);
    // The source shrinks only after the target took the part; a refused SetItem leaves its count
    // as it was.
    if (!target->SetItem(toSlot, part, false)) return false;
    source->currentStackSize(source->currentStackSize() - moved);
  }
  // A move within one collection leaves its totals as they were, so no notices go out. The target
  // cell is read afresh because there is still null when the cell was empty.
  if (target != this && moved > 0) {
    target->NotifyItemAdded(At(target, toSlot), moved, true);
    NotifyItemRemoved(source, source->ID(), fromSlot, moved);
    General::VelkinLogger::LogVerbose("Moved " + std::to_string(moved) + " of " + source->name() +
                                      " into the cell " + std::to_string(toSlot) + " of " +
                                      target->collectionName);
  }
  if (fireEvents) NotifyMergedSlots(this, fromSlot, target, toSlot);
  if (repaint) {
    target->RepaintSlot(toSlot);
    RepaintSlot(fromSlot);
  }
  return true;
}

bool InventoryUI::SwapCardSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                                bool repaint) {
  const ItemPtr& source = At(this, fromSlot);
  const ItemPtr& there = At(target, toSlot);
  // A null target makes there null, so the test stops before target is dereferenced. Stacks above
  // one are refused, since a swap would put more than one card into a cell.
  if (!canStackItemsInCollection || !source || !there || !target->canPutItemsInCollection ||
      useReferences() || target->useReferences() || source->currentStackSize() != 1 ||
      there->currentStackSize() != 1)
    return false;
  return SwapSlots(fromSlot, target, toSlot, repaint, true);
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::InventoryUI, "Velkin.Pallimor.InventoryUI");
