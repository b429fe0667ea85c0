#pragma once
// A developer test: Q swings an object by exactly 90 degrees about the vertical axis through a
// pivot, eased over a quarter of a second. Swings started while one runs add their own turn.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

class RotateExample : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnFrame() override;

  engine::Routine Rotate();

  engine::Ref<engine::GameObject> el;
  engine::Ref<engine::GameObject> rotatePoint;  // its local position is the pivot
  int32_t angle = 0;                            // not used by the swing
};
