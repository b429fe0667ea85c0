#pragma once
// A developer switch between two painted terrain textures: Space down merges texture 1 into 2,
// Space up texture 2 into 1.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Terrain;
class TerrainData;
}  // namespace engine

class TerrainTextureChanger : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Every texel: the weight of `textureNumberTo` becomes the larger of the two, that of
  // `textureNumberFrom` 0. Layers the data does not have change nothing.
  static void UpdateTerrainTexture(engine::TerrainData& terrainData, int32_t textureNumberFrom,
                                   int32_t textureNumberTo);

  void OnFrame() override;

  engine::Ref<engine::Terrain> terrain;
};
