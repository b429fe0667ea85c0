/*
 * Registers the terrain component and exposes its three public fields to documents under their own
 * names.
 */
#include "engine/terrain/Terrain.h"

namespace engine {

void Terrain::Describe(TypeDescription& t) {
  t.Field("terrainData", &Terrain::terrainData);
  t.Field("detailObjectDensity", &Terrain::detailObjectDensity);
  t.Field("drawTreesAndFoliage", &Terrain::drawTreesAndFoliage);
}
ENGINE_REGISTER(Terrain);

}  // namespace engine
