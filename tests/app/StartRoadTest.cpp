// Runs the built program through the start-up road, as a player starting it would.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "app/ProgramFixture.h"
#include "support/PlatformLoopbackServer.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;

class StartRoadTest : public ProgramFixture {};

// Both runs use the same data folder, and the second depends on what the first left there: the
// agreement, the name, the bundles and the finished training.
TEST_F(StartRoadTest, a_first_start_reaches_the_home_and_a_second_skips_the_agreement_and_the_download) {
  // The name is typed with extra blanks around it, and the road must still go on to Level01.
  const std::string first_time =
      "seconds 1\n"
      "press Canvas/licensePopUp/AgreeButton\n"
      "until-scene MainMenu 60\n"
      "frames 2\n"
      "type Canvas/name_popup/Body/NameInputField  Mira \n"
      "press Canvas/name_popup/Body/ConfirmButton\n"
      "until-scene Level01 60\n"
      "expect scene Level01\n";
  ProgramRun first = Play(first_time);
  // Fatal, because the file checks and the second start mean nothing if the first start failed.
  ASSERT_EQ(first.status, 0) << first.output;
  for (const char* line :
       {"vorlane: scene Init", "vorlane: shows Canvas/licensePopUp", "vorlane: shows StartCanvas",
        "vorlane: shows StartCanvas/Progress", "vorlane: scene MainMenu", "vorlane: shows Canvas/name_popup",
        "vorlane: scene IntermediateScene", "vorlane: scene Level01"})
    EXPECT_TRUE(first.Has(line)) << line << "\n" << first.output;
  // The bundles must exist before file_size and last_write_time are called, since both throw for a
  // missing file. Equal sizes and no temp_scenes show that the download was finished and moved to
  // its final name.
  ASSERT_TRUE(fs::exists(Bundle("scenes")));
  ASSERT_TRUE(fs::exists(Bundle("terrain")));
  EXPECT_FALSE(fs::exists(Bundle("temp_scenes")));
  EXPECT_EQ(fs::file_size(Bundle("scenes")), fs::file_size(fs::path(VORLANE_BUNDLE_DIR) / "scenes"));
  // Kept to compare after the second start: an unchanged time shows that the bundle wasn't written
  // again.
  const auto written = fs::last_write_time(Bundle("scenes"));

  // A returning player: no agreement, no name, no download, and the home's HUD marked the
  // training done, so the road goes on to the world map; the shipped script plays both.
  ProgramRun second = Play(Shipped());
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_TRUE(second.Has("vorlane: scene Locations")) << second.output;
  EXPECT_FALSE(second.Has("vorlane: scene Level01")) << second.output;
  EXPECT_FALSE(second.Has("vorlane: shows Canvas/licensePopUp")) << second.output;
  EXPECT_FALSE(second.Has("vorlane: shows StartCanvas/Progress")) << "no download\n" << second.output;
  EXPECT_FALSE(second.Has("vorlane: shows Canvas/name_popup")) << second.output;
  EXPECT_EQ(fs::last_write_time(Bundle("scenes")), written);
}

TEST_F(StartRoadTest, bundles_come_from_an_http_server_when_told_and_a_missing_one_stops_at_the_error_popup) {
  platform::fakes::PlatformLoopbackServer server;
  // Atomic because the handler runs on the server's threads while the test reads the count from
  // its own.
  std::atomic<int> served{0};
  // The pattern captures a single name without slashes or dots: /bundles/scenes opens the file
  // "scenes" in the bundle folder.
  server.Routes().Get(R"(/bundles/(\w+))", [&](const httplib::Request& request, httplib::Response& response) {
    std::ifstream in(fs::path(VORLANE_BUNDLE_DIR) / request.matches[1].str(), std::ios::binary);
    if (!in) {
      response.status = 404;
      return;
    }
    std::stringstream body;
    body << in.rdbuf();
    // Counted only once the file has been read; the 404 branch returns earlier and leaves the
    // count alone.
    ++served;
    response.set_content(body.str(), "application/octet-stream");
  });
  ASSERT_TRUE(server.Start());

  // No route matches /nothing/, so the server answers 404 without running the handler and the
  // count stays 0. MainMenu then can't come within the 3 seconds, and the script ends with status
  // 1.
  ProgramRun missing = Play("seconds 1\npress Canvas/licensePopUp/AgreeButton\nuntil-scene MainMenu 3\n",
                            {"--bundle-url", server.Url("/nothing/")});
  EXPECT_EQ(missing.status, 1) << missing.output;
  EXPECT_TRUE(missing.Has("vorlane: shows StartCanvas/errorPopUp")) << missing.output;
  EXPECT_NE(missing.output.find("scene MainMenu not reached"), std::string::npos) << missing.output;
  EXPECT_FALSE(fs::exists(Bundle("scenes")));
  EXPECT_FALSE(fs::exists(Bundle("temp_scenes"))) << "a failed download leaves no partial file";

  // The next start resumes: the agreement is kept and both bundles arrive over HTTP.
  ProgramRun resumed = Play(Shipped(), {"--bundle-url", server.Url("/bundles/")});
  ASSERT_EQ(resumed.status, 0) << resumed.output;
  EXPECT_FALSE(resumed.Has("vorlane: shows Canvas/licensePopUp")) << resumed.output;
  // One request each for scenes and terrain; a repeated or skipped download would change the
  // number.
  EXPECT_EQ(served.load(), 2);
  // The failed start never got to the home, so this player is still untrained and the shipped
  // script leads to Level01, not to the world map.
  EXPECT_TRUE(resumed.Has("vorlane: scene Level01")) << resumed.output;
}

TEST_F(StartRoadTest, a_parameter_file_asking_for_a_newer_version_keeps_the_start_panel_closed) {
  const fs::path params = folder / "params.json";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the program reads it.
  std::ofstream(params) << R"({"items":[{"key":"minversionandroid","value":"99.0.0"}]})";
  // Here staying put is the success: after two more seconds the scene must still be Init, so the
  // expected status is 0.
  ProgramRun run = Play("seconds 1\npress Canvas/licensePopUp/AgreeButton\nseconds 2\nexpect scene Init\n",
                        {"--params-url", "file://" + params.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.Has("vorlane: shows Canvas/needUpdatePopUp")) << run.output;
  EXPECT_FALSE(run.Has("vorlane: shows StartCanvas")) << run.output;
}

}  // namespace
}  // namespace vorlane::testing
