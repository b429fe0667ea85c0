/*
 * Walks the detail layers of a terrain and rebuilds their painted cells as objects. ResetGrass is
 * registered as a method and does all the work in one call. It only reads the terrain data, so the
 * painted grass stays, and each call adds new objects.
 */
#include "locations/terrain/TerrainDetailsReset.h"

#include <string>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/terrain/Terrain.h"

ENGINE_REGISTER(TerrainDetailsReset);

void TerrainDetailsReset::Describe(engine::TypeDescription& t) {
  t.Field("FronTerrain", &TerrainDetailsReset::FronTerrain);
  t.Field("ToObject", &TerrainDetailsReset::ToObject);
  t.Field("GrassArray", &TerrainDetailsReset::GrassArray);
  t.Field("GrassRotation", &TerrainDetailsReset::GrassRotation);
  t.Method("ResetGrass", &TerrainDetailsReset::ResetGrass);
}

void TerrainDetailsReset::ResetGrass() {
  if (!FronTerrain || !FronTerrain->terrainData) return;
  const engine::TerrainData& data = *FronTerrain->terrainData;
  const int32_t width = data.DetailWidth();
  const int32_t height = data.DetailHeight();
  const std::vector<int32_t> layers = data.GetSupportedLayers(0, 0, width, height);
  engine::Report(engine::LogLevel::Info, std::to_string(layers.size()));
  const float resolution = static_cast<float>(data.DetailResolution());
  for (size_t k = 0; k < layers.size(); ++k) {
    // Here k is a position in the list of supported layers, not a layer number. With supported
    // layers 0 and 2, layer 2 takes its template from GrassArray[1].
    const engine::DetailMap map = data.GetDetailLayer(0, 0, width, height, layers[k]);
    tmpGO = engine().CreateObject("New Game Object", ToObject ? ToObject.Get() : nullptr);
    tmpGO->transform().LocalPosition({0, 0, 0});
    // The test comes after the group object is made, so a layer without a template still gets its
    // empty group.
    if (k >= GrassArray.size()) continue;  // no template for this layer
    for (int32_t i = 0; i < width; ++i) {
      for (int32_t j = 0; j < height; ++j) {
        if (map.At(i, j) <= 0) continue;
        engine::GameObject* grass = engine().Templates().Instantiate(GrassArray[k], tmpGO.Get());
        if (grass == nullptr) continue;
        // Cells become terrain units: with a size of 512 and a resolution of 1024, cell 10 lies at
        // 10 * 512 / 1024 = 5.
        grass->transform().LocalPosition({static_cast<float>(i) * data.size.x / resolution, 0,
                                          static_cast<float>(j) * data.size.z / resolution});
      }
    }
  }
}
