// The built program's command line: the usage on request, a bad option named with its reason
// before the usage, and a --goto that cannot be followed stopping the run with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"

namespace vorlane::testing {
namespace {

// Runs the built program once per table row, with a shared headless command line followed by the
// row's own arguments. The exit status is compared first, then the row's texts are searched for in
// the output, each one after the end of the last.
struct CommandCase {
  const char* what;
  std::vector<std::string> args;
  int status;
  std::vector<std::string> printed;  // in this order
};

class CommandLineTest : public ::testing::TestWithParam<CommandCase> {
 protected:
  // A new fixture is made for each row, so every run gets its own data folder and no row sees what
  // another stored.
  platform::fakes::PlatformTempFolder folder;
};

TEST_P(CommandLineTest, the_program_answers_its_command_line) {
  std::vector<std::string> argv{VORLANE_PROGRAM, "--headless",
                                "--data-dir",    (folder / "data").string(),
                                "--content",     std::string(VORLANE_SOURCE_DIR) + "/content"};
  argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
  ProgramProcess run(argv);
  EXPECT_EQ(run.Finish(std::chrono::seconds(120)), GetParam().status) << run.Output();
  size_t at = 0;
  for (const std::string& text : GetParam().printed) {
    const size_t found = run.Output().find(text, at);
    ASSERT_NE(found, std::string::npos) << "\"" << text << "\" after byte " << at << " of\n" << run.Output();
    // Moves past the match, so order counts but other output may stand between: "usage: vorlane"
    // found at byte 0 makes the next search start at 14.
    at = found + text.size();
  }
}

// Help ends with status 0, a bad option with 2, and a --goto that stops with 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::ValuesIn(std::vector<CommandCase>{
        {"help", {"--help"}, 0, {"usage: vorlane", "--screen WxH", "--goto SCENE"}},
        {"unknown_option", {"--fly"}, 2, {"vorlane: unknown option \"--fly\"", "usage: vorlane"}},
        {"bad_frames", {"--frames", "many"}, 2, {"--frames needs a whole number", "usage: vorlane"}},
        {"goto_nowhere",
         {"--goto", "Nowhere", "--frames", "600"},
         1,
         {"vorlane: --goto Nowhere: stopped: there is no scene \"Nowhere\""}},
        {"goto_before_the_download",
         {"--goto", "GhostForest", "--frames", "600"},
         1,
         {"vorlane: --goto GhostForest: stopped: scene \"GhostForest\" comes with the bundle \"scenes\", "
          "which is not downloaded yet"}},
    }),
    CaseNames([](const CommandCase& c) { return c.what; }));

}  // namespace
}  // namespace vorlane::testing
