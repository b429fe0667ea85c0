/*
 * Gives an item slot its behaviour beside the open item windows: input, use, merging, painting and
 * drops all ask SlotWindows which window is shown and act to suit it. TriggerUse sends the item to
 * the box, station, asked cells or card reader, and uses it when none of them is open. A release
 * goes through OnEndDrag, which settles the end slot and then runs FirstGroupDrop and
 * SecondGroupDrop in that order, both sharing one framework drop that can run once. Items are held
 * by shared pointer through a move, since the slot may be emptied on the way.
 */
#include "crafting/slots/ItemCollectionSlot.h"

#include <algorithm>
#include <string>

#include "analytics/DevToDevVorlane.h"
#include "building/mechanism/MechanismUI.h"
#include "crafting/BoxUI.h"
#include "crafting/CraftingWindowLayout.h"
#include "crafting/InventoryWindow.h"
#include "crafting/infobox/InfoBox.h"
#include "crafting/slots/InventoryUIDragUtility.h"
#include "crafting/slots/ItemCollectionSlotTrader.h"
#include "crafting/slots/ItemCollectionSlotUIBox.h"
#include "crafting/slots/ItemCollectionSlotUIKeyTrigger.h"
#include "crafting/slots/SlotWindows.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/database/InventorySettings.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/ConsumableInventoryItem.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/StatDefinition.h"
#include "locations/doors/CardAccessUI.h"
#include "quests/TraderUIC.h"

