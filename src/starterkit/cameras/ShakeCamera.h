#pragma once
// The kit's camera shake. So far the shake asked for: its strength and how long it lasts.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class ShakeCamera : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  float power = 0;
  float duration = 0;

  void Shake(float strength, float seconds);
};
