/*
 * Feeds simulated axes, keys and touches into the engine's input module and reads them back,
 * partly at once and partly after frames have run. Calls such as PressKey or MoveTouch change the
 * readable state immediately, while the frame step retires what lasts one frame: the down and up
 * flags, the touch phases and ended touches. So where a test calls Frames between two reads is
 * part of what it checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Diagnostics.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

class InputTest : public EngineFixture {
 protected:
  engine::Input& input = engine.Module<engine::Input>();
};

TEST_F(InputTest, axes_hold_their_value_within_minus_one_to_one) {
  input.SetAxis("Horizontal", 0.25f);
  // -3 lies outside the range and must read back as -1, while 0.25 passes through unchanged.
  // "Vertical" is never set and reads 0.
  input.SetAxis("Radio_Vertical", -3);
  Frames(2);

  EXPECT_EQ(input.GetAxis("Horizontal"), 0.25f);
  EXPECT_EQ(input.GetAxis("Radio_Vertical"), -1.0f);
  EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
}

TEST_F(InputTest, a_key_pressed_reads_down_for_the_next_frame_only_and_held_until_released) {
  bool down_in_frame = false;
  // The hook samples the flag inside the frame and overwrites the variable each time, so after
  // Frames(1) it holds what the latest frame saw.
  engine.AddHook(engine::Phase::Animate, [&] { down_in_frame = input.GetKeyDown(engine::KeyCode::Escape); });
  input.PressKey(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_TRUE(down_in_frame);
  EXPECT_TRUE(input.GetKey(engine::KeyCode::Escape));

  Frames(1);
  EXPECT_FALSE(down_in_frame);
  EXPECT_TRUE(input.GetKey(engine::KeyCode::Escape));

  input.ReleaseKey(engine::KeyCode::Escape);
  EXPECT_TRUE(input.GetKeyUp(engine::KeyCode::Escape));
  Frames(1);
  EXPECT_FALSE(input.GetKey(engine::KeyCode::Escape));
  EXPECT_FALSE(input.GetKeyUp(engine::KeyCode::Escape));
}

TEST_F(InputTest, a_tap_is_down_and_up_within_one_frame) {
  input.TapKey(engine::KeyCode::I);
  EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::I));
  EXPECT_TRUE(input.GetKeyUp(engine::KeyCode::I));
  EXPECT_FALSE(input.GetKey(engine::KeyCode::I));
}

TEST_F(InputTest, touches_move_through_their_phases_and_leave_after_ending) {
  input.BeginTouch(0, {10, 10});
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
  Frames(1);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Stationary);
  input.MoveTouch(0, {15, 12});
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Moved);
  // From (10, 10) to (15, 12) is a step of (5, 2).
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(5, 2));
  input.EndTouch(0);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, a_touch_index_out_of_range_gives_a_default_touch) {
  // The empty lambda swallows whatever is logged for the bad index; the sink is reset before the
  // check.
  engine::SetDiagnosticsSink([](engine::LogLevel, std::string_view) {});
  engine::Touch t = input.GetTouch(3);
  engine::SetDiagnosticsSink({});
  EXPECT_EQ(t.position, glm::vec2(0, 0));
}

TEST_F(InputTest, key_names_map_to_keys) {
  EXPECT_EQ(engine::KeyCodeFromName("Escape"), engine::KeyCode::Escape);
  EXPECT_EQ(engine::KeyCodeFromName("I"), engine::KeyCode::I);
  EXPECT_EQ(engine::KeyCodeFromName("Alpha3"), engine::KeyCode::Alpha3);
  EXPECT_EQ(engine::KeyCodeFromName("F12"), engine::KeyCode::F12);
  EXPECT_FALSE(engine::KeyCodeFromName("F13").has_value());
  EXPECT_FALSE(engine::KeyCodeFromName("Hyper").has_value());
}

TEST_F(InputTest, each_engine_starts_with_clean_input) {
  input.PressKey(engine::KeyCode::Space);
  // A second engine living beside the fixture's must not see its pressed key, so key state belongs
  // to one engine and is not shared.
  engine::Engine fresh;
  EXPECT_FALSE(fresh.Module<engine::Input>().GetKey(engine::KeyCode::Space));
}

}  // namespace
}  // namespace vorlane::testing
