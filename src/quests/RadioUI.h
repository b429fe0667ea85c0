#pragma once
// The radio window: a working radio shows it. So far the window on its object; the dial and its
// waves come with the radio itself.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace Velkin::General::UI {
class UIWindow;
}

namespace Tessaro::Inventory {

class RadioUI : public engine::Component {
 public:
  static void Describe(engine::TypeDescription&) {}

  // The window on the same object, looked up once; null without one.
  Velkin::General::UI::UIWindow* window();

 private:
  engine::Ref<Velkin::General::UI::UIWindow> window_;
};

}  // namespace Tessaro::Inventory
