#pragma once
// Shows or hides its effect object on scene bindings and animation events, while its own
// `enabled` flag is on.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class TweenEffect : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void StartTweenEffect();
  void StopTweenEffect();

  bool enabled = false;
  engine::Ref<engine::GameObject> TweenEffectObject;
};
