#pragma once
// Sinks a dead body into the ground: after 7 s it moves down its own vertical axis 0.05 units per
// second until it has gone 1.5 units, then the object is removed.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

class FallingObject : public engine::Component {
 public:
  static constexpr float kDelay = 7;
  static constexpr float kSpeed = 0.05f;
  static constexpr float kDepth = 1.5f;

  static void Describe(engine::TypeDescription& t);

  void Activate();

 private:
  engine::Routine Sink();
  bool active_ = false;
};
