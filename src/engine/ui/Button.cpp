/*
 * Runs a button's handlers from a left click or from Press, with both paths going through one
 * interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Describe(TypeDescription& t) {
  Selectable::Describe(t);
  t.Field("onClick", &Button::onClick);
  t.Method("Press", &Button::Press);
}
ENGINE_REGISTER(Button);

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Press();
}

}  // namespace engine
