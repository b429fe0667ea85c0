#pragma once
// The flame cutter's animator front: animation events and scene wiring start and stop the
// cutting animation.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"

class FlameCutterController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void StartCutting();
  void StopCutting();
  // Offered to animation events; the cutter's effect is its tool controller's.
  void EmmitParticles();

  engine::Ref<engine::Animator> animator;
};
