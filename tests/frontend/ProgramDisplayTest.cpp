// The program's choice of display where there is none: headless runs still save screenshots,
// drawn in memory; a forced window fails with its reason.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/SdlPtr.h"
#include "support/CaseName.h"
#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"

namespace vorlane::testing {
namespace {

// Starts the built program as a process of its own with no display to be found, then judges it by
// what it leaves behind: the exit status Run returns, the text Run keeps in output, and any
// picture saved in the test's temporary folder.
class ProgramDisplayTest : public ::testing::Test {
 protected:
  // Both variables go, because SDL can reach a screen through X11 as well as Wayland; with one
  // left, a desktop run could open a real window.
  void SetUp() override {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
  }
  // The extra arguments follow the fixed ones. Each call replaces output, so it belongs to the
  // latest run only.
  int Run(std::vector<std::string> extra) {
    std::vector<std::string> argv{VORLANE_PROGRAM, "--data-dir", (folder / "data").string(), "--content",
                                  std::string(VORLANE_SOURCE_DIR) + "/content"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    ProgramProcess run(argv);
    const int status = run.Finish(std::chrono::seconds(120));
    output = run.Output();
    return status;
  }
  platform::fakes::PlatformTempFolder folder;
  std::string output;
};

// One run and the picture size it must give. The text in what becomes part of the test's name, so
// it keeps to letters, digits and underscores.
struct ScreenshotCase {
  const char* what;
  std::vector<std::string> args;
  int width, height;
};

class ProgramScreenshotTest : public ProgramDisplayTest,
                              public ::testing::WithParamInterface<ScreenshotCase> {};

TEST_P(ProgramScreenshotTest, a_headless_run_saves_its_last_frame_at_the_screen_size) {
  const std::string shot = (folder / "last.png").string();
  std::vector<std::string> args{"--frames", "5", "--screenshot", shot};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  ASSERT_EQ(Run(args), 0) << output;
  IMG_Init(IMG_INIT_PNG);
  frontend::SdlPtr<SDL_Surface> picture(IMG_Load(shot.c_str()));
  // Stops here when no picture was loaded, since the size checks read through the pointer.
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, GetParam().width);
  EXPECT_EQ(picture->h, GetParam().height);
  IMG_Quit();
  // Nothing asked for a window, so the program must not mention one, not even to say that it could
  // not open it.
  EXPECT_EQ(output.find("window"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgramScreenshotTest,
                         ::testing::ValuesIn(std::vector<ScreenshotCase>{
                             {"the_first_window_s_screen_by_default", {}, 1920, 1080},
                             {"the_screen_asked_for", {"--screen", "1280x720"}, 1280, 720},
                         }),
                         CaseNames([](const ScreenshotCase& c) { return c.what; }));

TEST_F(ProgramDisplayTest, a_forced_window_without_a_display_stops_with_the_reason) {
  EXPECT_EQ(Run({"--window", "--frames", "5"}), 1) << output;
  EXPECT_NE(output.find("vorlane: cannot open a window: "), std::string::npos) << output;
  // The program has to give up before it reports its first scene, not after playing without a
  // picture.
  EXPECT_EQ(output.find("vorlane: scene Init"), std::string::npos) << output;
}

TEST_F(ProgramDisplayTest, a_screenshot_that_cannot_be_written_fails_the_run) {
  // The folder in the middle of this path is never created, so the file cannot be opened for
  // writing, whatever was drawn.
  const std::string shot = (folder / "no such folder" / "last.png").string();
  EXPECT_EQ(Run({"--headless", "--frames", "2", "--screenshot", shot}), 1) << output;
  EXPECT_NE(output.find("vorlane: screenshot " + shot + ": "), std::string::npos) << output;
}

}  // namespace
}  // namespace vorlane::testing
