// The shipped first day played by the built program in a window on a virtual display, with a
// screenshot wherever the script marks a stage ("# stage: NAME"): start-up, home, the boot, the
// bag and the character window, the map, the forest's crate and fight, home again, the trader,
// the bunker's door, the death and the revival. Each screenshot must show more than a blank
// screen: the interface's pictures and texts in many colours, and the player's figure wherever
// the player is in the world.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "frontend/DrawFixture.h"
#include "frontend/SdlPtr.h"
#include "frontend/XvfbServer.h"
#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;

// The display and the program's first window are 1280 x 720; the game's screen in it is 1080
// lines of the same shape.
constexpr int kDayDisplayWidth = 1280;
constexpr int kDayDisplayHeight = 720;
constexpr int kDayWidth = 1920;
constexpr int kDayHeight = 1080;
constexpr const char* kDayStage = "# stage: ";

// The player's colour in content/resources/Player/Player.json; shading keeps its proportions.
constexpr float kDayPlayer[3] = {0.2f, 0.45f, 0.95f};

struct DayStage {
  std::string name;
  bool playerShown;        // the player stands in the world, not under a window
  float drawn = 1.0f / 3;  // the least share of the screen drawn on
};

// Pixels whose colour is the player's under some light (its shades keep the proportions).
int PlayerPixels(const SDL_Surface& shot) {
  int count = 0;
  for (int y = 0; y < shot.h; y += 2) {
    for (int x = 0; x < shot.w; x += 2) {
      const Rgba c = PixelAt(shot, x, y);
      if (c.b < 60) continue;
      const float b = static_cast<float>(c.b);
      if (std::abs(static_cast<float>(c.r) / b - kDayPlayer[0] / kDayPlayer[2]) < 0.04f &&
          std::abs(static_cast<float>(c.g) / b - kDayPlayer[1] / kDayPlayer[2]) < 0.04f)
        ++count;
    }
  }
  return count;
}

// Distinct colours on a grid over the picture (a blank or one-colour screen has a handful).
size_t Colours(const SDL_Surface& shot) {
  std::set<int> seen;
  for (int y = 0; y < shot.h; y += 3) {
    for (int x = 0; x < shot.w; x += 3) {
      const Rgba c = PixelAt(shot, x, y);
      seen.insert((c.r / 8) << 10 | (c.g / 8) << 5 | (c.b / 8));
    }
  }
  return seen.size();
}

class WindowDayRoadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
  static void TearDownTestSuite() { IMG_Quit(); }

  void SetUp() override {
    ASSERT_FALSE(server.Display().empty()) << server.Failure();
    // Leaks inside the display's own libraries are not the game's; the headless runs keep the
    // leak check.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
    ::setenv("DISPLAY", server.Display().c_str(), 1);
  }
  void TearDown() override { ::unsetenv("DISPLAY"); }

  // The shipped day with a screenshot at each marked stage; the stages in order.
  std::vector<std::string> Script() {
    std::ifstream in(fs::path(VORLANE_SOURCE_DIR) / "content" / "scripts" / "day.txt");
    std::vector<std::string> stages;
    std::string text;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(kDayStage, 0) == 0) {
        stages.push_back(line.substr(std::string(kDayStage).size()));
        line = "screenshot " + Shot(stages.back());
      }
      text += line + "\n";
    }
    std::ofstream(folder / "day.txt") << text;
    return stages;
  }

  std::string Shot(const std::string& name) const { return (folder / (name + ".png")).string(); }

  XvfbServer server{kDayDisplayWidth, kDayDisplayHeight};
  platform::fakes::PlatformTempFolder folder;
};

TEST_F(WindowDayRoadTest, every_stage_of_the_first_day_shows_the_interface_and_the_player) {
  const std::vector<std::string> marked = Script();
  const std::vector<DayStage> stages{{"start-up", false},
                                     {"home", true},
                                     {"boot", true},
                                     {"bag", false},
                                     {"character-window", false},
                                     {"map", false, 0.1f},
                                     {"crate", true},
                                     {"fight", true},
                                     {"fight-won", true},
                                     {"home-again", true},
                                     {"trader", false},
                                     {"bunker-door", true},
                                     {"death", false},
                                     {"revival", true}};
  std::vector<std::string> expected;
  for (const DayStage& s : stages) expected.push_back(s.name);
  ASSERT_EQ(marked, expected) << "day.txt marks other stages than this test checks";

  ProgramProcess run({VORLANE_PROGRAM, "--window", "--data-dir", (folder / "data").string(), "--content",
                      std::string(VORLANE_SOURCE_DIR) + "/content", "--script", (folder / "day.txt").string(),
                      "--frames", "60000"});
  ASSERT_EQ(run.Finish(std::chrono::seconds(1500)), 0) << run.Output();

  for (const DayStage& stage : stages) {
    SCOPED_TRACE(stage.name);
    frontend::SdlPtr<SDL_Surface> shot(IMG_Load(Shot(stage.name).c_str()));
    ASSERT_NE(shot, nullptr) << IMG_GetError() << "\n" << run.Output();
    EXPECT_EQ(shot->w, kDayWidth);
    EXPECT_EQ(shot->h, kDayHeight);
    // Pictures and texts: many colours, and most of the screen drawn on.
    EXPECT_GT(Colours(*shot), 60u);
    const int unlike = PixelsUnlike(*shot, {0, 0, kDayWidth, kDayHeight}, kBackground, 0);
    EXPECT_GT(static_cast<float>(unlike), stage.drawn * kDayWidth * kDayHeight);
    // The player's figure: some hundreds of pixels, a quarter of them sampled.
    if (stage.playerShown) {
      EXPECT_GT(PlayerPixels(*shot), 50);
    }
  }
}

}  // namespace
}  // namespace vorlane::testing
