// The built program started on a data folder or content pack with one bad file: for each, the
// exit code, what it says, and which files it keeps aside or leaves untouched. A saved game it
// cannot use as it is stops the program before any scene with the reason, the file left byte for
// byte and nothing moved aside; one that is really damaged is kept aside whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/store/SqliteConnection.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "support/PlatformNoFileOverride.h"
#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"
#include "support/StoreFileProbe.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A sound store with enough values to span several pages, written by the program's own store.
void WriteStore(const fs::path& file) {
  fs::create_directories(file.parent_path());
  platform::Log log([](platform::LogLevel, std::string_view) {});
  platform::SqlitePreferenceStore store(file, log);
  for (int i = 0; i < 400; ++i) store.SetString("Key" + std::to_string(i), std::string(40, 'v'));
  store.SetInt("LicenseAgree", 1);
  ASSERT_TRUE(store.Flush());
}

// Agree, then take the device save from the save-source choice a cloud load error leaves open.
constexpr const char* kChooseDevice =
    "seconds 1\n"
    "press Canvas/licensePopUp/AgreeButton\n"
    "seconds 2\n"
    "press StartCanvas/root/DevicePanel/LoadButton\n"
    "until-scene MainMenu 30\n";

struct Folders {
  fs::path data;
  fs::path content;
  std::string script;             // empty: the shipped start-up script
  bool held = false;              // the program runs held to file permissions, even as root
  std::shared_ptr<void> holding;  // kept busy while the program runs (a lock on the store)
};

struct BadFile {
  const char* name;
  std::function<void(Folders&)> prepare;
  int exit;            // the program's exit code
  const char* said;    // a text the program prints, or "" for none
  bool reachesHome;    // the road still reaches "Level01"
  const char* bad;     // the bad file in the data folder, or "" when it is elsewhere
  const char* keptAs;  // where its bytes must be afterwards, unchanged (itself when untouched, "" when
                       // it must be gone)
};

void PrintTo(const BadFile& row, std::ostream* os) { *os << row.name; }

const std::string kShippedScript = std::string(VORLANE_SOURCE_DIR) + "/content/scripts/start.txt";

std::vector<std::string> Command(const Folders& f, const std::string& script) {
  std::vector<std::string> command =
      f.held ? platform::fakes::PlatformNoFileOverride::CommandPrefix() : std::vector<std::string>{};
  for (const std::string& word :
       {std::string(VORLANE_PROGRAM), std::string("--headless"), std::string("--data-dir"), f.data.string(),
        std::string("--content"), f.content.string(), std::string("--bundle-url"),
        "file://" + std::string(VORLANE_BUNDLE_DIR) + "/", std::string("--script"), script})
    command.push_back(word);
  return command;
}

// The program's exit code for a data folder or saved game it cannot use as it is.
constexpr int kSaveRefused = 3;

class BadFileTest : public ::testing::TestWithParam<BadFile> {
 protected:
  ~BadFileTest() override {
    std::error_code ignored;
    fs::permissions(folders.data, fs::perms::owner_all, ignored);
    if (*GetParam().bad) fs::permissions(folders.data / GetParam().bad, fs::perms::owner_all, ignored);
  }
  platform::fakes::PlatformTempFolder folder;
  Folders folders{folder / "data", fs::path(VORLANE_SOURCE_DIR) / "content", "", false, nullptr};
};

