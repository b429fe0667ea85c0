/*
 * Runs the saved games service against a real folder under the temporary directory, and beside it
 * the key-value store. Calls to the service only queue an answer, and Poll delivers it, so each
 * test calls, polls and then looks at what its callback stored. Sign-in has to come first, and a
 * slot has to be opened before it is committed, read or deleted. Several tests put something other
 * than a normal slot file in the folder to see how the service reports it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "platform/cloud/CloudKeyValueStore.h"
#include "platform/cloud/CloudSavedGames.h"
#include "support/PlatformNoFileOverride.h"

namespace {

namespace fs = std::filesystem;

class CloudSavedGamesTest : public ::testing::Test {
 protected:
  CloudSavedGamesTest() {
    // The test's name is part of the path, so tests that run at the same time do not share a
    // folder.
    folder = fs::temp_directory_path() /
             ("vorlane-cloud-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended early may have left. The folder is not created here, so the
    // service has to cope with its absence.
    fs::remove_all(folder);
  }
  ~CloudSavedGamesTest() override { fs::remove_all(folder); }

  // The callback holds a reference to a local, which is valid because Poll delivers the answer
  // before this returns. A refused sign-in fails here just like a missing answer.
  void SignIn(platform::CloudSavedGames& cloud) {
    bool answered = false;
    cloud.Authenticate([&](bool ok) { answered = ok; });
    cloud.Poll();
    ASSERT_TRUE(answered);
  }
  // Opens a slot that is expected to work and returns its metadata, which Commit, Read and Delete
  // take. Needs a signed-in service.
  platform::SlotMetadata OpenSlot(platform::CloudSavedGames& cloud, const std::string& name) {
    platform::SlotMetadata opened;
    cloud.Open(name, [&](platform::CloudStatus s, platform::SlotMetadata m) {
      EXPECT_EQ(s, platform::CloudStatus::Success);
      opened = std::move(m);
    });
    cloud.Poll();
    return opened;
  }

  fs::path folder;
};

TEST_F(CloudSavedGamesTest, the_user_id_is_empty_on_the_desktop_and_known_only_while_signed_in) {
  platform::CloudSavedGames cloud(folder);
  EXPECT_EQ(cloud.UserId(), "");
  SignIn(cloud);
  EXPECT_EQ(cloud.UserId(), "") << "the desktop's local user has no id";
  platform::CloudSavedGames account(folder);
  // Setting the id is not enough: it stays hidden until sign-in has succeeded.
  account.LocalUserId("g0812");
  EXPECT_EQ(account.UserId(), "") << "not signed in yet";
  SignIn(account);
  EXPECT_EQ(account.UserId(), "g0812");
}

TEST_F(CloudSavedGamesTest, answers_arrive_on_a_later_poll_never_inside_the_call) {
  platform::CloudSavedGames cloud(folder);
  bool answered = false;
  cloud.Authenticate([&](bool) { answered = true; });
  // Checked between the call and the poll. A callback run inside Authenticate would already have
  // set this.
  EXPECT_FALSE(answered);
  EXPECT_TRUE(cloud.Busy());
  cloud.Poll();
  EXPECT_TRUE(answered);
  EXPECT_TRUE(cloud.IsAuthenticated());
}

TEST_F(CloudSavedGamesTest, a_committed_slot_reads_back_after_reopening_the_service) {
  {
    platform::CloudSavedGames cloud(folder);
    SignIn(cloud);
    auto slot = OpenSlot(cloud, "VorlaneSaveSlot");
    // Starts as an error, so a commit whose callback never runs cannot pass as a success.
    platform::CloudStatus committed = platform::CloudStatus::InternalError;
    // The line break and the zero byte are there to show that the data is neither cut nor changed
    // by them.
    cloud.Commit(slot, "Main|12/27/2026 14:00:00", {'a', '\n', 'b', 0},
                 [&](platform::CloudStatus s, const platform::SlotMetadata&) { committed = s; });
    cloud.Poll();
    ASSERT_EQ(committed, platform::CloudStatus::Success);
  }
  // A second service over the same folder, made after the first is gone, so the slot can only come
  // from disk.
  platform::CloudSavedGames cloud(folder);
  SignIn(cloud);
  std::vector<platform::SlotMetadata> listed;
  cloud.ListAll(
      [&](platform::CloudStatus, std::vector<platform::SlotMetadata> slots) { listed = std::move(slots); });
  cloud.Poll();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].fileName, "VorlaneSaveSlot");
  EXPECT_EQ(listed[0].description, "Main|12/27/2026 14:00:00");
  auto slot = OpenSlot(cloud, "VorlaneSaveSlot");
  platform::CloudSavedGames::Bytes data;
  cloud.Read(slot, [&](platform::CloudStatus, platform::CloudSavedGames::Bytes d) { data = std::move(d); });
  cloud.Poll();
  EXPECT_EQ(data, (platform::CloudSavedGames::Bytes{'a', '\n', 'b', 0}));
}

TEST_F(CloudSavedGamesTest, deleting_removes_a_slot_and_failures_can_be_injected_per_operation) {
  platform::CloudSavedGames cloud(folder);
  SignIn(cloud);
  auto slot = OpenSlot(cloud, "VorlaneSaveSlotAdded");
  cloud.Delete(slot);
  cloud.Poll();
  // Starts with one entry, so an empty list afterwards proves that the callback ran.
  std::vector<platform::SlotMetadata> listed{{}};
  cloud.ListAll([&](platform::CloudStatus, std::vector<platform::SlotMetadata> s) { listed = std::move(s); });
  cloud.Poll();
  EXPECT_TRUE(listed.empty());

  // The failure is set for one operation and used up by the next call of it.
  cloud.FailNext(platform::CloudOperation::Open, platform::CloudStatus::NetworkError);
  platform::CloudStatus status = platform::CloudStatus::Success;
  cloud.Open("VorlaneSaveSlot", [&](platform::CloudStatus s, const platform::SlotMetadata&) { status = s; });
  cloud.Poll();
  EXPECT_EQ(status, platform::CloudStatus::NetworkError);
  OpenSlot(cloud, "VorlaneSaveSlot");  // only the next call failed
}

TEST_F(CloudSavedGamesTest, nothing_works_before_sign_in_and_slot_names_cannot_leave_the_folder) {
  platform::CloudSavedGames cloud(folder);
  // Starts as Success, so the error seen later must come from the callback.
  platform::CloudStatus status = platform::CloudStatus::Success;
  cloud.Open("VorlaneSaveSlot", [&](platform::CloudStatus s, const platform::SlotMetadata&) { status = s; });
  cloud.Poll();
  EXPECT_EQ(status, platform::CloudStatus::NotAuthenticated);
  SignIn(cloud);
  cloud.Open("../escape", [&](platform::CloudStatus s, const platform::SlotMetadata&) { status = s; });
  cloud.Poll();
  EXPECT_EQ(status, platform::CloudStatus::InternalError);
  // The name would resolve to a file beside the folder, so the parent is searched and not the
  // folder itself.
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.slot"));
  // Signing in can be refused even after it has worked once; ok starts true so that the answer has
  // to change it.
  cloud.AllowSignIn(false);
  bool ok = true;
  cloud.Authenticate([&](bool success) { ok = success; });
  cloud.Poll();
  EXPECT_FALSE(ok);
}

TEST_F(CloudSavedGamesTest, the_key_value_store_keeps_texts_across_a_synchronise) {
  // The fixture has not created the folder, so the store has to make it before it can write the
  // file.
  fs::path file = folder / "kv.json";
  {
    platform::CloudKeyValueStore store(file);
    store.SetString("VorlaneSaveSlot", "c25hcHNob3Q=");
    ASSERT_TRUE(store.Synchronize());
  }
  platform::CloudKeyValueStore store(file);
  EXPECT_EQ(store.GetString("VorlaneSaveSlot"), "c25hcHNob3Q=");
  // A key that was never set gives no value at all, which is different from an empty text.
  EXPECT_FALSE(store.GetString("missing"));
  int heard = 0;
  int id = store.Subscribe(
      [&](int, const std::vector<std::string>& keys) { heard += static_cast<int>(keys.size()); });
  store.AnnounceExternalChange(1, {"VorlaneSaveSlot"});
  store.Unsubscribe(id);
  store.AnnounceExternalChange(1, {"VorlaneSaveSlot"});
  // Each announcement adds its number of keys, here 1. The second comes after Unsubscribe, so the
  // total stays at 1 and not 2.
  EXPECT_EQ(heard, 1);
}

// A slot file that is there but cannot be read (a folder in its place, no permission) is an
// error for that slot: never a crash, never replaced by an empty slot, the other slot unharmed.
struct UnreadableSlot {
  const char* name;
  // Puts the unreadable thing at the slot's path before the service is made.
  std::function<void(const fs::path&)> make;
  // Tells after the open whether that thing is still there as it was.
  std::function<bool(const fs::path&)> untouched;
};

class CloudUnreadableSlotTest : public CloudSavedGamesTest,
                                public ::testing::WithParamInterface<UnreadableSlot> {};

TEST_P(CloudUnreadableSlotTest, is_an_error_for_that_slot_and_is_left_as_it_is) {
  // The name of a parameterised test contains a slash, so the folder lies one level deeper and its
  // parent has to be made too.
  fs::create_directories(folder);
  const fs::path main = folder / "VorlaneSaveSlot.slot";
  GetParam().make(main);
  platform::CloudSavedGames cloud(folder);
  SignIn(cloud);
  platform::fakes::PlatformNoFileOverride held;

  std::vector<platform::SlotMetadata> listed;
  cloud.ListAll(
      [&](platform::CloudStatus, std::vector<platform::SlotMetadata> slots) { listed = std::move(slots); });
  cloud.Poll();
  // The slot is still listed under its name, so the player's save does not seem to have vanished.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].fileName, "VorlaneSaveSlot");

  platform::CloudStatus opened = platform::CloudStatus::Success;
  platform::SlotMetadata meta;
  cloud.Open("VorlaneSaveSlot", [&](platform::CloudStatus s, platform::SlotMetadata m) {
    opened = s;
    meta = std::move(m);
  });
  cloud.Poll();
  EXPECT_EQ(opened, platform::CloudStatus::InternalError);
  // The metadata that comes with the error must not pass for an open slot.
  EXPECT_FALSE(meta.opened);
  EXPECT_TRUE(GetParam().untouched(main));
  // The helper expects success, which shows that the other slot still works after the error.
  OpenSlot(cloud, "VorlaneSaveSlotAdded");
}

// The link points at nothing, so a test that follows it would say the slot does not exist. It must
// still count as unreadable and not as free, and is_symlink looks at the link itself.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CloudUnreadableSlotTest,
    ::testing::Values(UnreadableSlot{"folder", [](const fs::path& p) { fs::create_directory(p); },
                                     [](const fs::path& p) { return fs::is_directory(p); }},
                      UnreadableSlot{
                          "link_to_nothing",
                          [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
                          [](const fs::path& p) { return fs::is_symlink(p); }},
                      UnreadableSlot{"no_permission",
                                     [](const fs::path& p) {
                                       // The stream is a temporary and closes at the end of this
                                       // statement, so the text is on disk before the permissions
                                       // go. It is 9 + 1 + 8 = 18 bytes long, the size checked
                                       // afterwards, which can be asked without the right to read
                                       // the file.
                                       std::ofstream(p) << "Main|then\nsnapshot";
                                       fs::permissions(p, fs::perms::none);
                                     },
                                     [](const fs::path& p) { return fs::file_size(p) == 18; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The slot opens normally and only then is a folder put in place of its file. Read has to notice
// this itself and answer with an error instead of relying on the earlier open.
TEST_F(CloudSavedGamesTest, a_slot_that_cannot_be_read_after_opening_answers_an_error) {
  platform::CloudSavedGames cloud(folder);
  SignIn(cloud);
  auto slot = OpenSlot(cloud, "VorlaneSaveSlot");
  fs::remove(folder / "VorlaneSaveSlot.slot");
  fs::create_directory(folder / "VorlaneSaveSlot.slot");
  platform::CloudStatus status = platform::CloudStatus::Success;
  cloud.Read(slot, [&](platform::CloudStatus s, const platform::CloudSavedGames::Bytes&) { status = s; });
  cloud.Poll();
  EXPECT_EQ(status, platform::CloudStatus::InternalError);
}

}  // namespace
