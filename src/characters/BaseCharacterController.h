#pragma once
// Base of every character controller: the player, enemies, animals, survivors, raiders.
// So far the death event, which the home-cleared watch listens to.
#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"

class BaseCharacterController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription&) {}

  // Raised once when the character dies, while it is still listed in the scene registry.
  engine::Signal<> OnDeath;
};