TEST_P(BadFileTest, the_program_answers_the_bad_file_as_the_table_says) {
  const BadFile& row = GetParam();
  row.prepare(folders);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const std::string before = *row.bad ? ReadBytes(folders.data / row.bad) : "";

  std::string script = kShippedScript;
  if (!folders.script.empty()) {
    script = (folder / "script.txt").string();
    std::ofstream(script) << folders.script;
  }
  vorlane::testing::ProgramProcess run(Command(folders, script));
  ASSERT_TRUE(run.Started());
  EXPECT_EQ(run.Finish(), row.exit) << run.Output();
  folders.holding.reset();
  if (*row.bad) {
    std::error_code ignored;
    fs::permissions(folders.data, fs::perms::owner_all, ignored);
    fs::permissions(folders.data / row.keptAs, fs::perms::owner_read | fs::perms::owner_write, ignored);
  }
  const std::string& output = run.Output();
  if (*row.said) {
    EXPECT_NE(output.find(row.said), std::string::npos) << output;
  }
  if (row.exit == kSaveRefused) {
    EXPECT_NE(
        output.find("vorlane: the saved game cannot be used: " + (folders.data / row.bad).string() + " "),
        std::string::npos)
        << output;
    EXPECT_EQ(output.find("vorlane: scene"), std::string::npos) << "no scene opens\n" << output;
  }
  EXPECT_EQ(run.Printed("vorlane: scene Level01"), row.reachesHome) << output;
  if (*row.bad && !*row.keptAs) {
    EXPECT_FALSE(fs::exists(folders.data / row.bad)) << row.bad << " is still there\n" << output;
  } else if (*row.bad) {
    ASSERT_TRUE(fs::exists(folders.data / row.keptAs)) << row.keptAs << "\n" << output;
    EXPECT_TRUE(ReadBytes(folders.data / row.keptAs) == before)
        << row.bad << " is not kept as it was in " << row.keptAs;
    if (std::string_view(row.bad) == row.keptAs) {
      EXPECT_FALSE(fs::exists(folders.data / (std::string(row.bad) + ".damaged"))) << "nothing moved aside";
    }
  }
  if (row.reachesHome) {
    EXPECT_EQ(vorlane::testing::StoreIntegrity(folders.data / "preferences.sqlite"), "ok") << run.Output();
  }
}

const fs::path kStore = "preferences.sqlite";

