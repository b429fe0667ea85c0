/*
 * Moves the weight of one painted layer onto another across the whole terrain while the game runs.
 * OnFrame maps the two edges of the Space key to opposite calls of UpdateTerrainTexture, which
 * reads all the weights, edits them in memory and writes them back once.
 */
#include "locations/terrain/TerrainTextureChanger.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/terrain/Terrain.h"

ENGINE_REGISTER(TerrainTextureChanger);

void TerrainTextureChanger::Describe(engine::TypeDescription& t) {
  t.Field("terrain", &TerrainTextureChanger::terrain);
}

void TerrainTextureChanger::UpdateTerrainTexture(engine::TerrainData& terrainData, int32_t textureNumberFrom,
                                                 int32_t textureNumberTo) {
  const int32_t layers = terrainData.AlphamapLayers();
  if (textureNumberFrom < 0 || textureNumberTo < 0 || textureNumberFrom >= layers ||
      textureNumberTo >= layers)
    return;
  engine::Alphamaps maps =
      terrainData.GetAlphamaps(0, 0, terrainData.AlphamapWidth(), terrainData.AlphamapHeight());
  for (int32_t y = 0; y < maps.Height(); ++y) {
    for (int32_t x = 0; x < maps.Width(); ++x) {
      // The maximum has to be taken before the source is cleared. Weights of 0.3 and 0.5 become 0
      // and 0.5, not 0.8.
      maps.Set(x, y, textureNumberTo,
               std::max(maps.At(x, y, textureNumberFrom), maps.At(x, y, textureNumberTo)));
      maps.Set(x, y, textureNumberFrom, 0);
    }
  }
  terrainData.SetAlphamaps(0, 0, maps);
}

void TerrainTextureChanger::OnFrame() {
  if (!terrain || !terrain->terrainData) return;
  const engine::Input* input = engine::Input::Current();
  if (input == nullptr) return;
  if (input->GetKeyDown(engine::KeyCode::Space)) UpdateTerrainTexture(*terrain->terrainData, 1, 2);
  // This is no undo: texels that held only texture 2 before the press end up as texture 1. Both
  // calls need at least three layers, since index 2 must exist.
  if (input->GetKeyUp(engine::KeyCode::Space)) UpdateTerrainTexture(*terrain->terrainData, 2, 1);
}
