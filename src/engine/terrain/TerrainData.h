#pragma once
// The data of a terrain that the game reads and changes: its size, the detail layers (grass and
// other small objects painted as densities over a square grid of cells) and the texture weight
// maps (alphamaps, one weight per texture layer over a square grid of texels). Several terrains
// may share one data.
//
// In documents:
//   {"name": "Forest", "size": [500, 60, 500],
//    "detailResolution": 4, "detailResolutionPerPatch": 8,
//    "detailLayers": [{"prototype": "Grass", "density": [[0, 1, 0, 0], ...]}],
//    "alphamapResolution": 2,
//    "alphamapLayers": [{"texture": "Sand", "weights": [[1, 0.5], [0, 1]]}]}
// A grid holds one row per y, each row one value per x; every grid is resolution x resolution.
// Every member is optional; a grid of the wrong shape refuses the whole data.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/terrain/Alphamaps.h"
#include "engine/terrain/DetailMap.h"

namespace engine {

class TerrainData {
 public:
  static constexpr int32_t kMaxDetailResolution = 4048;
  static constexpr int32_t kMaxAlphamapResolution = 4096;

  std::string name;
  glm::vec3 size{1000, 600, 1000};

  int32_t DetailResolution() const { return detail_resolution_; }
  int32_t DetailWidth() const { return detail_resolution_; }
  int32_t DetailHeight() const { return detail_resolution_; }
  int32_t DetailResolutionPerPatch() const { return resolution_per_patch_; }
  // Empties every detail layer; sizes are kept within 0..kMaxDetailResolution and 8..128.
  void SetDetailResolution(int32_t detailResolution, int32_t resolutionPerPatch);

  // The detail layers by index: what each one draws.
  const std::vector<std::string>& DetailPrototypes() const { return prototypes_; }
  // Layers that stay keep their densities; new ones start empty.
  void DetailPrototypes(std::vector<std::string> prototypes);
  int32_t DetailLayerCount() const { return static_cast<int32_t>(prototypes_.size()); }

  // The layers with some density inside the area.
  std::vector<int32_t> GetSupportedLayers(int32_t x, int32_t y, int32_t width, int32_t height) const;
  // The densities of a layer in the area; cells outside the terrain, or of a layer it does not
  // have, read 0.
  DetailMap GetDetailLayer(int32_t x, int32_t y, int32_t width, int32_t height, int32_t layer) const;
  // Writes the map with its (0, 0) at (x, y); cells outside the terrain and a layer it does not
  // have are ignored.
  void SetDetailLayer(int32_t x, int32_t y, int32_t layer, const DetailMap& map);

  int32_t AlphamapResolution() const { return alphamap_resolution_; }
  int32_t AlphamapWidth() const { return alphamap_resolution_; }
  int32_t AlphamapHeight() const { return alphamap_resolution_; }
  int32_t AlphamapLayers() const { return static_cast<int32_t>(textures_.size()); }
  // Every texel goes back to the first texture alone; kept within 0..kMaxAlphamapResolution.
  void AlphamapResolution(int32_t resolution);
  // The texture layers by index. Layers that stay keep their weights; new ones weigh 0.
  const std::vector<std::string>& TerrainLayers() const { return textures_; }
  void TerrainLayers(std::vector<std::string> textures);

  // The weights in the area (texels outside read 0) and writing them back (outside ignored).
  Alphamaps GetAlphamaps(int32_t x, int32_t y, int32_t width, int32_t height) const;
  void SetAlphamaps(int32_t x, int32_t y, const Alphamaps& maps);

  // Data from its document form; false (with the reason) when it is malformed.
  static bool FromJson(const Json& j, TerrainData& out, std::string& error);
  Json ToJson() const;

 private:
  void ResetWeights();

  int32_t detail_resolution_ = 0;
  int32_t resolution_per_patch_ = 8;
  std::vector<std::string> prototypes_;
  std::vector<DetailMap> layers_;
  int32_t alphamap_resolution_ = 0;
  std::vector<std::string> textures_;
  Alphamaps weights_;
};

using TerrainDataPtr = std::shared_ptr<TerrainData>;

// Null for none.
template <>
struct FieldCodec<TerrainDataPtr> {
  static bool Read(const Json& j, TerrainDataPtr& out, ReferenceResolver&);
  static Json Write(const TerrainDataPtr& data, ReferenceResolver&);
};

}  // namespace engine
