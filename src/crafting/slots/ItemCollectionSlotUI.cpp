/*
 * Turns pointer input on an inventory cell into using, splitting, dropping or moving its item, and
 * paints the cell's icon, name, amount and cooldown. Presses and releases go through the tap
 * methods to CheckMobileInput first, and the key bindings are tried when no gesture claimed the
 * event; a timed routine adds the long press. Hover, press and last press time are static, so all
 * slots share one pointer state. A drag runs through InventoryUIDragUtility, whose model is given
 * the slot under the pointer and passed to DropOnModel. Dialogs answer later, so their callbacks
 * look at the collection and item again before acting.
 */
#include "crafting/slots/ItemCollectionSlotUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analytics/DevToDevVorlane.h"
#include "crafting/slots/InventoryUIDragUtility.h"
#include "crafting/slots/ItemCollectionSlotUIBox.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "inventory/collections/CollectionSlot.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/InventorySettingsManager.h"
#include "inventory/database/LangDatabase.h"
#include "inventory/framework/IInventoryAccess.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/windows/ConfirmationDialog.h"
#include "inventory/windows/IntValDialog.h"
#include "inventory/windows/ItemContextMenu.h"
#include "inventory/windows/Notices.h"

namespace Velkin::Pallimor {

engine::Ref<ItemCollectionSlotUI> ItemCollectionSlotUI::currentlyHoveringSlot;
engine::Ref<ItemCollectionSlotUI> ItemCollectionSlotUI::pointerDownOnUIElement;
// Zero stands for no press yet; the double tap and long press tests both refuse it.
float ItemCollectionSlotUI::lastDownTime = 0;

namespace {

constexpr const char* kDropWithoutDialog =
    "Trying to drop item with confimration dialog, but dialog is not assigned, please check your settings.";

// The tolerance is absolute. From 128 upwards neighbouring floats lie further apart than 1e-5, so
// there this amounts to an exact comparison.
bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f; }

void ShowSlotPart(engine::Component* part, bool shown) {
  if (part != nullptr && part->gameObject().ActiveSelf() != shown) part->gameObject().SetActive(shown);
}

}  // namespace

void ItemCollectionSlotUI::Describe(engine::TypeDescription& t) {
  ItemCollectionSlotUIBase::Describe(t);
  t.Field("amountText", &ItemCollectionSlotUI::amountText);
  t.Field("itemName", &ItemCollectionSlotUI::itemName);
  t.Field("icon", &ItemCollectionSlotUI::icon);
  t.Field("cooldownVisualizer", &ItemCollectionSlotUI::cooldownVisualizer);
  t.Field("disableIconWhenEmpty", &ItemCollectionSlotUI::disableIconWhenEmpty);
  t.Field("useCustomUpdate", &ItemCollectionSlotUI::useCustomUpdate);
}

// Without a settings manager the callers get default settings, so none of them has to test for
// null.
const InventorySettings& ItemCollectionSlotUI::Settings() {
  static const InventorySettings kDefaults;
  auto* manager = InventorySettingsManager::instance();
  return manager != nullptr ? manager->settings : kDefaults;
}

float ItemCollectionSlotUI::Now() {
  engine::Engine* current = engine::Engine::Current();
  return current != nullptr ? current->Time().TimeSinceLevelLoad() : 0.0f;
}

bool ItemCollectionSlotUI::isEmpty() const { return !item(); }

engine::Rect ItemCollectionSlotUI::screenSpaceRect() const {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  return rect != nullptr ? rect->ScreenRect() : engine::Rect{};
}

void ItemCollectionSlotUI::OnCreate() {
  ItemCollectionSlotUIBase::OnCreate();
  if (engine::Image* image = icon.Get()) _startIcon = image->sprite;
  // The clock counts from the level's load, so a press time kept from an earlier level could lie
  // ahead of it and has to be cleared.
  lastDownTime = 0;
}

void ItemCollectionSlotUI::OnActivate() {
  // The long press and the regular cooldown redraw run only from this routine, so a slot with
  // useCustomUpdate off has neither. The handle test keeps a second routine from starting.
  if (useCustomUpdate && !tick_) tick_ = StartRoutine(Tick());
}

