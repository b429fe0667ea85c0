#pragma once
// The animation loop the decorative bunker creatures share: 2 s moving, 2 s resting, in turn.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"

class RestlessCreature : public engine::Component {
 public:
  static constexpr float kPhase = 2;

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;

  engine::Ref<engine::Animator> animator;

 private:
  engine::Routine Move();
  engine::Routine Rest();
};
