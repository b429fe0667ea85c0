// The game-time text and the time slider that shows and sets the world time.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "locations/daynight/CurrentTimeSlider.h"
#include "locations/daynight/WorldTimeText.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// The tests set the time of day on the manager and read it back from the text or slider. The
// manager gets one frame before a test adds its widgets.
class WorldTimeTextTest : public vorlane::testing::EngineFixture {
 protected:
  WorldTimeTextTest() {
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    Frames(1);
  }

  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
};

TEST_F(WorldTimeTextTest, shows_the_game_time_as_two_digit_hours_and_minutes) {
  auto* object = engine.CreateObject("Clock");
  auto* text = object->AddComponent<engine::Text>();
  object->AddComponent<WorldTimeText>();
  // This is 5.5 minutes past seven. The half minute keeps float rounding and the short frame from
  // tipping the text to 07:04 or 07:06.
  manager->CurrentTimeOfDay((7 * 60 + 5.5f) / (24 * 60));
  Frames(1, 0.001f);
  EXPECT_EQ(text->text, "07:05");
}

TEST_F(WorldTimeTextTest, the_slider_shows_the_time_of_day_and_dragging_it_sets_it) {
  auto* object = engine.CreateObject("TimeSlider");
  auto* slider = object->AddComponent<engine::Slider>();
  object->AddComponent<CurrentTimeSlider>();
  manager->CurrentTimeOfDay(0.4f);
  Frames(1, 0.001f);
  EXPECT_NEAR(slider->Value(), 0.4f, 1e-4f);
  // Setting the value stands for a drag. No frame runs before the check, so the slider has to pass
  // the new time on within this call.
  slider->Value(0.8f);
  EXPECT_FLOAT_EQ(manager->CurrentTimeOfDay(), 0.8f);
}

}  // namespace
