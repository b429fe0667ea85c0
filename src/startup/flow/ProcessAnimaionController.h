#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"
#include "startup/flow/CloudPanels.h"

class InitLoad;

// "Animaion" as scene documents name the type.
// Brings a cloud panel back from its error animation.
class ProcessAnimaionController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  engine::Ref<InitLoad> loadScript;
  CloudPanels parent = CloudPanels::authorization;

  engine::Animator* Animator();
  // Animation event at the end of the error animation.
  void OnEndAnimationError();

 private:
  engine::Ref<engine::Animator> animator_;
};
