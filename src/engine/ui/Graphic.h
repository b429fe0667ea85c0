#pragma once
// Base of everything drawn in the user interface (texts, images). A graphic with
// raycastTarget set receives pointer events.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  static void Describe(TypeDescription& t);

  glm::vec4 color{1, 1, 1, 1};
  bool raycastTarget = true;

  Canvas* canvas() const;
  RectTransform* rectTransform() const;
};

}  // namespace engine
