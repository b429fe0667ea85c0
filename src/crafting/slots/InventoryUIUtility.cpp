#include "crafting/slots/InventoryUIUtility.h"

#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Velkin::Pallimor::UI {

// Headless runs drive the pointers through the event system, so its pointers come before the
// input's mouse.
glm::vec2 InventoryUIUtility::mouseOrTouchPosition() {
  const engine::Input* input = engine::Input::Current();
  if (input != nullptr && input->IsMobilePlatform() && input->TouchCount() > 0)
    return input->Touches().front().position;
  if (const engine::EventSystem* events = engine::EventSystem::Current()) {
    if (const engine::PointerEventData* mouse = events->Pointer(-1)) return mouse->position;
    if (const engine::PointerEventData* finger = events->Pointer(0)) return finger->position;
  }
  return input != nullptr ? input->MousePosition() : glm::vec2(0, 0);
}

ItemCollectionSlotUI* InventoryUIUtility::currentlyHoveringSlot() {
  return ItemCollectionSlotUI::currentlyHoveringSlot.Get();
}

}  // namespace Velkin::Pallimor::UI
