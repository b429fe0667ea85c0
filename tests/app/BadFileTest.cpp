// The built program started on a data folder or content pack with one bad file: for each, the
// exit code, what it says, and which files it keeps aside or leaves untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/store/SqlitePreferenceStore.h"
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

struct Folders {
  fs::path data;
  fs::path content;
};

struct BadFile {
  const char* name;
  std::function<void(Folders&)> prepare;
  int exit;            // the program's exit code on the shipped start-up script
  const char* said;    // a text the program prints, or "" for none
  bool reachesHome;    // the road still reaches "Level01"
  const char* bad;     // the bad file in the data folder, or "" when it is elsewhere
  const char* keptAs;  // where its bytes must be afterwards, unchanged (itself when untouched)
};

void PrintTo(const BadFile& row, std::ostream* os) { *os << row.name; }

class BadFileTest : public ::testing::TestWithParam<BadFile> {
 protected:
  platform::fakes::PlatformTempFolder folder;
  Folders folders{folder / "data", fs::path(VORLANE_SOURCE_DIR) / "content"};
};

TEST_P(BadFileTest, the_program_answers_the_bad_file_as_the_table_says) {
  const BadFile& row = GetParam();
  row.prepare(folders);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const std::string before = *row.bad ? ReadBytes(folders.data / row.bad) : "";

  vorlane::testing::ProgramProcess run({VORLANE_PROGRAM, "--headless", "--data-dir", folders.data.string(),
                                        "--content", folders.content.string(), "--bundle-url",
                                        "file://" + std::string(VORLANE_BUNDLE_DIR) + "/", "--script",
                                        std::string(VORLANE_SOURCE_DIR) + "/content/scripts/start.txt"});
  ASSERT_TRUE(run.Started());
  EXPECT_EQ(run.Finish(), row.exit) << run.Output();
  if (*row.said) {
    EXPECT_NE(run.Output().find(row.said), std::string::npos) << run.Output();
  }
  EXPECT_EQ(run.Printed("vorlane: scene Level01"), row.reachesHome) << run.Output();
  if (*row.bad) {
    ASSERT_TRUE(fs::exists(folders.data / row.keptAs)) << row.keptAs << "\n" << run.Output();
    EXPECT_TRUE(ReadBytes(folders.data / row.keptAs) == before)
        << row.bad << " is not kept as it was in " << row.keptAs;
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

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

}  // namespace
