// A dead body sinks: still for 7 s, then 0.05 units a second until 1.5 units down, then gone.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "locations/FallingObject.h"
#include "support/EngineFixture.h"

namespace {

class FallingObjectTest : public vorlane::testing::EngineFixture {};

TEST_F(FallingObjectTest, waits_then_sinks_one_and_a_half_units_and_is_removed) {
  engine::GameObject* body = engine.CreateObject("Body");
  body->transform().Position({2, 1, 3});
  auto* falling = body->AddComponent<FallingObject>();
  engine::Ref<engine::GameObject> handle = body;
  Frames(1, 0.1f);
  falling->Activate();
  falling->Activate();  // a second activation does not sink it twice as fast

  Frames(69, 0.1f);  // 6.9 s
  EXPECT_FLOAT_EQ(body->transform().Position().y, 1);
  Frames(11, 0.1f);  // 8 s: one second of sinking at most
  EXPECT_LT(body->transform().Position().y, 1);
  EXPECT_GT(body->transform().Position().y, 1 - 0.051f * 1.2f);

  ASSERT_TRUE(FramesUntil([&] { return !handle; }, 400, 0.1f));
  EXPECT_GE(engine.Time().TimeSinceLevelLoad(), 7 + 1.5f / 0.05f - 0.2f);
}

}  // namespace

namespace {

TEST(FallingObjectAxisTest, a_tilted_body_sinks_along_its_own_vertical_axis) {
  engine::Engine engine;
  engine::GameObject* body = engine.CreateObject("Body");
  body->transform().LocalEulerAngles({0, 0, 90});  // lying on its side: its up is world -x
  auto* falling = body->AddComponent<FallingObject>();
  engine.Step(0.1f);
  falling->Activate();
  for (int i = 0; i < 90; ++i) engine.Step(0.1f);  // 9 s: two seconds of sinking
  const glm::vec3 at = body->transform().Position();
  EXPECT_NEAR(at.y, 0, 1e-4);
  EXPECT_NEAR(at.x, 0.1f, 0.01f);
}

}  // namespace
