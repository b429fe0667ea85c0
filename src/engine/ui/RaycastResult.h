#pragma once
// One user-interface object under a screen point.
#include <cstdint>

#include "engine/Ref.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  int32_t sortingOrder = 0;  // of the root canvas
  int32_t depth = 0;         // drawing order within the canvas; higher is on top
  bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
