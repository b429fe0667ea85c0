#pragma once
// Shows and hides other windows together with the window on its object.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "inventory/windows/UIWindow.h"

namespace Velkin::General::UI {

class UIWindowSync : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;

  std::vector<engine::Ref<UIWindow>> otherWindows;
  bool showWhenShown = false;
  bool hideWhenHidden = false;

 private:
  engine::ScopedConnection shown_;
  engine::ScopedConnection hidden_;
};

}  // namespace Velkin::General::UI
