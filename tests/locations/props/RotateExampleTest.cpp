// The small scene scripts: the spinner, the Q swing about a pivot and the wood-hole glow.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "locations/props/Rotate.h"
#include "locations/props/RotateExample.h"
#include "locations/props/WoodHoleLitEffect.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"

namespace {

// Steps the engine by chosen frame times and measures what three small scripts do to transforms
// and active states. The swing tests share a fixture with a door one unit from its hinge and send
// the key through the input module, which the script sees in the next frame. The spinner and the
// glow each get an engine of their own.
class RotateExampleTest : public vorlane::testing::EngineFixture {
 protected:
  RotateExampleTest() {
    auto* object = engine.CreateObject("Swing");
    // Inactive until the door and the hinge are set, so that the script wakes with both in place.
    object->SetActive(false);
    swing = object->AddComponent<RotateExample>();
    swing->el = engine.CreateObject("Door");
    swing->el->transform().Position({2, 0, 0});
    swing->rotatePoint = engine.CreateObject("Hinge");
    swing->rotatePoint->transform().LocalPosition({1, 0, 0});
    object->SetActive(true);
    Frames(1);
  }
  void Q() {
    engine.Module<engine::Input>().TapKey(engine::KeyCode::Q);
    Frames(1, 0.05f);
  }
  // How far the door's forward has come from its start (0, 0, 1) towards (1, 0, 0), in degrees.
  float Turned() const {
    const glm::vec3 forward = swing->el->transform().Forward();
    // Gives 0 for (0, 0, 1) and 90 for (1, 0, 0). The result lies between -180 and 180, so a half
    // turn can come out with either sign, and the test for it takes the absolute value.
    return glm::degrees(std::atan2(forward.x, forward.z));
  }

  RotateExample* swing = nullptr;
};

TEST_F(RotateExampleTest, q_swings_exactly_90_degrees_about_the_pivot) {
  vorlane::testing::DiagnosticsRecorder log;
  Q();
  // Another 0.6 s, more than the swing needs, so a door that ran on past 90 degrees would show it.
  Frames(20, 0.03f);
  EXPECT_NEAR(Turned(), 90, 1e-3f);
  const glm::vec3 at = swing->el->transform().Position();
  // The door starts at (1, 0, 0) from the hinge. The quarter turn that takes z to x takes x to -z,
  // so the offset becomes (0, 0, -1), and the hinge's (1, 0, 0) is added to it.
  EXPECT_NEAR(glm::distance(at, glm::vec3{1, 0, -1}), 0, 1e-4f) << "swung round the hinge";
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines[0].text, "Q");
}

TEST_F(RotateExampleTest, two_swings_within_a_quarter_second_add_up_to_180_degrees) {
  Q();
  // With the 0.05 s frame of each tap, the second key is handled by 0.16 s, while the first swing
  // is still under way.
  Frames(2, 0.03f);
  Q();
  Frames(30, 0.03f);
  EXPECT_NEAR(std::abs(Turned()), 180, 1e-2f);
  // Half a turn makes the offset (-1, 0, 0), which cancels the hinge's position.
  EXPECT_NEAR(glm::distance(swing->el->transform().Position(), glm::vec3{0, 0, 0}), 0, 1e-4f);
}

TEST(RotateTest, the_spinner_turns_about_its_own_axis_by_speed_times_frame_time) {
  engine::Engine engine;
  auto* object = engine.CreateObject("Fan");
  // Tips the object's own x axis onto the world's y axis. A spin about the world's x axis would
  // then move Right, while a spin about its own leaves it in place.
  object->transform().EulerAngles({0, 0, 90});
  auto* spinner = object->AddComponent<Rotate>();
  spinner->RotationSpeed = 30;
  spinner->Axis = {1, 0, 0};
  // Ten steps of 0.1 s at 30 degrees a second make 30 degrees.
  for (int i = 0; i < 10; ++i) engine.Step(0.1f);
  // The own x axis stays where it was, the own up axis has turned by 30 degrees about it.
  EXPECT_NEAR(glm::distance(object->transform().Right(), glm::vec3{0, 1, 0}), 0, 1e-4f);
  // Forward is at right angles to the axis and so turns by the full angle; its dot product with
  // the start is cos 30, about 0.866.
  EXPECT_NEAR(glm::dot(object->transform().Forward(), glm::vec3{0, 0, 1}), std::cos(glm::radians(30.0f)),
              1e-4f);
}

TEST(WoodHoleLitEffectTest, start_and_stop_switch_the_six_effects_only_while_its_own_flag_is_set) {
  engine::Engine engine;
  auto* glow = engine.CreateObject("Log")->AddComponent<WoodHoleLitEffect>();
  // Only the first and the sixth effect are set, so switching also has to pass over the ones left
  // empty.
  glow->woodHoleLitEffect1 = engine.CreateObject("Glow1");
  glow->woodHoleLitEffect6 = engine.CreateObject("Glow6");
  glow->woodHoleLitEffect1->SetActive(false);
  glow->woodHoleLitEffect6->SetActive(false);
  glow->StartWoodHoleLitEffect();
  EXPECT_FALSE(glow->woodHoleLitEffect1->ActiveSelf()) << "its flag is off";
  glow->enabled = true;
  // Sent by name, so this also checks that the method can be reached through a message.
  ASSERT_TRUE(glow->gameObject().SendMessage("StartWoodHoleLitEffect"));
  EXPECT_TRUE(glow->woodHoleLitEffect1->ActiveSelf());
  EXPECT_TRUE(glow->woodHoleLitEffect6->ActiveSelf());
  glow->enabled = false;
  glow->StopWoodHoleLitEffect();
  EXPECT_TRUE(glow->woodHoleLitEffect6->ActiveSelf());
  glow->enabled = true;
  glow->StopWoodHoleLitEffect();
  EXPECT_FALSE(glow->woodHoleLitEffect6->ActiveSelf());
}

}  // namespace
