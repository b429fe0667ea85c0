#include "characters/Survivors/SurvivorCharacterController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "characters/BaseMovementController.h"
#include "characters/EnemyAudioController.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "hud/FloatingTextController.h"
#include "platform/Services.h"

ENGINE_REGISTER(SurvivorCharacterController);

namespace {

constexpr float kMinFactor = 0.2f;

bool ParseInt(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

float DrawFloat(float min, float max) {
  return platform::Installed() ? platform::Current().Random().Range(min, max) : min;
}

int32_t DrawInt(int32_t min, int32_t max) {
  return platform::Installed() ? platform::Current().Random().Range(min, max) : min;
}

}  // namespace

void SurvivorCharacterController::Describe(engine::TypeDescription& t) {
  EnemyCharacterController::Describe(t);
  t.Field("SurvivorVariant", &SurvivorCharacterController::SurvivorVariant);
  t.Field("HeadID", &SurvivorCharacterController::HeadID);
  t.Field("randomHeadNum", &SurvivorCharacterController::randomHeadNum);
  t.Field("BodyID", &SurvivorCharacterController::BodyID);
  t.Field("randomBodyNum", &SurvivorCharacterController::randomBodyNum);
  t.Field("LegsID", &SurvivorCharacterController::LegsID);
  t.Field("randomLegsNum", &SurvivorCharacterController::randomLegsNum);
  t.Field("BootsID", &SurvivorCharacterController::BootsID);
  t.Field("randomBootsNum", &SurvivorCharacterController::randomBootsNum);
  t.Field("WeaponID", &SurvivorCharacterController::WeaponID);
  t.Field("randomWeaponNum", &SurvivorCharacterController::randomWeaponNum);
  t.Field("randomAppearanceNum", &SurvivorCharacterController::randomAppearanceNum);
}

float SurvivorCharacterController::ArmorFactor(int32_t armor) {
  // ln of zero or less has no value: such armour stops nothing.
  const float x = armor > 0 ? 21.523f * std::log(static_cast<float>(armor)) - 9.3826f : 0.0f;
  return std::clamp((100.0f - x) / 100.0f, kMinFactor, 1.0f);
}

SurvivorCharacterController::WeaponType SurvivorCharacterController::ParseWeaponType(std::string_view text) {
  const WeaponType none{-1, 0};
  const size_t dash = text.find('-');
  WeaponType type{0, 0};
  if (dash == std::string_view::npos) {
    return ParseInt(text, type.FirstType) ? type : none;
  }
  if (text.find('-', dash + 1) != std::string_view::npos) return none;
  if (!ParseInt(text.substr(0, dash), type.FirstType) || !ParseInt(text.substr(dash + 1), type.SecondType)) {
    return none;
  }
  return type;
}

int32_t SurvivorCharacterController::DrawCandidate(std::vector<SurvivorEquip>& candidates, int32_t index) {
  const auto count = static_cast<int32_t>(candidates.size());
  if (index >= 0) return index < count ? index : -1;
  std::vector<int32_t> passing;
  for (int32_t i = 0; i < count; ++i) {
    candidates[static_cast<size_t>(i)].num = i;
    if (DrawFloat(0.0f, 100.0f) <= candidates[static_cast<size_t>(i)].Chance) passing.push_back(i);
  }
  if (passing.empty()) return -1;
  const int32_t pick = DrawInt(0, static_cast<int32_t>(passing.size()));
  return passing[static_cast<size_t>(std::clamp(pick, 0, static_cast<int32_t>(passing.size()) - 1))];
}

int32_t SurvivorCharacterController::TakeDamage(int32_t damage, DamageType /*tDamage*/) {
  BaseMovementController* mover = MovementController();
  if (mover != nullptr && mover->State == BaseMovementController::CharacterState::Dead) return 0;
  if (bloodEffect) bloodEffect->Play();
  const auto taken = static_cast<int32_t>(std::nearbyint(static_cast<float>(damage) * ArmorFactor(Armor)));
  Health(Health() - taken);
  if (Health() <= 0) {
    Die();
  } else if (enemyAudioController) {
    enemyAudioController->PlayTakeDamage();
  }
  FloatingTextController::CreateFloatingText(std::to_string(-taken), &transform());
  return taken;
}

void SurvivorCharacterController::SetStartHealth() {
  const auto low = static_cast<int32_t>(0.7f * static_cast<float>(StartHealth));
  Health(DrawInt(low, StartHealth));
}

void SurvivorCharacterController::UseBareHands() {
  WeaponID = 0;
  currentWeaponRange = kBareHandsRange;
  currentAttackSpeed = kBareHandsSpeed;
  currentWeaponDamage = kBareHandsDamage;
  currentWeaponType = WeaponType{-1, 0};
  ApplyWeaponToAnimator();
}

void SurvivorCharacterController::UseWeaponStats(std::string_view weaponType, float range, int32_t damage,
                                                 float speedStat) {
  currentWeaponRange = range;
  currentWeaponDamage = damage;
  currentAttackSpeed = speedStat / kAttackSpeedDivider;
  currentWeaponType = ParseWeaponType(weaponType);
  ApplyWeaponToAnimator();
}

void SurvivorCharacterController::ApplyWeaponToAnimator() {
  if (!animator) return;
  animator->SetFloat("AttackSpeed", currentAttackSpeed);
  animator->SetInteger("Weapon", currentWeaponType.FirstType);
  animator->SetInteger("RightWeapon", currentWeaponType.SecondType);
}
