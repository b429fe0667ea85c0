/*
 * Checks the script language from its text to its effects: lines become commands or are refused by
 * number, commands play against a small engine inside the test, and screenshots and clicks go to a
 * recording display. The running tests share one fixture, whose Parse gives a script a fake wall
 * clock and an output to watch. Its Play advances the script before each engine step, so a command
 * acts on the frame about to run. Game time comes from the frame length and real time from the
 * fake clock, so a test can move one without the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Output.h"
#include "Script.h"
#include "ScriptDisplay.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/FakeRealClock.h"
#include "support/PlatformTestServices.h"

namespace {

// One sixtieth of a second, given to both the script and the engine, so half a second in a script
// is 30 frames in the tests below.
constexpr float kFrame = 1.0f / 60.0f;

// `text` is the faulty line and also the source of the case's name; `reason` is a piece of the
// message that must come back.
struct BadLine {
  const char* text;
  const char* reason;
};

class ScriptRefusesTest : public ::testing::TestWithParam<BadLine> {};

// The faulty line stands third, after a comment and a blank line. Neither of those is a command,
// but both must be counted, or the number would not match what an editor shows.
TEST_P(ScriptRefusesTest, a_line_that_is_no_command_names_its_line) {
  std::string error;
  auto script = app::Script::Parse(std::string("# fine\n\n") + GetParam().text + "\n", error);
  EXPECT_FALSE(script) << GetParam().text;
  // Searching backwards from position 0 can match only at the very start, so this asks for a
  // prefix and not just for the words somewhere in the message.
  EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Some rows look almost right. NaN answers false to every ordering comparison, so a plain test for
// a negative number would let it through. "axis Horizontal -0.5 -1" has a good value but negative
// seconds, "hold 2" has a number but no target, and "clock +-5" carries a second sign behind the
// plus.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptRefusesTest,
                         ::testing::ValuesIn(std::vector<BadLine>{
                             {"jump 3", "unknown command"},
                             {"frames", "one number"},
                             {"frames 1.5", "whole number"},
                             {"seconds -1", "one number"},
                             {"seconds nan", "one number"},
                             {"frames 2 3", "one number"},
                             {"until-scene", "scene name"},
                             {"until-scene Level01 soon", "seconds"},
                             {"press", "target"},
                             {"type", "target"},
                             {"key NoSuchKey", "key name"},
                             {"expect", "scene NAME"},
                             {"expect scene", "one scene name"},
                             {"expect scene Level01 now", "one scene name"},
                             {"optional frames 2", "only press and type"},
                             {"optional tap OK", "only press and type"},
                             {"axis Horizontal", "value from -1 to 1"},
                             {"axis Horizontal 1", "value from -1 to 1"},
                             {"axis Horizontal 1.5 1", "value from -1 to 1"},
                             {"axis Horizontal -0.5 -1", "value from -1 to 1"},
                             {"axis Horizontal left 1", "value from -1 to 1"},
                             {"axis Horizontal 1 1 more", "value from -1 to 1"},
                             {"tap", "target"},
                             {"hold OK", "target and seconds"},
                             {"hold OK soon", "target and seconds"},
                             {"hold 2", "target and seconds"},
                             {"drag OK", "two targets"},
                             {"drag A B C", "two targets"},
                             {"clock 60", "+SECONDS"},
                             {"clock +", "+SECONDS"},
                             {"clock +-5", "+SECONDS"},
                             {"clock +1e12", "+SECONDS"},
                             {"clock +5 more", "+SECONDS"},
                             {"screenshot", "file name"},
                             {"click", "target"},
                         }),
                         ::vorlane::testing::CaseNames([](const BadLine& c) { return c.text; }));

// The commands share one set of fields, and this pins down which field holds what: an axis keeps
// its value in `amount` and its time in `seconds`, and a drag keeps its second target in `text`.
TEST(ScriptParseTest, the_touch_axis_clock_and_text_commands_keep_what_they_were_given) {
  std::string error;
  auto script = app::Script::Parse(
      "axis Vertical -1 2.5\nhold Canvas/Attack Button 0.5\ndrag Canvas/A Canvas/B\ntap Canvas/Big Button\n"
      "clock +3600\nexpect vorlane: scene MainMenu\nexpect scene Init\n",
      error);
  ASSERT_TRUE(script) << error;
  const auto& c = script->Commands();
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[0].target, "Vertical");
  EXPECT_EQ(c[0].amount, -1);
  EXPECT_EQ(c[0].seconds, 2.5);
  // In a hold the last word is the time and what stands before it is the target, so a name with a
  // blank needs no quotes. A drag has no such rule: three words after it are refused above.
  EXPECT_EQ(c[1].target, "Canvas/Attack Button") << "blanks inside a held target stay";
  EXPECT_EQ(c[1].seconds, 0.5);
  EXPECT_EQ(c[2].target, "Canvas/A");
  EXPECT_EQ(c[2].text, "Canvas/B");
  EXPECT_EQ(c[3].target, "Canvas/Big Button");
  EXPECT_EQ(c[4].kind, app::ScriptCommand::Kind::Clock);
  EXPECT_EQ(c[4].seconds, 3600);
  // The word "scene" makes a scene check only when it comes directly after "expect". Here it comes
  // later in the line, so the whole rest is text to wait for.
  EXPECT_EQ(c[5].kind, app::ScriptCommand::Kind::ExpectText);
  EXPECT_EQ(c[5].text, "vorlane: scene MainMenu");
  EXPECT_EQ(c[6].kind, app::ScriptCommand::Kind::ExpectScene);
}

// The second line is indented, has two blanks before the text and one after it. Those at the edges
// go, while the two between "Mira" and "the" stay.
TEST(ScriptParseTest, commands_keep_their_target_text_and_line) {
  std::string error;
  auto script = app::Script::Parse(
      "seconds 0.5\n  type Canvas/Name/Field  Mira  the Bold \noptional press OK\nuntil-scene Level01 30\n",
      error);
  ASSERT_TRUE(script) << error;
  const auto& commands = script->Commands();
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[1].target, "Canvas/Name/Field");
  EXPECT_EQ(commands[1].text, "Mira  the Bold") << "inner blanks stay";
  EXPECT_EQ(commands[1].line, 2);
  // The word "optional" is a mark on the press that follows it and no command of its own, which is
  // why four lines give four commands.
  EXPECT_TRUE(commands[2].optional);
  // The limit of an until-scene is kept in `amount`, unlike the time of a hold, which is in
  // `seconds`.
  EXPECT_EQ(commands[3].amount, 30);
}

class ScriptRunTest : public vorlane::testing::EngineFixture {
 protected:
  // The scene is loaded outside a frame and therefore opens at once, so derived fixtures can look
  // up its objects in their own constructors. Neither OK nor Field has a rectangle here: a press
  // or typed text finds its target by name and needs no place on the screen.
  ScriptRunTest() {
    engine.Scenes().Register("Menu", [this](engine::Engine&) {
      auto* canvas = engine.CreateObject("Canvas");
      auto* ok = engine.CreateObject("OK", engine.CreateObject("Popup", canvas));
      ok->AddComponent<engine::Button>()->onClick.AddListener([this] { ++presses; });
      engine.CreateObject("Field", canvas)->AddComponent<engine::InputField>();
    });
    engine.Scenes().Register("Next", [](engine::Engine&) {});
    engine.Scenes().LoadScene("Menu");
  }

  // Runs the script frame by frame as the program does, each frame taking `realSeconds` of
  // the wall clock; the number of frames it took.
  int Play(app::Script& script, int limit = 1000, double realSeconds = kFrame) {
    int frames = 0;
    // The limit is tested first, so a script stopped by it is not advanced once more. The call
    // that finds the script finished or failed costs no frame and is not counted.
    while (frames < limit && script.Advance(engine, kFrame) == app::Script::State::Running) {
      engine.Step(kFrame);
      // Real time moves only here and where a test moves it itself, so a wait in real seconds
      // depends on `realSeconds` and not on the speed of the machine.
      real_clock.Advance(realSeconds);
      ++frames;
    }
    return frames;
  }
  app::Script Parse(const std::string& text) {
    std::string error;
    auto script = app::Script::Parse(text, error);
    EXPECT_TRUE(script) << error;
    // EXPECT_TRUE reports a parse error but lets the test go on, so an empty script is returned
    // instead of reading a value that is not there.
    if (!script) return app::Script{};
    // Both are set before the first Advance: the clock times the waits in real seconds, and the
    // output is where "expect" looks for its lines.
    script->Clock(real_clock.Function());
    script->Watch(output);
    return *script;
  }

  int presses = 0;
  vorlane::testing::FakeRealClock real_clock;
  app::Output output{nullptr};
};

// For "frames 3" Advance answers Running three times and ends on the fourth call, which runs no
// frame. Half a second is 30 frames of one sixtieth. A script that has finished keeps answering
// Finished when it is advanced again.
TEST_F(ScriptRunTest, waits_let_exactly_their_frames_run) {
  auto frames = Parse("frames 3\n");
  EXPECT_EQ(Play(frames), 3);
  auto seconds = Parse("seconds 0.5\n");
  EXPECT_EQ(Play(seconds), 30);
  EXPECT_EQ(seconds.Advance(engine, kFrame), app::Script::State::Finished);
}

TEST_F(ScriptRunTest, presses_a_button_by_path_or_name_and_types_into_a_field) {
  // The same button is reached once by its full path and once by its bare name, so both lookups
  // must work for the count to reach 2.
  auto script = Parse("press Canvas/Popup/OK\npress OK\ntype Field Mira\nexpect scene Menu\n");
  Play(script);
  EXPECT_EQ(script.Advance(engine, kFrame), app::Script::State::Finished) << script.Failure();
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(engine::GameObject::Find("Canvas/Field")->GetComponent<engine::InputField>()->text(), "Mira");
}

// A scene asked for inside a frame must wait for the end of that frame. One frame is enough here:
// the first Advance presses, the step delivers the press and opens Next, and the second Advance
// finds the expected scene.
TEST_F(ScriptRunTest, a_press_that_opens_another_scene_lands_inside_a_frame_and_the_scene_opens_after_it) {
  engine::GameObject::Find("Canvas/Popup/OK")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    EXPECT_TRUE(engine.InFrame()) << "as a finger's press comes";
    engine.Scenes().LoadScene("Next");
  });
  auto script = Parse("press Canvas/Popup/OK\nexpect scene Next\n");
  EXPECT_EQ(Play(script), 1) << script.Failure();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "Next");
}

TEST_F(ScriptRunTest, a_hidden_button_cannot_be_pressed_unless_the_press_is_optional) {
  // The parent is hidden and not the button, so the check has to take the ancestors into account
  // and not just the button's own setting.
  engine::GameObject::Find("Canvas/Popup")->SetActive(false);
  // Optional covers both a target that is hidden and one that does not exist; in either case the
  // script goes on to its end.
  auto optional = Parse("optional press Canvas/Popup/OK\noptional type Nothing x\n");
  Play(optional);
  EXPECT_EQ(optional.Advance(engine, kFrame), app::Script::State::Finished);
  auto required = Parse("frames 1\npress Canvas/Popup/OK\n");
  Play(required);
  EXPECT_EQ(required.Advance(engine, kFrame), app::Script::State::Failed);
  EXPECT_EQ(required.Failure(), "line 2: no active button at Canvas/Popup/OK");
  EXPECT_EQ(presses, 0);
}

TEST_F(ScriptRunTest, until_scene_waits_for_the_scene_and_fails_after_its_limit) {
  auto script = Parse("until-scene Next 1\nexpect scene Next\n");
  // These frames are stepped by hand and leave the fake clock alone, so no part of the one-second
  // limit is used up before the scene opens.
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(script.Advance(engine, kFrame), app::Script::State::Running);
    engine.Step(kFrame);
  }
  engine.Scenes().LoadScene("Next");
  Play(script);
  EXPECT_EQ(script.Advance(engine, kFrame), app::Script::State::Finished) << script.Failure();

  auto never = Parse("until-scene Elsewhere 1\n");
  const int frames = Play(never);
  EXPECT_EQ(never.Advance(engine, kFrame), app::Script::State::Failed);
  // Play moves the real clock by one sixtieth of a second per frame, so a limit of 1 is reached
  // after about 60 frames. The margin of 2 allows for rounding in the sum.
  EXPECT_NEAR(frames, 60, 2);
  EXPECT_EQ(never.Failure(), "line 1: scene Elsewhere not reached (active: Next)");
}

TEST_F(ScriptRunTest, until_scene_waits_in_real_seconds_however_fast_the_frames_run) {
  // Headless frames run far faster than the wall clock: ten minutes of game time in moments.
  auto script = Parse("until-scene Elsewhere 60\nseconds 1\n");
  // 36000 frames are 600 s of game time but at 0.001 s each only 36 s on the wall clock, still
  // under the limit of 60. The 61 s added below bring it to 97 and end the wait.
  EXPECT_EQ(Play(script, 36000, 0.001), 36000) << script.Failure();
  EXPECT_EQ(script.Failure(), "");
  real_clock.Advance(61);
  EXPECT_EQ(script.Advance(engine, kFrame), app::Script::State::Failed);
  EXPECT_EQ(script.Failure(), "line 1: scene Elsewhere not reached (active: Menu)");
  // A wait in game time stays one: a second of frames, whatever the wall clock does.
  auto seconds = Parse("seconds 1\n");
  // The opposite case: 60 frames of 5 s each are 300 s on the wall clock, yet a wait of one game
  // second still takes all 60.
  EXPECT_EQ(Play(seconds, 1000, 5.0), 60);
}

// The key goes down during Advance, before any frame has run, and the script ends in that same
// call. One step is then enough to clear the key-down state, so a game object gets a single frame
// in which to notice it.
TEST_F(ScriptRunTest, a_key_reads_as_down_for_the_next_frame_only) {
  auto script = Parse("key Escape\n");
  ASSERT_EQ(script.Advance(engine, kFrame), app::Script::State::Finished);
  auto& input = engine.Module<engine::Input>();
  EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::Escape));
  engine.Step(kFrame);
  EXPECT_FALSE(input.GetKeyDown(engine::KeyCode::Escape));
}

// A scene check does not wait: the first Advance already fails, without a frame in between.
// Waiting for a scene is what until-scene is for.
TEST_F(ScriptRunTest, a_wrong_scene_fails_the_expectation) {
  auto script = Parse("expect scene Level01\n");
  EXPECT_EQ(script.Advance(engine, kFrame), app::Script::State::Failed);
  EXPECT_EQ(script.Failure(), "line 1: expected scene Level01, active is Menu");
}

// A screen of 800 x 600 with a button, two panels that hear pointers, and a crate the main
// camera sees in the middle of the screen.
class ScriptTouchTest : public ScriptRunTest {
 protected:
  // Writes down the pointer events in the order they come. Down and up carry the number of their
  // frame, so a test can check how long the finger stayed as well as what happened.
  struct Pad : engine::Component,
               engine::IPointerDownHandler,
               engine::IPointerUpHandler,
               engine::IBeginDragHandler,
               engine::IDragHandler,
               engine::IEndDragHandler,
               engine::IDropHandler {
    void OnPointerDown(engine::PointerEventData&) override { heard.push_back("down " + Now()); }
    void OnPointerUp(engine::PointerEventData&) override { heard.push_back("up " + Now()); }
    void OnBeginDrag(engine::PointerEventData&) override { heard.push_back("begin drag"); }
    void OnDrag(engine::PointerEventData&) override {
      // Moves in a row are kept as one entry, so the expected lists do not depend on how many
      // steps a drag is cut into.
      if (heard.empty() || heard.back() != "drag") heard.push_back("drag");
    }
    void OnEndDrag(engine::PointerEventData&) override { heard.push_back("end drag"); }
    void OnDrop(engine::PointerEventData& e) override {
      // A drop can arrive without a dragged object, so the pointer is tested before its name is
      // read.
      heard.push_back("drop from " + (e.pointerDrag ? e.pointerDrag->Name() : std::string("nothing")));
    }
    // Turns engine time into a frame number: one sixtieth of a second gives 1. Rounding to the
    // nearest is needed because a sum of floats may end just below a whole number, which a plain
    // cast would cut down by one.
    std::string Now() const { return std::to_string(std::lround(engine().Time().Now() * 60)); }
    std::vector<std::string> heard;
  };
  // Looks at the input once per frame from inside the game, so `touched` has an entry for each
  // touch in each frame, the lifting frame included, and `axis` has one for each frame.
  struct Finger : engine::Component {
    void OnFrame() override {
      auto& input = engine().Module<engine::Input>();
      for (const engine::Touch& t : input.Touches()) touched.push_back(t.position);
      axis.push_back(input.GetAxis("Horizontal"));
    }
    std::vector<glm::vec2> touched;
    std::vector<float> axis;
  };

  // The size is set before the scene loads, as the expected positions rest on it. Loading Touch
  // replaces the Menu scene that the base fixture opened, so "Canvas" then means the one built
  // here.
  ScriptTouchTest() {
    engine.Module<engine::Screen>().SetResolution(800, 600);
    engine.Scenes().Register("Touch", [this](engine::Engine&) {
      engine::GameObject* canvas = engine.CreateObject("Canvas");
      canvas->AddComponent<engine::RectTransform>();
      canvas->AddComponent<engine::Canvas>();
      ok_button = Widget(canvas, "OK", {0, 0, 100, 50});
      ok_button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++presses; });
      left = Widget(canvas, "Left", {100, 300, 100, 100})->AddComponent<Pad>();
      right = Widget(canvas, "Right", {500, 300, 100, 100})->AddComponent<Pad>();
      engine::GameObject* eye = engine.CreateObject("Eye");
      eye->Tag("MainCamera");
      eye->AddComponent<engine::Camera>();
      // The camera stands where objects start and looks along positive z, so the crate is straight
      // ahead and lands in the middle of the screen, while Behind is at its back.
      engine.CreateObject("Crate")->transform().Position({0, 0, 10});
      engine.CreateObject("Behind")->transform().Position({0, 0, -10});
      finger = engine.CreateObject("Finger")->AddComponent<Finger>();
    });
    engine.Scenes().LoadScene("Touch");
  }

  // With anchors and pivot at the lower left corner, the rectangle given is the one on the screen,
  // in pixels. Left, at {100, 300, 100, 100}, therefore has its middle at (150, 350).
  engine::GameObject* Widget(engine::GameObject* canvas, const std::string& name, engine::Rect r) {
    engine::GameObject* o = engine.CreateObject(name, canvas);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = r.Min();
    rt->sizeDelta = r.Size();
    o->AddComponent<engine::Image>();
    return o;
  }

  // These are set while the Touch scene is being built and point to objects that the engine owns,
  // so they hold only as long as that scene is loaded.
  engine::GameObject* ok_button = nullptr;
  Pad* left = nullptr;
  Pad* right = nullptr;
  Finger* finger = nullptr;
};

TEST_F(ScriptTouchTest, a_tap_touches_the_middle_of_a_widget_for_one_frame_and_clicks_it) {
  auto script = Parse("tap Canvas/OK\n");
  EXPECT_EQ(Play(script), 1);
  // Play stops with the finger still down, because the script is finished once the touch is
  // placed. One more frame is needed to lift it, which is why the position is seen twice.
  Frames(1);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(finger->touched, (std::vector<glm::vec2>{{50, 25}, {50, 25}})) << "down, then up a frame later";
}

TEST_F(ScriptTouchTest, a_path_ending_in_a_number_touches_that_one_of_the_children_of_one_name) {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  for (float x : {200.0f, 300.0f, 400.0f}) Widget(canvas, "Slot", {x, 100, 50, 50});
  // OK, Left and Right are children 0 to 2, so index 3 is the slot at x = 200. With that one
  // hidden, #0 is the slot at 300 and #1 the one at 400, whose middle is (425, 125). Only two are
  // left to count, so #2 finds nothing.
  engine::GameObject::Find("Canvas")->Children()[3]->SetActive(false);  // the first slot hidden
  auto second = Parse("tap Canvas/Slot#1\n");
  Play(second);
  ASSERT_FALSE(finger->touched.empty());
  EXPECT_EQ(finger->touched.front(), glm::vec2(425, 125)) << "counted among the active ones";
  auto missing = Parse("frames 2\ntap Canvas/Slot#2\n");
  Play(missing);
  EXPECT_EQ(missing.Advance(engine, kFrame), app::Script::State::Failed);
  EXPECT_EQ(missing.Failure(), "line 2: no active object at Canvas/Slot#2");
}

// The crate has no rectangle, so its place comes from the camera's view of it: straight ahead
// means the middle of 800 x 600. The three refusals keep apart a target that does not exist, one
// behind the camera and one beyond the edge of the picture.
TEST_F(ScriptTouchTest, a_tap_on_a_world_object_touches_where_the_main_camera_sees_it) {
  auto script = Parse("frames 1\ntap Crate\n");
  Play(script);
  ASSERT_FALSE(finger->touched.empty());
  EXPECT_NEAR(finger->touched.front().x, 400, 1e-3f);
  EXPECT_NEAR(finger->touched.front().y, 300, 1e-3f);
  auto nowhere = Parse("tap Nowhere\n");
  Play(nowhere);
  EXPECT_EQ(nowhere.Advance(engine, kFrame), app::Script::State::Failed);
  EXPECT_EQ(nowhere.Failure(), "line 1: no active object at Nowhere");
  auto behind = Parse("tap Behind\n");
  Play(behind);
  EXPECT_EQ(behind.Failure(), "line 1: Behind is behind the camera");
  // At 50 to the side and 10 ahead the crate is about 79 degrees off the line of sight: still in
  // front of the camera, but outside its picture.
  engine::GameObject::Find("Crate")->transform().Position({50, 0, 10});
  auto off = Parse("tap Crate\n");
  Play(off);
  EXPECT_EQ(off.Failure(), "line 1: Crate is off the screen");
}

// Half a second is 30 frames, so a finger that comes down in frame 1 is lifted in frame 31. That
// lift needs the extra frame after Play.
TEST_F(ScriptTouchTest, a_hold_keeps_the_finger_down_for_its_seconds) {
  auto script = Parse("hold Left 0.5\n");
  EXPECT_EQ(Play(script), 30);
  Frames(1);
  EXPECT_EQ(left->heard, (std::vector<std::string>{"down 1", "up 31"}))
      << "down in the first frame, up 30 frames on";
}

// Two taps on one button make two clicks only if the finger leaves it in between. If a touch did
// not wait for the lifting frame, the finger would seem to slide on, and both the end of the hold
// and one of the clicks would be lost.
TEST_F(ScriptTouchTest, a_touch_right_after_another_waits_for_the_frame_that_lifts_the_finger) {
  auto script = Parse("hold Left 0.5\ntap Canvas/OK\ntap Canvas/OK\n");
  Play(script);
  Frames(1);
  EXPECT_EQ(left->heard, (std::vector<std::string>{"down 1", "up 31"})) << "let go before the tap";
  EXPECT_EQ(presses, 2) << "each tap lifts before the next one touches";
}

TEST_F(ScriptTouchTest, a_drag_moves_the_finger_from_one_target_to_the_other_and_drops_there) {
  auto script = Parse("drag Left Right\n");
  Play(script);
  Frames(1);
  // The finger is down in frames 1 to 6 and lifted in frame 7. The up goes to Left, where the
  // touch began, although the finger is over Right by then; Right hears only the drop.
  EXPECT_EQ(left->heard, (std::vector<std::string>{"down 1", "begin drag", "drag", "up 7", "end drag"}));
  EXPECT_EQ(right->heard, (std::vector<std::string>{"drop from Left"}));
  ASSERT_FALSE(finger->touched.empty());
  // The middle of Right is 500 + 50 across and 300 + 50 up. The last touch must be exactly there,
  // or the drop could miss a small target.
  EXPECT_EQ(finger->touched.back(), glm::vec2(550, 350)) << "lifted over the target";
}

// A quarter of a second is 15 frames, and the two frames after it give the axis time to fall back
// to 0, hence at least 17 readings. The value -0.75 is exact in binary, so counting by equality
// works.
TEST_F(ScriptTouchTest, an_axis_is_held_for_its_seconds_and_then_let_go) {
  auto script = Parse("axis Horizontal -0.75 0.25\nframes 2\n");
  Play(script);
  ASSERT_GE(finger->axis.size(), 17u);
  EXPECT_EQ(std::count(finger->axis.begin(), finger->axis.end(), -0.75f), 15) << "a quarter second of frames";
  EXPECT_EQ(finger->axis.back(), 0);
}

TEST_F(ScriptRunTest, the_clock_moves_the_device_and_the_tamper_resistant_clocks_on) {
  platform::fakes::PlatformTestServices services;
  // Both clocks are read before the script runs, since the test compares how far each has moved
  // and not what it shows.
  const platform::DateTime device = services.Clock().UtcNow();
  const platform::DateTime tamper = services.Get().Clock().UtcNow();
  auto script = Parse("clock +7200\nclock +0.5\n");
  // Clock steps take no frame, so both run in a single Advance. They add up: 7200 s and 0.5 s make
  // 7200500 ms, which also shows that fractions of a second are kept.
  EXPECT_EQ(script.Advance(engine, kFrame), app::Script::State::Finished) << script.Failure();
  EXPECT_EQ(services.Clock().UtcNow() - device, platform::TickSpan(std::chrono::milliseconds(7'200'500)));
  EXPECT_EQ(services.Get().Clock().UtcNow() - tamper,
            platform::TickSpan(std::chrono::milliseconds(7'200'500)));
}

TEST_F(ScriptRunTest, expect_waits_for_a_printed_line_and_each_line_counts_once) {
  // Printed before the script is given this output, and still found: a line stays available until
  // something reads it.
  output.Line("vorlane: scene Menu");
  // The second line leaves out the "vorlane: " that the program prints in front, so part of a
  // printed line is enough for a match. The third repeats the first and must not be met by the
  // same printed line.
  auto script = Parse("expect vorlane: scene Menu\nexpect shows Canvas/Popup\nexpect vorlane: scene Menu\n");
  EXPECT_EQ(script.Advance(engine, kFrame), app::Script::State::Running) << script.Failure();
  output.Line("vorlane: shows Canvas/Popup");
  EXPECT_EQ(script.Advance(engine, kFrame), app::Script::State::Running) << "the scene line was read already";
  EXPECT_TRUE(output.Unread().empty());
  // No frame runs in this test, so only the fake clock can end the wait: with no time passed the
  // script is still running, and 61 s later it has given up.
  real_clock.Advance(61);
  EXPECT_EQ(script.Advance(engine, kFrame), app::Script::State::Failed);
  EXPECT_EQ(script.Failure(), "line 3: \"vorlane: scene Menu\" was not printed");
}

TEST_F(ScriptRunTest, a_run_stopped_under_the_script_fails_it_at_the_line_it_was_on) {
  auto script = Parse("frames 1\nuntil-scene Next 60\nexpect scene Next\n");
  Play(script, 5);
  script.Interrupt("the game quit before the script ended");
  EXPECT_EQ(script.Advance(engine, kFrame), app::Script::State::Failed);
  EXPECT_EQ(script.Failure(), "line 2: the game quit before the script ended");
}

}  // namespace

namespace {

// Records what a script asks of its display.
struct RecordingDisplay : app::ScriptDisplay {
  bool Screenshot(const std::string& file, std::string& error) override {
    files.push_back(file);
    error = "disk full";
    return saves;
  }
  bool Click(const glm::vec2& point, std::string& error) override {
    clicks.push_back(point);
    error = "no window";
    return window;
  }
  std::vector<std::string> files;
  std::vector<glm::vec2> clicks;
  bool saves = true;
  bool window = true;
};

// Gives the menu's button a place on the screen, which a click needs and a press does not. Field
// is left without one for the fault cases below.
class ScriptDisplayTest : public ScriptRunTest {
 protected:
  ScriptDisplayTest() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* rect = engine::GameObject::Find("Canvas/Popup/OK")->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = {100, -50};
    rect->sizeDelta = {200, 80};
  }
  RecordingDisplay display;
};

TEST_F(ScriptDisplayTest, screenshots_and_clicks_go_to_the_display_at_the_targets_middle) {
  // The file name is the whole rest of the line, so the blank in it must survive.
  app::Script script = Parse("screenshot shots/a b.png\nclick Canvas/Popup/OK\n");
  script.Display(&display);
  Play(script);
  EXPECT_TRUE(script.Failure().empty()) << script.Failure();
  EXPECT_EQ(display.files, std::vector<std::string>{"shots/a b.png"});
  // The expected point is taken from the button's own rectangle after layout, so the test does not
  // repeat the arithmetic of anchors and parents.
  const engine::Rect r =
      engine::GameObject::Find("Canvas/Popup/OK")->GetComponent<engine::RectTransform>()->ScreenRect();
  ASSERT_EQ(display.clicks.size(), 1u);
  EXPECT_EQ(display.clicks[0], r.Center());
  EXPECT_EQ(presses, 0) << "the click reaches the button only through the window's events";
}

// `saves` and `window` are what the recording display answers; `attached` false leaves the script
// with no display at all.
struct DisplayFault {
  const char* name;
  const char* script;
  bool saves, window, attached;
  const char* reason;
};

class ScriptDisplayFaultTest : public ScriptDisplayTest,
                               public ::testing::WithParamInterface<DisplayFault> {};

TEST_P(ScriptDisplayFaultTest, a_display_that_cannot_do_it_fails_the_line_with_the_reason) {
  app::Script script = Parse(GetParam().script);
  display.saves = GetParam().saves;
  display.window = GetParam().window;
  if (GetParam().attached) script.Display(&display);
  Play(script);
  EXPECT_NE(script.Failure().find(GetParam().reason), std::string::npos) << script.Failure();
  // The reason alone is not enough: the failure must also begin with the number of the script
  // line, as other script failures do.
  EXPECT_EQ(script.Failure().rfind("line 1: ", 0), 0u) << script.Failure();
}

// Field has no rectangle and the Menu scene has no camera, so neither way of finding a point on
// the screen is left and the click fails before it reaches the display. The first two rows do
// reach it and must pass on its own words.
INSTANTIATE_TEST_SUITE_P(
    Faults, ScriptDisplayFaultTest,
    ::testing::Values(
        DisplayFault{"unsaved", "screenshot x.png", false, true, true, "screenshot x.png: disk full"},
        DisplayFault{"no_window", "click Canvas/Popup/OK", true, false, true, "no window"},
        DisplayFault{"no_display", "screenshot x.png", true, true, false, "no display"},
        DisplayFault{"no_rectangle_no_camera", "click Canvas/Field", true, true, true,
                     "no main camera sees Canvas/Field"},
        DisplayFault{"no_object", "click Nowhere", true, true, true, "no active object at Nowhere"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