void ItemCollectionSlotUI::OnDeactivate() {
  if (tick_) StopRoutine(tick_);
  // The cleared handle is what lets the next OnActivate start the routine again.
  tick_ = {};
  // The shared pointers are cleared only when they name this slot, since another slot may have
  // taken them over meanwhile.
  if (currentlyHoveringSlot.Get() == this) currentlyHoveringSlot.Reset();
  if (pointerDownOnUIElement.Get() == this) pointerDownOnUIElement.Reset();
  // A slot hidden while its drag runs ends the drag as if released.
  if (auto* handler = UI::InventoryUIDragUtility::currentDragHandler();
      handler != nullptr && handler->currentlyDragging.Get() == this)
    UI::InventoryUIDragUtility::OnEndDrag(nullptr);
}

// The loop has no end of its own; OnDeactivate stops it.
engine::Routine ItemCollectionSlotUI::Tick() {
  while (true) {
    CustomUpdate();
    co_await engine::WaitSeconds{kTickSeconds};
  }
}

void ItemCollectionSlotUI::CustomUpdate() {
  if (!gameObject().ActiveInHierarchy()) return;
  RepaintCooldown();
  // A long press needs this slot still pressed, no drag running and the configured time gone by.
  // With a press at 10.0 and a long press time of 0.5, the first tick after 10.5 reports it.
  if (pointerDownOnUIElement.Get() == this && !UI::InventoryUIDragUtility::isDraggingItem() &&
      !Approximately(lastDownTime, 0) && Now() - Settings().mobileLongPressTime > lastDownTime) {
    // No pointer event exists at a timer tick, so a blank one is passed. It lives on the stack,
    // and a handler must not keep its address.
    engine::PointerEventData fresh;
    OnLongTap(&fresh, EventType::All);
  }
}

void ItemCollectionSlotUI::OnPointerEnter(engine::PointerEventData&) { currentlyHoveringSlot = this; }

void ItemCollectionSlotUI::OnPointerExit(engine::PointerEventData&) {
  // Leaving a slot cancels the press, so a release elsewhere counts as no tap. The hover goes only
  // if it is still this slot's, because the next slot's enter may already have replaced it.
  pointerDownOnUIElement.Reset();
  if (currentlyHoveringSlot.Get() == this) currentlyHoveringSlot.Reset();
}

bool ItemCollectionSlotUI::IsDoubleTap() {
  const float now = Now();
  return !Approximately(lastDownTime, 0) && now < lastDownTime + Settings().mobileDoubleTapTime &&
         !Approximately(now, lastDownTime);
}

void ItemCollectionSlotUI::OnPointerDown(engine::PointerEventData& e) {
  // The press belongs to the hovered slot, which need not be the one receiving the event, so the
  // calls below go to `pressed`. With nothing hovered only the time is recorded.
  pointerDownOnUIElement = currentlyHoveringSlot;
  if (ItemCollectionSlotUI* pressed = pointerDownOnUIElement.Get()) {
    if (!pressed->OnTap(&e, EventType::OnPointerDown)) {
      if (IsDoubleTap()) {
        pressed->OnDoubleTap(&e, EventType::OnPointerDown);
      } else if (Settings().useContextMenu &&
                 Settings().triggerContextMenuKeys.AllPressed(&e, EventType::OnPointerDown) &&
                 !pressed->isEmpty()) {
        pressed->TriggerContextMenu();
      }
    }
  }
  // Written last, because IsDoubleTap above must still see the previous press.
  lastDownTime = Now();
}

