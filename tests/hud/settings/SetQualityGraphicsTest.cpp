// The quality drop-down: the engine level, the terrain's detail, trees and puddles by level,
// and the 30 fps cap.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Dropdown.h"
#include "hud/settings/SetQualityGraphics.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

// Stands in for the puddle's water component: hears the water quality.
class PuddleWaterProbe : public engine::Component {
 public:
  // Publishes the method under a text name, so it can be called by code that doesn't know this
  // type. The text must stay the same as the name the caller uses.
  static void Describe(engine::TypeDescription& t) {
    t.Method("ChangeWaterQualityGraphics", &PuddleWaterProbe::ChangeWaterQualityGraphics);
  }
  // Keeps each call in order, repeats included, so a test can tell one notification from two.
  void ChangeWaterQualityGraphics(int32_t quality) { heard.push_back(quality); }
  std::vector<int32_t> heard;
};
ENGINE_REGISTER(PuddleWaterProbe);

namespace vorlane::testing {
namespace {

class SetQualityGraphicsTest : public EngineFixture {
 protected:
  // The densities are indexed by level, so the default pair covers levels 0 and 1 and leaves level
  // 2 without an entry.
  SetQualityGraphics& Quality(std::vector<float> densities = {0.3f, 0.6f}) {
    auto* quality = engine::GameObject::Create("Quality")->AddComponent<SetQualityGraphics>();
    quality->detailDensityArray = std::move(densities);
    return *quality;
  }
  // A location's terrain, drawn in full, and two puddles.
  engine::Terrain& Terrain() {
    engine::GameObject* location = engine::GameObject::Create("Location");
    auto* terrain = engine::GameObject::Create("Terrain", location)->AddComponent<engine::Terrain>();
    // Half density matches none of the expected results (0.3, 0.6 and 1.0), so a terrain that was
    // never touched can't pass.
    terrain->detailObjectDensity = 0.5f;
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* puddle = engine::GameObject::Create("Puddle");
      puddle->Tag("puddle");
      puddles.push_back(puddle->AddComponent<PuddleWaterProbe>());
    }
    return *terrain;
  }
  int32_t Level() { return engine.Module<engine::QualitySettings>().Level(); }
  // Matches the whole text, including case, and ignores the severity it was logged with.
  bool Logged(const std::string& line) {
    for (const auto& [level, text] : services.LogLines().Lines()) {
      if (text == line) return true;
    }
    return false;
  }

  platform::fakes::PlatformTestServices services;
  // Stays empty until Terrain() is called; the engine owns the probes, and these are only pointers
  // to them.
  std::vector<PuddleWaterProbe*> puddles;
};

TEST_F(SetQualityGraphicsTest, level_one_without_a_terrain_only_sets_the_level_and_the_frame_cap) {
  SetQualityGraphics& quality = Quality();
  // Starts from a different cap, so the 30 read afterwards must come from SetQuality.
  engine.Time().TargetFrameRate(60);
  quality.SetQuality(1);
  EXPECT_EQ(Level(), 1);
  EXPECT_TRUE(engine.Module<engine::QualitySettings>().AppliedExpensiveChanges());
  EXPECT_EQ(engine.Time().TargetFrameRate(), 30);
  // This is the line level 1 writes when there is a terrain; its absence shows that the terrain
  // step was skipped.
  EXPECT_FALSE(Logged("midle"));
}

struct LevelCase {
  int32_t level;
  float density;
  bool trees;                    // expected after a start with trees drawn
  std::optional<int32_t> water;  // none: the puddles hear nothing
  const char* log;               // empty: no line
  int32_t engineLevel;
};

class SetQualityGraphicsLevelTest : public SetQualityGraphicsTest,
                                    public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SetQualityGraphicsLevelTest, a_level_sets_detail_trees_and_water_on_a_location) {
  const LevelCase& c = GetParam();
  // The terrain and puddles must exist before the level is set, since nothing is run afterwards
  // that would let them catch up.
  engine::Terrain& terrain = Terrain();
  Quality().SetQuality(c.level);
  EXPECT_EQ(Level(), c.engineLevel);
  EXPECT_FLOAT_EQ(terrain.detailObjectDensity, c.density);
  EXPECT_EQ(terrain.drawTreesAndFoliage, c.trees);
  for (PuddleWaterProbe* puddle : puddles) {
    if (c.water) {
      // Comparing the whole list also requires that each puddle was told exactly once.
      EXPECT_EQ(puddle->heard, std::vector<int32_t>{*c.water});
    } else {
      EXPECT_TRUE(puddle->heard.empty());
    }
  }
  // Looks for all three lines each time, so a level that also logged another level's line fails.
  // An empty expectation means none of them may appear.
  for (const char* line : {"LOW", "midle", "High"})
    EXPECT_EQ(Logged(line), std::string(line) == c.log) << line;
  EXPECT_EQ(engine.Time().TargetFrameRate(), 30);
}

// The last two rows are out of range. The engine's level ends at the nearest valid one, 0 for -1
// and 2 for 5, but the terrain doesn't follow it: -1 gets full density and trees, not the 0.3 of
// level 0, and the puddles and the log stay silent.
const LevelCase kLevels[] = {
    {0, 0.3f, false, 0, "LOW", 0},         {1, 0.6f, false, 1, "midle", 1},
    {2, 1.0f, true, 2, "High", 2},  // two densities: level 2 gets full density
    {-1, 1.0f, true, std::nullopt, "", 0}, {5, 1.0f, true, std::nullopt, "", 2},
};
INSTANTIATE_TEST_SUITE_P(Levels, SetQualityGraphicsLevelTest, ::testing::ValuesIn(kLevels),
                         CaseNames([](const LevelCase& c) { return "level " + std::to_string(c.level); }));

TEST_F(SetQualityGraphicsTest, the_drop_down_starts_at_the_current_level) {
  engine.Module<engine::QualitySettings>().SetLevel(1);
  engine::GameObject* object = engine::GameObject::Create("Dropdown");
  auto* dropdown = object->AddComponent<engine::Dropdown>();
  dropdown->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
  // Puts the drop-down on a value other than the engine's level, without raising a change event,
  // so the 1 read at the end must have been copied from the engine.
  dropdown->SetValueWithoutNotify(2);
  SetQualityGraphics& quality = Quality();
  // Assigned before the first frame, in which the script brings the drop-down into line.
  quality.dropdownQuality = dropdown;
  Frames(1);
  EXPECT_EQ(dropdown->Value(), 1);
}

}  // namespace
}  // namespace vorlane::testing
