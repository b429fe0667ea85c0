#pragma once
// The progress panel searchable containers fill. The first panel created in a scene is the one
// used; it hides itself at creation, and a later one is hidden and ignored.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class InteractionProgressUI : public engine::Component {
 public:
  static InteractionProgressUI* Instance();
  void OnCreate() override;
};