void ItemCollectionSlotUI::OnPointerUp(engine::PointerEventData& e) {
  // No recorded press means it was cancelled, for instance by OnPointerExit, and the release is
  // ignored.
  if (!pointerDownOnUIElement) return;
  pointerDownOnUIElement.Reset();
  // Climbs to the root canvas. Only under a screen space overlay is the release point checked
  // against the slot's rectangle; for other render modes the release goes through unchecked.
  for (engine::GameObject* o = &gameObject(); o != nullptr; o = o->Parent()) {
    auto* canvas = o->GetComponent<engine::Canvas>();
    if (canvas == nullptr || !canvas->IsRootCanvas()) continue;
    if (canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay &&
        !screenSpaceRect().Contains(e.position))
      return;
    break;
  }
  const bool handled =
      IsDoubleTap() ? OnDoubleTap(&e, EventType::OnPointerUp) : OnTap(&e, EventType::OnPointerUp);
  if (handled) return;
  const InventorySettings& settings = Settings();
  if (settings.useContextMenu && settings.triggerContextMenuKeys.AllPressed(&e, EventType::OnPointerUp) &&
      !isEmpty()) {
    TriggerContextMenu();
    return;
  }
  // The release that finishes a drag must not use the item as well.
  if (isEmpty() || UI::InventoryUIDragUtility::isDraggingItem()) return;
  ItemCollectionBase* collection = itemCollection();
  // Splitting is tried before use, so if both are bound to the same keys the split wins wherever
  // the collection allows it, and elsewhere the input uses the item.
  if (collection != nullptr && !collection->useReferences() && settings.useUnstackClick &&
      collection->canUnstackItemsInCollection &&
      settings.unstackKeys.AllPressed(&e, EventType::OnPointerUp)) {
    TriggerUnstack(collection, ItemCollectionBase::kNoSlot);
  } else if (settings.useItemKeys.AllPressed(&e, EventType::OnPointerUp)) {
    TriggerUse();
  }
}

bool ItemCollectionSlotUI::OnTap(engine::PointerEventData* e, EventType type) {
  return CheckMobileInput(Gesture::SingleTap, type, e);
}

bool ItemCollectionSlotUI::OnDoubleTap(engine::PointerEventData* e, EventType type) {
  return CheckMobileInput(Gesture::DoubleTap, type, e);
}

bool ItemCollectionSlotUI::OnLongTap(engine::PointerEventData* e, EventType type) {
  return CheckMobileInput(Gesture::LongTap, type, e);
}

// The first matching binding wins, in the order split, use, context menu. True means the gesture
// was claimed, even if the triggered action then found nothing to do, and it keeps the callers
// from trying their key bindings.
bool ItemCollectionSlotUI::CheckMobileInput(Gesture gesture, EventType type, engine::PointerEventData* e) {
  const InventorySettings& settings = Settings();
  if (settings.unstackKeys.AllPressed(gesture, type, e)) {
    TriggerUnstack(itemCollection(), ItemCollectionBase::kNoSlot);
    return true;
  }
  if (settings.useItemKeys.AllPressed(gesture, type, e)) {
    TriggerUse();
    return true;
  }
  if (settings.useContextMenu && settings.triggerContextMenuKeys.AllPressed(gesture, type, e)) {
    TriggerContextMenu();
    return true;
  }
  return false;
}

void ItemCollectionSlotUI::RepaintCooldown() {
  const ItemPtr& held = item();
  if (held && held->isInCooldown()) {
    const float total = held->cooldownTime();
    // The factor is turned into time: with a total of 8 and a factor of 0.25, the visualizer gets
    // 6 out of 8.
    cooldownVisualizer.Repaint((1 - held->cooldownFactor()) * total, total);
  } else {
    cooldownVisualizer.HideAll();
  }
}

void ItemCollectionSlotUI::Repaint() {
  const ItemPtr& held = item();
  if (engine::Text* amount = amountText.Get()) {
    // A single item shows no number; the amount appears from two upwards.
    const bool shown = held && held->currentStackSize() > 1;
    amount->text = shown ? std::to_string(held->currentStackSize()) : std::string();
    ShowSlotPart(amount, shown);
  }
  if (engine::Text* name = itemName.Get()) {
    name->text = held ? held->nameLocalize() : std::string();
    ShowSlotPart(name, static_cast<bool>(held));
  }
  if (engine::Image* image = icon.Get()) {
    if (held) {
      image->sprite = held->icon();
      ShowSlotPart(image, true);
    } else {
      // An empty cell goes back to the sprite the icon carried when OnCreate ran.
      image->sprite = _startIcon;
      ShowSlotPart(image, !disableIconWhenEmpty);
    }
  }
}

