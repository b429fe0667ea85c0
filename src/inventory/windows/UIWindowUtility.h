#pragma once
// Finding windows among the loaded objects, inactive ones included.
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace Velkin::General::UI {

class UIWindow;

class UIWindowUtility {
 public:
  // The first loaded window with this windowName; null when none.
  static UIWindow* FindByName(std::string_view name);
  // Every loaded window whose object carries a key handler.
  static std::vector<UIWindow*> GetAllWindowsWithInput();
  // The window on the part's object or above it; null when none.
  static UIWindow* WindowOf(const engine::Component& part);
  // Whether a window part shows: its window is visible, or, without a window, its object is
  // active. A missing part never shows.
  static bool IsShown(const engine::Component* part);
};

}  // namespace Velkin::General::UI
