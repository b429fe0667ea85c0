// The home raid played from its scene file through Detour, physics and the animators: three
// raiders outside a closed room find only partial paths, wreck through its north wall at 50 a
// blow, come in and shoot the player; none of them can be killed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/objects/BuildingController.h"
#include "characters/Raiders/RaiderCharacterController.h"
#include "characters/Raiders/RaiderMovementController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/framework/InventoryManager.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

using State = BaseMovementController::CharacterState;

// The fixture brings the raid scene to its starting state entirely in the constructor, so the test
// begins with walls that can be worn and raiders already listed. One frame is played after
// loading, before the walls get their items and the raiders are gathered. The test then follows
// the fight by durability: LowestDurability finds the first blow and the first fallen wall, and
// the player's health shows when the raiders have come through.
class TestRaidSceneTest : public EngineFixture {
 protected:
  TestRaidSceneTest() {
    UseShippedContent(engine);
    engine::GameObject* kept = engine.CreateObject("GameManager");
    manager = kept->AddComponent<GameManager>();
    engine.KeepAcrossScenes(*kept);
    EXPECT_TRUE(engine.Scenes().LoadScene("TestRaid"));
    Frames(1, kFrame);
    // The room's walls as the base's building would pair them with their built items.
    std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> wall;
    // Only a blueprint that is both a construction and ruinable will do; the first one found
    // serves for all walls.
    for (const auto& blueprint : Velkin::Pallimor::InventoryManager::GetBuildingBlueprints()) {
      if (blueprint->constructionType == ConstructionTypes::Construction && blueprint->isCanBeRuined) {
        wall = blueprint;
        break;
      }
    }
    EXPECT_TRUE(wall != nullptr);
    for (BuildingController* building : engine::FindObjectsOfType<BuildingController>(true)) {
      building->buildingItem = std::make_shared<BuildingItem>();
      // The EXPECT above cannot stop the constructor, so a missing blueprint must not be
      // dereferenced here. The walls then get durability 0, and the test ends at its check that
      // full durability exceeds 50.
      building->buildingItem->blueprintName = wall ? wall->name() : "";
      building->buildingItem->durability = wall ? wall->maxDurability : 0;
      walls.push_back(building);
    }
    for (RaiderCharacterController* raider : engine::FindObjectsOfType<RaiderCharacterController>()) {
      raiders.push_back(raider);
    }
  }
  // With no walls it would return the starting 1e9, so the test first asserts that there are
  // twelve.
  float LowestDurability() {
    float lowest = 1e9f;
    for (BuildingController* wall : walls) lowest = std::min(lowest, wall->buildingItem->durability);
    return lowest;
  }

  static constexpr float kFrame = 1.0f / 30;
  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
  std::vector<BuildingController*> walls;
  std::vector<RaiderCharacterController*> raiders;
};

TEST_F(TestRaidSceneTest, three_raiders_wreck_through_a_wall_at_fifty_a_blow_and_shoot_the_player) {
  ASSERT_EQ(raiders.size(), 3u);
  ASSERT_EQ(walls.size(), 12u);
  // All walls share one blueprint, so the first speaks for all. It must exceed 50, or the first
  // blow would already bring a wall down.
  const float full = walls[0]->buildingItem->durability;
  ASSERT_GT(full, 50);
  EXPECT_EQ(PlayerMainCharacterController::Instance()->HuntingEnemiesCount(), 3)
      << "raiders hunt from the start";
  ASSERT_TRUE(FramesUntil([&] { return LowestDurability() < full; }, 30 * 40, kFrame)) << "a wrecking blow";
  // The wait ends in the first frame with any loss, so exactly one blow may have landed on the
  // lowest wall; two would show as 100.
  EXPECT_FLOAT_EQ(LowestDurability(), full - 50);
  ASSERT_TRUE(FramesUntil([&] { return LowestDurability() <= 0; }, 30 * 40, kFrame));
  for (BuildingController* wall : walls) {
    const float left = wall->buildingItem->durability;
    // The loss must be a whole number of blows: 150 lost leaves remainder 0, while 30 lost would
    // leave 30. An untouched wall gives 0 as well. It also holds below zero: 120 after three blows
    // is -30, again a loss of 150.
    EXPECT_FLOAT_EQ(std::fmod(full - left, 50.0f), 0) << "only blows of 50";
    if (left <= 0) {
      EXPECT_FALSE(wall->buildingModel->ActiveSelf());
      EXPECT_TRUE(wall->destroyedModel->ActiveSelf());
    }
  }
  ASSERT_TRUE(FramesUntil([&] { return manager->HP() < 100; }, 30 * 60, kFrame)) << "a shot lands";
  for (RaiderCharacterController* raider : raiders) {
    // Checked at the very end, after the wrecking and the shooting.
    EXPECT_NE(raider->gameObject().GetComponent<RaiderMovementController>()->State, State::Dead);
  }
}

}  // namespace
}  // namespace vorlane::testing