// A cell of a reference collection only points at an item that lives elsewhere, so the permission
// comes from the item's own collection; an item without one cannot be used from here.
bool ItemCollectionSlotUI::CanUseHere() const {
  const ItemPtr& held = item();
  if (!held) return false;
  ItemCollectionBase* collection = itemCollection();
  if (collection == nullptr || !collection->useReferences()) return true;
  ItemCollectionBase* own = held->collection();
  return own != nullptr && own->canUseItemsFromReference;
}

void ItemCollectionSlotUI::TriggerUse() {
  if (!CanUseHere()) return;
  // Copied rather than bound by reference, because using the item may empty this slot while the
  // report below still needs it.
  const ItemPtr held = item();
  held->Use();
  if (ItemCollectionBase* collection = itemCollection(); collection != nullptr && collection->useReferences())
    collection->NotifyReferenceUsed(held, held->ID(), index(), 1);
  Repaint();
}

void ItemCollectionSlotUI::TriggerContextMenu() {
  auto* manager = InventoryManager::instance();
  Dialogs::ItemContextMenu* menu = manager != nullptr ? manager->contextMenu.Get() : nullptr;
  const ItemPtr held = item();
  // Without a menu window there is nothing to fill.
  if (menu != nullptr && held) menu->Show(*held);
}

// Splits the stack through a dialog or in half, into `toSlot` if a collection and slot are given,
// otherwise through the collection's own UnstackSlot without a target. At least two items are
// needed so that both parts keep one. A stack of 7 offers 1 to 6 in the dialog, and without it 7 /
// 2 splits off 3 and leaves 4.
void ItemCollectionSlotUI::TriggerUnstack(ItemCollectionBase* toCollection, uint32_t toSlot) {
  const ItemPtr held = item();
  ItemCollectionBase* collection = itemCollection();
  if (!held || collection == nullptr || collection->useReferences() ||
      !collection->canUnstackItemsInCollection || held->currentStackSize() < 2)
    return;
  if (Settings().useUnstackDialog) {
    auto* manager = InventoryManager::instance();
    Dialogs::IntValDialog* dialog = manager != nullptr ? manager->unstackDialog.Get() : nullptr;
    if (dialog == nullptr) {
      General::VelkinLogger::LogWarning(
          "Trying to unstack with the unstack dialog, but no dialog is assigned.");
      return;
    }
    const LangDatabase* lang = manager->langDatabase();
    const uint32_t from = index();
    // The callback holds engine references and the slot number instead of raw pointers, since
    // either collection may be gone by the time the player answers.
    engine::Ref<ItemCollectionBase> source = collection;
    engine::Ref<ItemCollectionBase> target = toCollection;
    const int32_t most = static_cast<int32_t>(held->currentStackSize()) - 1;
    dialog->ShowDialog(lang->unstackDialog.title(), lang->unstackDialog.message(), 1, most,
                       [source, target, from, toSlot](int32_t amount) {
                         ItemCollectionBase* own = source.Get();
                         // The stack may have changed while the dialog was open.
                         ICollectionItem* place = own != nullptr ? (*own)[from] : nullptr;
                         const ItemPtr now = place != nullptr ? place->item() : nullptr;
                         // The amount is checked against the present stack: if 10 items have
                         // shrunk to 4, an answer of 5 does nothing.
                         if (!now || amount < 1 || static_cast<uint32_t>(amount) >= now->currentStackSize())
                           return;
                         const auto split = static_cast<uint32_t>(amount);
                         if (toSlot == ItemCollectionBase::kNoSlot || !target) {
                           own->UnstackSlot(from, split, true);
                         } else {
                           own->UnstackSlot(from, target.Get(), toSlot, split, true);
                         }
                       });
    return;
  }
  const uint32_t amount = held->currentStackSize() / 2;
  if (toSlot == ItemCollectionBase::kNoSlot || toCollection == nullptr) {
    collection->UnstackSlot(index(), amount, true);
  } else {
    collection->UnstackSlot(index(), toCollection, toSlot, amount, true);
  }
}

