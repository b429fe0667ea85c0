// The built program meeting faults that need more than a bad file to set up: a cloud slot it
// cannot read on a road that still chooses the device save, and sound saved games that another
// program holds or that the program may not read or write. (Broken files of every other kind are
// rows of BadFileTest; kills at points of the road are KillTest.)
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/Log.h"
#include "platform/store/SqliteConnection.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "support/PlatformNoFileOverride.h"
#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::fakes::PlatformNoFileOverride;
using vorlane::testing::ProgramProcess;

constexpr const char* kRoad =
    "seconds 1\n"
    "optional press Canvas/licensePopUp/AgreeButton\n"
    "until-scene MainMenu 30\n"
    "frames 2\n"
    "optional type Canvas/name_popup/Body/NameInputField Mira\n"
    "optional press Canvas/name_popup/Body/ConfirmButton\n"
    "until-scene Level01 30\n"
    "expect scene Level01\n";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class ProgramFaultTest : public ::testing::Test {
 protected:
  // The program on this test's data folder, playing `script`; `prefix` runs before it.
  std::unique_ptr<ProgramProcess> Start(const std::string& script, std::vector<std::string> prefix = {}) {
    const fs::path file = folder / ("script" + std::to_string(runs++) + ".txt");
    std::ofstream(file) << script;
    std::vector<std::string> command = std::move(prefix);
    for (std::string word :
         {std::string(VORLANE_PROGRAM), std::string("--headless"), std::string("--data-dir"), data.string(),
          std::string("--content"), content.string(), std::string("--script"), file.string()})
      command.push_back(word);
    return std::make_unique<ProgramProcess>(command);
  }
  // A sound saved game of a player who has played before.
  void SaveOfAReturningPlayer() {
    platform::Log log([](platform::LogLevel, std::string_view) {});
    platform::SqlitePreferenceStore store(Store(), log);
    store.SetInt("LicenseAgree", 1);
    store.SetString("PlayerName", "Mira");
    ASSERT_TRUE(store.Flush());
  }
  fs::path Store() const { return data / "preferences.sqlite"; }
  platform::fakes::PlatformTempFolder folder;
  fs::path data = folder / "data";
  fs::path content = fs::path(VORLANE_SOURCE_DIR) / "content";
  int runs = 0;
};

TEST_F(ProgramFaultTest,
       a_cloud_slot_that_is_a_folder_is_a_load_error_and_the_device_save_can_still_be_chosen) {
  fs::create_directories(data / "cloud/slots/VorlaneSaveSlot.slot");
  auto run = Start(
      "seconds 1\n"
      "press Canvas/licensePopUp/AgreeButton\n"
      "seconds 2\n"
      "press StartCanvas/root/DevicePanel/LoadButton\n"
      "until-scene MainMenu 30\n");
  EXPECT_EQ(run->Finish(60s), 0) << run->Output();
  EXPECT_TRUE(run->Printed("vorlane: shows StartCanvas/root")) << "the save choice stays open\n"
                                                               << run->Output();
  EXPECT_TRUE(fs::is_directory(data / "cloud/slots/VorlaneSaveSlot.slot"));
}

// A sound saved game that cannot be used right now: a clear error before any scene, the file
// left byte for byte, nothing moved aside.
struct UnusableSave {
  const char* name;
  std::function<void(ProgramFaultTest&)> make;
  const char* reason;
  bool held;  // the program runs held to file permissions
};

class UnusableSaveTest : public ProgramFaultTest, public ::testing::WithParamInterface<UnusableSave> {
 public:
  std::unique_ptr<platform::SqliteConnection> holder;  // another program on the same file
  ~UnusableSaveTest() override {
    std::error_code ignored;
    fs::permissions(data, fs::perms::owner_all, ignored);
    fs::permissions(Store(), fs::perms::owner_read | fs::perms::owner_write, ignored);
  }
  fs::path StoreFile() const { return Store(); }
  const fs::path& DataFolder() const { return data; }
};

TEST_P(UnusableSaveTest, stops_with_a_clear_error_before_any_scene_and_leaves_the_file_as_it_was) {
  SaveOfAReturningPlayer();
  GetParam().make(*this);
  const std::string before = Bytes(Store());
  auto run =
      Start(kRoad, GetParam().held ? PlatformNoFileOverride::CommandPrefix() : std::vector<std::string>{});
  EXPECT_EQ(run->Finish(60s), 3) << run->Output();
  holder.reset();
  const std::string& said = run->Output();
  EXPECT_NE(said.find("vorlane: the saved game cannot be used: " + Store().string() + " "), std::string::npos)
      << said;
  EXPECT_NE(said.find(GetParam().reason), std::string::npos) << said;
  EXPECT_EQ(said.find("vorlane: scene"), std::string::npos) << said;
  std::error_code ignored;
  fs::permissions(Store(), fs::perms::owner_read | fs::perms::owner_write, ignored);
  EXPECT_EQ(Bytes(Store()), before) << "left byte for byte";
  EXPECT_FALSE(fs::exists(data / "preferences.sqlite.damaged"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnusableSaveTest,
    ::testing::Values(
        UnusableSave{"locked_by_another_program",
                     [](ProgramFaultTest& t) {
                       auto& self = static_cast<UnusableSaveTest&>(t);
                       self.holder = std::make_unique<platform::SqliteConnection>(self.StoreFile());
                       ASSERT_TRUE(self.holder->Execute("BEGIN EXCLUSIVE"));
                     },
                     "is locked by another program (database is locked)", false},
        UnusableSave{
            "written_by_a_newer_version",
            [](ProgramFaultTest& t) {
              auto& self = static_cast<UnusableSaveTest&>(t);
              ASSERT_TRUE(platform::SqliteConnection(self.StoreFile()).Execute("PRAGMA user_version=7"));
            },
            "was written by a newer version of the game (format 7; this version reads format 1)", false},
        UnusableSave{"unreadable",
                     [](ProgramFaultTest& t) {
                       fs::permissions(static_cast<UnusableSaveTest&>(t).StoreFile(), fs::perms::none);
                     },
                     "Permission denied", true},
        UnusableSave{"in_a_read_only_folder",
                     [](ProgramFaultTest& t) {
                       fs::permissions(static_cast<UnusableSaveTest&>(t).DataFolder(),
                                       fs::perms::owner_read | fs::perms::owner_exec);
                     },
                     "cannot be", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
