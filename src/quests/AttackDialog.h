#pragma once
// The raid report window: what the raiders took from the home base. So far its showing; the
// list of the raiders' loot and the story's next step come with the raider storyline.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Velkin::General::UI {
class UIWindow;
}

namespace Tessaro::Inventory {

class AttackDialog : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // The window on this object or above it.
  Velkin::General::UI::UIWindow* window() const;
  // Shows the window.
  void Show();

  // Times the report was shown.
  int shown = 0;
};

}  // namespace Tessaro::Inventory