void ItemCollectionSlotUI::TriggerDrop(bool) {
  const ItemPtr held = item();
  ItemCollectionBase* collection = itemCollection();
  if (!held || collection == nullptr || !collection->canDropFromCollection) return;
  if (!held->isDroppable()) {
    ShowNotice(&LangDatabase::itemCannotBeDropped, {held->nameLocalize(), held->description()});
    return;
  }
  auto* manager = InventoryManager::instance();
  Dialogs::ConfirmationDialog* dialog = manager != nullptr ? manager->confirmationDialog.Get() : nullptr;
  // The dialog matters only when confirmation is switched on, so a missing one does not stop a
  // direct drop.
  if (!Settings().showConfirmationDialogWhenDroppingItem) {
    held->Drop();
    return;
  }
  if (dialog == nullptr) {
    General::VelkinLogger::LogError(kDropWithoutDialog);
    return;
  }
  // A dialog was found through the manager, so the manager cannot be null here.
  const auto& question = manager->langDatabase()->confirmationDialogDrop;
  engine::Ref<ItemCollectionBase> from = collection;
  dialog->ShowDialog(
      &collection->gameObject(), question.title(), question.message(), held,
      [from, held](Dialogs::ConfirmationDialog&) {
        // The item may have moved while the dialog was open.
        if (from && held->collection() == from.Get()) held->Drop();
      },
      [](Dialogs::ConfirmationDialog&) {});
}

void ItemCollectionSlotUI::OnBeginDrag(engine::PointerEventData& e) {
  ItemCollectionBase* collection = itemCollection();
  if (collection == nullptr || isEmpty() || !collection->canDragInCollection) return;
  UI::InventoryUIDragUtility::OnBeginDrag(*this, e);
}

void ItemCollectionSlotUI::OnDrag(engine::PointerEventData& e) { UI::InventoryUIDragUtility::OnDrag(e); }

void ItemCollectionSlotUI::OnEndDrag(engine::PointerEventData& e) {
  ItemCollectionBase* collection = itemCollection();
  if (collection == nullptr || isEmpty() || !collection->canDragInCollection) return;
  UI::UIDragModel* model = UI::InventoryUIDragUtility::OnEndDrag(&e);
  if (model == nullptr) return;
  // With no slot under the pointer the model's end stays as it was, and DropOnModel takes a null
  // end collection as a drop outside the slots.
  if (ItemCollectionSlotUIBase* under = SlotUnder(e.position)) {
    model->endIndex = under->index();
    model->endItemCollection = under->itemCollection();
  }
  DropOnModel(*model, e);
}

// Returns the first hit that carries a slot, passing over other graphics. The cast is limited to
// the manager's root canvas when there is one, otherwise it covers everything.
ItemCollectionSlotUIBase* ItemCollectionSlotUI::SlotUnder(const glm::vec2& point) {
  const engine::EventSystem* events = engine::EventSystem::Current();
  if (events == nullptr) return nullptr;
  auto* manager = InventoryManager::instance();
  const engine::Canvas* root = manager != nullptr ? manager->uiRoot.Get() : nullptr;
  for (const engine::RaycastResult& hit :
       root != nullptr ? events->Raycast(*root, point) : events->RaycastAll(point)) {
    if (engine::GameObject* object = hit.gameObject.Get()) {
      if (auto* slot = object->GetComponent<ItemCollectionSlotUIBase>()) return slot;
    }
  }
  return nullptr;
}

// Finds the on-screen object for a cell, or null if the index is out of range, the cell is not a
// CollectionSlot or its view is no slot object.
ItemCollectionSlotUIBase* ItemCollectionSlotUI::SlotObjectOf(const ItemCollectionBase* collection,
                                                             uint32_t index) {
  if (collection == nullptr || index >= collection->collectionSize()) return nullptr;
  auto* shown = dynamic_cast<CollectionSlot*>((*collection)[index]);
  return shown != nullptr ? dynamic_cast<ItemCollectionSlotUIBase*>(shown->view()) : nullptr;
}

