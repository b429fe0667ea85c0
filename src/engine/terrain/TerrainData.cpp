/*
 * Keeps a terrain's detail densities and texture weights as square grids and converts them to and
 * from JSON. Two pairs have to stay in step: prototypes_ with layers_, and textures_ with the
 * layers of weights_, so the code that replaces one half also adjusts the other. Setting a
 * resolution discards cell contents: densities return to 0, and weights to full weight on the
 * first texture. FromJson fills a separate object and hands it over at the very end, so a failed
 * read leaves the caller's object as it was.
 */
#include "engine/terrain/TerrainData.h"

#include <algorithm>

namespace engine {
namespace {

// A missing member counts as success and leaves `out` at the value the caller gave it; only a
// member that is present but unreadable fails.
template <class V>
bool ReadMember(const Json& j, const char* member, V& out) {
  auto it = j.find(member);
  if (it == j.end()) return true;
  NoReferences none;
  return FieldCodec<V>::Read(*it, out, none);
}

// Whether a grid has resolution rows of resolution cells, looked at before anything is sized
// for it: a stored resolution alone must not make room for millions of cells.
bool GridShaped(const Json& layer, const char* member, int32_t resolution) {
  auto grid = layer.find(member);
  if (grid == layer.end() || !grid->is_array() || grid->size() != static_cast<size_t>(resolution))
    return false;
  for (const Json& row : *grid) {
    if (!row.is_array() || row.size() != static_cast<size_t>(resolution)) return false;
  }
  return true;
}

// Reads a resolution x resolution grid, calling `put(x, y, value)` for each cell.
template <class V, class Put>
bool ReadGrid(const Json& grid, int32_t resolution, Put put) {
  if (!grid.is_array() || grid.size() != static_cast<size_t>(resolution)) return false;
  NoReferences none;
  for (int32_t y = 0; y < resolution; ++y) {
    // The outer array runs over y: [[1,2],[3,4]] arrives as put(0,0,1), put(1,0,2), put(0,1,3),
    // put(1,1,4).
    const Json& row = grid[static_cast<size_t>(y)];
    if (!row.is_array() || row.size() != static_cast<size_t>(resolution)) return false;
    for (int32_t x = 0; x < resolution; ++x) {
      V value{};
      // Cells already handed to `put` are not taken back on failure, so callers fill a target they
      // can throw away.
      if (!FieldCodec<V>::Read(row[static_cast<size_t>(x)], value, none)) return false;
      put(x, y, value);
    }
  }
  return true;
}

// The counterpart of ReadGrid, with y as the outer array. Resolution 0 gives an empty array, which
// ReadGrid accepts for resolution 0.
template <class Get>
Json WriteGrid(int32_t resolution, Get get) {
  Json grid = Json::array();
  for (int32_t y = 0; y < resolution; ++y) {
    Json row = Json::array();
    for (int32_t x = 0; x < resolution; ++x) row.push_back(get(x, y));
    grid.push_back(std::move(row));
  }
  return grid;
}

}  // namespace

void TerrainData::SetDetailResolution(int32_t detailResolution, int32_t resolutionPerPatch) {
  detail_resolution_ = std::clamp(detailResolution, 0, kMaxDetailResolution);
  resolution_per_patch_ = std::clamp(resolutionPerPatch, 8, 128);
  // Every layer is replaced by a blank one, even when the resolution stays the same, so densities
  // have to be set after this call.
  for (DetailMap& layer : layers_) layer = DetailMap(detail_resolution_, detail_resolution_);
}

void TerrainData::DetailPrototypes(std::vector<std::string> prototypes) {
  prototypes_ = std::move(prototypes);
  // Densities stay with the index, not the prototype's name: going from {A, B} to {B} leaves B
  // with A's densities. Added layers start at 0.
  layers_.resize(prototypes_.size(), DetailMap(detail_resolution_, detail_resolution_));
}

std::vector<int32_t> TerrainData::GetSupportedLayers(int32_t x, int32_t y, int32_t width,
                                                     int32_t height) const {
  std::vector<int32_t> supported;
  for (int32_t layer = 0; layer < DetailLayerCount(); ++layer) {
    // A layer is listed when at least one cell of the window is above 0. The indices come out in
    // ascending order.
    if (GetDetailLayer(x, y, width, height, layer).AnyAbove(0)) supported.push_back(layer);
  }
  return supported;
}

DetailMap TerrainData::GetDetailLayer(int32_t x, int32_t y, int32_t width, int32_t height,
                                      int32_t layer) const {
  // The window's size is capped but its position is not: at resolution 16, x = 10 and width = 10
  // give 10 columns, of which the last 4 (16 to 19) read 0. A negative size gives an empty map,
  // and an unknown layer a map of zeros.
  DetailMap map(std::min(width, detail_resolution_), std::min(height, detail_resolution_));
  if (layer < 0 || layer >= DetailLayerCount()) return map;
  const DetailMap& source = layers_[static_cast<size_t>(layer)];
  for (int32_t j = 0; j < map.Height(); ++j) {
    for (int32_t i = 0; i < map.Width(); ++i) map.Set(i, j, source.At(x + i, y + j));
  }
  return map;
}

void TerrainData::SetDetailLayer(int32_t x, int32_t y, int32_t layer, const DetailMap& map) {
  if (layer < 0 || layer >= DetailLayerCount()) return;
  DetailMap& target = layers_[static_cast<size_t>(layer)];
  for (int32_t j = 0; j < map.Height(); ++j) {
    // Set ignores cells outside the grid, so a map may hang over an edge: with x = -2, its column
    // 2 lands in column 0 and the first two are dropped.
    for (int32_t i = 0; i < map.Width(); ++i) target.Set(x + i, y + j, map.At(i, j));
  }
}

// Gives the first texture weight 1 everywhere and the others 0, so the weights of each texel add
// up to 1.
void TerrainData::ResetWeights() {
  weights_ = Alphamaps(alphamap_resolution_, alphamap_resolution_, AlphamapLayers());
  if (AlphamapLayers() == 0) return;
  for (int32_t y = 0; y < alphamap_resolution_; ++y) {
    for (int32_t x = 0; x < alphamap_resolution_; ++x) weights_.Set(x, y, 0, 1);
  }
}

void TerrainData::AlphamapResolution(int32_t resolution) {
  alphamap_resolution_ = std::clamp(resolution, 0, kMaxAlphamapResolution);
  ResetWeights();
}

void TerrainData::TerrainLayers(std::vector<std::string> textures) {
  // Copied before weights_ is rebuilt below, as the old weights are carried over from it.
  const Alphamaps old = weights_;
  const bool had_none = textures_.empty();
  textures_ = std::move(textures);
  // With no textures before, there are no weights to keep, so the first new texture covers the
  // terrain.
  if (had_none) {
    ResetWeights();
    return;
  }
  weights_ = Alphamaps(alphamap_resolution_, alphamap_resolution_, AlphamapLayers());
  // Weights are kept by index and not rescaled: a texel with 0.3 and 0.7 keeps just 0.3 when the
  // second texture goes. Added textures start at 0.
  for (int32_t layer = 0; layer < std::min(old.Layers(), AlphamapLayers()); ++layer) {
    for (int32_t y = 0; y < alphamap_resolution_; ++y) {
      for (int32_t x = 0; x < alphamap_resolution_; ++x) weights_.Set(x, y, layer, old.At(x, y, layer));
    }
  }
}

Alphamaps TerrainData::GetAlphamaps(int32_t x, int32_t y, int32_t width, int32_t height) const {
  // Capped in the same way as GetDetailLayer; texels beyond the edge read 0 in every layer.
  Alphamaps maps(std::min(width, alphamap_resolution_), std::min(height, alphamap_resolution_),
                 AlphamapLayers());
  for (int32_t j = 0; j < maps.Height(); ++j) {
    for (int32_t i = 0; i < maps.Width(); ++i) {
      for (int32_t layer = 0; layer < maps.Layers(); ++layer)
        maps.Set(i, j, layer, weights_.At(x + i, y + j, layer));
    }
  }
  return maps;
}

void TerrainData::SetAlphamaps(int32_t x, int32_t y, const Alphamaps& maps) {
  for (int32_t j = 0; j < maps.Height(); ++j) {
    for (int32_t i = 0; i < maps.Width(); ++i) {
      // Layers this terrain lacks are ignored, and layers missing from `maps` keep their weights.
      // Nothing is rescaled, so the caller sees to the sums.
      for (int32_t layer = 0; layer < std::min(maps.Layers(), AlphamapLayers()); ++layer)
        weights_.Set(x + i, y + j, layer, maps.At(i, j, layer));
    }
  }
}

bool TerrainData::FromJson(const Json& j, TerrainData& out, std::string& error) {
  if (!j.is_object()) {
    error = "terrain data is not a JSON object";
    return false;
  }
  TerrainData data;
  int32_t detail_resolution = 0;
  // Starts from the default so that a document without this member keeps it.
  int32_t per_patch = data.resolution_per_patch_;
  int32_t alphamap_resolution = 0;
  if (!ReadMember(j, "name", data.name) || !ReadMember(j, "size", data.size) ||
      !ReadMember(j, "detailResolution", detail_resolution) ||
      !ReadMember(j, "detailResolutionPerPatch", per_patch) ||
      !ReadMember(j, "alphamapResolution", alphamap_resolution)) {
    error = "terrain data: a name, size or resolution of the wrong kind";
    return false;
  }
  // Checked here because the setters below would silently clamp, and the grids would then no
  // longer match the stored resolution. The patch size is left to the clamp: 4 becomes 8.
  if (detail_resolution < 0 || detail_resolution > kMaxDetailResolution || alphamap_resolution < 0 ||
      alphamap_resolution > kMaxAlphamapResolution) {
    error = "terrain data: a resolution out of range";
    return false;
  }
  data.SetDetailResolution(detail_resolution, per_patch);
  data.AlphamapResolution(alphamap_resolution);

  // A named value, so that the references below have something that lives on when a member is
  // missing.
  const Json empty = Json::array();
  const Json& details = j.contains("detailLayers") ? j["detailLayers"] : empty;
  const Json& textures = j.contains("alphamapLayers") ? j["alphamapLayers"] : empty;
  if (!details.is_array() || !textures.is_array()) {
    error = "terrain data: \"detailLayers\" and \"alphamapLayers\" are arrays";
    return false;
  }
  // The shapes of all layers are checked before the first grid is made; the cell values are read
  // in a second pass.
  for (const Json& layer : details) {
    if (!layer.is_object() || !GridShaped(layer, "density", detail_resolution)) {
      error = "terrain data: a detail layer needs a \"density\" grid of the detail resolution";
      return false;
    }
  }
  for (const Json& layer : textures) {
    if (!layer.is_object() || !GridShaped(layer, "weights", alphamap_resolution)) {
      error = "terrain data: an alphamap layer needs a \"weights\" grid of the alphamap resolution";
      return false;
    }
  }
  std::vector<std::string> prototypes;
  std::vector<DetailMap> maps;
  for (const Json& layer : details) {
    DetailMap map(detail_resolution, detail_resolution);
    std::string prototype;
    if (!layer.is_object() || !layer.contains("density") || !ReadMember(layer, "prototype", prototype) ||
        !ReadGrid<int32_t>(layer["density"], detail_resolution,
                           [&](int32_t x, int32_t y, int32_t v) { map.Set(x, y, v); })) {
      error = "terrain data: a detail layer needs a \"density\" grid of the detail resolution";
      return false;
    }
    prototypes.push_back(std::move(prototype));
    maps.push_back(std::move(map));
  }
  data.prototypes_ = std::move(prototypes);
  data.layers_ = std::move(maps);

  std::vector<std::string> names;
  for (const Json& layer : textures) {
    std::string texture;
    if (!layer.is_object() || !layer.contains("weights") || !ReadMember(layer, "texture", texture)) {
      error = "terrain data: an alphamap layer needs a \"weights\" grid of the alphamap resolution";
      return false;
    }
    names.push_back(std::move(texture));
  }
  data.textures_ = std::move(names);
  // One block holds the weights of all layers, so its size is known only once every texture has
  // been gathered; that is why the cells are read in a loop of their own.
  data.weights_ = Alphamaps(alphamap_resolution, alphamap_resolution, data.AlphamapLayers());
  for (int32_t index = 0; index < data.AlphamapLayers(); ++index) {
    if (!ReadGrid<float>(textures[static_cast<size_t>(index)]["weights"], alphamap_resolution,
                         [&](int32_t x, int32_t y, float v) { data.weights_.Set(x, y, index, v); })) {
      error = "terrain data: an alphamap layer needs a \"weights\" grid of the alphamap resolution";
      return false;
    }
  }
  out = std::move(data);
  return true;
}

Json TerrainData::ToJson() const {
  Json details = Json::array();
  for (int32_t layer = 0; layer < DetailLayerCount(); ++layer) {
    const DetailMap& map = layers_[static_cast<size_t>(layer)];
    details.push_back(
        Json{{"prototype", prototypes_[static_cast<size_t>(layer)]},
             {"density", WriteGrid(detail_resolution_, [&](int32_t x, int32_t y) { return map.At(x, y); })}});
  }
  Json textures = Json::array();
  for (int32_t layer = 0; layer < AlphamapLayers(); ++layer) {
    textures.push_back(Json{{"texture", textures_[static_cast<size_t>(layer)]},
                            {"weights", WriteGrid(alphamap_resolution_, [&](int32_t x, int32_t y) {
                               return weights_.At(x, y, layer);
                             })}});
  }
  // Both resolutions are written because FromJson checks each grid against them.
  return Json{{"name", name},
              {"size", Json::array({size.x, size.y, size.z})},
              {"detailResolution", detail_resolution_},
              {"detailResolutionPerPatch", resolution_per_patch_},
              {"detailLayers", std::move(details)},
              {"alphamapResolution", alphamap_resolution_},
              {"alphamapLayers", std::move(textures)}};
}

bool FieldCodec<TerrainDataPtr>::Read(const Json& j, TerrainDataPtr& out, ReferenceResolver&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  auto data = std::make_shared<TerrainData>();
  std::string error;
  // On failure the error text is dropped and `out` keeps the data it had.
  if (!TerrainData::FromJson(j, *data, error)) return false;
  out = std::move(data);
  return true;
}

Json FieldCodec<TerrainDataPtr>::Write(const TerrainDataPtr& data, ReferenceResolver&) {
  // No data is written as null, which Read turns back into an empty pointer.
  return data ? data->ToJson() : Json();
}

}  // namespace engine
