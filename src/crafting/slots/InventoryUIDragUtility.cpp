/*
 * Runs one drag from start to end on two shared variables, the handler in charge and the floating
 * copy. OnBeginDrag picks the handler, makes the copy and fills the model; OnDrag moves the copy;
 * OnEndDrag writes the end slot into the model, clears the shared state and removes the copy. Each
 * of the three emits its signal with the handler's own model, so subscribers and callers see the
 * same object.
 */
#include "crafting/slots/InventoryUIDragUtility.h"

#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "inventory/database/InventorySettings.h"
#include "inventory/framework/VelkinLogger.h"

namespace Velkin::Pallimor::UI {

InventoryUIDragUtility::Event InventoryUIDragUtility::OnStartDragging;
InventoryUIDragUtility::Event InventoryUIDragUtility::OnDragging;
InventoryUIDragUtility::Event InventoryUIDragUtility::OnEndDragging;

namespace {

// Points into the vector of dragHandlers, so that vector must not grow or be reordered while a
// drag runs.
InventoryUIDragUtility::DragHandler* current = nullptr;
engine::Ref<ItemCollectionSlotUIBase> copy;

}  // namespace

std::vector<InventoryUIDragUtility::DragHandler>& InventoryUIDragUtility::dragHandlers() {
  static std::vector<DragHandler> handlers;
  return handlers;
}

void InventoryUIDragUtility::RegisterHandlers() {
  auto& handlers = dragHandlers();
  // Runs at each drag start but fills the list once. A list that already holds a handler is left
  // as it is.
  if (!handlers.empty()) return;
  handlers.push_back(
      {0, [](const engine::PointerEventData& e) { return e.button == engine::PointerButton::Left; }, {}, {}});
  handlers.push_back({10,
                      [](const engine::PointerEventData& e) {
                        return ItemCollectionSlotUI::Settings().unstackKeys.AllPressed(
                            &e, InventoryActionInput::EventType::All);
                      },
                      {},
                      {}});
  // The touch handler serves phones only; the platform is asked at each drag.
  handlers.push_back({20,
                      [](const engine::PointerEventData& e) {
                        const engine::Input* input = engine::Input::Current();
                        return input != nullptr && input->IsMobilePlatform() &&
                               (e.pointerId >= 0 || input->TouchCount() > 0);
                      },
                      {},
                      {}});
}

InventoryUIDragUtility::DragHandler* InventoryUIDragUtility::currentDragHandler() {
  // A drag whose copy is gone (its scene ended) is over.
  if (current != nullptr && !copy) current = nullptr;
  return current;
}

ItemCollectionSlotUIBase* InventoryUIDragUtility::draggingItem() { return copy.Get(); }

void InventoryUIDragUtility::Place(engine::GameObject& object, const glm::vec2& position) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    // Both anchors go to the parent's (0, 0) corner, so the position counts from there whatever
    // anchors the copied slot had.
    rect->anchorMin = rect->anchorMax = glm::vec2(0, 0);
    rect->anchoredPosition = position;
  }
}

engine::GameObject* InventoryUIDragUtility::MakeCopy(ItemCollectionSlotUIBase& slot,
                                                     const engine::PointerEventData& e) {
  engine::GameObject* parent = slot.gameObject().Parent();
  // The walk goes on to the top, so the outermost root canvas wins; without one the copy stays
  // under the slot's own parent.
  for (engine::GameObject* o = slot.gameObject().Parent(); o != nullptr; o = o->Parent()) {
    if (auto* canvas = o->GetComponent<engine::Canvas>(); canvas != nullptr && canvas->IsRootCanvas())
      parent = o;
  }
  engine::GameObject* made = engine::Instantiate(&slot.gameObject(), parent);
  if (made == nullptr) return nullptr;
  made->Name(slot.gameObject().Name());
  // The copy follows the pointer; it must never be what the pointer finds.
  for (engine::Graphic* graphic : made->GetComponentsInChildren<engine::Graphic>(true))
    graphic->raycastTarget = false;
  made->SetAsLastSibling();
  Place(*made, e.position);
  return made;
}

UIDragModel* InventoryUIDragUtility::OnBeginDrag(ItemCollectionSlotUIBase& slot,
                                                 engine::PointerEventData& e) {
  RegisterHandlers();
  if (isDraggingItem()) {
    General::VelkinLogger::LogWarning("Item still attached to cursor, can only drag one item at a time");
    return nullptr;
  }
  DragHandler* chosen = nullptr;
  for (DragHandler& handler : dragHandlers()) {
    // The comparison is strict, so the earlier handler keeps a tie. A finger on a phone that also
    // reports the left button is accepted at 0 and at 20, and 20 carries the drag.
    if (handler.accepts(e) && (chosen == nullptr || handler.priority > chosen->priority)) chosen = &handler;
  }
  if (chosen == nullptr) return nullptr;
  engine::GameObject* made = MakeCopy(slot, e);
  auto* madeSlot = made != nullptr ? made->GetComponent<ItemCollectionSlotUIBase>() : nullptr;
  if (madeSlot == nullptr) {
    // A copy without a slot component can't be tracked, so it is removed before any shared state
    // changes.
    if (made != nullptr) engine::Remove(made);
    return nullptr;
  }
  current = chosen;
  copy = madeSlot;
  chosen->currentlyDragging = &slot;
  // The model is reused from drag to drag; without the reset the previous end slot would still be
  // in it.
  chosen->dragModel.Reset();
  chosen->dragModel.startIndex = slot.index();
  chosen->dragModel.startItemCollection = slot.itemCollection();
  OnStartDragging.Emit(chosen->dragModel, madeSlot, &e);
  return &chosen->dragModel;
}

void InventoryUIDragUtility::OnDrag(engine::PointerEventData& e) {
  DragHandler* handler = currentDragHandler();
  if (handler == nullptr) return;
  Place(copy->gameObject(), e.position);
  OnDragging.Emit(handler->dragModel, copy.Get(), &e);
}

UIDragModel* InventoryUIDragUtility::OnEndDrag(engine::PointerEventData* e) {
  DragHandler* handler = currentDragHandler();
  if (handler == nullptr) return nullptr;
  if (ItemCollectionSlotUI* hovered = ItemCollectionSlotUI::currentlyHoveringSlot.Get()) {
    handler->dragModel.endIndex = hovered->index();
    handler->dragModel.endItemCollection = hovered->itemCollection();
  }
  ItemCollectionSlotUIBase* dragged = copy.Get();
  // The state is cleared before the signal, so a subscriber that asks isDraggingItem gets false.
  // The copy itself is still alive during the signal and is removed after it.
  current = nullptr;
  copy.Reset();
  handler->currentlyDragging.Reset();
  OnEndDragging.Emit(handler->dragModel, dragged, e);
  if (dragged != nullptr) engine::Remove(&dragged->gameObject());
  // The model belongs to the handler and is overwritten by that handler's next drag, so callers
  // should read it before then.
  return &handler->dragModel;
}

}  // namespace Velkin::Pallimor::UI
