#pragma once
// The drag of a slot onto another: one at a time, carried by the handler of highest priority that
// takes the pointer (the left button; the unstack input; on a phone, a finger), with a floating
// copy of the slot that follows the pointer and the start, drag and end events.
#include <cstdint>
#include <functional>
#include <vector>

#include "crafting/slots/UIDragModel.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class GameObject;
}

namespace Velkin::Pallimor {
class ItemCollectionSlotUIBase;
}

namespace Velkin::Pallimor::UI {

class InventoryUIDragUtility {
 public:
  struct DragHandler {
    int32_t priority = 0;
    std::function<bool(const engine::PointerEventData&)> accepts;
    engine::Ref<ItemCollectionSlotUIBase> currentlyDragging;
    UIDragModel dragModel;
  };
  using Event = engine::Signal<UIDragModel&, ItemCollectionSlotUIBase*, engine::PointerEventData*>;

  // Starts dragging `slot`; null when a drag already runs or no handler takes the pointer.
  static UIDragModel* OnBeginDrag(ItemCollectionSlotUIBase& slot, engine::PointerEventData& e);
  static void OnDrag(engine::PointerEventData& e);
  // Ends the drag: the model with its end on the slot under the pointer; null without a drag.
  static UIDragModel* OnEndDrag(engine::PointerEventData* e);

  static std::vector<DragHandler>& dragHandlers();
  static DragHandler* currentDragHandler();
  // The floating copy of the dragged slot, or null.
  static ItemCollectionSlotUIBase* draggingItem();
  static bool isDraggingItem() { return draggingItem() != nullptr; }

  static Event OnStartDragging;
  static Event OnDragging;
  static Event OnEndDragging;

 private:
  static void RegisterHandlers();
  static engine::GameObject* MakeCopy(ItemCollectionSlotUIBase& slot, const engine::PointerEventData& e);
  static void Place(engine::GameObject& object, const glm::vec2& position);
};

}  // namespace Velkin::Pallimor::UI
