#pragma once
// An animal of the locations: it never attacks, flees when the player comes near without
// sneaking or hits it, takes damage without armour, and leaves its loot container when killed.
// Animals grant no experience and raise no death event.
#include <cstdint>
#include <string>

#include "characters/BaseCharacterController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class FaunaMovementController;

class FaunaCharacterController : public BaseCharacterController {
 public:
  // Closer than this to a player who does not sneak, a standing animal flees.
  static constexpr float kFleeDistance = 2.5f;

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnFrame() override;

  std::string Name() override;
  BaseMovementController* MovementController() override;
  // Any damage type, in full. A dead animal takes nothing more and does not run.
  int32_t TakeDamage(int32_t damage, DamageType tDamage) override;
  void Die() override;
  void SetStartHealth() override { Health(StartHealth); }

  engine::Ref<engine::GameObject> LootContainer;
  engine::Ref<FaunaMovementController> movementController;
  std::string LocalizationNameKey;

 private:
  bool IsDead();
};
