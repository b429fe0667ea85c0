#pragma once
// The word terminal's door-control panel on its success screen. So far its door-control press:
// the press hides the door-control button, shows the door toggle and types the toggle's caption
// on the current terminal.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Text;
}

class WarningWindowView : public engine::Component {
 public:
  static constexpr float kTypingSpeed = 0.05f;

  static void Describe(engine::TypeDescription& t);

  void DoorControlOnClick();

  engine::Ref<engine::GameObject> DoorControlButton;
  engine::Ref<engine::GameObject> ToggleDoorButton;
  // The door toggle's caption; a localised text on its object names its term.
  engine::Ref<engine::Text> ToggleDoorText;
};
