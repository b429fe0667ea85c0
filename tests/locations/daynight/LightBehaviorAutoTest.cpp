// The flickering light: its intensity follows the curve over a cycle that restarts.
#include <gtest/gtest.h>

#include <utility>

#include "engine/GameObject.h"
#include "engine/render/Light.h"
#include "locations/daynight/LightBehaviorAuto.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"

namespace {

// Each test builds a lamp through Flicker, advances the clock in quarter-second frames and reads
// the light's intensity. The lamp stays inactive until the curve and scales are set, because
// activation starts the cycle.
class LightBehaviorAutoTest : public vorlane::testing::EngineFixture {
 protected:
  LightBehaviorAuto* Flicker(float scaleX, float scaleY) {
    auto* object = engine.CreateObject("Lamp");
    object->SetActive(false);
    light = object->AddComponent<engine::Light>();
    light->intensity = 0.9f;
    auto* flicker = object->AddComponent<LightBehaviorAuto>();
    // The line runs from 0 to 4, so curve(t) is 4t.
    flicker->LightCurve = engine::AnimationCurve::Linear(0, 0, 1, 4);
    flicker->GraphScaleX = scaleX;
    flicker->GraphScaleY = scaleY;
    object->SetActive(true);
    return flicker;
  }

  engine::Light* light = nullptr;
};

TEST_F(LightBehaviorAutoTest, the_intensity_is_the_curve_over_the_cycle_divided_by_the_scale) {
  Flicker(2, 2);  // activated at 0 s
  Frames(4, 0.25f);
  EXPECT_NEAR(light->intensity, 1, 1e-4f) << "curve(1 s / 2 s) = 2, halved";
  Frames(4, 0.25f);
  EXPECT_NEAR(light->intensity, 2, 1e-4f) << "the end of the cycle";
  // The ninth frame, at 2.25 s, only notices that the cycle of 2 s is over. The tenth counts 0.25
  // s in the new cycle: 4 * (0.25 / 2) / 2 = 0.25.
  Frames(1, 0.25f);
  EXPECT_NEAR(light->intensity, 2, 1e-4f) << "past the cycle this frame still uses the old elapsed";
  Frames(1, 0.25f);
  EXPECT_NEAR(light->intensity, 0.25f, 1e-4f) << "then the cycle restarts";
}

TEST_F(LightBehaviorAutoTest, a_scale_of_zero_keeps_the_intensity_and_says_so_once) {
  for (const auto& [x, y] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.0f}}) {
    // Made before the lamp, so a message written during activation counts too. The first lamp
    // still exists in the second pass, so a count of one also shows that it stays quiet.
    vorlane::testing::DiagnosticsRecorder log;
    Flicker(x, y);
    Frames(5, 0.25f);
    EXPECT_FLOAT_EQ(light->intensity, 0.9f) << x << " " << y;
    EXPECT_EQ(log.lines.size(), 1U) << x << " " << y;
  }
}

}  // namespace
