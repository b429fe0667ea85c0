#pragma once
// Puts an element's corners back where the bag bar's fill belongs, each time it becomes active.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class FixBagFill : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnActivate() override;

  glm::vec2 offsetMin{-5, 0};
  glm::vec2 offsetMax{5, 0};
};
