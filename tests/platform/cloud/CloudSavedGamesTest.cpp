#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/cloud/CloudKeyValueStore.h"
#include "platform/cloud/CloudSavedGames.h"

namespace {

namespace fs = std::filesystem;

class CloudSavedGamesTest : public ::testing::Test {
 protected:
  CloudSavedGamesTest() {
    folder = fs::temp_directory_path() /
             ("vorlane-cloud-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
  }
  ~CloudSavedGamesTest() override { fs::remove_all(folder); }

  void SignIn(platform::CloudSavedGames& cloud) {
    bool answered = false;
    cloud.Authenticate([&](bool ok) { answered = ok; });
    cloud.Poll();
    ASSERT_TRUE(answered);
  }
  platform::SlotMetadata OpenSlot(platform::CloudSavedGames& cloud, const std::string& name) {
    platform::SlotMetadata opened;
    cloud.Open(name, [&](platform::CloudStatus s, platform::SlotMetadata m) {
      EXPECT_EQ(s, platform::CloudStatus::Success);
      opened = m;
    });
    cloud.Poll();
    return opened;
  }

  fs::path folder;
};

TEST_F(CloudSavedGamesTest, answers_arrive_on_a_later_poll_never_inside_the_call) {
  platform::CloudSavedGames cloud(folder);
  bool answered = false;
  cloud.Authenticate([&](bool) { answered = true; });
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
    platform::CloudStatus committed = platform::CloudStatus::InternalError;
    cloud.Commit(slot, "Main|12/27/2026 14:00:00", {'a', '\n', 'b', 0},
                 [&](platform::CloudStatus s, platform::SlotMetadata) { committed = s; });
    cloud.Poll();
    ASSERT_EQ(committed, platform::CloudStatus::Success);
  }
  platform::CloudSavedGames cloud(folder);
  SignIn(cloud);
  std::vector<platform::SlotMetadata> listed;
  cloud.ListAll([&](platform::CloudStatus, std::vector<platform::SlotMetadata> slots) { listed = slots; });
  cloud.Poll();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].fileName, "VorlaneSaveSlot");
  EXPECT_EQ(listed[0].description, "Main|12/27/2026 14:00:00");
  auto slot = OpenSlot(cloud, "VorlaneSaveSlot");
  platform::CloudSavedGames::Bytes data;
  cloud.Read(slot, [&](platform::CloudStatus, platform::CloudSavedGames::Bytes d) { data = d; });
  cloud.Poll();
  EXPECT_EQ(data, (platform::CloudSavedGames::Bytes{'a', '\n', 'b', 0}));
}

TEST_F(CloudSavedGamesTest, deleting_removes_a_slot_and_failures_can_be_injected_per_operation) {
  platform::CloudSavedGames cloud(folder);
  SignIn(cloud);
  auto slot = OpenSlot(cloud, "VorlaneSaveSlotAdded");
  cloud.Delete(slot);
  cloud.Poll();
  std::vector<platform::SlotMetadata> listed{{}};
  cloud.ListAll([&](platform::CloudStatus, std::vector<platform::SlotMetadata> s) { listed = s; });
  cloud.Poll();
  EXPECT_TRUE(listed.empty());

  cloud.FailNext(platform::CloudOperation::Open, platform::CloudStatus::NetworkError);
  platform::CloudStatus status = platform::CloudStatus::Success;
  cloud.Open("VorlaneSaveSlot", [&](platform::CloudStatus s, platform::SlotMetadata) { status = s; });
  cloud.Poll();
  EXPECT_EQ(status, platform::CloudStatus::NetworkError);
  OpenSlot(cloud, "VorlaneSaveSlot");  // only the next call failed
}

TEST_F(CloudSavedGamesTest, nothing_works_before_sign_in_and_slot_names_cannot_leave_the_folder) {
  platform::CloudSavedGames cloud(folder);
  platform::CloudStatus status = platform::CloudStatus::Success;
  cloud.Open("VorlaneSaveSlot", [&](platform::CloudStatus s, platform::SlotMetadata) { status = s; });
  cloud.Poll();
  EXPECT_EQ(status, platform::CloudStatus::NotAuthenticated);
  SignIn(cloud);
  cloud.Open("../escape", [&](platform::CloudStatus s, platform::SlotMetadata) { status = s; });
  cloud.Poll();
  EXPECT_EQ(status, platform::CloudStatus::InternalError);
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.slot"));
  cloud.AllowSignIn(false);
  bool ok = true;
  cloud.Authenticate([&](bool success) { ok = success; });
  cloud.Poll();
  EXPECT_FALSE(ok);
}

TEST_F(CloudSavedGamesTest, the_key_value_store_keeps_texts_across_a_synchronise) {
  fs::path file = folder / "kv.json";
  {
    platform::CloudKeyValueStore store(file);
    store.SetString("VorlaneSaveSlot", "c25hcHNob3Q=");
    ASSERT_TRUE(store.Synchronize());
  }
  platform::CloudKeyValueStore store(file);
  EXPECT_EQ(store.GetString("VorlaneSaveSlot"), "c25hcHNob3Q=");
  EXPECT_FALSE(store.GetString("missing"));
  int heard = 0;
  int id = store.Subscribe(
      [&](int, const std::vector<std::string>& keys) { heard += static_cast<int>(keys.size()); });
  store.AnnounceExternalChange(1, {"VorlaneSaveSlot"});
  store.Unsubscribe(id);
  store.AnnounceExternalChange(1, {"VorlaneSaveSlot"});
  EXPECT_EQ(heard, 1);
}

}  // namespace
