/*
 * Covers scene switching from the request to the swap, and what survives it. Scenes come either
 * from callbacks registered by name or from JSON files below a content root. A request made during
 * a frame is carried out at the frame's end, so several tests run frames before looking at the
 * result. Weak references tell whether an object is really gone, where a raw pointer would dangle.
 * The file tests replace the global log and error sinks for their duration.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/LifecycleProbe.h"
#include "engine/SceneManager.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Button.h"
#include "support/BundleSplice.h"
#include "support/EngineFixture.h"
#include "support/PlatformNoFileOverride.h"
#include "support/PlatformTempFolder.h"

namespace vorlane::testing {
namespace {

// Each of the two scenes creates one object named after it, so finding "fromA" or "fromB" tells
// which scene's contents are present.
class SceneManagerTest : public EngineFixture {
 protected:
  SceneManagerTest() {
    Probe::Log().Clear();
    engine.Scenes().Register("A", [](engine::Engine& e) { e.CreateObject("fromA"); });
    engine.Scenes().Register("B", [](engine::Engine& e) { e.CreateObject("fromB"); });
  }
};

TEST_F(SceneManagerTest, objects_kept_across_scenes_survive_a_load_and_the_others_go) {
  engine.Scenes().LoadScene("A");
  auto* kept = engine.CreateObject("kept");
  // The keep request is made on this child and must still save the parent; otherwise the path
  // "kept/keptChild" would have nothing to start from.
  auto* kept_child = engine.CreateObject("keptChild", kept);
  engine.KeepAcrossScenes(*kept_child);  // applies to its top-level object
  engine::Ref<engine::GameObject> from_a = engine::GameObject::Find("fromA");
  ASSERT_TRUE(from_a);
  engine.Scenes().LoadScene("B");
  EXPECT_FALSE(from_a);
  EXPECT_NE(engine::GameObject::Find("kept"), nullptr);
  EXPECT_NE(engine::GameObject::Find("kept/keptChild"), nullptr);
  EXPECT_NE(engine::GameObject::Find("fromB"), nullptr);
}

TEST_F(SceneManagerTest, the_scene_left_is_announced_once_its_objects_are_gone_and_before_the_next_loads) {
  std::vector<std::string> heard;
  // Looks for the old scene's object while the event is being raised. If the announcement came
  // before the removal, the entry would end in " with its objects" and the comparison would fail.
  engine.Scenes().SceneUnloaded.Connect([&](const engine::Scene& scene) {
    heard.push_back("unloaded " + scene.name +
                    (engine::GameObject::Find("fromA") ? " with its objects" : ""));
  });
  engine.Scenes().SceneLoaded.Connect(
      [&](const engine::Scene& scene) { heard.push_back("loaded " + scene.name); });
  engine.Scenes().LoadScene("A");
  engine.Scenes().LoadScene("B");
  // Loading the scene that is already active is a full switch too: B is unloaded and loaded again.
  engine.Scenes().LoadScene("B");
  EXPECT_THAT(heard, ::testing::ElementsAre("loaded A", "unloaded A", "loaded B", "unloaded B", "loaded B"))
      << "the first scene leaves nothing behind to unload";
}

TEST_F(SceneManagerTest, a_load_requested_during_a_frame_happens_at_its_end) {
  struct Loader : engine::Component {
    void OnFrame() override {
      // The flag is needed because this component sits on a kept object: it goes on running after
      // the switch and would otherwise ask for B again in each frame.
      if (!done) engine().Scenes().LoadScene("B");
      done = true;
    }
    bool done = false;
  };
  engine.Scenes().LoadScene("A");
  // The component that asks for the load has to survive it, so it lives on an object of its own
  // that is kept, not on one of scene A.
  auto* keeper = engine.CreateObject("keeper");
  engine.KeepAcrossScenes(*keeper);
  keeper->AddComponent<Loader>();
  Frames(1);  // begins
  Frames(1);
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "B");
  EXPECT_EQ(engine::GameObject::Find("fromA"), nullptr);
}

TEST_F(SceneManagerTest, two_requests_in_one_frame_switch_once_to_the_last) {
  struct Chooser : engine::Component {
    void OnFrame() override {
      if (done) return;
      done = true;
      engine().Scenes().LoadScene("A");
      engine().Scenes().LoadScene("B");
    }
    bool done = false;
  };
  std::vector<std::string> loaded;
  engine.Scenes().SceneLoaded.Connect([&](const engine::Scene& s) { loaded.push_back(s.name); });
  auto* keeper = engine.CreateObject("keeper");
  engine.KeepAcrossScenes(*keeper);
  keeper->AddComponent<Chooser>();
  Frames(3);
  // Scene A must not appear even briefly. The second request replaces the first before either is
  // carried out, so its callback never runs.
  EXPECT_THAT(loaded, ::testing::ElementsAre("B"));
  EXPECT_EQ(engine::GameObject::Find("fromA"), nullptr);
  EXPECT_NE(engine::GameObject::Find("fromB"), nullptr);
}

// A menu whose button opens the game: the handler loads the scene, and the button's later
// listeners still read the button's object.
class SceneSwitchByButtonTest : public SceneManagerTest, public ::testing::WithParamInterface<bool> {
 protected:
  struct Presser : engine::Component {
    // On its second frame, so the test has seen the menu first.
    void OnFrame() override {
      // The first frame only counts. The test uses the gap after it to take a reference to the
      // menu's object, and the press comes in the second.
      if (++frames == 2 && button != nullptr) button->Press();
    }
    engine::Button* button = nullptr;
    int frames = 0;
  };

  // Registers the scenes; nothing is created until a test loads "Menu". The order of the two
  // listeners matters: the first asks for the new scene and the second then reads the button,
  // which works only if the old scene is still intact at that point.
  SceneSwitchByButtonTest() {
    engine.Scenes().Register("Menu", [this](engine::Engine& e) {
      engine::GameObject* play = e.CreateObject("Play");
      auto* button = play->AddComponent<engine::Button>();
      button->onClick.AddListener([&e] { e.Scenes().LoadScene("Game"); });
      button->onClick.AddListener(
          [this, button] { names_after_load.push_back(button->gameObject().Name()); });
      // With the parameter true the press comes from a component during a frame; otherwise the
      // test presses the button itself between frames.
      if (GetParam()) play->AddComponent<Presser>()->button = button;
      menu_button = button;
    });
    engine.Scenes().Register("Game", [](engine::Engine& e) { e.CreateObject("fromGame"); });
  }

  engine::Button* menu_button = nullptr;
  std::vector<std::string> names_after_load;
};

TEST_P(SceneSwitchByButtonTest, leaves_the_button_readable_to_its_handlers_and_shows_the_scene_next_frame) {
  const bool inside_a_frame = GetParam();
  engine.Scenes().LoadScene("Menu");
  Frames(1);
  engine::Ref<engine::GameObject> play = engine::GameObject::Find("Play");
  ASSERT_TRUE(play);
  // Pressing here happens outside the frame loop, yet the second listener must still find the
  // button alive, just as it does inside a frame.
  if (!inside_a_frame) menu_button->Press();
  Frames(1);
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "Game");
  EXPECT_NE(engine::GameObject::Find("fromGame"), nullptr);
  EXPECT_FALSE(play);
  // Exactly one entry shows that the button was pressed once and that the later listener could
  // still read the name "Play".
  EXPECT_THAT(names_after_load, ::testing::ElementsAre("Play"));
  Frames(2);  // the menu's memory goes back at a frame's end
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "Game");
}

INSTANTIATE_TEST_SUITE_P(Presses, SceneSwitchByButtonTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "inside_a_frame" : "outside_a_frame");
});

// Progress stops at 0.9 however many frames pass, with the old scene still active. Allowing
// activation lets the next frame finish the switch, which also raises the completed signal and
// moves progress to 1.
TEST_F(SceneManagerTest, a_background_load_holds_at_nine_tenths_until_activation_is_allowed) {
  engine.Scenes().LoadScene("A");
  auto load = engine.Scenes().LoadSceneAsync("B");
  ASSERT_NE(load, nullptr);
  load->AllowSceneActivation(false);
  bool completed = false;
  load->completed.Connect([&] { completed = true; });
  Frames(10);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "A");
  load->AllowSceneActivation(true);
  Frames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "B");
}

TEST_F(SceneManagerTest, an_unknown_scene_is_refused) {
  EXPECT_FALSE(engine.Scenes().LoadScene("Nowhere"));
  // The background form reports refusal by returning null, so callers must check the result before
  // using it.
  EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
}

// Claiming on creation and releasing on removal belong together: the release is what lets
// Instance() return null once the object is gone.
struct Service : engine::SingleInstance<Service> {
  int id = 0;
  void OnCreate() override { ClaimInstance(true); }
  void OnRemove() override { ReleaseInstance(); }
};

TEST_F(SceneManagerTest, a_second_copy_of_a_single_instance_removes_itself) {
  auto* first = engine.CreateObject("first")->AddComponent<Service>();
  first->id = 1;
  engine::Ref<engine::GameObject> second = engine.CreateObject("second");
  // The second component can still be written to here: the rejected copy does not vanish during
  // the call that adds it, and its object is gone after the next frame.
  second->AddComponent<Service>()->id = 2;
  EXPECT_EQ(Service::Instance(), first);
  Frames(1);
  EXPECT_FALSE(second);
  engine.Scenes().LoadScene("A");
  EXPECT_EQ(Service::Instance(), first) << "the instance is kept across scenes";
}

TEST_F(SceneManagerTest, a_single_instance_made_on_first_use_is_reused_and_cleared_with_its_object) {
  Service& made = Service::GetOrCreate("Service");
  // Comparing addresses shows that the second call made nothing new.
  EXPECT_EQ(&Service::GetOrCreate("Service"), &made);
  engine.Remove(&made.gameObject());
  Frames(1);
  EXPECT_EQ(Service::Instance(), nullptr);
}

// A scene file of the content that is there but cannot be used is named, with the reason, to
// the content-error sink (the program tells the player), not only to the developer log.
struct BrokenSceneFile {
  const char* name;
  // Puts the unusable thing at the given path, which may be a file or a folder. The reason below
  // is a part of the message expected for it.
  std::function<void(const std::filesystem::path&)> make;
  const char* reason;
};

// The sinks are global while the error sink captures this fixture. They must be reset in the
// destructor, or a later report would write into a destroyed list.
class SceneContentTest : public EngineFixture {
 protected:
  SceneContentTest() {
    engine::SetDiagnosticsSink([](engine::LogLevel, std::string_view) {});
    engine::SetContentErrorSink([this](const std::filesystem::path& file, std::string_view reason) {
      // Keeps the file name without its folder, since the temporary path is of no interest to the
      // comparisons.
      reported.emplace_back(file.filename().string() + " " + std::string(reason));
    });
    std::filesystem::create_directories(folder / "scenes");
    engine.Scenes().ContentRoot(folder.Path());
  }
  ~SceneContentTest() override {
    engine::SetContentErrorSink({});
    engine::SetDiagnosticsSink({});
  }

  platform::fakes::PlatformTempFolder folder;
  std::vector<std::string> reported;
};

class SceneContentErrorTest : public SceneContentTest,
                              public ::testing::WithParamInterface<BrokenSceneFile> {};

TEST_P(SceneContentErrorTest, is_reported_with_the_file_and_the_reason_and_the_scene_does_not_load) {
  GetParam().make(folder / "scenes/MainMenu.json");
  platform::fakes::PlatformNoFileOverride held;
  EXPECT_FALSE(engine.Scenes().LoadScene("MainMenu"));
  // Stops the test here when nothing was reported, because front() on an empty vector is
  // undefined.
  ASSERT_FALSE(reported.empty());
  EXPECT_THAT(reported.front(), ::testing::StartsWith("MainMenu.json "));
  EXPECT_THAT(reported.front(), ::testing::HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SceneContentErrorTest,
    ::testing::Values(
        BrokenSceneFile{"truncated",
                        [](const auto& p) { std::ofstream(p) << R"({"objects": [{"name": "Can)"; },
                        "is not valid JSON: parse error at line 1"},
        BrokenSceneFile{"nested_20000_deep", [](const auto& p) { std::ofstream(p) << NestedScene(20000); },
                        "nests deeper than 512 levels of arrays and objects"},
        BrokenSceneFile{"folder", [](const auto& p) { std::filesystem::create_directory(p); },
                        "cannot be read: is a folder"},
        BrokenSceneFile{"no_permission",
                        [](const auto& p) {
                          // The content is valid JSON, so the missing permission is the only thing
                          // that can make this case fail to load.
                          std::ofstream(p) << R"({"objects": []})";
                          std::filesystem::permissions(p, std::filesystem::perms::none);
                        },
                        "cannot be read: Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneContentTest, a_scene_file_is_parsed_once_and_read_again_only_when_it_changes) {
  const std::filesystem::path file = folder / "scenes/Yard.json";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // scene is loaded.
  std::ofstream(file) << R"({"objects": [{"name": "Alder"}]})";
  ASSERT_TRUE(engine.Scenes().Exists("Yard"));
  ASSERT_TRUE(engine.Scenes().LoadScene("Yard"));
  EXPECT_NE(engine::GameObject::Find("Alder"), nullptr);
  // Same size and time: the kept document is used, so the new text is not seen.
  const auto written = std::filesystem::last_write_time(file);
  // Alder and Birch have the same number of letters, so the file's size does not change and only
  // the time could give the edit away.
  std::ofstream(file) << R"({"objects": [{"name": "Birch"}]})";
  std::filesystem::last_write_time(file, written);
  ASSERT_TRUE(engine.Scenes().LoadScene("Yard"));
  EXPECT_NE(engine::GameObject::Find("Alder"), nullptr);
  // Moves the time by a step that is clearly different from the kept one; the size stays the same,
  // so time alone must be enough to cause a new read.
  std::filesystem::last_write_time(file, written + std::chrono::seconds(2));
  ASSERT_TRUE(engine.Scenes().LoadScene("Yard"));
  EXPECT_NE(engine::GameObject::Find("Birch"), nullptr);
  std::filesystem::remove(file);
  EXPECT_FALSE(engine.Scenes().LoadScene("Yard")) << "a file gone is not loaded from what was kept";
}

// An unknown name is an ordinary refusal. The error sink is meant for files that exist but cannot
// be used.
TEST_F(SceneContentTest, a_scene_without_a_file_is_unknown_but_no_content_error) {
  EXPECT_FALSE(engine.Scenes().LoadScene("Nowhere"));
  EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace vorlane::testing
