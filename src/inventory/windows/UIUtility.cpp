#include "inventory/windows/UIUtility.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "inventory/framework/InventoryUtility.h"

namespace Velkin::General::UI {

engine::GameObject* UIUtility::CurrentlySelectedObject() {
  engine::EventSystem* events = engine::EventSystem::Current();
  return events != nullptr ? events->CurrentSelectedGameObject() : nullptr;
}

bool UIUtility::isFocusedOnInput() {
  engine::GameObject* selected = CurrentlySelectedObject();
  return selected != nullptr && selected->GetComponent<engine::InputField>() != nullptr;
}

bool UIUtility::isHoveringUIElement() {
  engine::EventSystem* events = engine::EventSystem::Current();
  const engine::PointerEventData* pointer = events != nullptr ? events->Pointer() : nullptr;
  engine::GameObject* entered = pointer != nullptr ? pointer->pointerEnter.Get() : nullptr;
  return entered != nullptr && entered->Layer() == kUILayer;
}

std::vector<engine::RaycastResult> UIUtility::PointerOverUIObject(const engine::Canvas& canvas,
                                                                  const glm::vec2& screenPosition) {
  engine::EventSystem* events = engine::EventSystem::Current();
  return events != nullptr ? events->Raycast(canvas, screenPosition) : std::vector<engine::RaycastResult>{};
}

bool UIUtility::IsPointerOverUIObject(const engine::Canvas& canvas, const glm::vec2& screenPosition) {
  return !PointerOverUIObject(canvas, screenPosition).empty();
}

void UIUtility::ResetTransform(engine::Transform& transform) {
  Pallimor::InventoryUtility::ResetTransform(transform);
}

void UIUtility::InheritParentSize(engine::Transform& transform) {
  if (auto* rect = transform.gameObject().GetComponent<engine::RectTransform>()) rect->FillParent();
}

}  // namespace Velkin::General::UI
