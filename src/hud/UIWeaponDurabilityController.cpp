#include "hud/UIWeaponDurabilityController.h"

#include "engine/Engine.h"

ENGINE_REGISTER(UIWeaponDurabilityController);

void UIWeaponDurabilityController::Describe(engine::TypeDescription& t) {
  UIArmorDurabilityController::Describe(t);
  t.Field("UnarmedSprite", &UIWeaponDurabilityController::UnarmedSprite);
  t.Field("MeleeNormalState", &UIWeaponDurabilityController::MeleeNormalState);
  t.Field("MeleeRedState", &UIWeaponDurabilityController::MeleeRedState);
  t.Field("RangeNormalState", &UIWeaponDurabilityController::RangeNormalState);
  t.Field("RangeRedState", &UIWeaponDurabilityController::RangeRedState);
  t.Field("type", &UIWeaponDurabilityController::type);
}

void UIWeaponDurabilityController::SetWeaponState(float value, WeaponType weaponType, bool setNone) {
  type = weaponType;
  if (setNone) {
    Apply(State::None, nullptr);
  } else if (value > kRedThreshold) {
    Apply(State::Normal, NormalSprite());
  } else {
    Apply(State::Red, RedSprite());
  }
}

void UIWeaponDurabilityController::ShowArmorState() {
  if (state == State::None) ShowSprite(NormalSprite());
}

const engine::SpritePtr& UIWeaponDurabilityController::NormalSprite() const {
  switch (type) {
    case WeaponType::Range: return RangeNormalState;
    case WeaponType::Melee: return MeleeNormalState;
    case WeaponType::Unarmed: break;
  }
  return UnarmedSprite;
}

const engine::SpritePtr& UIWeaponDurabilityController::RedSprite() const {
  switch (type) {
    case WeaponType::Range: return RangeRedState;
    case WeaponType::Melee: return MeleeRedState;
    case WeaponType::Unarmed: break;
  }
  return UnarmedSprite;
}
