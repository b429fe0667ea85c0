/*
 * Checks file access that is confined to one data folder: names are relative to it, and a name
 * that leads out is refused by Resolve, ReadText and WriteText alike. Reading gives an optional,
 * so an empty file and an unreadable one stay distinct, while the operations that change files
 * answer with success or failure. Each test gets its own fixture with temporary folders and a
 * recorder for log lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/files/Files.h"
#include "support/CaseName.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformTempFolder.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  fakes::PlatformTempFolder outside_;
  fakes::PlatformTempFolder folder_;
  fakes::PlatformLogRecorder recorder_;
  Log log_{recorder_.Writer()};
  Files files_{folder_ / "data", log_};
};

TEST_F(FilesTest, text_written_whole_reads_back_whole_and_leaves_no_temporary_file) {
  // The length 58 is explicit because the text holds a zero byte, at which a plain C string would
  // end. The literal is split after \xA1 since the a that follows is a hex digit and would join
  // the escape.
  const std::string text(
      "<BuildingCollection>\r\n  \xD0\xA1"
      "arport\0tail</BuildingCollection>",
      58);
  ASSERT_TRUE(files_.WriteText("BuildingCollection.xml", text));
  EXPECT_EQ(files_.ReadText("BuildingCollection.xml"), text);
  // Putting a shorter text over a longer one shows that nothing of the old content remains after
  // it.
  ASSERT_TRUE(files_.WriteText("BuildingCollection.xml", "short"));
  EXPECT_EQ(files_.ReadText("BuildingCollection.xml"), "short");
  EXPECT_EQ(std::distance(fs::directory_iterator(files_.DataFolder()), fs::directory_iterator{}), 1);
}

TEST_F(FilesTest, writing_into_a_missing_folder_creates_it) {
  ASSERT_TRUE(files_.WriteText("AssetBundles/scenes", "bundle"));
  EXPECT_TRUE(files_.Exists("AssetBundles/scenes"));
  EXPECT_EQ(files_.ReadText("AssetBundles/scenes"), "bundle");
}

TEST_F(FilesTest, a_missing_file_reads_as_nothing) {
  EXPECT_FALSE(files_.Exists("absent.xml"));
  EXPECT_EQ(files_.ReadText("absent.xml"), std::nullopt);
  // A file that is already gone counts as removed.
  EXPECT_TRUE(files_.Remove("absent.xml"));
}

TEST_F(FilesTest, a_folder_in_place_of_a_file_reads_as_nothing_with_a_log_line_not_as_empty_text) {
  fs::create_directories(files_.DataFolder() / "BuildingCollection.xml");
  EXPECT_EQ(files_.ReadText("BuildingCollection.xml"), std::nullopt);
  EXPECT_TRUE(recorder_.Contains("BuildingCollection.xml: is a folder"));
}

TEST_F(FilesTest, a_file_over_the_cap_reads_as_nothing) {
  ASSERT_TRUE(files_.WriteText("big.xml", std::string(100, 'x')));
  // The cap is inclusive: 100 bytes pass a cap of 100 and fail one of 99, with nothing returned
  // rather than the first 99 bytes.
  EXPECT_EQ(files_.ReadText("big.xml", 99), std::nullopt);
  EXPECT_EQ(files_.ReadText("big.xml", 100), std::string(100, 'x'));
}

class FileNameTest : public FilesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FileNameTest, names_that_would_leave_the_data_folder_are_refused) {
  const std::string name = GetParam();
  EXPECT_FALSE(files_.Resolve(name)) << name;
  EXPECT_FALSE(files_.WriteText(name, "x")) << name;
  EXPECT_FALSE(files_.ReadText(name)) << name;
  EXPECT_TRUE(recorder_.Contains("outside the data folder")) << name;
  EXPECT_TRUE(fs::is_empty(outside_.Path())) << "nothing was written outside";
}

// In a/../../b the first .. undoes a and the second climbs above the folder, while AssetBundles/..
// names the data folder itself, which is no file in it.
INSTANTIATE_TEST_SUITE_P(Names, FileNameTest,
                         ::testing::Values("", "/etc/passwd", "../escape.txt",
                                           "AssetBundles/../../escape.txt", "a/../../b", ".",
                                           "AssetBundles/.."),
                         ::vorlane::testing::CaseNames([](const auto& name) { return std::string(name); }));

TEST_F(FilesTest, a_link_inside_the_folder_cannot_lead_out_of_it) {
  fs::create_directory_symlink(outside_.Path(), files_.DataFolder() / "link");
  // The name has no .. in it, so checking its text is not enough; the link has to be followed to
  // see where the file would land.
  EXPECT_FALSE(files_.WriteText("link/evil.txt", "x"));
  EXPECT_TRUE(fs::is_empty(outside_.Path()));
}

TEST_F(FilesTest, deleting_the_files_of_a_folder_keeps_its_sub_folders) {
  ASSERT_TRUE(files_.WriteText("AssetBundles/scenes", "1"));
  ASSERT_TRUE(files_.WriteText("AssetBundles/terrain", "2"));
  ASSERT_TRUE(files_.WriteText("AssetBundles/keep/inner", "3"));
  ASSERT_TRUE(files_.WriteText("other.txt", "4"));
  EXPECT_TRUE(files_.DeleteFilesIn("AssetBundles"));
  EXPECT_FALSE(files_.Exists("AssetBundles/scenes"));
  EXPECT_FALSE(files_.Exists("AssetBundles/terrain"));
  EXPECT_TRUE(files_.Exists("AssetBundles/keep/inner"));
  EXPECT_TRUE(files_.Exists("other.txt"));
  // Unlike Remove on a missing file, a missing folder is reported as a failure.
  EXPECT_FALSE(files_.DeleteFilesIn("NoSuchFolder"));
}

TEST_F(FilesTest, moving_replaces_the_target) {
  ASSERT_TRUE(files_.WriteText("AssetBundles/temp_scenes", "new"));
  ASSERT_TRUE(files_.WriteText("AssetBundles/scenes", "old"));
  EXPECT_TRUE(files_.Move("AssetBundles/temp_scenes", "AssetBundles/scenes"));
  EXPECT_EQ(files_.ReadText("AssetBundles/scenes"), "new");
  EXPECT_FALSE(files_.Exists("AssetBundles/temp_scenes"));
  // The source is missing, so the move must fail without touching the target, which still holds
  // the text moved there before.
  EXPECT_FALSE(files_.Move("AssetBundles/none", "AssetBundles/scenes"));
  EXPECT_EQ(files_.ReadText("AssetBundles/scenes"), "new");
}

}  // namespace
}  // namespace platform
