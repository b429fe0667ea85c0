#pragma once
// One input of the inventory settings (use, unstack, context menu): the pointer event and button
// it answers on the desktop, an optional held key, and the gesture it answers on a phone.
#include <cstdint>

#include "engine/FieldCodec.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/PointerEventData.h"

namespace Velkin::Pallimor {

class InventoryActionInput {
 public:
  enum class EventType : int32_t { OnPointerUp = 0, OnPointerDown = 1, None = 2, All = 3 };
  enum class MobileUIActions : int32_t { LongTap = 0, DoubleTap = 1, SingleTap = 2, None = 3 };

  // Whether the input fires for `gesture` on an event of `type`; `pointer` may be null (then
  // only a gesture can fire it).
  bool AllPressed(MobileUIActions gesture, EventType type, const engine::PointerEventData* pointer) const;
  bool AllPressed(const engine::PointerEventData* pointer, EventType type) const {
    return AllPressed(MobileUIActions::None, type, pointer);
  }

  EventType eventType = EventType::OnPointerUp;
  engine::PointerButton button = engine::PointerButton::Left;
  engine::KeyCode keyCode = engine::KeyCode::None;
  bool alwaysTriggerMobileActions = false;
  MobileUIActions mobileAction = MobileUIActions::None;
};

}  // namespace Velkin::Pallimor

namespace engine {

template <>
struct FieldCodec<Velkin::Pallimor::InventoryActionInput> {
  static bool Read(const Json& j, Velkin::Pallimor::InventoryActionInput& out, ReferenceResolver& r) {
    return j.is_object() && ReadRecordMember(j, "eventType", out.eventType, r) &&
           ReadRecordMember(j, "button", out.button, r) && ReadRecordMember(j, "keyCode", out.keyCode, r) &&
           ReadRecordMember(j, "alwaysTriggerMobileActions", out.alwaysTriggerMobileActions, r) &&
           ReadRecordMember(j, "mobileAction", out.mobileAction, r);
  }
  static Json Write(const Velkin::Pallimor::InventoryActionInput& v, ReferenceResolver&) {
    return Json{{"eventType", static_cast<int32_t>(v.eventType)},
                {"button", static_cast<int32_t>(v.button)},
                {"keyCode", static_cast<int32_t>(v.keyCode)},
                {"alwaysTriggerMobileActions", v.alwaysTriggerMobileActions},
                {"mobileAction", static_cast<int32_t>(v.mobileAction)}};
  }
};

}  // namespace engine
