/*
 * Runs one pop-up row through its life. The caller fills the label with SetText; when the object
 * becomes active, OnActivate triggers the animation and books ReturnToPool, which deactivates the
 * object again. How long that takes is `delay`, worked out by FallbackDelay from the animator's
 * data if it is not set.
 */
#include "hud/FloatingTextMy.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(FloatingTextMy);

void FloatingTextMy::Describe(engine::TypeDescription& t) {
  t.Field("animator", &FloatingTextMy::animator);
  t.Field("damageText", &FloatingTextMy::damageText);
  t.Field("colorAdd", &FloatingTextMy::colorAdd);
  t.Field("colorInc", &FloatingTextMy::colorInc);
  t.Field("delay", &FloatingTextMy::delay);
  t.Method("ReturnToPool", &FloatingTextMy::ReturnToPool);
}

std::int32_t FloatingTextMy::PlayHash() {
  static const std::int32_t hash = engine::Animator::StringToHash(tPlayName);
  return hash;
}

void FloatingTextMy::SetText(const std::string& text, bool notChangeColor) {
  if (!damageText) return;
  damageText->text = text;
  if (!notChangeColor) damageText->color = !text.empty() && text.front() == '+' ? colorAdd : colorInc;
}

void FloatingTextMy::ReturnToPool() { gameObject().SetActive(false); }

void FloatingTextMy::OnActivate() {
  if (animator) animator->SetTrigger(PlayHash());
  // The computed value is stored in the field, so later showings skip the search through the
  // controller.
  if (delay <= 0) delay = FallbackDelay();
  // A return still pending from an earlier showing must not cut this one short.
  CancelInvoke("ReturnToPool");
  Invoke("ReturnToPool", delay);
}

float FloatingTextMy::FallbackDelay() const {
  const engine::AnimatorController* controller = animator ? animator->Controller().get() : nullptr;
  if (controller == nullptr || controller->states.empty()) return kFallbackDelay;
  std::int32_t state = controller->defaultState;
  for (const engine::AnimatorTransition& transition : controller->transitions) {
    bool onPlay = false;
    for (const engine::AnimatorCondition& condition : transition.conditions)
      onPlay = onPlay || condition.parameter == tPlayName;
    // The first transition with a condition on "Play" wins; later ones are not looked at.
    if (onPlay) {
      state = transition.to;
      break;
    }
  }
  if (state < 0 || static_cast<std::size_t>(state) >= controller->states.size()) return kFallbackDelay;
  const engine::AnimatorStateDefinition& played = controller->states[static_cast<std::size_t>(state)];
  // Both speeds multiply: a 3 second clip at state speed 2 and animator speed 1.5 lasts 3 / 3 = 1
  // second. An animator speed of zero or less counts as 1.
  const float speed = played.speed * (animator->speed > 0 ? animator->speed : 1.0f);
  const float seconds = speed > 0 ? played.clip.length / speed : played.clip.length;
  return seconds > 0 ? seconds : kFallbackDelay;
}
