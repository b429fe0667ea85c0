// The merchant's lamp: lit at dusk and at night, at once when it begins at night.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "locations/daynight/DayNightController.h"
#include "locations/daynight/MerchantLight.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// The fixture sets up a manager that holds the time of day and a controller that turns it into
// stages. Tests move the time with At and look at whether the lamp's object is active.
class MerchantLightTest : public vorlane::testing::EngineFixture {
 protected:
  MerchantLightTest() {
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    Frames(1);
    auto* object = engine.CreateObject("DayNightCycle");
    // Inactive until the four stage times are set, so the controller does not start without them.
    object->SetActive(false);
    auto* controller = object->AddComponent<DayNightController>();
    controller->DawnTime = {5, 0};
    controller->DayTime = {6, 0};
    controller->DuskTime = {17, 0};
    controller->NightTime = {18, 0};
    object->SetActive(true);
  }
  MerchantLight* Lamp() {
    auto* object = engine.CreateObject("Merchant");
    auto* lamp = object->AddComponent<MerchantLight>();
    lamp->LightGO = engine.CreateObject("Lamp", object);
    return lamp;
  }
  // The time is a fraction of the day: 0.22 is about 05:17 (dawn), 0.5 noon, 0.72 about 17:17
  // (dusk) and 0.9 about 21:36 (night). The tiny frame lets the controller react while the clock
  // hardly moves.
  void At(float timeOfDay) {
    manager->CurrentTimeOfDay(timeOfDay);
    Frames(1, 0.001f);
  }

  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
};

TEST_F(MerchantLightTest, a_lamp_made_at_night_is_lit_by_its_begin_step) {
  At(0.9f);
  MerchantLight* lamp = Lamp();
  // Switched off by hand before the lamp's first frame, so finding it on proves that the begin
  // step lit it.
  lamp->LightGO->SetActive(false);
  Frames(1, 0.001f);
  EXPECT_TRUE(lamp->LightGO->ActiveSelf()) << "without waiting for a change of stage";
}

TEST_F(MerchantLightTest, the_lamp_follows_the_changes_of_stage_while_it_is_active) {
  At(0.5f);
  MerchantLight* lamp = Lamp();
  Frames(1, 0.001f);
  EXPECT_FALSE(lamp->LightGO->ActiveSelf());
  At(0.72f);
  EXPECT_TRUE(lamp->LightGO->ActiveSelf()) << "dusk";
  At(0.22f);
  EXPECT_FALSE(lamp->LightGO->ActiveSelf()) << "dawn";
  lamp->Enabled(false);
  At(0.9f);
  EXPECT_FALSE(lamp->LightGO->ActiveSelf()) << "a deactivated lamp no longer listens";
  // The event is reached through the class and not an instance, so a listener left behind would
  // still be counted here.
  EXPECT_EQ(DayNightController::OnChangedDayStage().Count(), 0U);
}

}  // namespace
