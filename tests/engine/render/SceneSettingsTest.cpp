// What a scene document sets beyond its objects, the screen, display and quality settings behind
// it, and how each reads back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneSettings.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

// One setting with the check that it took effect. The check runs after each of the two loads, so
// it may only read the engine and must hold both times.
struct SettingCase {
  const char* name;
  // Pasted as it stands into the scene's text, so it must be a whole JSON object.
  const char* settings;  // the "settings" member
  std::function<void(engine::Engine&)> check;
};

class SceneSettingsTest : public EngineFixture, public ::testing::WithParamInterface<SettingCase> {
 protected:
  // The ASSERT in here ends only this helper: after a failed load the calling test goes on.
  void Load(const std::string& name, const std::string& settings) {
    engine.Scenes().RegisterDocument(
        name, engine::Json::parse(R"({"settings": )" + settings + R"(, "objects": []})"));
    ASSERT_TRUE(engine.Scenes().LoadScene(name));
  }
};

TEST_P(SceneSettingsTest, a_setting_of_the_document_takes_effect_and_reads_back_the_same) {
  Load("First", GetParam().settings);
  GetParam().check(engine);
  // Written out and read again by a second scene, the setting is what it was.
  const engine::Json written = engine::SceneSettingsToDocument(engine);
  // A new name registers a second document, so this load reads the written text and not the one
  // from the case.
  Load("Second", written.dump());
  GetParam().check(engine);
  // The whole document is compared, so settings the case does not name have to survive the trip as
  // well.
  EXPECT_EQ(engine::SceneSettingsToDocument(engine), written);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SceneSettingsTest,
    ::testing::ValuesIn(std::vector<SettingCase>{
        {"ambient_light", R"({"ambientLight": [0.5, 0.25, 0, 1]})",
         [](engine::Engine& e) {
           EXPECT_EQ(e.Module<engine::RenderSettings>().AmbientLight(), glm::vec4(0.5f, 0.25f, 0, 1));
         }},
        {"quality_levels", R"({"qualityLevels": ["Fastest", "Good"]})",
         [](engine::Engine& e) {
           auto& quality = e.Module<engine::QualitySettings>();
           EXPECT_EQ(quality.Names(), (std::vector<std::string>{"Fastest", "Good"}));
           // Two names leave only the levels 0 and 1.
           EXPECT_EQ(quality.Level(), 1) << "the level stays within the levels";
         }},
        {"target_frame_rate", R"({"targetFrameRate": 30})",
         [](engine::Engine& e) { EXPECT_EQ(e.Time().TargetFrameRate(), 30); }},
        {"sleep_timeout", R"({"sleepTimeout": -1})",
         [](engine::Engine& e) {
           EXPECT_EQ(e.Module<engine::Screen>().SleepTimeout(), engine::Screen::kNeverSleep);
         }},
        {"screen_size", R"({"screenSize": [2160, 1080]})",
         [](engine::Engine& e) {
           EXPECT_EQ(e.Module<engine::Screen>().Width(), 2160);
           // This case gives no rendering size, so the display takes the width of the screen.
           EXPECT_EQ(e.Module<engine::Display>().RenderingWidth(), 2160) << "the display follows the screen";
         }},
        {"rendering_size", R"({"renderingSize": [1080, 540]})",
         [](engine::Engine& e) {
           EXPECT_EQ(e.Module<engine::Display>().RenderingWidth(), 1080);
           EXPECT_EQ(e.Module<engine::Display>().RenderingHeight(), 540);
           EXPECT_EQ(e.Module<engine::Screen>().Width(), 1280) << "the screen keeps its own size";
         }},
    }),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

class SceneSettingsLoadTest : public EngineFixture {
 protected:
  void Load(const std::string& name, const std::string& document) {
    engine.Scenes().RegisterDocument(name, engine::Json::parse(document));
    ASSERT_TRUE(engine.Scenes().LoadScene(name));
  }
};

// The second scene has no settings at all: the ambient light falls back to its default, while the
// frame rate of 30 from the first scene stays in force.
TEST_F(SceneSettingsLoadTest, the_ambient_light_is_the_scenes_and_the_rest_stays_until_changed) {
  Load("Dusk", R"({"settings": {"ambientLight": [1, 0, 0, 1], "targetFrameRate": 30}, "objects": []})");
  Load("Plain", R"({"objects": []})");
  EXPECT_EQ(engine.Module<engine::RenderSettings>().AmbientLight(),
            engine::RenderSettings::kDefaultAmbientLight);
  EXPECT_EQ(engine.Time().TargetFrameRate(), 30);
}

TEST_F(SceneSettingsLoadTest, a_bad_setting_is_skipped_and_the_others_still_apply) {
  // Each value but the last is wrong in its own way: a string for a list, one number for two, a
  // width far past a 32-bit integer, no names at all, and a timeout past 32 bits. Only the frame
  // rate of 24 is usable.
  Load("Odd", R"({"settings": {"ambientLight": "red", "screenSize": [640], "renderingSize": [1e12, 4],
                  "qualityLevels": [], "sleepTimeout": 1.5e10, "targetFrameRate": 24}, "objects": []})");
  EXPECT_EQ(engine.Module<engine::RenderSettings>().AmbientLight(),
            engine::RenderSettings::kDefaultAmbientLight);
  EXPECT_EQ(engine.Module<engine::Screen>().Width(), 1280);
  EXPECT_TRUE(engine.Module<engine::Display>().FollowsScreen());
  EXPECT_EQ(engine.Module<engine::QualitySettings>().Count(), 3);
  EXPECT_EQ(engine.Module<engine::Screen>().SleepTimeout(), engine::Screen::kSystemSetting);
  EXPECT_EQ(engine.Time().TargetFrameRate(), 24);
  // Settings that are a list and not an object do not stop the scene from becoming the active one.
  Load("NotAnObject", R"({"settings": [1], "objects": []})");
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "NotAnObject");
}

