#include "hud/effects/TweenEffect.h"

#include "engine/TypeRegistry.h"

void TweenEffect::Describe(engine::TypeDescription& t) {
  t.Field("enabled", &TweenEffect::enabled);
  t.Field("TweenEffectObject", &TweenEffect::TweenEffectObject);
  t.Method("StartTweenEffect", &TweenEffect::StartTweenEffect);
  t.Method("StopTweenEffect", &TweenEffect::StopTweenEffect);
}

void TweenEffect::StartTweenEffect() {
  if (engine::GameObject* shown = TweenEffectObject.Get(); shown != nullptr && enabled)
    shown->SetActive(true);
}

void TweenEffect::StopTweenEffect() {
  if (engine::GameObject* shown = TweenEffectObject.Get(); shown != nullptr && enabled)
    shown->SetActive(false);
}

ENGINE_REGISTER(TweenEffect);
