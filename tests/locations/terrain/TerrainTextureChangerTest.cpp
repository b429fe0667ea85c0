// The terrain tools over the terrain's data: the texture merge on Space, the painted grass
// cleared at begin and turned into objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/terrain/Terrain.h"
#include "locations/terrain/TerrainDetailsReset.h"
#include "locations/terrain/TerrainGrass.h"
#include "locations/terrain/TerrainTextureChanger.h"
#include "support/EngineFixture.h"

namespace {

// A terrain of 2 by 2 texels with three textures: 0 grass, 1 sand, 2 mud. The test and the terrain
// component share one data object, so what a tool writes can be read back through data.
class TerrainTextureChangerTest : public vorlane::testing::EngineFixture {
 protected:
  TerrainTextureChangerTest() {
    data->size = {40, 10, 40};
    data->TerrainLayers({"Grass", "Sand", "Mud"});
    data->AlphamapResolution(2);
    // Two texels each way and three layers. Set takes x, y, layer and weight, and the weights of
    // each texel add up to 1.
    engine::Alphamaps maps(2, 2, 3);
    // texel (0,0): sand 0.6 and mud 0.4; texel (1,0): mud alone; the others grass alone
    maps.Set(0, 0, 1, 0.6f);
    maps.Set(0, 0, 2, 0.4f);
    maps.Set(1, 0, 2, 1);
    maps.Set(0, 1, 0, 1);
    maps.Set(1, 1, 0, 1);
    data->SetAlphamaps(0, 0, maps);
    terrain = engine.CreateObject("Terrain")->AddComponent<engine::Terrain>();
    terrain->terrainData = data;
  }
  // Reads a block of one texel, so the position inside the block is (0, 0) whatever x and y are.
  float Weight(int32_t x, int32_t y, int32_t layer) const {
    return data->GetAlphamaps(x, y, 1, 1).At(0, 0, layer);
  }

  engine::TerrainDataPtr data = std::make_shared<engine::TerrainData>();
  engine::Terrain* terrain = nullptr;
};

// A merge writes the larger of the two weights to the target and 0 to the source. At texel (0,0)
// sand 0.6 and mud 0.4 become sand 0 and mud 0.6, not their sum of 1.
TEST_F(TerrainTextureChangerTest, space_down_merges_texture_1_into_2_and_up_2_into_1) {
  terrain->gameObject().AddComponent<TerrainTextureChanger>()->terrain = terrain;
  engine.Module<engine::Input>().PressKey(engine::KeyCode::Space);
  Frames(1);
  EXPECT_FLOAT_EQ(Weight(0, 0, 1), 0);
  EXPECT_FLOAT_EQ(Weight(0, 0, 2), 0.6f) << "the larger of the two";
  EXPECT_FLOAT_EQ(Weight(1, 0, 2), 1);
  EXPECT_FLOAT_EQ(Weight(0, 1, 0), 1) << "other textures stay";
  Frames(1);
  EXPECT_FLOAT_EQ(Weight(0, 0, 2), 0.6f) << "only the frame the key goes down";
  engine.Module<engine::Input>().ReleaseKey(engine::KeyCode::Space);
  Frames(1);
  // Releasing the key is a merge the other way and not an undo: mud's 0.6 moves to sand, and the
  // old 0.4 does not come back. Texel (1,0), mud alone at the start, ends as sand alone.
  EXPECT_FLOAT_EQ(Weight(0, 0, 1), 0.6f);
  EXPECT_FLOAT_EQ(Weight(1, 0, 1), 1);
  EXPECT_FLOAT_EQ(Weight(1, 0, 2), 0);
}

// With three textures the valid indices are 0 to 2. One call has its target above the range and
// the other its source below it, and neither may touch the weights of the valid index.
TEST_F(TerrainTextureChangerTest, a_texture_the_data_does_not_have_changes_nothing) {
  TerrainTextureChanger::UpdateTerrainTexture(*data, 1, 7);
  TerrainTextureChanger::UpdateTerrainTexture(*data, -1, 2);
  EXPECT_FLOAT_EQ(Weight(0, 0, 1), 0.6f);
  EXPECT_FLOAT_EQ(Weight(0, 0, 2), 0.4f);
}

// Adds two detail layers on a grid of 4 by 4 cells: grass in cells (1,2) and (3,0), flowers in
// cell (0,0).
class TerrainGrassTest : public TerrainTextureChangerTest {
 protected:
  TerrainGrassTest() {
    data->DetailPrototypes({"Grass", "Flowers"});
    data->SetDetailResolution(4, 8);
    engine::DetailMap grass(4, 4);
    grass.Set(1, 2, 3);
    grass.Set(3, 0, 1);
    data->SetDetailLayer(0, 0, 0, grass);
    engine::DetailMap flowers(4, 4);
    flowers.Set(0, 0, 2);
    data->SetDetailLayer(0, 0, 1, flowers);
  }
};

TEST_F(TerrainGrassTest, the_painted_grass_of_layer_0_is_cleared_at_begin) {
  auto* grass = terrain->gameObject().AddComponent<TerrainGrass>();
  Frames(1);
  EXPECT_EQ(grass->grassDensity, 4);
  // The block of 4 by 4 covers the whole layer, so a single cell left above 0 would fail this.
  EXPECT_FALSE(data->GetDetailLayer(0, 0, 4, 4, 0).AnyAbove(0));
  EXPECT_EQ(data->GetDetailLayer(0, 0, 4, 4, 1).At(0, 0), 2) << "the other layers stay";
  // The test never assigns this terrain; the component has filled the field by the end of the
  // first frame.
  EXPECT_EQ(grass->terrainToPopulate.Get(), terrain);
}

TEST_F(TerrainGrassTest, painted_grass_turns_into_one_object_per_cell_under_one_parent_per_layer) {
  engine.Templates().Register("Grass/Tuft", [](engine::GameObject& root) { root.Tag("Tuft"); });
  engine.Templates().Register("Grass/Flower", [](engine::GameObject& root) { root.Tag("Flower"); });
  auto* tool = engine.CreateObject("Tool")->AddComponent<TerrainDetailsReset>();
  auto* parent = engine.CreateObject("Grass");
  tool->FronTerrain = terrain;
  tool->ToObject = parent;
  // The position in the list is the detail layer's index: tufts for layer 0, flowers for layer 1.
  tool->GrassArray = {"Grass/Tuft", "Grass/Flower"};
  tool->ResetGrass();
  ASSERT_EQ(parent->Children().size(), 2U);
  std::vector<glm::vec3> tufts;
  for (engine::GameObject* tuft : parent->Children()[0]->Children())
    tufts.push_back(tuft->transform().LocalPosition());
  // The terrain is 40 wide over 4 cells, so cell (1,2) lands at 1*40/4 = 10 and 2*40/4 = 20, and
  // cell (3,0) at 30 and 0. The density of 3 in the first cell still gives one object. The order
  // counts as well: the cell with the smaller x comes first.
  EXPECT_EQ(tufts, (std::vector<glm::vec3>{{10, 0, 20}, {30, 0, 0}})) << "cell times size over resolution";
  ASSERT_EQ(parent->Children()[1]->Children().size(), 1U);
  EXPECT_EQ(parent->Children()[1]->Children()[0]->Tag(), "Flower");
}

}  // namespace
