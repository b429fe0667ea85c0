#pragma once
// Puts a slider element's corners back from two scene positions, each time it becomes active.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class FixBugSlider : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnActivate() override;

  glm::vec2 positionMin{0, 0};
  glm::vec2 positionMax{0, 0};
};