void ItemCollectionSlotUI::DropOnModel(UI::UIDragModel& model, engine::PointerEventData& e) {
  ItemCollectionBase* start = model.startItemCollection.Get();
  ItemCollectionBase* end = model.endItemCollection.Get();
  if (start == nullptr || model.startIndex >= start->collectionSize()) return;
  const ItemPtr held = (*start)[model.startIndex]->item();
  if (end != nullptr) {
    uint32_t endIndex = model.endIndex;
    if (held && held->layoutSize() > 1 && end == start && endIndex == model.startIndex) {
      // Dropped on its own slot: an item of several cells moves by the drag's distance.
      const engine::Rect cell = screenSpaceRect();
      // The slot's rectangle covers the whole item, so dividing by its columns and rows gives the
      // size of one cell.
      const float columnWidth = cell.width / static_cast<float>(held->layoutSizeCols());
      const float rowHeight = cell.height / static_cast<float>(held->layoutSizeRows());
      const auto columns =
          columnWidth > 0 ? std::lround((e.position.x - e.pressPosition.x) / columnWidth) : 0L;
      // A release below the press point gives positive rows. For a 2 by 2 item drawn 100 by 100, a
      // drag of 110 right and 60 down rounds to 2 columns and 1 row; in a grid 10 wide, index 23
      // becomes 23 + 2 + 10 = 35.
      const auto rows = rowHeight > 0 ? std::lround((e.pressPosition.y - e.position.y) / rowHeight) : 0L;
      const int64_t moved =
          static_cast<int64_t>(endIndex) + columns + rows * static_cast<int64_t>(end->colsCount());
      // The sum is signed, as a drag up or left can pass below zero, and is clamped to the
      // collection. The start index test above guarantees at least one cell, so the upper bound is
      // never negative.
      endIndex = static_cast<uint32_t>(
          std::clamp<int64_t>(moved, 0, static_cast<int64_t>(end->collectionSize()) - 1));
    }
    const InventorySettings& settings = Settings();
    if (settings.useUnstackDrag && !end->useReferences() && end->canUnstackItemsInCollection &&
        settings.unstackKeys.AllPressed(&e, EventType::All)) {
      // The split takes its stack from this slot; only the destination comes from the model.
      TriggerUnstack(end, endIndex);
      return;
    }
    // Taken before the move, since a merge may change the item's stack and analytics reports what
    // was dragged.
    const uint32_t stackBefore = held ? held->currentStackSize() : 0;
    ItemCollectionSlotUIBase* target = SlotObjectOf(end, endIndex);
    const bool fromBox = dynamic_cast<ItemCollectionSlotUIBox*>(this) != nullptr;
    // A null target casts to null and so counts as not being in the box.
    const bool intoBox = dynamic_cast<ItemCollectionSlotUIBox*>(target) != nullptr;
    auto* manager = InventoryManager::instance();
    // SwapOrMerge has to stay first in this condition: it performs the move, and the tests after
    // it decide only whether analytics hears of it.
    if (start->SwapOrMerge(model.startIndex, end, endIndex, true) && held && manager != nullptr &&
        manager->BoxShown()) {
      if (auto* analytics = DevToDevVorlane::Instance()) {
        if (fromBox && !intoBox) analytics->TakeStock(held->name(), static_cast<int>(stackBefore), "Ok");
        if (!fromBox && intoBox) analytics->HoldOverStock(held->name(), static_cast<int>(stackBefore), "box");
      }
    }
    return;
  }
  // Dragging a reference out clears the cell that points at the item and never reaches the drop
  // below.
  if (start->useReferences()) {
    start->SetItem(model.startIndex, nullptr, true);
    return;
  }
  const engine::EventSystem* events = engine::EventSystem::Current();
  // The item is dropped only where the pointer is over no UI at all; a release on a window's
  // background leaves it in place.
  if (events == nullptr || events->RaycastAll(e.position).empty()) TriggerDrop(true);
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::ItemCollectionSlotUI, "Velkin.Pallimor.ItemCollectionSlotUI");
