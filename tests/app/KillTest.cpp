// The built program killed with SIGKILL at points of a first start, each found from what it
// prints, then started again on the same data folder: the store is sound, the road reaches the
// home, and what the player answered before the kill is still there.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/PlatformLoopbackServer.h"
#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"
#include "support/StoreFileProbe.h"

namespace {

namespace fs = std::filesystem;
using vorlane::testing::ProgramProcess;

constexpr const char* kFirstStart =
    "seconds 1\n"
    "press Canvas/licensePopUp/AgreeButton\n"
    "until-scene MainMenu 60\n"
    "frames 2\n"
    "type Canvas/name_popup/Body/NameInputField Mira\n"
    "press Canvas/name_popup/Body/ConfirmButton\n"
    "until-scene Level01 60\n"
    "expect scene Level01\n";

struct KillPoint {
  const char* name;
  const char* line;    // the printed line at which the program is killed
  bool stallDownload;  // the bundle server holds the first bundle half sent
  bool agreed;         // the next start must still know the agreement given before the line
  bool named;          // and the player name
  // The first start had reached the home, whose HUD marks the training done: the next start
  // goes on to the world map when that mark reached the disk before the kill, else home again.
  bool sawHome = false;
};

void PrintTo(const KillPoint& point, std::ostream* os) { *os << point.name; }

class KillTest : public ::testing::TestWithParam<KillPoint> {
 protected:
  KillTest() {
    server.Routes().Get(
        R"(/bundles/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
          std::ifstream in(fs::path(VORLANE_BUNDLE_DIR) / request.matches[1].str(), std::ios::binary);
          std::stringstream body;
          body << in.rdbuf();
          const std::string bytes = body.str();
          if (!stall.load()) {
            response.set_content(bytes, "application/octet-stream");
            return;
          }
          // Half the bundle, then nothing until the test lets go (bounded).
          response.set_content_provider(bytes.size(), "application/octet-stream",
                                        [this, bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset == 0) return sink.write(bytes.data(), bytes.size() / 2);
                                          for (int i = 0; i < 300 && !released.load(); ++i)
                                            std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                          return false;
                                        });
        });
    started = server.Start();
  }
  ~KillTest() override { released = true; }

  std::vector<std::string> Program(const std::string& script) {
    const fs::path file = folder / ("script" + std::to_string(++scripts) + ".txt");
    std::ofstream(file) << script;
    return {VORLANE_PROGRAM,  "--headless", "--data-dir",  data.string(),  "--content",
            content.string(), "--script",   file.string(), "--bundle-url", server.Url("/bundles/")};
  }
  static std::string Shipped() {
    std::ifstream in(std::string(VORLANE_SOURCE_DIR) + "/content/scripts/start.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  platform::fakes::PlatformTempFolder folder;
  fs::path data = folder / "data";
  fs::path store = data / "preferences.sqlite";
  fs::path content = fs::path(VORLANE_SOURCE_DIR) / "content";
  platform::fakes::PlatformLoopbackServer server;
  std::atomic<bool> stall{false};
  std::atomic<bool> released{false};
  bool started = false;
  int scripts = 0;
};

TEST_P(KillTest, a_start_killed_at_the_point_recovers_on_the_next_start_with_the_answers_kept) {
  const KillPoint& point = GetParam();
  ASSERT_TRUE(started);
  stall = point.stallDownload;
  {
    ProgramProcess first(Program(kFirstStart));
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(first.WaitForLine(std::string(point.line) + "\n")) << first.Output();
    first.Kill(SIGKILL);
    EXPECT_EQ(first.Finish(), 128 + SIGKILL) << first.Output();
  }
  released = true;
  stall = false;

  EXPECT_EQ(vorlane::testing::StoreIntegrity(store), "ok");
  if (point.agreed) {
    EXPECT_EQ(vorlane::testing::StoredText(store, "LicenseAgree"), "1");
  }
  if (point.named) {
    EXPECT_EQ(vorlane::testing::StoredText(store, "PlayerName"), "Mira");
  }
  EXPECT_FALSE(fs::exists(data / "AssetBundles" / "scenes") &&
               fs::file_size(data / "AssetBundles" / "scenes") !=
                   fs::file_size(fs::path(VORLANE_BUNDLE_DIR) / "scenes"))
      << "a half-downloaded bundle is never taken for a whole one";

  ProgramProcess again(Program(Shipped()));
  ASSERT_TRUE(again.Started());
  EXPECT_EQ(again.Finish(), 0) << again.Output();
  if (point.sawHome) {
    EXPECT_TRUE(again.Printed("vorlane: scene Level01") || again.Printed("vorlane: scene Locations"))
        << again.Output();
  } else {
    EXPECT_TRUE(again.Printed("vorlane: scene Level01")) << again.Output();
  }
  if (point.agreed) {
    EXPECT_FALSE(again.Printed("vorlane: shows Canvas/licensePopUp")) << again.Output();
  }
  if (point.named) {
    EXPECT_FALSE(again.Printed("vorlane: shows Canvas/name_popup")) << again.Output();
  }
  EXPECT_EQ(vorlane::testing::StoreIntegrity(store), "ok");
  // The name given on the first start, or again on this one.
  EXPECT_EQ(vorlane::testing::StoredText(store, "PlayerName"), "Mira");
}

// The agreement and the name reach the disk when they are given.
const KillPoint kPoints[] = {
    {"after_the_agreement", "vorlane: shows StartCanvas", false, true, false},
    {"during_the_download", "vorlane: shows StartCanvas/Progress", true, true, false},
    {"after_the_name", "vorlane: shows Canvas/server_pick_server_popup", false, true, true},
    {"in_the_loading_scene", "vorlane: scene IntermediateScene", false, true, true},
    {"during_the_quit_flush", "vorlane: quits", false, true, true, true},
};

INSTANTIATE_TEST_SUITE_P(Points, KillTest, ::testing::ValuesIn(kPoints),
                         [](const ::testing::TestParamInfo<KillPoint>& info) { return info.param.name; });

}  // namespace
