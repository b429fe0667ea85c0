#pragma once
// A tool run from a scene: turns the painted grass of a terrain into objects, one copy of the
// layer's template per cell with grass, under one new object per detail layer.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Terrain;
}  // namespace engine

class TerrainDetailsReset : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void ResetGrass();

  engine::Ref<engine::Terrain> FronTerrain;  // sic
  engine::Ref<engine::GameObject> ToObject;
  std::vector<std::string> GrassArray;  // template path per detail layer
  glm::vec3 GrassRotation{0};
  engine::Ref<engine::GameObject> tmpGO;
};