const BadFile kRows[] = {
    {"store_that_is_not_a_database",
     [](const Folders& f) { WriteBytes(f.data / kStore, std::string(8192, 'x')); }, 0, "is damaged", true,
     "preferences.sqlite", "preferences.sqlite.damaged"},
    {"store_cut_in_half",
     [](const Folders& f) {
       WriteStore(f.data / kStore);
       const std::string whole = ReadBytes(f.data / kStore);
       WriteBytes(f.data / kStore, whole.substr(0, whole.size() / 2));
     },
     0, "is damaged", true, "preferences.sqlite", "preferences.sqlite.damaged"},
    {"store_with_a_damaged_page",
     [](Folders& f) {
       WriteStore(f.data / kStore);
       std::string bytes = ReadBytes(f.data / kStore);
       // The header of the second page, where the table's tree starts.
       for (size_t i = 4096; i < 4196 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
       WriteBytes(f.data / kStore, bytes);
     },
     0, "is damaged", true, "preferences.sqlite", "preferences.sqlite.damaged"},
    {"store_locked_by_another_program",
     [](Folders& f) {
       WriteStore(f.data / kStore);
       auto holder = std::make_shared<platform::SqliteConnection>(f.data / kStore);
       ASSERT_TRUE(holder->Execute("BEGIN EXCLUSIVE"));
       f.holding = holder;
     },
     kSaveRefused, "is locked by another program (database is locked)", false, "preferences.sqlite",
     "preferences.sqlite"},
    {"store_that_cannot_be_read",
     [](Folders& f) {
       WriteStore(f.data / kStore);
       fs::permissions(f.data / kStore, fs::perms::none);
       f.held = true;
     },
     kSaveRefused, "cannot be opened (unable to open database file (Permission denied))", false,
     "preferences.sqlite", "preferences.sqlite"},
    {"store_in_a_read_only_folder",
     [](Folders& f) {
       WriteStore(f.data / kStore);
       fs::permissions(f.data, fs::perms::owner_read | fs::perms::owner_exec);
       f.held = true;
     },
     kSaveRefused, "cannot be written (attempt to write a readonly database)", false, "preferences.sqlite",
     "preferences.sqlite"},
    {"store_written_by_a_newer_version",
     [](Folders& f) {
       WriteStore(f.data / kStore);
       ASSERT_TRUE(platform::SqliteConnection(f.data / kStore).Execute("PRAGMA user_version=7"));
     },
     kSaveRefused, "was written by a newer version of the game (format 7; this version reads format 1)",
     false, "preferences.sqlite", "preferences.sqlite"},
    {"cloud_slot_that_is_a_folder",
     [](Folders& f) {
       fs::create_directories(f.data / "cloud/slots/VorlaneSaveSlot.slot");
       f.script = kChooseDevice;
     },
     0, "vorlane: shows StartCanvas/root", false, "cloud/slots/VorlaneSaveSlot.slot",
     "cloud/slots/VorlaneSaveSlot.slot"},
    {"cloud_slot_that_cannot_be_read",
     [](Folders& f) {
       WriteBytes(f.data / "cloud/slots/VorlaneSaveSlot.slot", "Main|01/01/2026 00:00:00\nnot read\n");
       fs::permissions(f.data / "cloud/slots/VorlaneSaveSlot.slot", fs::perms::none);
       f.held = true;
       f.script = kChooseDevice;
     },
     0, "vorlane: shows StartCanvas/root", false, "cloud/slots/VorlaneSaveSlot.slot",
     "cloud/slots/VorlaneSaveSlot.slot"},
};

// A returning player's data folder, left by one run of the shipped road, with the "scenes" bundle
// in "AssetBundles" then damaged by `damage`.
std::function<void(Folders&)> ScenesBundle(std::function<void(std::string&)> damage) {
  return [damage = std::move(damage)](Folders& f) {
    vorlane::testing::ProgramProcess first(Command(f, kShippedScript));
    ASSERT_EQ(first.Finish(), 0) << first.Output();
    const fs::path bundle = f.data / "AssetBundles/scenes";
    std::string bytes = ReadBytes(bundle);
    ASSERT_FALSE(bytes.empty());
    damage(bytes);
    WriteBytes(bundle, bytes);
  };
}

// The loading scene's own recovery (forget the bundle, tell, quit) ends a scripted run as a failure.
// The returning player is on the way to the world map: the home's HUD marked the training done.
constexpr const char* kBundleRefused =
    "the game quit in scene IntermediateScene before the script ended: cannot open \"Locations\"";

const BadFile kBundleRows[] = {
    {"scenes_bundle_cut_in_half", ScenesBundle([](std::string& bytes) { bytes.resize(bytes.size() / 2); }), 1,
     kBundleRefused, false, "AssetBundles/scenes", ""},
    {"scenes_bundle_with_a_bit_flipped", ScenesBundle([](std::string& bytes) {
       // Inside a scene document: its JSON still parses, only the checksum tells.
       const size_t at = bytes.find("\"objects\"");
       ASSERT_NE(at, std::string::npos);
       bytes[at + 1] = static_cast<char>(bytes[at + 1] ^ 0x01);
     }),
     1, kBundleRefused, false, "AssetBundles/scenes", ""},
};

// A copy of the shipped content beside the data folder, with one file cut to its first bytes
// (or made a folder), for the rows of broken content.
void OwnContent(Folders& f) {
  f.content = f.data.parent_path() / "content";
  fs::copy(fs::path(VORLANE_SOURCE_DIR) / "content", f.content, fs::copy_options::recursive);
}
std::function<void(Folders&)> Truncated(const char* file, size_t keep) {
  return [file, keep](Folders& f) {
    OwnContent(f);
    WriteBytes(f.content / file, ReadBytes(f.content / file).substr(0, keep));
  };
}

const BadFile kContentRows[] = {
    {"main_menu_cut_short", Truncated("scenes/MainMenu.json", 300), 1,
     "scenes/MainMenu.json is not valid JSON: parse error at line", false, "", ""},
    {"first_scene_a_folder",
     [](Folders& f) {
       OwnContent(f);
       fs::remove(f.content / "scenes/Init.json");
       fs::create_directory(f.content / "scenes/Init.json");
     },
     1, "scenes/Init.json cannot be read: is a folder", false, "", ""},
    {"item_database_cut_short", Truncated("items/ItemDatabase.json", 200), 1,
     "items/ItemDatabase.json cannot be used: ItemDatabase.json: item database: not valid JSON", true, "",
     ""},
    {"localisation_table_cut_short", Truncated("localisation/English.json", 200), 1,
     "localisation/English.json is not a JSON object of sections of texts", false, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Content, BadFileTest, ::testing::ValuesIn(kContentRows),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Bundles, BadFileTest, ::testing::ValuesIn(kBundleRows),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

}  // namespace
