#pragma once
// Finding windows among the loaded objects, inactive ones included.
#include <string_view>
#include <vector>

namespace Velkin::General::UI {

class UIWindow;

class UIWindowUtility {
 public:
  // The first loaded window with this windowName; null when none.
  static UIWindow* FindByName(std::string_view name);
  // Every loaded window whose object carries a key handler.
  static std::vector<UIWindow*> GetAllWindowsWithInput();
};

}  // namespace Velkin::General::UI
