/*
 * Decides whether one configured input fires: the event type is tested first, then the gesture on
 * a phone, then the button and held key.
 */
#include "crafting/slots/InventoryActionInput.h"

#include "engine/input/Input.h"

namespace Velkin::Pallimor {

bool InventoryActionInput::AllPressed(MobileUIActions gesture, EventType type,
                                      const engine::PointerEventData* pointer) const {
  if (type != EventType::All && (type != eventType || type == EventType::None)) return false;
  const engine::Input* input = engine::Input::Current();
  const bool mobile = alwaysTriggerMobileActions || (input != nullptr && input->IsMobilePlatform());
  // A matching gesture is enough by itself; pointer, button and key are not looked at.
  if (mobile && mobileAction == gesture) return true;
  if (pointer == nullptr || pointer->button != button) return false;
  return keyCode == engine::KeyCode::None || (input != nullptr && input->GetKey(keyCode));
}

}  // namespace Velkin::Pallimor
