#pragma once
// A hostile creature (zombie, mutant, dog, boss): armour against each hit, the melee hits on the
// player that its attack animations call, the body parts it loses, and death with experience,
// loot, reports and the death event. It moves with an EnemyMovementController on the same object.
#include <cstdint>
#include <string>

#include "characters/BaseCharacterController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class ParticleSystem;
}
class DismemberEnemyController;
class EnemyAudioController;
class EnemyMovementController;

class EnemyCharacterController : public BaseCharacterController {
 public:
  static constexpr const char* kBloodTemplate = "Blood";
  static constexpr const char* kBloodPointName = "BloodPoint";
  static constexpr uint32_t kSpearID = 133;
  static constexpr uint32_t kBrassKnucklesID = 262;

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;

  // The term "NPCs/" + key, or the key when it has no translation.
  std::string Name() override;
  BaseMovementController* MovementController() override;
  // The damage dealt after armour. A dead enemy takes nothing more.
  int32_t TakeDamage(int32_t clearDamage, DamageType tDamage) override;
  // Runs once: a second call on a dead enemy does nothing.
  void Die() override;
  void SetStartHealth() override { Health(StartHealth); }
  // Animation events: one melee hit on the player, of HitDamage or of the given damage.
  void Hit() override;
  void HitD(int32_t Damage);

  // Counts melee damage of a weapon that severs parts, and releases the parts it passed.
  void DismemberEnemy(DamageType typeDamage, int32_t damage);
  // Bare hands, the spear and the brass knuckles never sever parts.
  static bool CanWeaponDismembering();

  int32_t HitDamage = 0;
  float HitAttackSpeed = 1;
  int32_t Armor = 0;  // percent of each hit absorbed
  std::string LocalizationNameKey;
  int32_t Experience = 10;
  engine::Ref<engine::GameObject> LootContainer;
  engine::Ref<engine::GameObject> bloodPoint;
  engine::Ref<EnemyMovementController> movementController;
  engine::Ref<EnemyAudioController> enemyAudioController;
  engine::Ref<DismemberEnemyController> dismemberEnemyController;
  engine::Ref<engine::ParticleSystem> bloodEffect;

 protected:
  // Armour, health, parts, death or the hurt sound, the floating text; the step between health
  // and parts is the special enemies' immortal floor.
  int32_t TakeArmouredDamage(int32_t clearDamage, DamageType tDamage, bool immortal, int32_t minHealth);
  void DealHit(int32_t damage);
  bool IsDead();
};
