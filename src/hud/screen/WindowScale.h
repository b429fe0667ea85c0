#pragma once
// Shrinks an element a little on screens at least twice as wide as high.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class WindowScale : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t) { t.Field("newScale", &WindowScale::newScale); }
  void OnCreate() override;
  glm::vec3 GetScale() const;

  float newScale = 0.93f;
};
