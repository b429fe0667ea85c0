/*
 * Switches one icon between a normal, a red and a hidden look. SetArmorState picks the look from a
 * value and ShowArmorState brings back a hidden icon. Both go through Apply, which keeps `state`
 * in step with the images.
 */
#include "hud/UIArmorDurabilityController.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER(UIArmorDurabilityController);

void UIArmorDurabilityController::Describe(engine::TypeDescription& t) {
  t.Field("ArmorImage", &UIArmorDurabilityController::ArmorImage);
  t.Field("NormalState", &UIArmorDurabilityController::NormalState);
  t.Field("RedState", &UIArmorDurabilityController::RedState);
  t.Field("state", &UIArmorDurabilityController::state);
}

void UIArmorDurabilityController::SetArmorState(float value, bool setNone) {
  // setNone wins over any value. Otherwise 0.26 gives Normal, while exactly 0.25 gives Red.
  if (setNone) {
    Apply(State::None, nullptr);
  } else if (value > kRedThreshold) {
    Apply(State::Normal, NormalState);
  } else {
    Apply(State::Red, RedState);
  }
}

void UIArmorDurabilityController::ShowArmorState() {
  if (state == State::None) Apply(State::Normal, NormalState);
}

void UIArmorDurabilityController::Apply(State next, const engine::SpritePtr& sprite) {
  state = next;
  if (next != State::None) {
    ShowSprite(sprite);
    return;
  }
  // Only the images are disabled; their sprites stay assigned.
  for (const auto& image : ArmorImage) {
    if (image) image->Enabled(false);
  }
}

void UIArmorDurabilityController::ShowSprite(const engine::SpritePtr& sprite) {
  for (const auto& image : ArmorImage) {
    if (!image) continue;
    image->Enabled(true);
    image->sprite = sprite;
  }
}