TEST_F(SceneSettingsLoadTest, a_quality_level_is_kept_within_the_levels_and_announced_when_it_changes) {
  auto& quality = engine.Module<engine::QualitySettings>();
  std::vector<int32_t> heard;
  quality.LevelChanged.Connect([&](int32_t level) { heard.push_back(level); });
  quality.SetLevel(0, true);
  EXPECT_TRUE(quality.AppliedExpensiveChanges());
  // With three levels the indexes run from 0 to 2, so 9 becomes 2 and -4 becomes 0. The final
  // request for 0 then changes nothing, which is why four calls are heard three times.
  quality.SetLevel(9, false);
  EXPECT_EQ(quality.Level(), 2);
  EXPECT_FALSE(quality.AppliedExpensiveChanges());
  quality.SetLevel(-4);
  quality.SetLevel(0);
  EXPECT_EQ(heard, (std::vector<int32_t>{0, 2, 0})) << "setting the level in use again is no change";
}

TEST_F(SceneSettingsLoadTest, the_rendering_size_follows_the_screen_until_it_is_set) {
  auto& display = engine.Module<engine::Display>();
  auto& screen = engine.Module<engine::Screen>();
  screen.SetResolution(1920, 1080);
  EXPECT_EQ(display.RenderingHeight(), 1080);
  // Setting a size ends the following, so the next screen change leaves 1 by 540 in place. The 0
  // is raised to 1.
  display.SetRenderingResolution(0, 540);
  screen.SetResolution(2340, 1080);
  EXPECT_EQ(display.RenderingWidth(), 1) << "sizes below a pixel are one pixel";
  EXPECT_EQ(display.RenderingHeight(), 540);
  // Following again takes effect at once with the size the screen has now, without waiting for
  // another SetResolution.
  display.FollowScreen();
  EXPECT_EQ(display.RenderingWidth(), 2340);
}

}  // namespace
}  // namespace vorlane::testing
