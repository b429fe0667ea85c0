#include "hud/effects/DestroyAfterAnimation.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"

void DestroyAfterAnimation::Describe(engine::TypeDescription&) {}

void DestroyAfterAnimation::OnActivate() {
  auto* animator = gameObject().GetComponent<engine::Animator>();
  if (animator == nullptr) return;
  const float length = animator->GetCurrentAnimatorStateInfo(0).length;
  if (length > 0) engine::Remove(&gameObject(), length);
}

ENGINE_REGISTER(DestroyAfterAnimation);
