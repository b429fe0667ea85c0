#pragma once
// Stakes in the floor: one blow on the player each time he steps onto them.
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class PlayerMainCharacterController;

class StakesDamage : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnContactEnter(const engine::Contact& contact) override;
  void ApplayDamage(PlayerMainCharacterController& player);  // sic

  int32_t Damage = 10;
};
