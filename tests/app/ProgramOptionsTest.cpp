// The command line's choice of window or headless run, and its new options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramOptions.h"

namespace {

bool Parse(std::vector<std::string> args, app::ProgramOptions& options) {
  args.insert(args.begin(), "vorlane");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

struct ModeCase {
  const char* name;
  std::vector<std::string> args;
  const char* display;
  const char* wayland;
  bool window;
};

class WindowChoiceTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WindowChoiceTest, a_window_when_a_display_is_there_unless_forced_either_way) {
  app::ProgramOptions options;
  ASSERT_TRUE(Parse(GetParam().args, options));
  EXPECT_EQ(app::WantsWindow(options, GetParam().display, GetParam().wayland), GetParam().window);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WindowChoiceTest,
    ::testing::Values(ModeCase{"server", {}, nullptr, nullptr, false},
                      ModeCase{"empty_display", {}, "", "", false},
                      ModeCase{"x_desktop", {}, ":0", nullptr, true},
                      ModeCase{"wayland_desktop", {}, nullptr, "wayland-0", true},
                      ModeCase{"headless_on_a_desktop", {"--headless"}, ":0", "wayland-0", false},
                      ModeCase{"window_on_a_server", {"--window"}, nullptr, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramOptionsTest, headless_and_window_together_or_a_screenshot_without_a_file_are_refused) {
  app::ProgramOptions options;
  EXPECT_FALSE(Parse({"--headless", "--window"}, options));
  app::ProgramOptions other;
  EXPECT_FALSE(Parse({"--screenshot"}, other));
  app::ProgramOptions fine;
  ASSERT_TRUE(Parse({"--window", "--screenshot", "last.png"}, fine));
  EXPECT_EQ(fine.screenshot, "last.png");
}

TEST(ProgramOptionsTest, in_a_window_the_player_plays_the_start_up_road_without_the_shipped_script) {
  app::ProgramOptions headless, windowed;
  headless.content_dir = windowed.content_dir = std::string(VORLANE_SOURCE_DIR) + "/content";
  headless.data_dir = windowed.data_dir = "data";
  app::ApplyDefaults(headless, "vorlane");
  app::ApplyDefaults(windowed, "vorlane", true);
  EXPECT_NE(headless.script.find("start.txt"), std::string::npos);
  EXPECT_TRUE(windowed.script.empty());
}

}  // namespace
