#include <gtest/gtest.h>

#include "Script.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct BadLine {
  const char* text;
  const char* reason;
};

class ScriptRefusesTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptRefusesTest, a_line_that_is_no_command_names_its_line) {
  std::string error;
  auto script = app::Script::Parse(std::string("# fine\n\n") + GetParam().text + "\n", error);
  EXPECT_FALSE(script) << GetParam().text;
  EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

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
                             {"expect Level01", "scene NAME"},
                             {"optional frames 2", "only press and type"},
                         }));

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
  EXPECT_TRUE(commands[2].optional);
  EXPECT_EQ(commands[3].amount, 30);
}

class ScriptRunTest : public vorlane::testing::EngineFixture {
 protected:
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

  // Runs the script frame by frame as the program does; the number of frames it took.
  int Play(app::Script& script, int limit = 1000) {
    int frames = 0;
    while (frames < limit && script.Advance(engine, kFrame) == app::Script::State::Running) {
      engine.Step(kFrame);
      ++frames;
    }
    return frames;
  }
  app::Script Parse(const std::string& text) {
    std::string error;
    auto script = app::Script::Parse(text, error);
    EXPECT_TRUE(script) << error;
    return script ? *script : app::Script{};
  }

  int presses = 0;
};

TEST_F(ScriptRunTest, waits_let_exactly_their_frames_run) {
  auto frames = Parse("frames 3\n");
  EXPECT_EQ(Play(frames), 3);
  auto seconds = Parse("seconds 0.5\n");
  EXPECT_EQ(Play(seconds), 30);
  EXPECT_EQ(seconds.Advance(engine, kFrame), app::Script::State::Finished);
}

TEST_F(ScriptRunTest, presses_a_button_by_path_or_name_and_types_into_a_field) {
  auto script = Parse("press Canvas/Popup/OK\npress OK\ntype Field Mira\nexpect scene Menu\n");
  Play(script);
  EXPECT_EQ(script.Advance(engine, kFrame), app::Script::State::Finished) << script.Failure();
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(engine::GameObject::Find("Canvas/Field")->GetComponent<engine::InputField>()->text(), "Mira");
}

TEST_F(ScriptRunTest, a_hidden_button_cannot_be_pressed_unless_the_press_is_optional) {
  engine::GameObject::Find("Canvas/Popup")->SetActive(false);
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
  EXPECT_NEAR(frames, 60, 2);
  EXPECT_EQ(never.Failure(), "line 1: scene Elsewhere not reached (active: Next)");
}

TEST_F(ScriptRunTest, a_key_reads_as_down_for_the_next_frame_only) {
  auto script = Parse("key Escape\n");
  ASSERT_EQ(script.Advance(engine, kFrame), app::Script::State::Finished);
  auto& input = engine.Module<engine::Input>();
  EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::Escape));
  engine.Step(kFrame);
  EXPECT_FALSE(input.GetKeyDown(engine::KeyCode::Escape));
}

TEST_F(ScriptRunTest, a_wrong_scene_fails_the_expectation) {
  auto script = Parse("expect scene Level01\n");
  EXPECT_EQ(script.Advance(engine, kFrame), app::Script::State::Failed);
  EXPECT_EQ(script.Failure(), "line 1: expected scene Level01, active is Menu");
}

}  // namespace
