#pragma once
// Shows the 4:3 interface on 4:3 screens and the ordinary one everywhere else, each time it
// becomes active.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class CanvasSelector : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnActivate() override;

  engine::Ref<engine::GameObject> Canvas;
  engine::Ref<engine::GameObject> Canvas43;
  int32_t height = 0;
  int32_t width = 0;
  glm::vec2 aspectRatio{0, 0};
};
