// Terrain data as the terrain tools read and write it: areas of detail layers and of texture
// weights, clipped at the terrain's edge.
#include <gtest/gtest.h>

#include "engine/terrain/TerrainData.h"

namespace vorlane::testing {
namespace {

engine::TerrainData Meadow() {
  engine::TerrainData data;
  data.SetDetailResolution(4, 8);
  data.DetailPrototypes({"Grass", "Flowers"});
  engine::DetailMap patch(2, 2);
  patch.Set(0, 0, 5);
  patch.Set(1, 1, 2);
  data.SetDetailLayer(1, 2, 0, patch);
  return data;
}

TEST(TerrainDataTest, a_detail_area_is_written_and_read_where_it_lies) {
  const engine::TerrainData data = Meadow();
  const engine::DetailMap whole = data.GetDetailLayer(0, 0, 4, 4, 0);
  EXPECT_EQ(whole.At(1, 2), 5);
  EXPECT_EQ(whole.At(2, 3), 2);
  EXPECT_EQ(whole.At(0, 0), 0);
  // An area reaching past the edge reads the part inside and zero beyond.
  const engine::DetailMap corner = data.GetDetailLayer(2, 3, 4, 4, 0);
  EXPECT_EQ(corner.At(0, 0), 2);
  EXPECT_EQ(corner.At(1, 0), 0);
  // Only layers with something in the area count as used there.
  EXPECT_EQ(data.GetSupportedLayers(0, 0, 4, 4), (std::vector<int32_t>{0}));
  EXPECT_TRUE(data.GetSupportedLayers(0, 0, 1, 2).empty());
  EXPECT_EQ(data.GetDetailLayer(0, 0, 4, 4, 7), engine::DetailMap(4, 4)) << "a layer it does not have";
}

TEST(TerrainDataTest, clearing_a_layer_leaves_the_others_and_a_new_resolution_empties_all) {
  engine::TerrainData data = Meadow();
  engine::DetailMap flowers(4, 4);
  flowers.Set(3, 3, 1);
  data.SetDetailLayer(0, 0, 1, flowers);
  // The grass remover writes a full map of zeros over layer 0.
  data.SetDetailLayer(0, 0, 0, engine::DetailMap(data.DetailResolution(), data.DetailResolution()));
  EXPECT_FALSE(data.GetDetailLayer(0, 0, 4, 4, 0).AnyAbove(0));
  EXPECT_EQ(data.GetDetailLayer(0, 0, 4, 4, 1).At(3, 3), 1);
  // A patch hanging over the corner lands only where it is inside.
  engine::DetailMap dense(2, 2);
  for (int32_t i = 0; i < 4; ++i) dense.Set(i % 2, i / 2, 4);
  data.SetDetailLayer(3, 3, 1, dense);
  EXPECT_EQ(data.GetDetailLayer(0, 0, 4, 4, 1).At(3, 3), 4);
  EXPECT_EQ(data.GetDetailLayer(0, 0, 4, 4, 1).At(2, 3), 0);
  data.SetDetailResolution(99999, 1);
  EXPECT_EQ(data.DetailResolution(), engine::TerrainData::kMaxDetailResolution);
  EXPECT_EQ(data.DetailResolutionPerPatch(), 8);
  data.SetDetailResolution(2, 8);
  EXPECT_TRUE(data.GetSupportedLayers(0, 0, 2, 2).empty());
}

TEST(TerrainDataTest, texture_weights_start_on_the_first_texture_and_can_be_moved_between_layers) {
  engine::TerrainData data;
  data.AlphamapResolution(2);
  data.TerrainLayers({"Sand", "Grass"});
  engine::Alphamaps maps = data.GetAlphamaps(0, 0, data.AlphamapWidth(), data.AlphamapHeight());
  EXPECT_FLOAT_EQ(maps.At(1, 1, 0), 1);
  EXPECT_FLOAT_EQ(maps.At(1, 1, 1), 0);
  // Merging texture 0 into texture 1, as the texture changer does.
  for (int32_t y = 0; y < maps.Height(); ++y) {
    for (int32_t x = 0; x < maps.Width(); ++x) {
      maps.Set(x, y, 1, std::max(maps.At(x, y, 0), maps.At(x, y, 1)));
      maps.Set(x, y, 0, 0);
    }
  }
  data.SetAlphamaps(0, 0, maps);
  EXPECT_FLOAT_EQ(data.GetAlphamaps(1, 0, 1, 1).At(0, 0, 1), 1);
  EXPECT_FLOAT_EQ(data.GetAlphamaps(1, 0, 1, 1).At(0, 0, 0), 0);
  // A third texture keeps the weights of the first two and weighs nothing.
  data.TerrainLayers({"Sand", "Grass", "Rock"});
  EXPECT_EQ(data.AlphamapLayers(), 3);
  EXPECT_FLOAT_EQ(data.GetAlphamaps(0, 0, 1, 1).At(0, 0, 1), 1);
  EXPECT_FLOAT_EQ(data.GetAlphamaps(0, 0, 1, 1).At(0, 0, 2), 0);
}

}  // namespace
}  // namespace vorlane::testing
