/*
 * Replaces detail layer 0 of its own terrain with a fresh map at the begin step.
 */
#include "locations/terrain/TerrainGrass.h"

#include "engine/GameObject.h"
#include "engine/terrain/Terrain.h"

ENGINE_REGISTER(TerrainGrass);

void TerrainGrass::Describe(engine::TypeDescription& t) {
  t.Field("terrainToPopulate", &TerrainGrass::terrainToPopulate);
  t.Field("grassDensity", &TerrainGrass::grassDensity);
  t.Field("patchDetail", &TerrainGrass::patchDetail);
}

void TerrainGrass::OnBegin() {
  engine::Terrain* own = gameObject().GetComponent<engine::Terrain>();
  terrainData = own ? own->terrainData : nullptr;
  const engine::Terrain* source = terrainToPopulate ? terrainToPopulate.Get() : own;
  // An assigned terrain supplies only the map's side length, while the map is written to the
  // object's own terrain. It must be read before terrainToPopulate is overwritten below.
  if (source && source->terrainData) grassDensity = source->terrainData->DetailResolution();
  if (terrainData) terrainData->SetDetailLayer(0, 0, 0, engine::DetailMap(grassDensity, grassDensity));
  terrainToPopulate = own;
}
