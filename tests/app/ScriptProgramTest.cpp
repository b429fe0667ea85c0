// The built program playing scripts: every command on the shipped start road, malformed lines
// refused before anything runs, and a run that ends under its script reported as failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/ProgramFixture.h"
#include "support/PlatformLoopbackServer.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;

class ScriptProgramTest : public ProgramFixture {};

// The order matters. The drag ends on ConfirmButton, yet the later "expect scene MainMenu" demands
// that it has not confirmed the name, so the hold that follows must be what leads on to Level01.
TEST_F(ScriptProgramTest, every_command_plays_on_the_start_road_with_touches_instead_of_presses) {
  ProgramRun run = Play(
      "seconds 1\n"
      "expect vorlane: shows Canvas/licensePopUp\n"
      "tap Canvas/licensePopUp/AgreeButton\n"
      "until-scene MainMenu 60\n"
      "expect vorlane: scene MainMenu\n"
      "frames 2\n"
      "type Canvas/name_popup/Body/NameInputField Mira\n"
      "drag Canvas/name_popup/Body/NameInputField Canvas/name_popup/Body/ConfirmButton\n"
      "axis Horizontal 1 0.25\n"
      "clock +86400\n"
      "key Space\n"
      "expect scene MainMenu\n"
      "hold Canvas/name_popup/Body/ConfirmButton 0.3\n"
      "until-scene Level01 60\n"
      "expect vorlane: scene Level01\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.Has("vorlane: scene IntermediateScene")) << "the held button gave the name\n" << run.output;
}

TEST_F(ScriptProgramTest, a_line_the_program_prints_can_be_waited_for_and_a_run_ending_first_fails_the_wait) {
  ProgramRun run = Play("expect vorlane: shows Canvas/licensePopUp\nexpect shows Canvas/needUpdatePopUp\n",
                        {"--frames", "300"});
  // Status 1 is a script that started and then failed. A script refused before it starts gives 2,
  // as the malformed ones below do.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_TRUE(run.Mentions("line 2: the run ended after 300 frames, before the script did")) << run.output;
}

struct BadScript {
  const char* name;
  const char* line;
  const char* reason;
};

class ScriptProgramRefusesTest : public ProgramFixture, public ::testing::WithParamInterface<BadScript> {};

TEST_P(ScriptProgramRefusesTest, a_malformed_command_stops_the_program_before_the_first_scene) {
  ProgramRun run = Play(std::string("seconds 1\n") + GetParam().line + "\n");
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_TRUE(run.Mentions("script.txt: line 2: ")) << run.output;
  EXPECT_TRUE(run.Mentions(GetParam().reason)) << run.output;
  EXPECT_FALSE(run.Has("vorlane: scene Init")) << run.output;
}

// One row for each of six commands: 3 lies outside the range of an axis, "long" is no number of
// seconds, a drag lacks its second target, and 3600 lacks the plus sign that a clock step needs.
INSTANTIATE_TEST_SUITE_P(Commands, ScriptProgramRefusesTest,
                         ::testing::ValuesIn(std::vector<BadScript>{
                             {"axis", "axis Horizontal 3 1", "value from -1 to 1"},
                             {"tap", "tap", "takes a target"},
                             {"hold", "hold Canvas/OK long", "target and seconds"},
                             {"drag", "drag Canvas/A", "two targets"},
                             {"clock", "clock 3600", "+SECONDS"},
                             {"expect", "expect", "expect takes"},
                         }),
                         [](const ::testing::TestParamInfo<BadScript>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // `name` has to be a plain word and cannot be the script line itself.
                           return std::string(info.param.name);
                         });

TEST_F(ScriptProgramTest, a_damaged_scenes_bundle_fails_a_script_run_with_the_reason_instead_of_passing) {
  // This run must succeed first. It leaves a saved player and the bundles in the data folder,
  // which the second run shares because both belong to the same fixture.
  ASSERT_EQ(Play(Shipped()).status, 0);
  std::ofstream(Bundle("scenes"), std::ios::trunc) << "not a bundle";
  // The returning player is on the way to the world map.
  ProgramRun run = Play(Shipped());
  // The quit comes from the game and not from a script line, and it must still count as a failure,
  // or a broken bundle would look like a finished run.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_FALSE(run.Has("vorlane: scene Locations")) << run.output;
  EXPECT_TRUE(run.Mentions(
      "the game quit in scene IntermediateScene before the script ended: cannot open \"Locations\""))
      << run.output;
  EXPECT_FALSE(fs::exists(Bundle("scenes"))) << "the loading scene's own recovery still forgets the file";
}

TEST_F(ScriptProgramTest, waiting_for_a_scene_counts_real_seconds_while_a_slow_server_sends_the_bundles) {
  // Each bundle in about twenty pieces, 0.3 s apart, whatever its size: the bundles take several
  // seconds, far longer than the headless frames need to run through a minute of game time.
  platform::fakes::PlatformLoopbackServer server;
  // The captured part of the address is the bundle's file name. A name with no file behind it is
  // answered with 404 instead of an empty bundle.
  server.Routes().Get(R"(/slow/(\w+))", [](const httplib::Request& request, httplib::Response& response) {
    std::ifstream in(fs::path(VORLANE_BUNDLE_DIR) / request.matches[1].str(), std::ios::binary);
    if (!in) {
      response.status = 404;
      return;
    }
    std::stringstream read;
    read << in.rdbuf();
    // The content provider runs after this handler has returned, so it shares ownership of the
    // body; a reference to a local string would dangle by then.
    auto body = std::make_shared<std::string>(read.str());
    // A body of 100000 bytes goes out in pieces of 5000, twenty in all. The floor of 8 is for
    // bodies under 20 bytes, where the division gives 0 and an empty piece would make no progress.
    const size_t piece = std::max<size_t>(8, body->size() / 20);
    response.set_content_provider(body->size(), "application/octet-stream",
                                  [body, piece](size_t offset, size_t length, httplib::DataSink& sink) {
                                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                                    // `length` is what is still wanted from `offset` on, so the
                                    // smaller of the two keeps the last piece inside the body.
                                    sink.write(body->data() + offset, std::min(length, piece));
                                    return true;
                                  });
  });
  ASSERT_TRUE(server.Start());
  const auto started = std::chrono::steady_clock::now();
  ProgramRun run = Play(Shipped(), {"--bundle-url", server.Url("/slow/")});
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.Has("vorlane: scene Level01")) << run.output;
  // A bundle of 160 bytes or more needs at least twenty waits of 0.3 s, which is 6 s, so a bound
  // of 4 s leaves room and still shows that the wait outlived the headless frames.
  EXPECT_GT(took, std::chrono::seconds(4)) << "the download was slow, as the server meant";
}

