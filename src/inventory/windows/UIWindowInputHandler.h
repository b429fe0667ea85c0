#pragma once
// Toggles the window on its object when its key goes down.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/input/KeyCode.h"
#include "inventory/windows/UIWindow.h"

namespace Velkin::General::UI {

class UIWindowInputHandler : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnFrame() override;

  engine::KeyCode keyCode = engine::KeyCode::None;
  engine::Ref<UIWindow> window;
};

}  // namespace Velkin::General::UI
