// The day–night controller: the stage of the day from the world clock, the announcement of each
// change, the sun's and moon's light, the ambient colour, the sun's circle and the flashlight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "locations/daynight/DayNightController.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/player/PlayerRig.h"

namespace {

// Sets the world time by hand, runs one tiny frame and reads what the controller made of it:
// stage, announcements, lights, ambient colour and the sun's place. The time of day is a share of
// the day, so 06:00 is 0.25. The fixture starts recording announcements before a controller
// exists, so the first stage is heard too. Some results depend on the stages passed before, so the
// order of the At calls matters.
constexpr glm::vec4 kNight{0, 0, 0.2f, 1}, kDawn{0.4f, 0.2f, 0.2f, 1}, kDay{1, 1, 1, 1},
    kDusk{0.6f, 0.3f, 0.1f, 1};

class DayNightControllerTest : public vorlane::testing::EngineFixture {
 protected:
  DayNightControllerTest() {
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    Frames(1);  // its first frame sets the time of day from the stored clock
    DayNightController::OnChangedDayStage().Connect([this](DayStages stage) { heard.push_back(stage); });
  }
  DayNightController* Controller(WorldTime dusk = {17, 0}) {
    auto* object = engine.CreateObject("DayNightCycle");
    // The order of the stages is checked when the object becomes active, so the four times have to
    // be set before that.
    object->SetActive(false);
    auto* controller = object->AddComponent<DayNightController>();
    controller->DawnTime = {5, 0};
    controller->DayTime = {6, 0};
    controller->DuskTime = dusk;
    controller->NightTime = {18, 0};
    controller->maxMoonIntensityMultiplayer = 0.6f;
    controller->NightAmbience = kNight;
    controller->DawnAmbience = kDawn;
    controller->DayAmbience = kDay;
    controller->DuskAmbience = kDusk;
    controller->Sun = engine.CreateObject("Sun")->AddComponent<engine::Light>();
    controller->MoonLight = engine.CreateObject("Moon")->AddComponent<engine::Light>();
    auto* centre = engine.CreateObject("Center");
    centre->transform().Position({10, 2, 0});
    controller->Center = centre;
    object->SetActive(true);
    return controller;
  }
  void At(float timeOfDay) {
    manager->CurrentTimeOfDay(timeOfDay);
    // A frame this short leaves the time just set practically unchanged, which matters for values
    // placed close to a stage's limit.
    Frames(1, 0.001f);
  }

  glm::vec4 Ambient() const { return engine::RenderSettings::Current()->AmbientLight(); }

  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
  std::vector<DayStages> heard;
};

TEST_F(DayNightControllerTest, the_stage_follows_the_clock_and_keeps_its_value_in_the_gap_before_dawn) {
  DayNightController* controller = Controller();
  At(0.1f);
  EXPECT_EQ(controller->_currentStage, DayStages::Night);
  // About 04:34, while dawn starts at 0.2083. No stage claims this time, so the Night set at 0.1
  // remains.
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
  // Still night, so no sixth entry may follow: seven times set, five changes heard.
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
  // 05:30, half way between dawn at 05:00 and day at 06:00.
  const float halfDawn = (5.5f / 24.0f);
  At(halfDawn);
  EXPECT_TRUE(rig.controller->flashlight->Enabled());
  // Half of dawn leaves the moon half of its maximum of 0.6, so the flashlight gets 3 * 0.5 * 0.6
  // = 0.9. At night, above, it has the full 3 although the moon's maximum is the same.
  EXPECT_NEAR(rig.controller->flashlight->intensity, 3 * 0.5f * 0.6f, 1e-3f)
      << "the moon's intensity as factor";
}

// dawn 05:00 = 0.2083, day 06:00 = 0.25, dusk 17:00 = 0.7083, night 18:00 = 0.75
struct LightCase {
  const char* what;
  float at;
  float sun;  // share of the full intensity
  float moon;
  glm::vec4 ambient;
};

// The same times as the fixture's Controller sets by default, as shares of the day. A change there
// has to be made here too.
constexpr float kDawnAt = 5.0f / 24, kDayAt = 6.0f / 24, kDuskAt = 17.0f / 24, kNightAt = 18.0f / 24;

class DayNightLightTest : public DayNightControllerTest, public ::testing::WithParamInterface<LightCase> {};

TEST_P(DayNightLightTest, sun_moon_and_ambient_follow_the_stage) {
  const LightCase& c = GetParam();
  DayNightController* controller = Controller();
  // Night comes first, then the last moment of dawn, which brings the sun up to its full light
  // within the tolerance: 0.00001 of a dawn lasting 0.0417 leaves 0.024 percent missing, about
  // 0.0006 of 2.4.
  At(0.9f);
  At(kDayAt - 1e-5f);  // the end of dawn: the day keeps its light
  At(c.at);
  // The sun's column is a share of 2.4, so 0.5 stands for 1.2, while the moon's column is the
  // intensity itself, at most 0.6.
  EXPECT_NEAR(controller->Sun->intensity, 2.4f * c.sun, 1e-3f);
  EXPECT_NEAR(controller->MoonLight->intensity, c.moon, 1e-3f);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Ambient()[i], c.ambient[i], 1e-3f) << "channel " << i;
}

