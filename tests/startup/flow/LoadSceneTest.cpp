/*
 * Exercises the loading scene between two locations: where the target comes from, how the slider
 * moves, which text is shown and what happens when loading fails. The fixture registers a
 * hand-built IntermediateScene, and a test stores the target under NameNextScene before opening
 * it. ScenePreloading then loads the target as a built-in scene or out of the bundle file, holds
 * it until the slider is full and lets it activate. SwitchTo runs that whole path and records the
 * slider values. The last test covers LoadScene, a separate component that opens a scene directly
 * from a bundle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/bundles/BundleFile.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "startup/flow/LoadScene.h"
#include "startup/flow/ScenePreloading.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "startup/state/GameManagerFixture.h"
#include "support/CaseName.h"

namespace {

// The two bytes are the UTF-8 form of the Cyrillic letter. The literal is split because a hex
// escape takes in every hex digit that follows, and the "a" of "arAccident" is one.
const std::string kCarAccident =
    "\xD0\xA1"
    "arAccident";  // Cyrillic С first

// Builds a scene document with a single named object, by which a test can recognise the scene. The
// name is pasted in unescaped, so it must not contain quotes or backslashes.
engine::Json SceneWith(const std::string& objectName) {
  return engine::Json::parse(R"({"objects":[{"name":")" + objectName + R"("}]})");
}

class LoadSceneTest : public startup_testing::GameManagerFixture {
 protected:
  void SetUp() override {
    // The builder runs again on each load of the scene and points loading, message, hint and
    // weapon at the new objects.
    engine.Scenes().Register("IntermediateScene", [this](engine::Engine& e) {
      auto* root = e.CreateObject("Loading");
      message = e.CreateObject("Message", root);
      hint = e.CreateObject("Hint", root);
      weapon = e.CreateObject("Weapon", root);
      auto* preloading = root->AddComponent<ScenePreloading>();
      preloading->GameObjectLoadingMessageScreen = message.Get();
      preloading->GameObjectText = hint.Get();
      preloading->GameObjectWeaponText = weapon.Get();
      preloading->localizeTextLoadingMessage = message->AddComponent<engine::Text>();
      preloading->localizeText = hint->AddComponent<engine::Text>();
      preloading->LoadingSlider = e.CreateObject("Slider", root)->AddComponent<engine::Slider>();
      loading = preloading;
    });
  }

  std::filesystem::path BundleFile() const {
    return platform::Current().Files().DataFolder() / "AssetBundles" / "scenes";
  }
  // Objects from the file are named "Bundled ..." so that a test can tell them from a built-in
  // scene of the same name. The order of scenes is kept as the order of entries, which the last
  // test relies on.
  void WriteBundle(const std::vector<std::string>& scenes) {
    std::vector<engine::BundleEntry> entries;
    for (const auto& scene : scenes) {
      entries.push_back({engine::BundleEntryKind::Scene, engine::BundleFile::ScenePath(scene),
                         SceneWith("Bundled " + scene)});
    }
    std::filesystem::create_directories(BundleFile().parent_path());
    std::string error;
    ASSERT_TRUE(engine::BundleFile::WriteFile(BundleFile(), entries, error)) << error;
  }

  // Like FramesUntil, with a short real pause per frame for the bundle reader's thread.
  template <class P>
  bool Until(P&& done, int limit, float frameSeconds = 0.05f) {
    for (int i = 0; i < limit && !done(); ++i) {
      Frames(1, frameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // Opens the loading scene for `target` and steps 0.05 s frames until it is gone, recording
  // each new slider value; answers whether the target became active.
  bool SwitchTo(const std::string& target, int frameLimit = 400) {
    GP_PlayerPrefs::SetString("NameNextScene", target);
    engine.Scenes().LoadScene("IntermediateScene");
    shown.clear();
    activatedAt = -1;
    for (int frame = 0; frame < frameLimit; ++frame) {
      // The slider is sampled before the step, so the starting 0 is recorded too. Repeated values
      // are dropped, which leaves one entry per visible change. The reference is empty once the
      // loading scene has gone.
      if (auto* preloading = loading.Get()) {
        const float value = preloading->LoadingSlider->Value();
        if (shown.empty() || shown.back() != value) shown.push_back(value);
      }
      Frames(1, 0.05f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (engine.Scenes().ActiveScene().name == target) {
        activatedAt = frame;
        return true;
      }
    }
    return false;
  }

  // These are Refs because the objects die with the loading scene while the fixture lives on.
  engine::Ref<ScenePreloading> loading;
  engine::Ref<engine::GameObject> message, hint, weapon;
  std::vector<float> shown;
  int activatedAt = -1;
};

void ExpectSteps(const std::vector<float>& shown, const std::vector<float>& expected) {
  // The fatal size check comes first, so the loop below cannot index past the end of shown.
  ASSERT_EQ(shown.size(), expected.size()) << ::testing::PrintToString(shown);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 1e-5f) << "step " << i;
}

TEST_F(LoadSceneTest, a_built_in_scene_runs_from_ninety_percent_to_full_before_it_activates) {
  Start();
  engine.Scenes().RegisterDocument("Workshop", SceneWith("Bench"));
  ASSERT_TRUE(SwitchTo("Workshop"));
  // The load itself takes the slider to 0.9 while activation is held back, and a single finishing
  // step of a tenth fills it.
  ExpectSteps(shown, {0, 0.9f, 1});
  EXPECT_NE(engine::GameObject::Find("Bench"), nullptr);
  EXPECT_EQ(GameManager::Instance()->CurrentLocation, "Workshop");
  EXPECT_FALSE(GameManager::Instance()->AssetBundleScenes)
      << "a scene outside the list never touches the bundle";
}

TEST_F(LoadSceneTest, a_bundle_scene_rises_with_the_load_then_in_tenths_every_four_tenths_of_a_second) {
  Start();
  WriteBundle({"TentTown"});
  ASSERT_TRUE(SwitchTo("TentTown"));
  // Loading ends at 0.45 and the finishing steps add a tenth each up to 0.95. The next would be
  // 1.05 and is shown as 1.
  ExpectSteps(shown, {0, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f, 1});
  EXPECT_NE(engine::GameObject::Find("Bundled TentTown"), nullptr);
  // The bundle is still held after the switch, which a later bundle scene depends on.
  ASSERT_TRUE(GameManager::Instance()->AssetBundleScenes);
}

TEST_F(LoadSceneTest, the_target_stays_held_until_the_last_step_has_passed) {
  Start();
  engine.Scenes().RegisterDocument("Workshop", SceneWith("Bench"));
  GP_PlayerPrefs::SetString("NameNextScene", "Workshop");
  engine.Scenes().LoadScene("IntermediateScene");
  ASSERT_TRUE(FramesUntil([&] { return loading && loading->LoadingSlider->Value() >= 1; }, 100, 0.05f));
  // 0.4 s at full before activation is allowed.
  Frames(7, 0.05f);
  // Seven frames make 0.35 s, still short of the 0.4 s wait. The next line allows four more, 0.55
  // s in all, enough to absorb a wait that ends a frame late.
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "IntermediateScene");
  EXPECT_TRUE(FramesUntil([&] { return engine.Scenes().ActiveScene().name == "Workshop"; }, 4, 0.05f));
}

// A slider value at which finishing starts, and the number of visible changes expected until it is
// full.
struct FinishCase {
  float from;
  int steps;
};

// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface
// instead of TestWithParam.
class LoadSceneFinishingTest : public LoadSceneTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(LoadSceneFinishingTest, finishing_starts_from_the_sliders_last_value) {
  const FinishCase c = GetParam();
  engine.Scenes().RegisterDocument("Target", SceneWith("Target"));
  auto* object = engine.CreateObject("Preloading");
  auto* preloading = object->AddComponent<ScenePreloading>();
  preloading->Enabled(false);  // only the finishing routine runs
  preloading->LoadingSlider = engine.CreateObject("Slider")->AddComponent<engine::Slider>();
  preloading->LoadingSlider->Value(c.from);
  // The routine works on the operation and the slider, so both are set before it starts.
  // Activation is blocked here so that the target cannot open before the routine allows it.
  preloading->operation = engine.Scenes().LoadSceneAsync("Target");
  preloading->operation->AllowSceneActivation(false);
  preloading->StartRoutine(preloading->SceneLoadingAsync2());

  // 0.1 s, then one 0.4 s wait per step; 10 ms frames, each wait may end a frame late.
  const engine::Ref<engine::Slider> slider = preloading->LoadingSlider;  // gone with the old scene
  int frames = 0;
  int steps = 0;
  float last = c.from;
  while (engine.Scenes().ActiveScene().name != "Target" && frames < 1000) {
    Frames(1, 0.01f);
    ++frames;
    // The slider disappears when the target activates, hence the test of the reference first.
    // Since last begins at the starting value, that value is not counted as a step.
    if (slider && slider->Value() != last) {
      last = slider->Value();
      ++steps;
    }
  }
  EXPECT_EQ(steps, c.steps) << "from " << c.from;
  const float seconds = static_cast<float>(frames) * 0.01f;
  EXPECT_GE(seconds, 0.1f + 0.4f * static_cast<float>(c.steps));
  // From 0.9 the one step gives a window of 0.5 to 0.54 s; from 0.5 the five steps give 2.1 to
  // 2.18 s. The margin is one 10 ms frame per step plus three more.
  EXPECT_LE(seconds, 0.1f + 0.4f * static_cast<float>(c.steps) + 0.01f * static_cast<float>(c.steps + 3));
}

INSTANTIATE_TEST_SUITE_P(Starts, LoadSceneFinishingTest,
                         ::testing::Values(FinishCase{0.9f, 1}, FinishCase{0.5f, 5}),
                         ::vorlane::testing::CaseNames([](const FinishCase& c) {
                           return "from " + ::testing::PrintToString(c.from);
                         }));

TEST_F(LoadSceneTest, the_first_switch_warns_and_later_ones_show_a_hint_or_a_weapon_tip) {
  Start();
  engine.Scenes().RegisterDocument("Workshop", SceneWith("Bench"));
  // The table holds just the two terms this test reads, so the texts checked below can only come
  // from it.
  ASSERT_TRUE(services.Get().Localisation().LoadTable(
      "English", R"({"Loading":{"DontTurnOffDevice":"Do not switch off"},"UsefulHints":{"Hint_1":"Eat"}})"));
  GP_PlayerPrefs::SetString("NameNextScene", "Workshop");
  engine.Scenes().LoadScene("IntermediateScene");
  Frames(1);
  EXPECT_TRUE(message->ActiveSelf());
  EXPECT_EQ(loading->localizeTextLoadingMessage->text, "Do not switch off");
  // The first switch clears the flag, and that is what sends the later ones to a hint or a weapon
  // tip.
  EXPECT_FALSE(GameManager::Instance()->isFirstScreen);

  // Queued numbers are used up in order: the first picks the kind of text, the second the hint.
  services.Random().QueueInt(1);  // a hint
  services.Random().QueueInt(1);  // hint number 1
  hint->SetActive(false);
  engine.Scenes().LoadScene("IntermediateScene");
  Frames(1);
  EXPECT_TRUE(hint->ActiveSelf());
  EXPECT_EQ(loading->localizeText->text, "Eat");

  services.Random().QueueInt(0);  // a weapon tip
  weapon->SetActive(false);
  engine.Scenes().LoadScene("IntermediateScene");
  Frames(1);
  EXPECT_TRUE(weapon->ActiveSelf());
}

TEST_F(LoadSceneTest, next_hint_runs_through_every_hint_and_starts_again) {
  std::string table = R"({"UsefulHints":{)";
  // Puts a comma before each entry but the first; the braces are closed where the table is loaded.
  for (int i = 1; i <= 12; ++i)
    table += (i > 1 ? "," : "") + ("\"Hint_" + std::to_string(i) + "\":\"hint " + std::to_string(i) + "\"");
  ASSERT_TRUE(services.Get().Localisation().LoadTable("English", table + "}}"));
  engine.Scenes().LoadScene("IntermediateScene");
  Frames(1);
  std::vector<std::string> seen;
  // Thirteen calls for twelve hints: index 11 holds the last hint and index 12 shows the return to
  // the first.
  for (int i = 0; i < 13; ++i) {
    loading->ShowNextText();
    seen.push_back(loading->localizeText->text);
  }
  EXPECT_EQ(seen.front(), "hint 1");
  EXPECT_EQ(seen[11], "hint 12");
  EXPECT_EQ(seen[12], "hint 1");
}

TEST_F(LoadSceneTest, the_cyrillic_name_loads_from_the_bundle_and_the_latin_spelling_is_built_in) {
  Start();
  WriteBundle({kCarAccident});
  // The two names look alike on screen but differ in their first letter's bytes. Going to the
  // Latin one first shows that it leaves the bundle unloaded, even though the file is there.
  engine.Scenes().RegisterDocument("CarAccident", SceneWith("Built in"));
  ASSERT_TRUE(SwitchTo("CarAccident"));
  EXPECT_FALSE(GameManager::Instance()->AssetBundleScenes);
  EXPECT_NE(engine::GameObject::Find("Built in"), nullptr);

  ASSERT_TRUE(SwitchTo(kCarAccident));
  EXPECT_TRUE(GameManager::Instance()->AssetBundleScenes);
  EXPECT_NE(engine::GameObject::Find("Bundled " + kCarAccident), nullptr);
}

TEST_F(LoadSceneTest, a_second_bundle_scene_in_a_run_does_not_read_the_file_again) {
  Start();
  WriteBundle({"TentTown", "Trader"});
  ASSERT_TRUE(SwitchTo("TentTown"));
  // With the file deleted, the second scene can only come from the bundle kept in memory since the
  // first switch.
  std::filesystem::remove(BundleFile());
  ASSERT_TRUE(SwitchTo("Trader"));
  EXPECT_NE(engine::GameObject::Find("Bundled Trader"), nullptr);
}

// NameNextScene is left unset on purpose; Locations is the fallback.
TEST_F(LoadSceneTest, without_a_stored_target_the_world_map_opens) {
  engine.Scenes().RegisterDocument("Locations", SceneWith("Map"));
  engine.Scenes().LoadScene("IntermediateScene");
  EXPECT_TRUE(FramesUntil([&] { return engine.Scenes().ActiveScene().name == "Locations"; }, 100, 0.05f));
}

TEST_F(LoadSceneTest, an_unreadable_bundle_is_dropped_shown_as_an_error_and_the_app_closes_saving) {
  Start();
  std::filesystem::create_directories(BundleFile().parent_path());
  std::ofstream(BundleFile()) << "not a bundle";
  GP_PlayerPrefs::SetString("NameNextScene", "TentTown");
  engine.Scenes().LoadScene("IntermediateScene");
  // Uses Until rather than FramesUntil because the reader works on its own thread and needs real
  // time. The broken file disappearing marks the moment the failure has been handled.
  ASSERT_TRUE(Until([&] { return !std::filesystem::exists(BundleFile()); }, 1000));
  EXPECT_TRUE(message->ActiveSelf());
  EXPECT_NE(loading->localizeTextLoadingMessage->text.find("could not be read"), std::string::npos);
  EXPECT_TRUE(services.LogLines().Contains("Failed to load AssetBundle!"));
  // The app does not close at once, so the message stays on screen for a while before the quit
  // awaited below.
  EXPECT_FALSE(engine.QuitRequested());

  EXPECT_TRUE(FramesUntil([&] { return engine.QuitRequested(); }, 400, 0.05f));
  EXPECT_TRUE(GP_PlayerPrefs::HasKey("TimeLastSaveDevice")) << "quitting saves as always";
  // The loading scene stays active throughout, as the target could not be opened.
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "IntermediateScene");
}

TEST_F(LoadSceneTest, an_unknown_target_is_shown_as_an_error_instead_of_a_crash) {
  GP_PlayerPrefs::SetString("NameNextScene", "Nowhere");
  engine.Scenes().LoadScene("IntermediateScene");
  // Half a second of game time is enough for the failed lookup to surface as a message.
  Frames(10, 0.05f);
  EXPECT_TRUE(message->ActiveSelf());
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "IntermediateScene");
}

TEST_F(LoadSceneTest, the_bundle_loader_opens_the_first_scene_of_its_bundle_and_lets_the_bundle_go) {
  WriteBundle({"Trader", "TentTown"});
  auto* object = engine.CreateObject("Loader");
  // Activating the object is what starts the loader, so the bundle name has to be in place before
  // that.
  object->SetActive(false);  // set up first, as a scene document would
  auto* loader = object->AddComponent<LoadScene>();
  loader->assetBundleName = "scenes";
  loader->sceneName = "for the log";
  object->SetActive(true);
  // Trader is the first entry in the file and opens although sceneName says something else, so
  // that field does not select the scene.
  ASSERT_TRUE(Until([&] { return engine.Scenes().ActiveScene().name == "Trader"; }, 1000, 0.01f));
  Frames(1);
  // TentTown existed only in the bundle, so the scene manager no longer knowing it shows that the
  // bundle was released.
  EXPECT_FALSE(engine.Scenes().Exists("TentTown")) << "the bundle is unloaded after the load";
}

}  // namespace
