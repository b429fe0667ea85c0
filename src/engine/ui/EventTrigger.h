/*
 * Takes the pointer events by implementing their handler interfaces and funnels them through Run,
 * which picks the entries by event type. Scene documents fill the entry list through the codec
 * below, while code reaches the same entries through Entry and Add.
 */
#pragma once
// Scene-wired reactions to pointer events on an object: each entry names an event and the
// calls to make. In documents:
//   "triggers": [{"eventID": 2, "callback": [{"target": {"ref": "slot"}, "method": "Down"}]}]
// Code adds listeners with Add.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// The numbers are what "eventID" holds in documents, so changing one rewires saved scenes. They
// are not contiguous: 7 to 12 name nothing here.
enum class EventTriggerType : int32_t {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  BeginDrag = 13,
  EndDrag = 14
};

struct EventTriggerEntry {
  EventTriggerType eventID = EventTriggerType::PointerClick;
  UiEvent<PointerEventData&> callback;
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
 public:
  static void Describe(TypeDescription& t);

  // Slots may be null, and several entries may share an event: Run skips the former and calls all
  // of the latter.
  std::vector<std::unique_ptr<EventTriggerEntry>> triggers;

  // The entry for the event (made when missing).
  EventTriggerEntry& Entry(EventTriggerType type);
  Connection Add(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
    return Entry(type).callback.AddListener(std::move(fn));
  }

  // Implementing an interface is what makes EventHandlerOf choose this object. While the component
  // is enabled on an active object, the upward search therefore stops here even for an event that
  // has no entry.
  void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
  void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }

 private:
  void Run(EventTriggerType type, PointerEventData& e);
};

// C++ needs this specialization declared before anything uses the codec for this type.
template <>
struct FieldCodec<std::unique_ptr<EventTriggerEntry>> {
  static bool Read(const Json& j, std::unique_ptr<EventTriggerEntry>& out, ReferenceResolver& r);
  static Json Write(const std::unique_ptr<EventTriggerEntry>& entry, ReferenceResolver& r);
};

}  // namespace engine
