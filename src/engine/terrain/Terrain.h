#pragma once
// A terrain in the scene: its data and how it is drawn. `detailObjectDensity` (0..1) thins the
// detail objects out; `drawTreesAndFoliage` switches trees and detail objects off altogether,
// as the low graphics qualities do.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/terrain/TerrainData.h"

namespace engine {

class Terrain : public Component {
 public:
  static void Describe(TypeDescription& t);

  TerrainDataPtr terrainData;
  float detailObjectDensity = 1;
  bool drawTreesAndFoliage = true;
};

}  // namespace engine
