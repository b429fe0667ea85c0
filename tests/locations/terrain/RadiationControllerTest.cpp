// The radiation zone exists only on the hard difficulty.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "locations/terrain/RadiationController.h"
#include "startup/state/DifficultyType.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

struct DifficultyCase {
  DifficultyType difficulty;
  size_t zones;
};

// Each case runs a controller beside a manager of one difficulty and counts the objects that carry
// the zone's tag.
class RadiationControllerTest : public vorlane::testing::EngineFixture,
                                public ::testing::WithParamInterface<DifficultyCase> {
 protected:
  platform::fakes::PlatformTestServices services;
};

TEST_P(RadiationControllerTest, one_zone_per_scene_load_on_hard_only) {
  // Only the template's root gets the tag. The controller's own object is merely named
  // "Radiation", so it is not counted as a zone.
  engine.Templates().Register("Radiation/Zone", [](engine::GameObject& root) { root.Tag("Radiation"); });
  auto* manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
  manager->difficulty = GetParam().difficulty;
  auto* object = engine.CreateObject("Radiation");
  // Kept inactive until the template's path is set, so the controller first becomes active with
  // the field filled.
  object->SetActive(false);
  object->AddComponent<RadiationController>()->radiationTemplate = "Radiation/Zone";
  object->SetActive(true);
  // Several frames rather than one: a controller that made a zone on every frame would be counted
  // three times here.
  Frames(3);
  EXPECT_EQ(engine::GameObject::FindAllWithTag("Radiation").size(), GetParam().zones);
}

// None is listed too, to show that an unset difficulty is treated as not hard.
INSTANTIATE_TEST_SUITE_P(Difficulties, RadiationControllerTest,
                         ::testing::Values(DifficultyCase{DifficultyType::Easy, 0},
                                           DifficultyCase{DifficultyType::Medium, 0},
                                           DifficultyCase{DifficultyType::Hard, 1},
                                           DifficultyCase{DifficultyType::None, 0}),
                         vorlane::testing::CaseNames([](const DifficultyCase& c) {
                           return std::string(DifficultyName(c.difficulty));
                         }));

// Uses a bare engine in place of the fixture, so no manager exists. The template is registered and
// its path is set, which leaves the missing manager as the reason for the empty result.
TEST(RadiationControllerWithoutManagerTest, makes_no_zone_without_a_game_manager) {
  engine::Engine engine;
  engine.Templates().Register("Radiation/Zone", [](engine::GameObject& root) { root.Tag("Radiation"); });
  engine.CreateObject("Radiation")->AddComponent<RadiationController>()->radiationTemplate = "Radiation/Zone";
  engine.Step(0.02f);
  EXPECT_TRUE(engine::GameObject::FindAllWithTag("Radiation").empty());
}

}  // namespace
