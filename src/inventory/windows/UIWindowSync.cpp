#include "inventory/windows/UIWindowSync.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

namespace Velkin::General::UI {

void UIWindowSync::Describe(engine::TypeDescription& t) {
  t.Field("otherWindows", &UIWindowSync::otherWindows);
  t.Field("showWhenShown", &UIWindowSync::showWhenShown);
  t.Field("hideWhenHidden", &UIWindowSync::hideWhenHidden);
}

void UIWindowSync::OnCreate() {
  UIWindow* window = gameObject().GetComponent<UIWindow>();
  if (window == nullptr) return;
  hidden_ = window->OnHide.Connect(*this, [this] {
    if (!hideWhenHidden) return;
    for (const auto& other : otherWindows) {
      if (other) other->Hide();
    }
  });
  shown_ = window->OnShow.Connect(*this, [this] {
    if (!showWhenShown) return;
    for (const auto& other : otherWindows) {
      if (other) other->Show();
    }
  });
}

}  // namespace Velkin::General::UI

ENGINE_REGISTER_AS(Velkin::General::UI::UIWindowSync, "Velkin.General.UI.UIWindowSync");
