#pragma once
// An outline drawn round a user-interface graphic on the same object: its colour and how far it
// stands off the graphic. The graphic's own alpha multiplies the outline's when
// `useGraphicAlpha` is on. Headless it keeps what it is told.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Outline : public Component {
 public:
  static void Describe(TypeDescription& t);

  glm::vec4 effectColor{0, 0, 0, 0.5f};
  glm::vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
};

}  // namespace engine
