#include "inventory/windows/UIWindowInputHandler.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/input/Input.h"

namespace Velkin::General::UI {

void UIWindowInputHandler::Describe(engine::TypeDescription& t) {
  t.Field("keyCode", &UIWindowInputHandler::keyCode);
}

void UIWindowInputHandler::OnCreate() { window = gameObject().GetComponent<UIWindow>(); }

void UIWindowInputHandler::OnFrame() {
  engine::Input* input = engine::Input::Current();
  if (input == nullptr || !window || keyCode == engine::KeyCode::None) return;
  if (input->GetKeyDown(keyCode)) window->Toggle();
}

}  // namespace Velkin::General::UI

ENGINE_REGISTER_AS(Velkin::General::UI::UIWindowInputHandler, "Velkin.General.UI.UIWindowInputHandler");
