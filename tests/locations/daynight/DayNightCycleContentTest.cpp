// The shipped day-night cycle: the template works, and every location and the home place it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Templates.h"
#include "engine/render/Light.h"
#include "locations/daynight/DayNightController.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace {

// Checks the shipped content in two ways. The first test instantiates the cycle's template in a
// running engine and takes it from night through dawn into the day. The second needs no engine: it
// parses the scene files and counts the objects that use the template.
class DayNightCycleContentTest : public vorlane::testing::EngineFixture {
 protected:
  platform::fakes::PlatformTestServices services;
};

TEST_F(DayNightCycleContentTest, the_shipped_cycle_has_its_sun_moon_and_stages_set_up) {
  // Has to come before the template is instantiated, so that the engine finds the shipped prefab.
  vorlane::testing::UseShippedContent(engine);
  auto* manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
  // The manager's first frame sets the time of day from the stored clock and would overwrite a
  // time set earlier.
  Frames(1);
  ASSERT_NE(engine.Templates().Instantiate("Prefabs/DayNightCycle"), nullptr);
  DayNightController* controller = DayNightController::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->Enabled()) << "the stages are in order";
  ASSERT_TRUE(controller->Sun);
  ASSERT_TRUE(controller->MoonLight);
  EXPECT_TRUE(controller->Center);
  manager->CurrentTimeOfDay(0.9f);
  Frames(1, 0.001f);
  EXPECT_EQ(controller->_currentStage, DayStages::Night);
  EXPECT_TRUE(controller->MoonLight->Enabled());
  // The full sun checked at the end is built up during dawn, so a direct jump from 0.9 to 0.5
  // would miss it.
  for (const float t : {0.249999f, 0.5f}) {  // through the end of dawn into the day
    manager->CurrentTimeOfDay(t);
    Frames(1, 0.001f);
  }
  EXPECT_EQ(controller->_currentStage, DayStages::Day);
  EXPECT_NEAR(controller->Sun->intensity, 2.4f, 1e-3f);
}

class DayNightCyclePlacedTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DayNightCyclePlacedTest, the_scene_places_the_cycle) {
  const std::filesystem::path file =
      std::filesystem::path(VORLANE_SOURCE_DIR) / "content" / "scenes" / (std::string(GetParam()) + ".json");
  std::ifstream in(file);
  // With exceptions switched off, an absent or malformed file gives a value that is not an object,
  // and the assertion below then names the file.
  const engine::Json scene = engine::Json::parse(in, nullptr, false);
  ASSERT_TRUE(scene.is_object()) << file;
  // Counts on after the first match, so a scene that places the cycle twice fails as well as one
  // without it.
  int placed = 0;
  for (const engine::Json& entry : scene["objects"])
    if (entry.value("template", "") == "Prefabs/DayNightCycle") ++placed;
  EXPECT_EQ(placed, 1);
}

// The list is kept by hand: a new location is covered only once its scene name is added here.
INSTANTIATE_TEST_SUITE_P(Locations, DayNightCyclePlacedTest,
                         ::testing::Values("Level01", "GhostForest", "TestBunker", "TestCamp", "TestNeighbor",
                                           "TestRaid", "TestYard", "GatheringYard", "TestBag", "TestFight",
                                           "TentTown", "bunker_01", "bunker_01_floor1"),
                         vorlane::testing::CaseNames([](const char* name) { return name; }));

}  // namespace
