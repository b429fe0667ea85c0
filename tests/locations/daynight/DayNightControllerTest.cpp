// The day–night controller as far as the player needs it: the stage of the day from the world
// clock, the announcement of each change, and the player's flashlight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Light.h"
#include "locations/daynight/DayNightController.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/player/PlayerRig.h"

namespace {

class DayNightControllerTest : public vorlane::testing::EngineFixture {
 protected:
  DayNightControllerTest() {
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    Frames(1);  // its first frame sets the time of day from the stored clock
    DayNightController::OnChangedDayStage().Connect([this](DayStages stage) { heard.push_back(stage); });
  }
  DayNightController* Controller(WorldTime dusk = {17, 0}) {
    auto* object = engine.CreateObject("DayNightCycle");
    object->SetActive(false);
    auto* controller = object->AddComponent<DayNightController>();
    controller->DawnTime = {5, 0};
    controller->DayTime = {6, 0};
    controller->DuskTime = dusk;
    controller->NightTime = {18, 0};
    controller->maxMoonIntensityMultiplayer = 0.6f;
    object->SetActive(true);
    return controller;
  }
  void At(float timeOfDay) {
    manager->CurrentTimeOfDay(timeOfDay);
    Frames(1, 0.001f);
  }

  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
  std::vector<DayStages> heard;
};

TEST_F(DayNightControllerTest, the_stage_follows_the_clock_and_keeps_its_value_in_the_gap_before_dawn) {
  DayNightController* controller = Controller();
  At(0.1f);
  EXPECT_EQ(controller->_currentStage, DayStages::Night);
  At(0.19f);
  EXPECT_EQ(controller->_currentStage, DayStages::Night) << "in the gap the stage stays";
  At(0.21f);
  EXPECT_EQ(controller->_currentStage, DayStages::Dawn);
  At(0.5f);
  EXPECT_EQ(controller->_currentStage, DayStages::Day);
  At(0.72f);
  EXPECT_EQ(controller->_currentStage, DayStages::Dusk);
  At(0.75f);
  EXPECT_EQ(controller->_currentStage, DayStages::Night);
  At(0.76f);
  EXPECT_EQ(heard, (std::vector<DayStages>{DayStages::Night, DayStages::Dawn, DayStages::Day, DayStages::Dusk,
                                           DayStages::Night}))
      << "one announcement per change";
}

TEST_F(DayNightControllerTest, the_players_flashlight_is_on_at_night_dawn_and_dusk_with_the_moon_at_dawn) {
  auto rig = vorlane::testing::MakePlayer(engine);
  rig.controller->flashlight = engine.CreateObject("Torch", rig.object)->AddComponent<engine::Light>();
  rig.controller->HeroSpotlight = engine.CreateObject("Spot", rig.object)->AddComponent<engine::Light>();
  Controller();
  At(0.5f);
  EXPECT_FALSE(rig.controller->flashlight->Enabled());
  EXPECT_FALSE(rig.controller->HeroSpotlight->Enabled());
  At(0.9f);
  EXPECT_TRUE(rig.controller->flashlight->Enabled());
  EXPECT_FLOAT_EQ(rig.controller->flashlight->intensity, 3);
  const float halfDawn = (5.5f / 24.0f);
  At(halfDawn);
  EXPECT_TRUE(rig.controller->flashlight->Enabled());
  EXPECT_NEAR(rig.controller->flashlight->intensity, 3 * 0.5f * 0.6f, 1e-3f)
      << "the moon's intensity as factor";
}

TEST_F(DayNightControllerTest, stages_out_of_order_disable_the_controller_and_a_second_one_removes_itself) {
  DayNightController* broken = Controller({5, 30});
  EXPECT_FALSE(broken->Enabled());
  At(0.5f);
  EXPECT_TRUE(heard.empty());
  engine::Ref<engine::GameObject> second = &Controller()->gameObject();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(DayNightController::Instance(), broken);
}

}  // namespace
