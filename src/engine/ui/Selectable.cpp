/*
 * Supplies the fields and the interaction test that widgets share; derived classes call Describe
 * from their own and check IsInteractable before acting on input.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Describe(TypeDescription& t) {
  t.Field("interactable", &Selectable::interactable_);
  t.Field("targetGraphic", &Selectable::targetGraphic);
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(gameObject());
}

}  // namespace engine