TEST_F(ScriptProgramTest, a_script_over_a_megabyte_is_refused_unread_and_one_of_a_megabyte_is_played) {
  const fs::path huge = folder / "huge.txt";
  std::ofstream(huge) << "expect scene Init\n";
  // Growing the file fills it with zero bytes behind a valid first line, so the refusal must come
  // from the size and not from a bad command at the start.
  fs::resize_file(huge, 100 * 1024 * 1024);  // sparse: nothing is written
  ProgramRun refused = PlayFile(huge);
  EXPECT_EQ(refused.status, 2) << refused.output;
  EXPECT_TRUE(refused.Mentions("huge.txt: larger than 1048576 bytes")) << refused.output;

  const fs::path full = folder / "full.txt";
  {
    std::string text = "expect scene Init\n";
    // A full comment line has 64 bytes: two in front, 61 dots and the line end.
    const std::string comment = "# " + std::string(61, '.') + "\n";
    while (text.size() + comment.size() <= 1024 * 1024) text += comment;
    // Fills the exact remainder. The first command takes 18 bytes and 16383 comment lines take
    // 1048512, which leaves 46: one "#", 44 dots and a line end. The remainder must be at least 2,
    // or the unsigned subtraction would wrap around.
    text += "#" + std::string(1024 * 1024 - text.size() - 2, '.') + "\n";
    // Binary mode keeps a line end at one byte on any platform, which the exact size checked below
    // depends on.
    std::ofstream(full, std::ios::binary) << text;
  }
  ASSERT_EQ(fs::file_size(full), 1024u * 1024u);
  ProgramRun played = PlayFile(full);
  EXPECT_EQ(played.status, 0) << played.output.substr(0, 2000);
  EXPECT_TRUE(played.Has("vorlane: scene Init"));
}

}  // namespace
}  // namespace vorlane::testing
