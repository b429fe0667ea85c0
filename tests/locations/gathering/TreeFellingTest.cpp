// The trunk's fall: aimed away from the player, hung under the pivot, once per change.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "locations/gathering/TreeFelling.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// Builds a tree whose trunk starts beside its pivot, not under it, then lets tests raise flagFall
// and run a frame to see the aim, the new parent and the animator. The player comes first, so it
// is already there when the felling component starts.
class TreeFellingTest : public EngineFixture {
 protected:
  // A tree at (5, 0, 0): PivotUp > Pivot (animator, disabled) and the Trunk with its felling.
  void Build(bool withPlayer, glm::vec3 playerAt = {0, 0, 0}) {
    if (withPlayer) {
      player = engine.CreateObject("Player");
      player->Tag("Player");
      player->transform().Position(playerAt);
    }
    engine::GameObject* tree = engine.CreateObject("Pine");
    tree->transform().Position({5, 0, 0});
    up = engine.CreateObject("PivotUp", tree);
    // A slanted starting direction that matches none of the expected falls, so both a missing turn
    // and an unwanted reset can be seen.
    up->transform().LocalEulerAngles({0, 30, 0});
    pivot = engine.CreateObject("Pivot", up);
    animator = pivot->AddComponent<engine::Animator>();
    // Switched off at first, so a test can see that the fall is what enables it.
    animator->Enabled(false);
    trunk = engine.CreateObject("Trunk", tree);
    trunk->transform().LocalPosition({0, 2, 0});
    felling = trunk->AddComponent<TreeFelling>();
    // Only the pivot is given. The component looks up the pivot's parent and its animator when it
    // starts, during the frame below.
    felling->dirPointTransform = pivot;
    Frames(1);
  }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* player = nullptr;
  engine::GameObject* up = nullptr;
  engine::GameObject* pivot = nullptr;
  engine::GameObject* trunk = nullptr;
  engine::Animator* animator = nullptr;
  TreeFelling* felling = nullptr;
};

// away is the trunk's position minus the player's, with height dropped and the length made 1. For
// a player at (-3, 0, 0) that is (8, 0, 0), hence (1, 0, 0); for one at (5, 10, -2) it is (0, 0,
// 2), hence (0, 0, 1).
struct FallCase {
  const char* name;
  glm::vec3 player;
  glm::vec3 away;
};

class TreeFellingDirectionTest : public TreeFellingTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(TreeFellingDirectionTest, the_trunk_falls_away_from_the_player) {
  Build(true, GetParam().player);
  EXPECT_EQ(felling->dirPointUpTransform.Get(), up) << "the pivot's parent, found at the begin step";
  EXPECT_EQ(felling->dirPointAnimator.Get(), animator);
  felling->flagFall = true;
  Frames(1);
  const glm::vec3 forward = up->transform().Forward();
  EXPECT_NEAR(forward.x, GetParam().away.x, 1e-4);
  EXPECT_NEAR(forward.y, 0, 1e-4);
  EXPECT_NEAR(forward.z, GetParam().away.z, 1e-4);
  // The trunk moves from the tree to the animated pivot, so that the pivot's motion carries it
  // along.
  EXPECT_EQ(trunk->Parent(), pivot);
  // The tree at (5, 0, 0) plus the trunk's local height of 2: changing the parent must not shift
  // the trunk in the world.
  EXPECT_NEAR(glm::distance(trunk->transform().Position(), glm::vec3(5, 2, 0)), 0, 1e-4) << "kept in place";
  EXPECT_TRUE(animator->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Sides, TreeFellingDirectionTest,
                         ::testing::ValuesIn(std::vector<FallCase>{
                             {"player_west_falls_east", {-3, 0, 0}, {1, 0, 0}},
                             {"player_north_falls_south", {5, 0, 4}, {0, 0, -1}},
                             {"height_does_not_count", {5, 10, -2}, {0, 0, 1}},
                         }),
                         CaseNames([](const FallCase& c) { return c.name; }));

struct KeepCase {
  const char* name;
  bool withPlayer;
};

class TreeFellingKeepTest : public TreeFellingTest, public ::testing::WithParamInterface<KeepCase> {};

// With the player at (5, 0, 0) nothing but height separates the two, so the flat direction has
// zero length and cannot be normalised. The turn must then be left out, as it is with no player,
// while the rest of the fall goes on.
TEST_P(TreeFellingKeepTest, without_a_direction_the_pivot_keeps_its_facing) {
  Build(GetParam().withPlayer, {5, 0, 0});  // a player, when there is one, stands at the trunk
  const glm::vec3 before = up->transform().Forward();
  felling->flagFall = true;
  Frames(1);
  EXPECT_NEAR(glm::distance(up->transform().Forward(), before), 0, 1e-5);
  EXPECT_EQ(trunk->Parent(), pivot) << "it still falls";
  EXPECT_TRUE(animator->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, TreeFellingKeepTest,
                         ::testing::ValuesIn(std::vector<KeepCase>{{"player_at_the_trunk", true},
                                                                   {"no_player", false}}),
                         CaseNames([](const KeepCase& c) { return c.name; }));

// flagFallSav keeps the last value acted on, and the component moves only when flagFall differs
// from it.
TEST_F(TreeFellingTest, it_acts_once_per_change_of_the_flag) {
  Build(true, {-3, 0, 0});
  Frames(3);
  EXPECT_EQ(trunk->Parent()->Name(), "Pine") << "nothing while the flag is unchanged";
  felling->flagFall = true;
  Frames(1);
  // From here a second aim would point to (0, 0, -1) and bring x down to 0, so the check on x
  // would catch it.
  player->transform().Position({5, 0, 5});
  Frames(3);
  EXPECT_NEAR(up->transform().Forward().x, 1, 1e-4) << "not aimed again without a change";
  EXPECT_TRUE(felling->flagFallSav);
}

}  // namespace
}  // namespace vorlane::testing
