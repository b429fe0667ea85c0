#include "inventory/windows/UIWindowPage.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

namespace Velkin::General::UI {

void UIWindowPage::Describe(engine::TypeDescription& t) {
  UIWindow::Describe(t);
  t.Field("isDefaultPage", &UIWindowPage::isDefaultPage);
  t.Field("_isEnabled", &UIWindowPage::_isEnabled);
  t.Field("myButton", &UIWindowPage::myButton);
}

void UIWindowPage::OnCreate() { UIWindow::OnCreate(); }

UIWindow* UIWindowPage::windowParent() {
  if (!_windowParent) {
    engine::GameObject* parent = gameObject().Parent();
    _windowParent = parent != nullptr ? parent->GetComponentInParent<UIWindow>() : nullptr;
  }
  return _windowParent.Get();
}

void UIWindowPage::LevelStart() {
  if (!registered_) {
    if (UIWindow* owner = windowParent()) owner->RegisterPage(this);
    registered_ = true;
  }
  UIWindow::LevelStart();
}

void UIWindowPage::DoShow(bool resetCurrentPage) {
  if (_isVisible) return;
  UIWindow::DoShow(resetCurrentPage);
  if (UIWindow* owner = windowParent()) owner->NotifyChildShown(this);
}

void UIWindowPage::DoHide() { UIWindow::DoHide(); }

void UIWindowPage::isEnabled(bool value) {
  _isEnabled = value;
  if (engine::Button* button = myButton.Get()) button->Enabled(!value);
  if (!value) Hide();
}

}  // namespace Velkin::General::UI

ENGINE_REGISTER_AS(Velkin::General::UI::UIWindowPage, "Velkin.General.UI.UIWindowPage");
