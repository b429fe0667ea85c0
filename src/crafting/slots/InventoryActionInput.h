#pragma once
// One input of the inventory settings (use, unstack, context menu): the pointer event and button
// it answers on the desktop, an optional held key, and the gesture it answers on a phone.
#include <cstdint>
#include <tuple>

#include "engine/RecordCodec.h"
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

  static constexpr auto Members() {
    return std::tuple{
        engine::Member("eventType", &InventoryActionInput::eventType),
        engine::Member("button", &InventoryActionInput::button),
        engine::Member("keyCode", &InventoryActionInput::keyCode),
        engine::Member("alwaysTriggerMobileActions", &InventoryActionInput::alwaysTriggerMobileActions),
        engine::Member("mobileAction", &InventoryActionInput::mobileAction)};
  }
};

}  // namespace Velkin::Pallimor
