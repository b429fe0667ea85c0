/*
 * Checks that layer names and numbers map both ways, that names turn into bit masks, and that a
 * layer outside 0 to 31 is refused or gives an empty result.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"

namespace {

using engine::LayerMask;

TEST(LayersTest, built_in_names_map_to_their_numbers_and_back) {
  engine::Layers layers;
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(layers.NameToLayer("UI"), 5);
  EXPECT_EQ(layers.LayerToName(4), "Water");
  EXPECT_EQ(layers.LayerToName(3), "");
}

TEST(LayersTest, defined_names_join_the_mask_and_unknown_ones_add_nothing) {
  engine::Layers layers;
  ASSERT_TRUE(layers.Define(8, "Building"));
  ASSERT_TRUE(layers.Define(9, "NavmeshWalkableCollider"));
  // 1 + 256 + 512 = 769; the unknown name adds no bit.
  EXPECT_EQ(layers.GetMask({"Default", "Building", "NavmeshWalkableCollider", "Nowhere"}),
            (1u << 0) | (1u << 8) | (1u << 9));
  EXPECT_EQ(layers.NameToLayer("Nowhere"), -1);
  EXPECT_EQ(layers.NameToLayer(""), -1);
}

TEST(LayersTest, out_of_range_layers_are_refused_and_select_nothing) {
  engine::Layers layers;
  EXPECT_FALSE(layers.Define(32, "Beyond"));
  EXPECT_FALSE(layers.Define(-1, "Below"));
  // 7 is in range, so here the empty name is what is refused.
  EXPECT_FALSE(layers.Define(7, ""));
  EXPECT_EQ(layers.LayerToName(40), "");
  // Shifting a 32-bit value by 32 or by a negative count is undefined in C++, so the range has to
  // be checked before the bit is made.
  EXPECT_EQ(LayerMask::Of(32), 0u);
  EXPECT_EQ(LayerMask::Of(-3), 0u);
  EXPECT_FALSE(LayerMask::Contains(LayerMask::kAll, 32));
  EXPECT_FALSE(LayerMask::Contains(LayerMask::kDefaultRaycast, LayerMask::kIgnoreRaycastLayer));
  EXPECT_TRUE(LayerMask::Contains(LayerMask::kDefaultRaycast, 0));
}

}  // namespace

TEST(LayersTest, a_layer_named_for_every_engine_is_in_each_new_set_and_not_in_earlier_ones) {
  engine::Layers earlier;
  // Changes state shared by the whole process, which Layers objects made later take over. Nothing
  // here takes it back, so layer 30 keeps the probe name for tests that run afterwards.
  ASSERT_TRUE(engine::Layers::DefineForEveryEngine(30, "EveryEngineProbe"));
  EXPECT_FALSE(engine::Layers::DefineForEveryEngine(32, "Beyond"));
  EXPECT_FALSE(engine::Layers::DefineForEveryEngine(29, ""));
  engine::Layers later;
  EXPECT_EQ(later.NameToLayer("EveryEngineProbe"), 30);
  EXPECT_EQ(later.NameToLayer("Default"), 0);
  EXPECT_EQ(earlier.NameToLayer("EveryEngineProbe"), -1);
}
