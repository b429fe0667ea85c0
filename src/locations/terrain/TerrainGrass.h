#pragma once
// Clears the painted grass (detail layer 0) of the terrain on its object when the scene begins.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/terrain/TerrainData.h"

namespace engine {
class Terrain;
}

class TerrainGrass : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;

  engine::Ref<engine::Terrain> terrainToPopulate;
  engine::TerrainDataPtr terrainData;
  int32_t grassDensity = 1024;
  int32_t patchDetail = 8;
};
