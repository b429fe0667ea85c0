#pragma once
// Base of every character's movement controller. So far only its type.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class BaseMovementController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription&) {}
};
