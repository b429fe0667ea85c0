#pragma once
// The switch a character's death and revival call: the animator stops while the ragdoll's
// physics holds the body, and takes over again when the ragdoll is switched off.
#include "characters/Ragdoll/RagdollLoader.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"

class RagdollDie : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void EnableRagdoll();
  void DisableRagdoll();

  engine::Ref<engine::Animator> animator;
  engine::Ref<Ragdoll::RagdollLoader> loader;
};
