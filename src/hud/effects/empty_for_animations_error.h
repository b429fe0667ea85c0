#pragma once
// Receives the squatting footstep events of animations and does nothing with them. The name is
// the one scene documents use.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class empty_for_animations_error : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnStepFootLeftSquat() {}
  void OnStepFootRightSquat() {}
};
