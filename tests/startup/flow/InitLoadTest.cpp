/*
 * Runs the start-up panel, frame by frame, against a loopback HTTP server and checks which bundles
 * end up on disk, which save wins and how often the menu opens. The fixture registers the routes
 * and the poll hook first. A test then prepares preferences, cloud or reachability, calls
 * MakePanel and steps the engine with Until. Results are read from the menu and download counters,
 * the preferences, the popups and the AssetBundles folder, so a case has to arrange its starting
 * state before the first step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/bundles/BundleFile.h"
#include "inventory/saving/InventoryLoadFlag.h"
#include "platform/codec/Bytes.h"
#include "startup/cloud/GPG_LoadSaveController.h"
#include "startup/flow/InitLoad.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/records/DataPlayerPerfs.h"
#include "support/PlatformLoopbackServer.h"
#include "support/PlatformTestServices.h"

namespace {

namespace fs = std::filesystem;

class InitLoadTest : public ::testing::Test {
 protected:
  InitLoadTest() {
    // Platform work is pumped at the start of each engine step, so replies move forward as the
    // tests step frames.
    engine.AddHook(engine::Phase::FrameStart, [] { platform::Current().Poll(); });
    engine.Scenes().Register("MainMenu", [this](engine::Engine&) { ++menu_loads; });
    // The pattern takes a single word after /bundles/, so another path gets no bundle. The handler
    // runs on the server's thread, which is why downloads is atomic. Asking for scenes returns the
    // text "bundle scenes", enough for these tests because they never open the downloaded file as
    // a bundle.
    server.Routes().Get(
        R"(/bundles/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
          ++downloads;
          response.set_content("bundle " + request.matches[1].str(), "application/octet-stream");
        });
    EXPECT_TRUE(server.Start());
  }

  // The lifecycle stays held while the fields are filled in, so the component does not wake with
  // an empty address or unset popups. Tests may still change urlServer afterwards, as long as they
  // do it before the next Step.
  InitLoad* MakePanel() {
    engine.HoldLifecycle();
    auto* canvas = engine.CreateObject("Canvas");
    auto* panel = canvas->AddComponent<InitLoad>();
    panel->urlServer = server.Url("/bundles/");
    panel->nameAssetArray = {"scenes", "terrain"};
    panel->root = engine.CreateObject("root", canvas);
    panel->errorPopUp = engine.CreateObject("errorPopUp", canvas);
    panel->errorPopUp->SetActive(false);
    auto* input = engine.CreateObject("cloudInput", canvas);
    panel->cloudPanel_InputField = input->AddComponent<engine::InputField>();
    panel->cloudPanel = engine.CreateObject("cloudPanel", canvas);
    engine.ReleaseLifecycle();
    return panel;
  }
  template <class P>
  bool Until(P done, int frames = 400) {
    // The condition is tested before each step, so one that already holds costs no frame. A
    // predicate that is always false steps exactly the given number of frames, which the tests use
    // to show that nothing more happens. The default bound is 400 × 0.05 = 20 s of game time.
    for (int i = 0; i < frames && !done(); ++i) {
      engine.Step(0.05f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  fs::path Bundle(const std::string& name) { return services.DataFolder().Path() / "AssetBundles" / name; }
  // Builds the save from the current preferences and then wipes them all, leaving a device that
  // looks new. Preferences a test needs must therefore be set after this call.
  void PutCloudSnapshot(const std::string& playerName) {
    GP_PlayerPrefs::SetString("PlayerName", playerName);
    std::string text = SaveToCloud::DataPlayerPerfs::CreateCurrentState().SerializeToXML();
    GP_PlayerPrefs::DeleteAll();
    auto& cloud = services.Get().Cloud();
    cloud.Authenticate(nullptr);
    cloud.Poll();
    // The commit is issued from inside the open callback, so the polls below have to carry both.
    // The callback holds text by reference and must run before this function returns.
    cloud.Open("VorlaneSaveSlot", [&](platform::CloudStatus, const platform::SlotMetadata& m) {
      cloud.Commit(m, "Main|", platform::ToBytes(text), nullptr);
    });
    cloud.Poll();
    cloud.Poll();
  }

  // Members are destroyed in reverse order: the engine goes before the server and the platform
  // services declared above it.
  platform::fakes::PlatformTestServices services;
  platform::fakes::PlatformLoopbackServer server;
  engine::Engine engine;
  int menu_loads = 0;
  std::atomic<int> downloads{0};
};

TEST_F(InitLoadTest, a_first_start_downloads_every_bundle_chooses_the_device_and_opens_the_menu_once) {
  MakePanel();
  ASSERT_TRUE(Until([&] { return menu_loads > 0; }));
  EXPECT_EQ(downloads.load(), 2);
  EXPECT_TRUE(fs::exists(Bundle("scenes")));
  EXPECT_TRUE(fs::exists(Bundle("terrain")));
  EXPECT_FALSE(fs::exists(Bundle("temp_scenes")));
  EXPECT_TRUE(PlayerPrefsX::GetBool("ItsMyFirstTime"));
  EXPECT_EQ(GP_PlayerPrefs::GetString("VersionApp"), "1.0.0");
  // Five extra frames give a repeated menu load the chance to show up in the count.
  Until([] { return false; }, 5);
  EXPECT_EQ(menu_loads, 1);
}

TEST_F(InitLoadTest, bundles_on_disk_are_kept_for_the_same_version_and_replaced_after_an_update) {
  fs::create_directories(Bundle(""));
  std::ofstream(Bundle("scenes")) << "old";
  // The stored version matches the one a first start records, so the "old" scenes file is kept and
  // terrain alone is fetched.
  GP_PlayerPrefs::SetString("VersionApp", "1.0.0");
  MakePanel();
  ASSERT_TRUE(Until([&] { return menu_loads == 1; }));
  EXPECT_EQ(downloads.load(), 1) << "only the missing terrain";

  // Both files are on disk by now, so two downloads can only come from the version difference.
  GP_PlayerPrefs::SetString("VersionApp", "0.9.0");
  downloads = 0;
  MakePanel();
  ASSERT_TRUE(Until([&] { return menu_loads == 2; }));
  EXPECT_EQ(downloads.load(), 2) << "an update downloads everything again";
}

TEST_F(InitLoadTest, a_new_install_takes_the_cloud_save_only_with_the_shown_code) {
  PutCloudSnapshot("Mira");
  engine::Ref<InitLoad> panel = MakePanel();
  // Waits for the bundles as well as both panels, because the choice is offered only once loading
  // is over.
  ASSERT_TRUE(Until([&] {
    return panel->AssetBundelWasLoaded() && panel->cloudPanel->ActiveSelf() && panel->root->ActiveSelf();
  }));
  Until([] { return false; }, 5);
  EXPECT_EQ(menu_loads, 0) << "a new player chooses the source";
  panel->cloudPanel_InputField->text("000");
  panel->OnClickLoadDataSaveFromCloud();
  EXPECT_EQ(menu_loads, 0);
  // The blanks around the code show that surrounding whitespace is ignored. No frame is stepped
  // after the click, so the menu load happens within the call.
  panel->cloudPanel_InputField->text("  " + panel->codeForCloude + " ");
  panel->OnClickLoadDataSaveFromCloud();
  EXPECT_EQ(menu_loads, 1);
  EXPECT_EQ(GP_PlayerPrefs::GetString("PlayerName"), "Mira");
  EXPECT_FALSE(PlayerPrefsX::GetBool("ItsMyFirstTime")) << "the restored name counts";
}

TEST_F(InitLoadTest, an_existing_device_game_never_offers_the_cloud_save) {
  PutCloudSnapshot("Cloud");
  // Has to follow PutCloudSnapshot, which deletes all preferences.
  GP_PlayerPrefs::SetString("PlayerName", "Device");
  MakePanel();
  ASSERT_TRUE(Until([&] { return menu_loads == 1; }));
  EXPECT_EQ(GP_PlayerPrefs::GetString("PlayerName"), "Device");
  EXPECT_FALSE(PlayerPrefsX::GetBool("ItsMyFirstTime"));
}

TEST_F(InitLoadTest, offline_shows_the_error_and_a_failed_download_never_counts_as_a_bundle) {
  services.Reachability().SetMode(platform::NetworkReachability::Mode::Offline);
  engine::Ref<InitLoad> panel = MakePanel();
  Until([] { return false; }, 5);
  EXPECT_TRUE(panel->errorPopUp->ActiveSelf());
  EXPECT_EQ(downloads.load(), 0);

  services.Reachability().SetMode(platform::NetworkReachability::Mode::Online);
  engine.Scenes().Register("Init", [](engine::Engine&) {});
  // Switching to an empty scene clears away the offline panel, so the next popup belongs to the
  // new one.
  engine.Scenes().LoadScene("Init");
  engine::Ref<InitLoad> broken = MakePanel();
  // No route matches this address, so the server answers 404.
  broken->urlServer = server.Url("/nothing-here/");
  broken->errorPopUp->SetActive(false);
  ASSERT_TRUE(Until([&] { return broken->errorPopUp->ActiveSelf(); }));
  EXPECT_FALSE(fs::exists(Bundle("scenes")));
  EXPECT_FALSE(fs::exists(Bundle("temp_scenes")));
  EXPECT_EQ(menu_loads, 0);
}

TEST_F(InitLoadTest, a_reply_announcing_more_than_any_bundle_can_be_is_refused_before_its_body_is_written) {
  // Announces exactly 2 GiB and would stream it as fast as it can.
  std::atomic<std::int64_t> sent{0};
  server.Routes().Get(R"(/huge/(\w+))", [&](const httplib::Request&, httplib::Response& response) {
    // Chunks are at most 65536 bytes and the provider gives up once sent reaches 64 MiB, which is
    // the 1024th full chunk. A client that failed to refuse would thus be cut off early instead of
    // pulling the whole 2 GiB.
    response.set_content_provider(2ull << 30, "application/octet-stream",
                                  [&](size_t, size_t length, httplib::DataSink& sink) {
                                    const std::string chunk(std::min<size_t>(length, 1 << 16), '\0');
                                    sent += static_cast<std::int64_t>(chunk.size());
                                    return sent < (64 << 20) && sink.write(chunk.data(), chunk.size());
                                  });
  });
  engine::Ref<InitLoad> panel = MakePanel();
  panel->urlServer = server.Url("/huge/");
  ASSERT_TRUE(Until([&] { return panel->errorPopUp->ActiveSelf(); }));
  // A broken transfer would raise the same popup. The log line is what proves the announced size
  // was the reason.
  EXPECT_TRUE(
      services.LogLines().Contains("larger than " + std::to_string(engine::BundleFile::kMaxFileBytes)));
  EXPECT_FALSE(fs::exists(Bundle("scenes")));
  EXPECT_FALSE(fs::exists(Bundle("temp_scenes")));
  EXPECT_EQ(menu_loads, 0);
}

}  // namespace
