#pragma once
// Receives a model's animation events (idle done, footsteps) and does nothing with them.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class CallbackStub : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void IdleCompleted() {}
  void FootL() {}
  void FootR() {}
};
