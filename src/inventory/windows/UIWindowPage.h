#pragma once
// A page inside a window: it registers with the nearest window above its parent at its first
// frame; showing it makes it the window's current page, hides the window's other pages and
// shows the window.
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "inventory/windows/UIWindow.h"

namespace Velkin::General::UI {

class UIWindowPage : public UIWindow {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void LevelStart() override;
  void DoShow(bool resetCurrentPage) override;
  void DoHide() override;

  bool isEnabled() const { return _isEnabled; }
  // The tab button takes the opposite state; a disabled page hides.
  void isEnabled(bool value);
  // The owning window, looked up on first use.
  UIWindow* windowParent();

  bool isDefaultPage = true;
  bool _isEnabled = true;
  engine::Ref<engine::Button> myButton;

 private:
  friend class UIWindow;
  engine::Ref<UIWindow> _windowParent;
  bool registered_ = false;
};

}  // namespace Velkin::General::UI
