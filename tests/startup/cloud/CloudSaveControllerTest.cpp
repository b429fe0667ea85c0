/*
 * Drives the cloud save controllers over test services, stepping the engine by hand so that each
 * asynchronous stage can be seen. A slot save turns GP_PlayerPrefs into a snapshot, writes it to
 * VorlaneSaveSlotAdded and then to VorlaneSaveSlot, and ends in Ok or Error. A load brings a
 * snapshot back into LocalData. The slot tests sign in first, start a request, then step until its
 * status changes. Cloud answers arrive only when the platform is polled, which the engine does at
 * the start of each frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "inventory/saving/InventoryLoadFlag.h"
#include "platform/codec/Bytes.h"
#include "startup/cloud/CloudSaveController.h"
#include "startup/cloud/GPG_LoadSaveController.h"
#include "startup/cloud/IOS_LoadSaveController.h"
#include "startup/cloud/SavingToCloud.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/PlatformTestServices.h"

namespace {

using SaveToCloud::GPG_LoadSaveController;
using SaveToCloud::LoadingStatus;
using SaveToCloud::SavingStatus;

class CloudSaveControllerTest : public ::testing::Test {
 protected:
  // The scenes are empty and exist only so that they can be loaded by name. The inventory flag
  // outlives a single test and a save waits while it is false, so it is set again for each one.
  CloudSaveControllerTest() {
    engine.AddHook(engine::Phase::FrameStart, [] { platform::Current().Poll(); });
    for (const char* name : {"Init", "MainMenu", "IntermediateScene", "Locations", "Level01"})
      engine.Scenes().Register(name, [](engine::Engine&) {});
    engine.Scenes().LoadScene("Locations");  // the world map needs no location saver
    Velkin::Pallimor::WasInventoryLoaded() = true;
  }
  GPG_LoadSaveController& Controller() { return *GPG_LoadSaveController::Instance(); }
  // Two frames are enough for the answer to arrive. A failed assertion here leaves only this
  // helper, so the calling test goes on and fails in its own checks.
  void SignIn() {
    Controller().SingIn();
    Frames(2);
    ASSERT_TRUE(Controller().Authenticated());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(0.1f);
  }
  // Steps until the save is over or the limit is reached; 200 steps of 0.1 make 20 seconds of game
  // time. True means only that it is no longer running, so callers still check for Ok or Error.
  bool RunUntilSaved(int limit = 200) {
    for (int i = 0; i < limit && Controller().savingStatus == SavingStatus::InProcessing; ++i) Frames(1);
    return Controller().savingStatus != SavingStatus::InProcessing;
  }
  // Counts lines whose whole text matches, so a line that merely contains the text is not counted.
  int Logged(const std::string& text) {
    const auto& lines = services.LogLines().Lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.second == text; }));
  }
  // The callback writes into a local variable, so the answer has to be delivered by the Poll
  // before this returns.
  std::vector<platform::SlotMetadata> Slots() {
    std::vector<platform::SlotMetadata> slots;
    services.Get().Cloud().ListAll(
        [&](platform::CloudStatus, std::vector<platform::SlotMetadata> s) { slots = std::move(s); });
    services.Get().Cloud().Poll();
    return slots;
  }

  platform::fakes::PlatformTestServices services;
  engine::Engine engine;
};

// The status must be InProcessing as soon as SaveGame returns, before any frame. The rfind calls
// with position 0 ask whether a description starts with its slot's label.
TEST_F(CloudSaveControllerTest, a_save_writes_the_second_slot_then_the_main_one) {
  SignIn();
  GP_PlayerPrefs::SetInt("Gold", 77);
  CloudSaveController::SaveGame(false);
  EXPECT_EQ(Controller().savingStatus, SavingStatus::InProcessing);
  ASSERT_TRUE(RunUntilSaved());
  EXPECT_EQ(Controller().savingStatus, SavingStatus::Ok);
  auto slots = Slots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].fileName, "VorlaneSaveSlot");
  EXPECT_EQ(slots[0].description.rfind("Main|", 0), 0u);
  EXPECT_EQ(slots[1].fileName, "VorlaneSaveSlotAdded");
  EXPECT_EQ(slots[1].description.rfind("Added|", 0), 0u);

  // Loads what was just saved, so finding Gold with 77 proves the whole round trip and not only
  // that two slots exist.
  Controller().Load();
  for (int i = 0; i < 10 && Controller().loadingStatus == LoadingStatus::none; ++i) Frames(1);
  ASSERT_EQ(Controller().loadingStatus, LoadingStatus::Ok);
  ASSERT_TRUE(Controller().LocalData);
  auto& ints = Controller().LocalData->listInt;
  EXPECT_NE(std::find(ints.begin(), ints.end(), std::pair<std::string, int32_t>{"Gold", 77}), ints.end());
}

// The first request starts a save and the three made meanwhile fold into one follow-up, giving two
// main slot writes from four calls.
TEST_F(CloudSaveControllerTest, requests_during_a_save_lead_to_exactly_one_more) {
  SignIn();
  Controller().Save(false);
  Controller().Save(false);
  Controller().Save(false);
  Controller().Save(false);
  ASSERT_TRUE(RunUntilSaved());
  // Lets the follow-up begin; without it the next wait could return at once on the first save's
  // result. The 30 frames after that would bring out a third save.
  Frames(1);
  ASSERT_TRUE(RunUntilSaved());
  Frames(30);
  EXPECT_EQ(Logged("### One more Save"), 1);
  EXPECT_EQ(Logged("### Main Game Slot has Saved"), 2);
  EXPECT_FALSE(GPG_LoadSaveController::OneMoreSave());
}

// The failure hits the first commit, which belongs to the second slot, and the chain must end
// there. One slot at most may then be listed, since opening it can leave an entry behind even
// though its commit failed.
TEST_F(CloudSaveControllerTest, failures_stop_the_chain_with_their_log_line) {
  SignIn();
  services.Get().Cloud().FailNext(platform::CloudOperation::Commit, platform::CloudStatus::NetworkError);
  Controller().Save(false);
  ASSERT_TRUE(RunUntilSaved());
  EXPECT_EQ(Controller().savingStatus, SavingStatus::Error);
  EXPECT_EQ(Logged("### Added Error saving game: NetworkError"), 1);
  EXPECT_TRUE(Slots().size() <= 1u) << "the main slot is never touched";

  // Without a connection the save fails inside the call, so no frame is needed before the check.
  services.Reachability().SetMode(platform::NetworkReachability::Mode::Offline);
  Controller().Save(false);
  EXPECT_EQ(Controller().savingStatus, SavingStatus::Error);
  EXPECT_EQ(Logged("Not Internet Connection"), 1);
}

// A save asked for too early is held and not dropped: 50 frames, or 5 seconds, pass with it still
// in progress, and it finishes once the flag is set.
TEST_F(CloudSaveControllerTest, a_save_waits_for_the_inventory_and_needs_a_signed_in_user) {
  Velkin::Pallimor::WasInventoryLoaded() = false;
  SignIn();
  Controller().Save(false);
  Frames(50);
  EXPECT_EQ(Controller().savingStatus, SavingStatus::InProcessing);
  Velkin::Pallimor::WasInventoryLoaded() = true;
  ASSERT_TRUE(RunUntilSaved());
  EXPECT_EQ(Controller().savingStatus, SavingStatus::Ok);

  // A failed sign-in ends the earlier signed-in state, and the next save must then end in Error.
  services.Get().Cloud().FailNext(platform::CloudOperation::Authenticate,
                                  platform::CloudStatus::InternalError);
  Controller().SingIn();
  Frames(2);
  EXPECT_EQ(Controller().singStatus, SaveToCloud::AuthenticateStatus::singOut);
  Controller().Save(false);
  ASSERT_TRUE(RunUntilSaved());
  EXPECT_EQ(Controller().savingStatus, SavingStatus::Error);
  EXPECT_EQ(Logged("User is not Authenticated"), 1);
}

// The menu scenes are tried first because the status is still none at that point; once a gameplay
// scene has started a save, they could no longer be told apart.
TEST_F(CloudSaveControllerTest, gameplay_scene_loads_save_and_menu_scenes_do_not) {
  SignIn();
  for (const char* menu : {"MainMenu", "IntermediateScene", "Init"}) {
    engine.Scenes().LoadScene(menu);
    EXPECT_EQ(Controller().savingStatus, SavingStatus::none) << menu;
  }
  engine.Scenes().LoadScene("Locations");
  EXPECT_EQ(Controller().savingStatus, SavingStatus::InProcessing);
}

TEST_F(CloudSaveControllerTest, the_load_reads_the_second_slot_only_when_the_main_one_is_missing) {
  SignIn();
  auto& cloud = services.Get().Cloud();
  // Clears the preferences first, so the snapshot holds a single number whose key tells which slot
  // it came from.
  auto write = [&](const std::string& slot, const std::string& key) {
    GP_PlayerPrefs::DeleteAll();
    GP_PlayerPrefs::SetInt(key, 1);
    std::string text = SaveToCloud::DataPlayerPerfs::CreateCurrentState().SerializeToXML();
    cloud.Open(slot, [&](platform::CloudStatus, const platform::SlotMetadata& m) {
      cloud.Commit(m, "x", platform::ToBytes(text), nullptr);
    });
    // The first poll delivers the open slot, whose callback starts the commit; the second
    // completes the commit. Both must run before the function ends, as the callback uses its local
    // text.
    cloud.Poll();
    cloud.Poll();
  };
  // Returns the first number's key, or an empty string when there is no snapshot or it holds no
  // numbers. The wait relies on Load setting the status back to none, or a second call would read
  // the earlier result.
  auto loaded_key = [&]() -> std::string {
    Controller().Load();
    for (int i = 0; i < 10 && Controller().loadingStatus == LoadingStatus::none; ++i) Frames(1);
    if (!Controller().LocalData || Controller().LocalData->listInt.empty()) return "";
    return Controller().LocalData->listInt[0].first;
  };
  write("VorlaneSaveSlotAdded", "added");
  EXPECT_EQ(loaded_key(), "added");
  // The second slot is still there with its own key, so reading main now shows which one takes
  // precedence.
  write("VorlaneSaveSlot", "main");
  EXPECT_EQ(loaded_key(), "main");
}

// The animator gets a minimal controller with the two flags that the indicator sets. Opening the
// slot is made to time out, so one save shows both stages: IsSaving while it runs, then IsError.
// The indicator updates in frames, so a frame is stepped before each reading.
TEST_F(CloudSaveControllerTest, the_indicator_shows_saving_then_error) {
  auto* indicator_object = engine.CreateObject("SavingIndicator");
  auto* animated = engine.CreateObject("Icon", indicator_object);
  auto* animator = animated->AddComponent<engine::Animator>();
  std::string error;
  animator->Controller(engine::AnimatorController::Parse(
      engine::Json::parse(
          R"({"parameters": [{"name": "IsSaving", "type": "bool"}, {"name": "IsError", "type": "bool"}],
                              "states": [{"name": "Idle", "length": 1}]})"),
      "indicator", error));
  ASSERT_TRUE(error.empty()) << error;
  auto* indicator = indicator_object->AddComponent<SavingToCloud>();
  indicator->_animator = animator;
  SignIn();
  services.Get().Cloud().FailNext(platform::CloudOperation::Open, platform::CloudStatus::Timeout);
  Controller().Save(false);
  Frames(1);
  EXPECT_TRUE(animator->GetBool("IsSaving"));
  ASSERT_TRUE(RunUntilSaved());
  Frames(1);
  EXPECT_FALSE(animator->GetBool("IsSaving"));
  EXPECT_TRUE(animator->GetBool("IsError"));
}

// This controller needs no sign-in here. Its Load has the result ready when it returns, so there
// is no waiting loop, and the one string stored comes back as the first in the list.
TEST_F(CloudSaveControllerTest, the_key_value_controller_saves_the_snapshot_text_under_one_key) {
  auto* ios = SaveToCloud::IOS_LoadSaveController::Instance();
  ASSERT_NE(ios, nullptr);
  GP_PlayerPrefs::SetString("Name", "Vera");
  ios->Save(false);
  Frames(3);
  ios->Load();
  ASSERT_EQ(ios->loadingStatus, LoadingStatus::Ok);
  ASSERT_TRUE(ios->LocalData);
  EXPECT_EQ(ios->LocalData->listSting.front().second, "Vera");
}

}  // namespace

namespace {

// Either failure taken for an empty cloud would look like a player with nothing saved. The listing
// fails first; then the main slot holds bytes that can be read but not turned into a snapshot.
// Both must end in Error, and the second must leave LocalData empty.
TEST_F(CloudSaveControllerTest, a_failed_listing_or_an_undecodable_slot_is_an_error_not_an_empty_cloud) {
  SignIn();
  services.Get().Cloud().FailNext(platform::CloudOperation::List, platform::CloudStatus::NetworkError);
  Controller().Load();
  for (int i = 0; i < 10 && Controller().loadingStatus == LoadingStatus::none; ++i) Frames(1);
  EXPECT_EQ(Controller().loadingStatus, LoadingStatus::Error);

  auto& cloud = services.Get().Cloud();
  cloud.Open("VorlaneSaveSlot", [&](platform::CloudStatus, const platform::SlotMetadata& m) {
    cloud.Commit(m, "Main|", platform::ToBytes("not a snapshot"), nullptr);
  });
  // One poll for the open and one for the commit that its callback starts, so the bad slot is
  // stored before it is loaded.
  cloud.Poll();
  cloud.Poll();
  Controller().Load();
  for (int i = 0; i < 10 && Controller().loadingStatus == LoadingStatus::none; ++i) Frames(1);
  EXPECT_EQ(Controller().loadingStatus, LoadingStatus::Error);
  EXPECT_FALSE(Controller().LocalData);
}

}  // namespace