// By day the ambient colour takes 0.375 of a day, nine hours, to go from the dawn colour to the
// day colour: 0.125 after 06:00 is one third of the way. From 15:00 on it stays until dusk.
INSTANTIATE_TEST_SUITE_P(
    Stages, DayNightLightTest,
    ::testing::Values(
        LightCase{"half way through dawn half sun half moon", (kDawnAt + kDayAt) / 2, 0.5f, 0.3f,
                  (kNight + kDawn) * 0.5f},
        LightCase{"the day starts from the dawn colour", kDayAt, 1, 0, kDawn},
        LightCase{"the day colour a third through", kDayAt + 0.125f, 1, 0, kDawn + (kDay - kDawn) / 3.0f},
        LightCase{"the day colour 0375 after day", kDayAt + 0.375f, 1, 0, kDay},
        LightCase{"the day colour stays after that", kDuskAt - 0.01f, 1, 0, kDay},
        LightCase{"dusk starts from the day colour", kDuskAt, 1, 0, kDay},
        LightCase{"the middle of dusk is the dusk colour", (kDuskAt + kNightAt) / 2, 0.5f, 0.3f, kDusk},
        LightCase{"the night at its start", kNightAt, 0, 0.6f, kNight},
        LightCase{"midnight", 0.0f, 0, 0.6f, kNight}),
    vorlane::testing::CaseNames([](const LightCase& c) { return c.what; }));

TEST_F(DayNightControllerTest, dusk_blends_day_to_dusk_then_dusk_to_night) {
  Controller();
  // The dusk colour is reached at the middle of dusk, so a quarter through lies half way between
  // day and dusk: red is (1 + 0.6) / 2 = 0.8. At three quarters it is (0.6 + 0) / 2 = 0.3.
  At(kDuskAt + (kNightAt - kDuskAt) * 0.25f);
  EXPECT_NEAR(Ambient().r, (kDay.r + kDusk.r) / 2, 1e-3f);
  At(kDuskAt + (kNightAt - kDuskAt) * 0.75f);
  EXPECT_NEAR(Ambient().r, (kDusk.r + kNight.r) / 2, 1e-3f);
  // Just short of 18:00, because at 0.75 the night stage would set the colour and the end of the
  // dusk blend would go unchecked.
  At(kNightAt - 1e-6f);
  EXPECT_NEAR(Ambient().b, kNight.b, 1e-3f) << "dusk ends at the night colour";
}

TEST_F(DayNightControllerTest, the_moon_shines_at_night_only_and_the_sun_circles_the_centre) {
  DayNightController* controller = Controller();
  At(0.9f);
  EXPECT_TRUE(controller->MoonLight->Enabled());
  EXPECT_FALSE(controller->Sun->gameObject().ActiveSelf());
  At(0.5f);
  EXPECT_FALSE(controller->MoonLight->Enabled());
  EXPECT_TRUE(controller->Sun->gameObject().ActiveSelf());
  const engine::Transform& sun = controller->Sun->transform();
  // The circle starts at dawn with angle 0, so noon gives (0.5 - 0.2083) * 360 = 105 degrees.
  const float angle = glm::radians((0.5f - kDawnAt) * 360);
  // The circle's middle lies 0.5 below the Center object, which stands at y = 2; the radius is 20.
  const glm::vec3 centre{10, 1.5f, 0};
  const glm::vec3 expected = centre + glm::vec3{20 * std::cos(angle), 20 * std::sin(angle), 0};
  EXPECT_NEAR(glm::distance(sun.Position(), expected), 0, 1e-3f);
  // Both vectors have length 1, so their dot product reaches 1 only when they point the same way.
  EXPECT_NEAR(glm::dot(sun.Forward(), glm::normalize(centre - expected)), 1, 1e-4f)
      << "the sun looks at the centre";
  EXPECT_NEAR(controller->sunAngle, (0.5f - kDawnAt) * 360, 1e-3f);
}

TEST_F(DayNightControllerTest, stages_out_of_order_disable_the_controller_and_a_second_one_removes_itself) {
  vorlane::testing::DiagnosticsRecorder log;
  engine::RenderSettings::Current()->AmbientLight(kDusk);
  // Dusk at 05:30 lies before day at 06:00, which breaks the order.
  DayNightController* broken = Controller({5, 30});
  EXPECT_FALSE(broken->Enabled());
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"Day stages have not been correctly setup, disabling script."});
  // A value no stage would leave at noon, so a controller that still worked would be noticed.
  broken->Sun->intensity = 0.7f;
  At(0.5f);
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(broken->Sun->intensity, 0.7f) << "the lights stay as the scene set them";
  EXPECT_EQ(Ambient(), kDusk);
  // A Ref tests false once its object is destroyed, where a plain pointer would dangle. The first
  // controller remains the instance even though it is disabled.
  engine::Ref<engine::GameObject> second = &Controller()->gameObject();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(DayNightController::Instance(), broken);
}

}  // namespace
