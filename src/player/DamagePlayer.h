#pragma once
// A fixed, normally lethal damage to the player, called from the scene.
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class DamagePlayer : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void TakeDamage();

  int32_t damage = 1000;
};
