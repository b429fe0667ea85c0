#pragma once
// What a scene sets for everything drawn in it: the ambient light's colour. Each scene load
// starts from the scene document's value, or the default when it names none. Per engine.
#include <glm/glm.hpp>

#include "engine/Engine.h"

namespace engine {

class RenderSettings : public EngineModule {
 public:
  explicit RenderSettings(Engine&) {}
  static RenderSettings* Current();

  static constexpr glm::vec4 kDefaultAmbientLight{0.212f, 0.227f, 0.259f, 1.0f};

  const glm::vec4& AmbientLight() const { return ambient_light_; }
  void AmbientLight(const glm::vec4& color) { ambient_light_ = color; }

 private:
  glm::vec4 ambient_light_ = kDefaultAmbientLight;
};

}  // namespace engine
