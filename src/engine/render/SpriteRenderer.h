#pragma once
// A sprite drawn in the world (markers, icons over objects).
#include <glm/glm.hpp>

#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  static void Describe(TypeDescription& t);

  SpritePtr sprite;
  glm::vec4 color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
};

}  // namespace engine
