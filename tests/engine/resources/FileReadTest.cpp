/*
 * Checks that reading a file gives either its bytes or a reason why not. Each unreadable case
 * prepares one path in a temporary folder, reads it and compares the reason and the missing flag,
 * which is expected only where nothing exists at the path. The readable cases are a file of
 * exactly the cap and an empty one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/resources/FileRead.h"
#include "support/PlatformNoFileOverride.h"
#include "support/PlatformTempFolder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr std::uint64_t kCap = 1024;

struct UnreadableCase {
  const char* name;
  std::function<void(const fs::path&)> make;  // makes the path something that cannot be read
  const char* reason;
  bool missing;
};

class FileReadUnreadableTest : public ::testing::TestWithParam<UnreadableCase> {
 protected:
  platform::fakes::PlatformTempFolder folder;
  fs::path file = folder / "thing";
};

TEST_P(FileReadUnreadableTest, gives_no_bytes_and_says_why_without_throwing_or_waiting) {
  GetParam().make(file);
  // Created after make, which still has to set up the file, and named so that it lasts until the
  // read is over.
  platform::fakes::PlatformNoFileOverride held;
  const engine::FileRead read = engine::ReadFile(file, kCap);
  EXPECT_FALSE(read);
  EXPECT_THAT(read.error, HasSubstr(GetParam().reason));
  EXPECT_EQ(read.missing, GetParam().missing);
}

// Opening a named pipe normally waits for a writer, so a read that did not look at the kind first
// could hang here.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FileReadUnreadableTest,
    ::testing::Values(
        UnreadableCase{"missing", [](const fs::path&) {}, "No such file", true},
        UnreadableCase{"folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder", false},
        UnreadableCase{"named_pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
                       "not a regular file", false},
        UnreadableCase{"no_permission",
                       [](const fs::path& p) {
                         // The temporary stream closes at the end of this statement, so the text
                         // is written before the permissions go.
                         std::ofstream(p) << "secret";
                         fs::permissions(p, fs::perms::none);
                       },
                       "Permission denied", false},
        // Sparse: the size is there without the bytes, so only a read would cost anything.
        UnreadableCase{"over_the_cap",
                       [](const fs::path& p) {
                         // resize_file needs a file that exists, so an empty one is made first; 2
                         // GiB is far over the cap.
                         std::ofstream(p).flush();
                         fs::resize_file(p, 2ull << 30);
                       },
                       "larger than 1024 bytes", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileReadTest, a_file_up_to_the_cap_reads_whole_byte_for_byte) {
  platform::fakes::PlatformTempFolder folder;
  std::string bytes(kCap, 'x');
  // The zero byte and the line end would show up a read that stops at a terminator or translates
  // text.
  bytes[3] = '\0';
  bytes[4] = '\n';
  std::ofstream(folder / "exact", std::ios::binary) << bytes;
  const engine::FileRead read = engine::ReadFile(folder / "exact", kCap);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(*read.bytes, bytes);
  std::ofstream(folder / "empty", std::ios::binary).flush();
  // Empty bytes differ from no bytes: an optional without a value would not equal "".
  EXPECT_EQ(engine::ReadFile(folder / "empty", kCap).bytes, "");
}

}  // namespace
