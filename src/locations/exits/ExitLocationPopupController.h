#pragma once
// The home exit's popup for a new player: shown once by the exit, closed by its button.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Button;
}

class ExitLocationPopupController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // The close button hides the popup while it is active.
  void OnActivate() override;
  // Drops every handler added at run time from the close button.
  void OnDeactivate() override;
  void OnShow();
  void OnHide();

  engine::Ref<engine::Button> closeBtn;
};
