#pragma once
// A component on a trigger's object that owns the window the trigger opens; the trigger then
// leaves showing and hiding it to that component.
namespace Velkin::General {

namespace UI {
class UIWindow;
}

class ITriggerWindowContainer {
 public:
  virtual ~ITriggerWindowContainer() = default;
  virtual UI::UIWindow* window() = 0;
};

}  // namespace Velkin::General
