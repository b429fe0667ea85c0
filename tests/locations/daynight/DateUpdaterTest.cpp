// The real-time clock texts: refreshed at once and every second from the tamper-resistant clock.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/GameObject.h"
#include "engine/localisation/LocalisationParams.h"
#include "engine/ui/Text.h"
#include "locations/daynight/DateUpdater.h"
#include "locations/daynight/TimeUpdate.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Moves a fake clock and the engine's frames together and reads what two components write: one
// fills a text's template, the other sets a localisation parameter. The objects are completed
// while inactive, because the activation itself writes the first value.
class DateUpdaterTest : public vorlane::testing::EngineFixture {
 protected:
  void Second() {
    // The frames last 1.25 s, yet the shown time moves by one second: it comes from this clock and
    // not from the frame time.
    services.Clock().Advance(std::chrono::seconds(1));
    Frames(5, 0.25f);  // a little over the routine's second
  }

  platform::fakes::PlatformTestServices services;  // 2024-03-01 12:00:00, offset zero
};

TEST_F(DateUpdaterTest, fills_the_scene_text_with_the_long_time_and_date_every_second) {
  auto* object = engine.CreateObject("Date");
  object->SetActive(false);
  auto* text = object->AddComponent<engine::Text>();
  // Set before the activation, which replaces it with the filled text; {0} takes the time and {1}
  // the date.
  text->text = "{0} on {1}";
  object->AddComponent<DateUpdater>();
  object->SetActive(true);
  EXPECT_EQ(text->text, "12:00:00 on Friday, 01 March 2024") << "at once";
  Second();
  EXPECT_EQ(text->text, "12:00:01 on Friday, 01 March 2024") << "the template is kept";
  object->SetActive(false);
  Second();
  // No frame runs between this and the check, so the activation alone must bring the text up to
  // date.
  object->SetActive(true);
  EXPECT_EQ(text->text, "12:00:02 on Friday, 01 March 2024") << "reopened, the clock still runs";
}

TEST_F(DateUpdaterTest, a_localised_clock_gets_its_date_time_parameter_every_second) {
  auto* object = engine.CreateObject("Clock");
  object->SetActive(false);
  auto* params = object->AddComponent<engine::LocalisationParams>();
  object->AddComponent<TimeUpdate>();
  object->SetActive(true);
  // The month comes first: 03/01 is the first of March.
  EXPECT_EQ(params->GetParameterValue("dateTime"), "03/01/2024 12:00:00");
  Second();
  EXPECT_EQ(params->GetParameterValue("dateTime"), "03/01/2024 12:00:01");
}

}  // namespace
