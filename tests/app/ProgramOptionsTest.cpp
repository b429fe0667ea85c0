// The command line's choice of window or headless run, and its new options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ProgramOptions.h"
#include "support/CaseName.h"

namespace {

// Builds an argv the way a shell would, with the program name in front. `args` is taken by value,
// so the pointers handed to ParseOptions stay good until this function returns. `why` receives the
// message after a success as well as after a refusal.
bool Parse(std::vector<std::string> args, app::ProgramOptions& options, std::string* why = nullptr) {
  args.insert(args.begin(), "vorlane");
  std::vector<char*> argv;
  // The pointers are taken only after the insert at the front, which moves the strings and would
  // leave earlier pointers stale. No null pointer closes the list, so the count passed below is
  // what marks its end.
  for (std::string& a : args) argv.push_back(a.data());
  std::string error;
  const bool parsed = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
  if (why != nullptr) *why = error;
  return parsed;
}

// `display` and `wayland` go to WantsWindow as arguments, so the cases need no change to the
// environment. A null pointer stands for a variable that is not set, and "" for one that is set
// but empty.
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

// Either display is enough on its own: ":0" with no Wayland name gives a window, and so does
// "wayland-0" with no X display. Empty strings count as no display. The two options override this
// in both directions, "--headless" with both displays there and "--window" with neither.
INSTANTIATE_TEST_SUITE_P(
    Modes, WindowChoiceTest,
    ::testing::Values(ModeCase{"server", {}, nullptr, nullptr, false},
                      ModeCase{"empty_display", {}, "", "", false},
                      ModeCase{"x_desktop", {}, ":0", nullptr, true},
                      ModeCase{"wayland_desktop", {}, nullptr, "wayland-0", true},
                      ModeCase{"headless_on_a_desktop", {"--headless"}, ":0", "wayland-0", false},
                      ModeCase{"window_on_a_server", {"--window"}, nullptr, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each parse fills its own ProgramOptions, so a value left by an earlier command line cannot
// decide a later check.
TEST(ProgramOptionsTest, headless_and_window_together_or_a_screenshot_without_a_file_are_refused) {
  app::ProgramOptions options;
  EXPECT_FALSE(Parse({"--headless", "--window"}, options));
  app::ProgramOptions other;
  EXPECT_FALSE(Parse({"--screenshot"}, other));
  app::ProgramOptions fine;
  ASSERT_TRUE(Parse({"--window", "--screenshot", "last.png"}, fine));
  EXPECT_EQ(fine.screenshot, "last.png");
}

// `reason` is only a piece of the message, looked for anywhere in it, so the words around it may
// change. `what` names the case in the test report.
struct BadCase {
  const char* what;
  std::vector<std::string> args;
  const char* reason;  // what the refusal says
};

class ProgramOptionsRefusalTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ProgramOptionsRefusalTest, a_bad_command_line_says_which_option_and_why) {
  app::ProgramOptions options;
  std::string why;
  EXPECT_FALSE(Parse(GetParam().args, options, &why));
  EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
}

// The screen rows cover a missing height and both ends of the range: 100000 lies above 8192 and 8
// lies below 16. An empty value and a missing one have separate messages, so the two must be told
// apart.
INSTANTIATE_TEST_SUITE_P(
    Options, ProgramOptionsRefusalTest,
    ::testing::ValuesIn(std::vector<BadCase>{
        {"unknown", {"--fly"}, "unknown option \"--fly\""},
        {"missing_value", {"--data-dir"}, "--data-dir needs a value"},
        {"empty_value", {"--goto", ""}, "--goto needs a value, not an empty one"},
        {"negative_frames", {"--frames", "-3"}, "--frames needs a whole number of 0 or more, not \"-3\""},
        {"frames_with_letters", {"--frames", "12x"}, "not \"12x\""},
        {"screen_without_height", {"--screen", "1280"}, "--screen needs WIDTHxHEIGHT"},
        {"screen_too_large", {"--screen", "100000x720"}, "--screen needs WIDTHxHEIGHT"},
        {"screen_too_small", {"--screen", "8x8"}, "from 16 to 8192"},
        {"both_modes", {"--window", "--headless"}, "cannot go together"},
    }),
    vorlane::testing::CaseNames([](const BadCase& c) { return c.what; }));

TEST(ProgramOptionsTest, help_and_the_screen_size_are_read) {
  app::ProgramOptions options;
  ASSERT_TRUE(Parse({"--screen", "1280x720", "--help"}, options));
  EXPECT_TRUE(options.help);
  EXPECT_EQ(options.screen_width, 1280);
  EXPECT_EQ(options.screen_height, 720);
  // With no arguments only the program name is parsed, so 1920 x 1080 is the size a plain start
  // gets.
  app::ProgramOptions plain;
  ASSERT_TRUE(Parse({}, plain));
  EXPECT_FALSE(plain.help);
  EXPECT_EQ(plain.screen_width, 1920);
  EXPECT_EQ(plain.screen_height, 1080);
}

// Both folders are filled in beforehand and the third argument is the only difference between the
// two calls, so the script must follow from the window choice alone.
TEST(ProgramOptionsTest, in_a_window_the_player_plays_the_start_up_road_without_the_shipped_script) {
  app::ProgramOptions headless, windowed;
  headless.content_dir = windowed.content_dir = std::string(VORLANE_SOURCE_DIR) + "/content";
  headless.data_dir = windowed.data_dir = "data";
  app::ApplyDefaults(headless, "vorlane");
  app::ApplyDefaults(windowed, "vorlane", true);
  EXPECT_NE(headless.script.find("start.txt"), std::string::npos);
  EXPECT_TRUE(windowed.script.empty());
}

// Sets or clears an environment variable for one test and puts it back after.
class EnvironmentPatch {
 public:
  EnvironmentPatch(const char* name, const char* value) : name_(name) {
    // The old value is copied before the variable changes, because the pointer from getenv may not
    // outlast setenv or unsetenv. An empty `old_` means the variable did not exist.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value == nullptr) unsetenv(name);
    else setenv(name, value, 1);
  }
  // A variable that was missing is removed again instead of being set to "", since a program can
  // tell the two apart.
  ~EnvironmentPatch() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  // A copy would put the old value back a second time, possibly over a later change.
  EnvironmentPatch(const EnvironmentPatch&) = delete;
  EnvironmentPatch& operator=(const EnvironmentPatch&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the patch; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ProgramOptionsTest, the_default_folders_are_found_without_an_exception_when_the_working_folder_is_gone) {
  const std::filesystem::path was = std::filesystem::current_path();
  // The process id keeps test programs that run side by side out of one another's folder.
  const std::filesystem::path gone =
      std::filesystem::temp_directory_path() / ("vorlane-gone-" + std::to_string(::getpid()));
  std::filesystem::create_directories(gone);
  ASSERT_EQ(::chdir(gone.c_str()), 0);
  // The folder is removed while the process stands in it. From here on asking for the working
  // folder fails, and the throwing form of current_path() would throw.
  std::filesystem::remove(gone);
  // With both variables cleared, the data folder cannot simply be taken from the environment.
  EnvironmentPatch xdg("XDG_DATA_HOME", nullptr);
  EnvironmentPatch home("HOME", nullptr);
  app::ProgramOptions options;
  EXPECT_NO_THROW(app::ApplyDefaults(options, "vorlane"));
  EXPECT_FALSE(options.data_dir.empty());
  EXPECT_FALSE(options.content_dir.empty());
  // The working folder belongs to the whole process, so later tests would inherit the removed one
  // without this step.
  ASSERT_EQ(::chdir(was.c_str()), 0);
}

}  // namespace