namespace Tessaro::Inventory {

using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemCollectionSlotUI;

namespace {

constexpr const char* kFurniture = "Furniture";

void Show(engine::Component* part, bool shown) {
  // An object already in the wanted state is left alone, so frequent repaints don't activate it
  // again.
  if (part != nullptr && part->gameObject().ActiveSelf() != shown) part->gameObject().SetActive(shown);
}

// A missing collection, a slot past its end and an empty slot all count as 0, so callers can
// compare the result with an asked amount directly.
uint32_t StackAt(const ItemCollectionBase* collection, uint32_t slot) {
  if (collection == nullptr || slot >= collection->collectionSize()) return 0;
  const auto& held = (*collection)[slot]->item();
  return held ? held->currentStackSize() : 0;
}

// A database item by an id that came from data; null for -1 or an id the database lacks.
std::shared_ptr<InventoryItemBase> DatabaseItem(int64_t id) {
  const auto* database = Velkin::Pallimor::ItemManager::Database();
  // The range is tested before the narrowing cast; 4294967296 would otherwise turn into id 0 and
  // find another item.
  if (database == nullptr || id < 0 || id > static_cast<int64_t>(UINT32_MAX)) return nullptr;
  return database->Item(static_cast<uint32_t>(id));
}

void ShowInInfoBox(const std::shared_ptr<InventoryItemBase>& item) {
  if (InfoBox* box = InfoBox::Instance(); box != nullptr && item) box->HandleInfoBox(item);
}

}  // namespace

void ItemCollectionSlot::Describe(engine::TypeDescription& t) {
  ItemCollectionSlotUI::Describe(t);
  t.Field("startIconSprite", &ItemCollectionSlot::startIconSprite);
  t.Field("amountBg", &ItemCollectionSlot::amountBg);
  t.Field("description", &ItemCollectionSlot::description);
  t.Field("sliderStrength", &ItemCollectionSlot::sliderStrength);
  t.Field("hideSliderWhenFull", &ItemCollectionSlot::hideSliderWhenFull);
  t.Method("Click", &ItemCollectionSlot::Click);
}

void ItemCollectionSlot::OnBegin() {
  toggle = gameObject().GetComponent<engine::Toggle>();
  engine::GameObject* inventory = engine::GameObject::Find(kInventoryName);
  if (inventory == nullptr || !toggle) return;
  // Joining the group on the inventory object puts this toggle in one selection with the group's
  // other toggles. Without that object or group the toggle stays on its own.
  if (auto* group = inventory->GetComponent<engine::ToggleGroup>()) toggle->Group(group);
}

// Inputs are tried in the order unstack, use, context menu, and the first that fires ends the
// search, so one event can't trigger two of them. The result tells whether the event was consumed.
bool ItemCollectionSlot::CheckMobileInput(Gesture gesture, EventType type, engine::PointerEventData* e) {
  const Velkin::Pallimor::InventorySettings& settings = Settings();
  if (settings.unstackKeys.AllPressed(gesture, type, e)) {
    // The game shows the item's card where the framework would split the stack.
    if (const ItemCollectionSlotUI* hovered = currentlyHoveringSlot.Get()) {
      if (!hovered->isEmpty()) {
        ShowInInfoBox(hovered->item());
      } else {
        ShowAskedItem(*hovered);
      }
    }
    // The unstack input counts as consumed even when no slot is hovered or no card could be shown.
    return true;
  }
  if (settings.useItemKeys.AllPressed(gesture, type, e)) {
    const ItemPtr& held = item();
    const ItemCollectionBase* own = held ? held->collection() : nullptr;
    // In the skillbar, use is for consumables. Another item returns false at once, without trying
    // the context menu.
    if (own != nullptr && own->collectionName == kSkillbarName &&
        dynamic_cast<const Velkin::Pallimor::ConsumableInventoryItem*>(held.get()) == nullptr)
      return false;
    TriggerUse();
    return true;
  }
  if (settings.useContextMenu && settings.triggerContextMenuKeys.AllPressed(gesture, type, e)) {
    TriggerContextMenu();
    return true;
  }
  return false;
}

void ItemCollectionSlot::ShowAskedItem(const ItemCollectionSlotUI& hovered) const {
  const ItemCollectionBase* collection = hovered.itemCollection();
  if (TraderUIC* trader = SlotWindows::Trader()) {
    const ItemCollectionBase* cells = trader->mainItemsCollection.Get();
    // The grids are matched by object name, not by pointer. A hovered slot of another grid, or a
    // cell that asks for nothing, gets the trader's general card instead of an asked item.
    const bool sameGrid = collection != nullptr && cells != nullptr &&
                          collection->gameObject().Name() == cells->gameObject().Name();
    const auto asked = trader->currentBlueprintItems.find(hovered.index());
    if (!sameGrid || asked == trader->currentBlueprintItems.end()) {
      ShowInInfoBox(DatabaseItem(trader->uniqueName == "Quest" ? kQuestTraderBox : kTraderBox));
    } else {
      ShowInInfoBox(DatabaseItem(asked->second.ID));
    }
    return;
  }
  if (MechanismUI* mechanism = SlotWindows::Mechanism()) {
    const auto asked = mechanism->currentBlueprintItems.find(hovered.index());
    if (asked != mechanism->currentBlueprintItems.end()) ShowInInfoBox(DatabaseItem(asked->second.ID));
  }
}

// Moves or uses the slot's item according to the open window. The order of the tests is the
// precedence: with box and station both open, the box gets the item. CanUseHere must have ruled
// out an empty slot, as the item is dereferenced below without a test.
void ItemCollectionSlot::TriggerUse() {
  if (!CanUseHere()) return;
  ItemCollectionBase* collection = itemCollection();
  const ItemPtr held = item();
  if (collection == nullptr) return;
  if (Velkin::Pallimor::BoxUI* box = SlotWindows::Box()) {
    // Read before the move, so the report carries the stack as it was in this slot.
    const uint32_t stack = held->currentStackSize();
    if (box->AddItem(held, nullptr, true, true)) {
      if (auto* analytics = DevToDevVorlane::Instance())
        analytics->HoldOverStock(held->name(), static_cast<int>(stack), "box");
      // The slot is cleared only if it still holds this very item; whatever the add may have put
      // there instead is kept.
      if (item() == held) item(nullptr);
    }
  } else if (SlotWindows::Station() != nullptr) {
    if (collection->collectionName == kInventoryName) {
      UseIntoStation(*collection);
    } else {
      UseIntoInventory(*collection);
    }
  } else if (SlotWindows::Mechanism() != nullptr || SlotWindows::Trader() != nullptr) {
    // Trader and mechanism are asked in turn, not as alternatives. If the first call empties the
    // slot, the second finds no item and returns.
    if (TraderUIC* trader = SlotWindows::Trader())
      UseIntoAskedCells(*collection, trader->mainItemsCollection.Get(), trader->currentBlueprintItems);
    if (MechanismUI* mechanism = SlotWindows::Mechanism())
      UseIntoAskedCells(*collection, mechanism->mainItemsCollection.Get(), mechanism->currentBlueprintItems);
  } else if (Velkin::Pallimor::CardAccessUI* card = SlotWindows::Card()) {
    if (collection->collectionName == kInventoryName) {
      collection->SwapOrMerge(index(), card, 0, true);
    } else {
      UseIntoInventory(*collection);
    }
  } else {
    held->Use();
  }
  // Reached even when a branch moved nothing, so the slot is repainted either way. The local
  // pointer is passed because the slot may be empty by now.
  AfterUse(held);
}

void ItemCollectionSlot::AfterUse(const ItemPtr& used) {
  // Collections that hold references get a notice of one use; for the others just the repaint
  // remains.
  if (ItemCollectionBase* collection = itemCollection(); collection != nullptr && collection->useReferences())
    collection->NotifyReferenceUsed(used, used->ID(), index(), 1);
  Repaint();
}

void ItemCollectionSlot::UseIntoInventory(Collection& collection) {
  const ItemPtr held = item();
  const uint32_t stack = held->currentStackSize();
  // A refused add leaves the slot untouched and sends no notice. On success the notice follows the
  // clearing, so listeners see the slot already without the item, and it carries the stack size
  // read beforehand.
  if (!InventoryManager::AddItem(held, nullptr, true)) return;
  if (item() == held) item(nullptr);
  collection.NotifyItemRemoved(held, held->ID(), index(), stack);
}

// Finds a place in the station's grid by walking the blueprints of the current category, not one
// chosen blueprint. The first enabled layout with an input of this item's id and a place that
// isn't full decides, and a single move is tried.
void ItemCollectionSlot::UseIntoStation(Collection& collection) {
  CraftingWindowLayout* station = SlotWindows::Station();
  ItemCollectionBase* grid = station != nullptr ? station->mainItemsCollection.Get() : nullptr;
  if (grid == nullptr || !station->currentCategory) return;
  const ItemPtr held = item();
  for (const auto& blueprint : station->currentCategory->blueprints) {
    if (!blueprint) continue;
    for (const auto& layout : blueprint->blueprintLayouts) {
      if (!layout.enabled) continue;
      for (const auto& row : layout.rows) {
        for (const auto& asked : row.columns) {
          if (!asked.IsInput() || asked.item->ID() != held->ID()) continue;
          // The index comes from blueprint data: a negative one must be turned away before the
          // cast, and one past the grid before it is used to read a cell.
          if (asked.index < 0 || static_cast<uint32_t>(asked.index) >= grid->collectionSize()) continue;
          const auto cell = static_cast<uint32_t>(asked.index);
          const ItemPtr& there = (*grid)[cell]->item();
          // A place already full of the same item is passed over.
          if (there && there->ID() == held->ID() && there->currentStackSize() >= there->maxStackSize())
            continue;
          collection.SwapOrMerge(index(), grid, cell, true);
          return;
        }
      }
    }
  }
}

void ItemCollectionSlot::UseIntoAskedCells(Collection& collection, Collection* cells,
                                           const AskedCells& asked) {
  const ItemPtr held = item();
  if (cells == nullptr || !held) return;
  for (const auto& [cell, row] : asked) {
    // The ids are compared as signed 64-bit values, so a negative id in a row can't match an item.
    if (row.ID != static_cast<int64_t>(held->ID()) || cell >= cells->collectionSize()) continue;
    // A cell that has reached its amount is passed over: if 5 are asked, a cell with 3 is chosen
    // and a cell with 5 is not. The amount picks the cell and isn't passed on to the move.
    if (static_cast<int64_t>(StackAt(cells, cell)) >= row.amount) continue;
    collection.SwapOrMerge(index(), cells, cell, true);
    return;
  }
}

// A narrower counterpart of TriggerUse: the card window alone redirects the item, and with any
// other window open it is used directly. With the card window open, a slot outside the inventory
// moves nothing.
void ItemCollectionSlot::ChooseUse() {
  if (!CanUseHere()) return;
  ItemCollectionBase* collection = itemCollection();
  const ItemPtr held = item();
  if (collection == nullptr) return;
  if (Velkin::Pallimor::CardAccessUI* card = SlotWindows::Card()) {
    if (collection->collectionName == kInventoryName) collection->SwapOrMerge(index(), card, 0, true);
  } else {
    held->Use();
  }
  AfterUse(held);
}

// Tries the outcomes from best to last: a merge of the whole stack, then a partial merge that
// fills the target, then a swap. Dropping a slot on itself or into a collection that takes no
// items returns false before anything changes.
bool ItemCollectionSlot::SwapOrMergeSlot(Collection* from, uint32_t fromIndex, Collection* to,
                                         uint32_t toIndex, bool repaint) {
  if (from == nullptr || to == nullptr || (from == to && fromIndex == toIndex) ||
      !to->canPutItemsInCollection)
    return false;
  if (from->CanMergeSlots(fromIndex, to, toIndex))
    return from->MergeSlots(fromIndex, to, toIndex, true, repaint);
  if (CanMergeAddSlots(from, fromIndex, to, toIndex))
    return MergeAddSlots(from, fromIndex, to, toIndex, repaint, true);
  return from->SwapSlots(fromIndex, to, toIndex, repaint, true);
}

bool ItemCollectionSlot::CanMergeAddSlots(Collection* from, uint32_t fromIndex, Collection* to,
                                          uint32_t toIndex) const {
  return CanMergeAdd(from, fromIndex, to, toIndex);
}

bool ItemCollectionSlot::MergeAddSlots(Collection* from, uint32_t fromIndex, Collection* to, uint32_t toIndex,
                                       bool repaint, bool fireEvents) {
  return MergeAdd(from, fromIndex, to, toIndex, repaint, fireEvents);
}

bool ItemCollectionSlot::CanMergeAdd(const Collection* from, uint32_t fromIndex, const Collection* to,
                                     uint32_t toIndex) {
  if (from == nullptr || to == nullptr || fromIndex >= from->collectionSize() ||
      toIndex >= to->collectionSize())
    return false;
  const ItemPtr& source = (*from)[fromIndex]->item();
  const ItemPtr& target = (*to)[toIndex]->item();
  if (!from->canStackItemsInCollection || !source || !target || !to->canPutItemsInCollection ||
      from->useReferences() || to->useReferences() || source->ID() != target->ID())
    return false;
  // The target's maximum counts, not the source's, since the two can differ for items of the same
  // id.
  const uint32_t most = target->maxStackSize();
  // Added in 64 bits because two 32-bit stacks could wrap around and seem to fit.
  const uint64_t sum = static_cast<uint64_t>(source->currentStackSize()) + target->currentStackSize();
  // With a maximum of 10, stacks of 7 and 5 pass, as 12 is more than fits. 4 and 6 fail because
  // they fit whole, and a full stack on either side fails too, which leaves the pair to the swap
  // in SwapOrMergeSlot.
  return sum > most && source->currentStackSize() != most && target->currentStackSize() != most;
}

bool ItemCollectionSlot::MergeAdd(Collection* from, uint32_t fromIndex, Collection* to, uint32_t toIndex,
                                  bool repaint, bool fireEvents) {
  if (!CanMergeAdd(from, fromIndex, to, toIndex)) return false;
  const ItemPtr source = (*from)[fromIndex]->item();
  const ItemPtr target = (*to)[toIndex]->item();
  // The test above leaves the target below its maximum and the source above what moves.
  const uint32_t moved = target->maxStackSize() - target->currentStackSize();
  // The moved amount has to be worked out before this line, since afterwards the difference is 0.
  // With 7 in the source, 5 in the target and a maximum of 10, 5 move and 2 stay.
  target->currentStackSize(target->maxStackSize());
  source->currentStackSize(source->currentStackSize() - moved);
  // Within one collection the total doesn't change, so added and removed notices are sent only
  // between two collections. The merge notice below doesn't depend on this.
  if (from != to) {
    to->NotifyItemAdded(target, moved, true);
    from->NotifyItemRemoved(source, source->ID(), fromIndex, moved);
    Velkin::General::VelkinLogger::LogVerbose(
        "Merged " + std::to_string(moved) + " of " + source->name() + " into " + to->collectionName + ", " +
        std::to_string(source->currentStackSize()) + " left in " + from->collectionName);
  }
  if (fireEvents) from->NotifyMergedSlots(from, fromIndex, to, toIndex);
  if (repaint) {
    from->RepaintSlot(fromIndex);
    to->RepaintSlot(toIndex);
  }
  return true;
}

void ItemCollectionSlot::Repaint() {
  const ItemPtr& held = item();
  if (!held) {
    Show(amountText.Get(), false);
    Show(itemName.Get(), false);
    if (engine::Image* image = icon.Get()) {
      // An empty slot falls back to its starting picture, which is shown if there is one and empty
      // slots may have an icon.
      image->sprite = startIconSprite;
      Show(image, !disableIconWhenEmpty && startIconSprite != nullptr);
    }
    Show(sliderStrength.Get(), false);
    return;
  }
  if (engine::Text* amount = amountText.Get()) {
    // A single item shows no number; the count starts at 2.
    const bool shown = held->currentStackSize() >= 2;
    amount->text = shown ? std::to_string(held->currentStackSize()) : std::string();
    Show(amount, shown);
  }
  if (engine::Text* name = itemName.Get()) {
    name->text = held->nameLocalize();
    Show(name, true);
  }
  if (engine::Image* image = icon.Get()) {
    image->sprite = held->icon();
    Show(image, true);
  }
  if (engine::Slider* bar = sliderStrength.Get()) {
    float most = 0;
    const InventoryWindow* window = InventoryWindow::Instance();
    if (window != nullptr && window->statDurability) {
      for (const auto& decorator : held->stats()) {
        // The stat is matched by name against the one set on the inventory window. Without that
        // window, or for an item lacking the stat, the maximum stays 0.
        if (decorator.stat() && decorator.stat()->statName() == window->statDurability->statName()) {
          most = decorator.floatValue();
          break;
        }
      }
    }
    bar->MinValue(0);
    bar->MaxValue(most);
    // hideSliderWhenFull matters when the maximum is 0: it then hides the bar. With any other
    // maximum the bar is shown.
    Show(bar, most != 0 || !hideSliderWhenFull);
    // The bar shows what is left after subtracting durability() from the maximum: 100 and 30 give
    // 70. A value above the maximum is held at 0 instead of going negative.
    if (most != 0) bar->Value(std::max(0.0f, most - static_cast<float>(held->durability())));
  }
}

void ItemCollectionSlot::RepaintCooldown() {
  engine::Toggle* own = toggle.Get();
  // Just a selected slot shows a cooldown; the others hide theirs on each call.
  if (own == nullptr || !own->IsOn()) {
    cooldownVisualizer.HideAll();
    return;
  }
  const ItemPtr& held = item();
  const int32_t category = held && held->category() ? held->category()->ID : -1;
  // Items of these categories run on the second cooldown and skip the framework's painting. An
  // empty slot or an item without a category gets -1 and goes to the framework.
  if (category == 1 || category == 4 || category == 5 || category == 6) {
    if (held->isInCooldown2()) {
      // The factor is turned round for display: 0.25 is painted as 0.75.
      cooldownVisualizer.Repaint(1 - held->cooldownFactor2(), 1);
    } else {
      cooldownVisualizer.HideAll();
    }
    return;
  }
  ItemCollectionSlotUI::RepaintCooldown();
}

void ItemCollectionSlot::Click() {
  InventoryWindow* window = InventoryWindow::Instance();
  if (window == nullptr) return;
  engine::Toggle* own = toggle.Get();
  const bool furniture = own != nullptr && own->IsOn() && item() && item()->categoryName() == kFurniture;
  // The two buttons get opposite states, so build replaces choose while a selected slot holds
  // furniture and choose returns for anything else.
  if (engine::Button* choose = window->chooseButton.Get()) choose->gameObject().SetActive(!furniture);
  if (engine::Button* build = window->buildButton.Get()) build->gameObject().SetActive(furniture);
}

// Tries to put an item on through its own Use, once for each free place that accepts its type. The
// place isn't passed to Use; it merely shows that there is room. With no enabled, empty place of
// the type the result is false and Use isn't called.
bool ItemCollectionSlot::WearFromBox(const ItemPtr& item, bool tryNext, bool report) {
  auto* worn = dynamic_cast<Velkin::Pallimor::EquippableInventoryItem*>(item.get());
  Velkin::Pallimor::CharacterUI* character = SlotWindows::PlayerCharacter();
  if (worn == nullptr || !worn->equipmentType() || character == nullptr) return false;
  auto* analytics = DevToDevVorlane::Instance();
  for (const Velkin::Pallimor::EquippableSlot& place : character->equippableSlots()) {
    if (!place.activeAndEnabled || !place.Accepts(worn->equipmentType()->name)) continue;
    if (place.index >= character->collectionSize() || (*character)[place.index]->item()) continue;
    const auto stack = static_cast<int>(item->currentStackSize());
    // A negative result means the item was refused. The stack is read before this call so that the
    // report has the size from before the use.
    const bool accepted = item->Use() >= 0;
    if (analytics != nullptr && report)
      analytics->TakeStock(item->name(), stack, accepted ? "Ok" : "Inventory is full");
    if (accepted) return true;
    // With tryNext a refusal moves on to the next free place, and each attempt sends its own
    // report when reporting is on.
    if (!tryNext) return false;
  }
  return false;
}

void ItemCollectionSlot::OnEndDrag(engine::PointerEventData& e) {
  const bool anyShown = SlotWindows::Trader() != nullptr || SlotWindows::Mechanism() != nullptr ||
                        SlotWindows::Character() != nullptr || SlotWindows::Box() != nullptr ||
                        SlotWindows::Station() != nullptr || SlotWindows::ReputationShop() != nullptr;
  if (!anyShown) {
    ItemCollectionSlotUI::OnEndDrag(e);
    return;
  }
  ItemCollectionBase* collection = itemCollection();
  if (collection == nullptr || isEmpty() || !collection->canDragInCollection) return;
  Velkin::Pallimor::UI::UIDragModel* model = Velkin::Pallimor::UI::InventoryUIDragUtility::OnEndDrag(&e);
  if (model == nullptr) return;
  // The slot found at the release position takes precedence over the hovered one that the drag
  // utility wrote into the model. If none is found there, the hovered end stays.
  ItemCollectionSlotUIBase* end = SlotUnder(e.position);
  if (end != nullptr) {
    model->endIndex = end->index();
    model->endItemCollection = end->itemCollection();
  }
  // With an item window open a drop outside every slot does nothing.
  if (!model->endOnSlot()) return;
  // Looked up again from the model, because the end may have come from hovering while the search
  // by position found nothing.
  end = SlotObjectOf(model->endItemCollection.Get(), model->endIndex);
  // The character and the box rules may both want the framework's drop for one release; it runs once.
  bool dropped = false;
  // Captures this call's locals by reference, so it must not be kept beyond OnEndDrag.
  const std::function<void()> baseDrop = [this, model, &e, &dropped] {
    if (dropped) return;
    dropped = true;
    DropOnModel(*model, e);
  };
  // The result isn't used: the second group runs even when the first has settled the drop, and the
  // flag above keeps the framework's drop from repeating.
  FirstGroupDrop(*model, end, baseDrop);
  SecondGroupDrop(*model, end, baseDrop);
}

// Settles the drop for the trader, the mechanism or the character, in that precedence. True means
// that one of these windows was open, not that an item moved; a drop the rules don't allow is
// simply ignored.
bool ItemCollectionSlot::FirstGroupDrop(Velkin::Pallimor::UI::UIDragModel& model,
                                        ItemCollectionSlotUIBase* end,
                                        const std::function<void()>& baseDrop) {
  const ItemPtr dragged = item();
  const bool fromCell = dynamic_cast<ItemCollectionSlotTrader*>(this) != nullptr;
  const bool ontoCell = dynamic_cast<ItemCollectionSlotTrader*>(end) != nullptr;
  ItemCollectionBase* endCollection = model.endItemCollection.Get();
  const uint32_t endIndex = model.endIndex;
  const ItemPtr endItem = end != nullptr ? end->item() : nullptr;
  auto asks = [&](const AskedCells& cells, bool belowAmount) {
    const auto row = cells.find(endIndex);
    // The asked amount is checked on request: the trader's cells need just the right item, while
    // the mechanism's must also still be short of it.
    if (row == cells.end() || row->second.ID != static_cast<int64_t>(dragged->ID())) return false;
    return !belowAmount || static_cast<int64_t>(StackAt(endCollection, endIndex)) < row->second.amount;
  };
  const bool plain = !fromCell && !ontoCell;
  if (TraderUIC* trader = SlotWindows::Trader()) {
    // Out of a trade cell the item may go to an empty slot or onto the same item. A drop on a
    // different item matches neither condition and does nothing.
    if (fromCell && !ontoCell && (!endItem || endItem->ID() == dragged->ID())) {
      baseDrop();
      // The trade window lowers the maximum while an item sits in a cell; back out it is whole again.
      const ItemPtr& landed = (*endCollection)[endIndex]->item();
      if (landed) {
        if (const auto entry = DatabaseItem(landed->ID())) landed->maxStackSize(entry->maxStackSize());
      }
    } else if (plain || (ontoCell && asks(trader->currentBlueprintItems, false))) {
      baseDrop();
    }
    return true;
  }
  if (MechanismUI* mechanism = SlotWindows::Mechanism()) {
    // A drag from a mechanism cell to an ordinary slot fits neither condition, so the item stays
    // in the cell.
    if (plain || (ontoCell && asks(mechanism->currentBlueprintItems, true))) baseDrop();
    return true;
  }
  if (SlotWindows::Character() != nullptr) {
    BagDrop(model, end, baseDrop);
    return true;
  }
  return false;
}

void ItemCollectionSlot::BagDrop(Velkin::Pallimor::UI::UIDragModel& model, ItemCollectionSlotUIBase* end,
                                 const std::function<void()>& baseDrop) {
  using Velkin::Pallimor::EquippableInventoryItem;
  const ItemPtr draggedItem = item();
  const ItemPtr endItem = end != nullptr ? end->item() : nullptr;
  auto* a = dynamic_cast<EquippableInventoryItem*>(draggedItem.get());
  auto* b = dynamic_cast<EquippableInventoryItem*>(endItem.get());
  // Anything that isn't equippable counts as a bag of size 0, so the tests below need no separate
  // null check.
  auto size = [](const EquippableInventoryItem* bag) { return bag != nullptr ? bag->extendBySlots : 0u; };
  const bool fromKey = dynamic_cast<Velkin::Pallimor::ItemCollectionSlotUIKeyTrigger*>(this) != nullptr;
  const bool ontoKey = dynamic_cast<Velkin::Pallimor::ItemCollectionSlotUIKeyTrigger*>(end) != nullptr;
  if (fromKey && !ontoKey && size(a) > 0 && size(b) > 0 && b->collection() != nullptr &&
      b->collection()->collectionName != kInventoryName) {
    // A bag from the quick slots replaces the worn one when the inventory keeps what no longer fits.
    uint32_t empty = 0;
    for (const auto& entry : InventoryManager::GetLootToCollections()) {
      if (entry.collection != nullptr) empty += entry.collection->GetEmptySlotsCount();
    }
    // The larger-bag test comes first and keeps the unsigned subtraction from wrapping. Replacing
    // a worn bag of 30 with one of 20 loses 10 slots, so more than 10 must be empty; for equal
    // sizes one empty slot is enough.
    if (size(a) > size(b) || size(b) - size(a) < empty) draggedItem->Use();
    return;
  }
  if (b == nullptr || size(b) == 0) {
    baseDrop();
    return;
  }
  // An item that is no bag, or a bag with the same id, does nothing when dropped on a bag. The
  // size test also covers a null a before its id is read.
  if (size(a) == 0 || a->ID() == b->ID()) return;
  // Bags that extend a collection of their own come with the bag collections; until then a bag
  // swap is the framework's drop.
  (void)model;
  baseDrop();
}

void ItemCollectionSlot::SecondGroupDrop(Velkin::Pallimor::UI::UIDragModel& model,
                                         ItemCollectionSlotUIBase* end,
                                         const std::function<void()>& baseDrop) {
  ItemCollectionBase* start = model.startItemCollection.Get();
  ItemCollectionBase* endCollection = model.endItemCollection.Get();
  // Read afresh, since the first group may already have moved the item out. A null item fails the
  // cast below and goes on to the framework's drop.
  const ItemPtr dragged = item();
  if (SlotWindows::Box() != nullptr) {
    const bool fromBox = dynamic_cast<Velkin::Pallimor::ItemCollectionSlotUIBox*>(this) != nullptr;
    const bool ontoBox = dynamic_cast<Velkin::Pallimor::ItemCollectionSlotUIBox*>(end) != nullptr;
    // Gear dragged out of the box is worn if a place is free, whichever slot outside the box it
    // was dropped on. If it can't be worn, the ordinary drop follows.
    if (fromBox && !ontoBox &&
        dynamic_cast<Velkin::Pallimor::EquippableInventoryItem*>(dragged.get()) != nullptr &&
        WearFromBox(dragged, true))
      return;
    baseDrop();
    return;
  }
  if (SlotWindows::Station() != nullptr) {
    const ItemPtr endItem = end != nullptr ? end->item() : nullptr;
    // An item from outside the inventory that lands on an occupied inventory slot goes through
    // this class's merge and swap, so a partial merge is possible. An empty slot there takes the
    // framework's drop.
    if (endItem && start != nullptr && start->collectionName != kInventoryName && endCollection != nullptr &&
        endCollection->collectionName == kInventoryName) {
      SwapOrMergeSlot(start, model.startIndex, endCollection, model.endIndex, true);
      return;
    }
    baseDrop();
    return;
  }
  if (SlotWindows::ReputationShop() != nullptr) {
    const bool startInventory = start != nullptr && start->collectionName == kInventoryName;
    const bool endInventory = endCollection != nullptr && endCollection->collectionName == kInventoryName;
    // Both ends must be in the inventory or both outside it. A drag between the inventory and
    // another collection is ignored here.
    if (startInventory == endInventory) baseDrop();
  }
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::ItemCollectionSlot, "Tessaro.Inventory.ItemCollectionSlot");
