// The program's choice of display where there is none: headless runs still save screenshots,
// drawn in memory; a forced window fails with its reason.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "frontend/SdlPtr.h"
#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"

namespace vorlane::testing {
namespace {

class ProgramDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
  }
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

TEST_F(ProgramDisplayTest, a_headless_run_saves_its_last_frame_at_the_screen_size) {
  const std::string shot = (folder / "last.png").string();
  ASSERT_EQ(Run({"--frames", "5", "--screenshot", shot}), 0) << output;
  IMG_Init(IMG_INIT_PNG);
  frontend::SdlPtr<SDL_Surface> picture(IMG_Load(shot.c_str()));
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 1920) << "the first window's screen";
  EXPECT_EQ(picture->h, 1080);
  IMG_Quit();
  EXPECT_EQ(output.find("window"), std::string::npos) << output;
}

TEST_F(ProgramDisplayTest, a_forced_window_without_a_display_stops_with_the_reason) {
  EXPECT_EQ(Run({"--window", "--frames", "5"}), 1) << output;
  EXPECT_NE(output.find("vorlane: cannot open a window: "), std::string::npos) << output;
  EXPECT_EQ(output.find("vorlane: scene Init"), std::string::npos) << output;
}

TEST_F(ProgramDisplayTest, a_screenshot_that_cannot_be_written_fails_the_run) {
  const std::string shot = (folder / "no such folder" / "last.png").string();
  EXPECT_EQ(Run({"--headless", "--frames", "2", "--screenshot", shot}), 1) << output;
  EXPECT_NE(output.find("vorlane: screenshot " + shot + ": "), std::string::npos) << output;
}

}  // namespace
}  // namespace vorlane::testing
