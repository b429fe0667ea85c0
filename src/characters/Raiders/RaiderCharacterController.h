#pragma once
// A raider of the home-base raid: a survivor bot that cannot be killed (at 50 health or below it
// gets 50 back), shoots the player with its gun and hacks through walls with its wrecking tool
// when no path leads to the player; its melee Hit is the wrecking blow, never a blow on the player.
#include <cstdint>
#include <string>

#include "characters/Survivors/SurvivorCharacterController.h"
#include "engine/Ref.h"

class RaiderMovementController;

class RaiderCharacterController : public SurvivorCharacterController {
 public:
  static constexpr int32_t kRescueHealth = 50;
  // What a wrecking blow takes off a building.
  static constexpr float kWreckingDamage = 50;
  // Raiders keep further from the player than the weapon reaches.
  static constexpr float kRangeFactor = 0.6f;

  static void Describe(engine::TypeDescription& t);

  // The survivor start (body, gear, weapon), then the hidden wrecking tool in the weapon hand.
  void OnBegin() override;
  // Armour as for survivors; never dies: 50 or less gets 50 back ("+50"); then "-" and the amount.
  int32_t TakeDamage(int32_t damage, DamageType tDamage) override;
  void SetStartHealth() override { Health(StartHealth); }
  // Animation event of the wrecking clip: 50 off the first touched building while it stands.
  void Hit() override;

  void ActivateWreckingWeapon();
  void DeactivateWreckingWeapon();

  engine::Ref<RaiderMovementController> raiderMovementController;
  // The wrecking tool's template.
  std::string WrekingWeaponPrefab;
  engine::Ref<engine::GameObject> wreckingWeaponGO;
};
