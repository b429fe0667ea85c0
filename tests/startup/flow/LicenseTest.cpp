/*
 * Checks the version comparison on its own and then the whole start-up gate against a loopback
 * server. MakeGate builds the popups and the gated canvas, the gate asks the server for the
 * minimum version, and the tests step frames until a popup or the canvas becomes active. The
 * agreement flag and the reply text decide the path, so both must be set before MakeGate. Request
 * data is written on the server's thread and guarded by the fixture's mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "startup/flow/License.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"
#include "support/PlatformLoopbackServer.h"
#include "support/PlatformTestServices.h"

namespace {

// One comparison: needed is true when app is older than minimum.
struct VersionCase {
  const char* app;
  const char* minimum;
  bool needed;
};

class LicenseNeedUpdateTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(LicenseNeedUpdateTest, compares_major_minor_and_patch_in_turn) {
  const auto& c = GetParam();
  auto need = License::NeedUpdate(c.app, c.minimum);
  // NeedUpdate returns an optional, so this asserts that there is an answer at all before it is
  // dereferenced.
  ASSERT_TRUE(need) << c.app << " vs " << c.minimum;
  EXPECT_EQ(*need, c.needed) << c.app << " vs " << c.minimum;
}

INSTANTIATE_TEST_SUITE_P(Versions, LicenseNeedUpdateTest,
                         ::testing::ValuesIn(std::vector<VersionCase>{{"2.0.0", "1.5.0", false},
                                                                      {"1.4.9", "1.5.0", true},
                                                                      {"1.5", "1.5.0", false},
                                                                      {"1.5.0", "1.5.1", true},
                                                                      {"1.10.0", "1.9.9", false},
                                                                      {"1.5.0.7", "1.5.0.9", false}}),
                         ::vorlane::testing::CaseNames([](const VersionCase& c) {
                           return std::string(c.app) + " against " + c.minimum;
                         }));

// False here means the optional is empty, which differs from an answer of "no update needed".
TEST(LicenseNeedUpdateParseTest, a_part_that_is_not_a_number_is_no_answer) {
  EXPECT_FALSE(License::NeedUpdate("1.x.0", "1.0.0"));
  EXPECT_FALSE(License::NeedUpdate("1.0.0", ""));
}

class LicenseTest : public ::testing::Test {
 protected:
  LicenseTest() {
    engine.AddHook(engine::Phase::FrameStart, [] { platform::Current().Poll(); });
    server.Routes().Get("/params.json", [this](const httplib::Request& request, httplib::Response& response) {
      {
        // The lock covers only the recorded request data. The reply string is read outside it, so
        // a test changes reply before the gate that will request it exists.
        std::lock_guard lock(mutex);
        query = request.get_param_value("r");
        ++requests;
      }
      response.set_content(reply, "application/json");
    });
    server.Routes().Get("/missing.json",
                        [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    EXPECT_TRUE(server.Start());
  }

  License* MakeGate(const std::string& path) {
    engine.HoldLifecycle();
    auto* root = engine.CreateObject("License");
    popup = engine.CreateObject("licensePopUp");
    error = engine.CreateObject("errorPopUp");
    update = engine.CreateObject("needUpdatePopUp");
    canvas = engine.CreateObject("CanvasGP");
    // The popups begin hidden, so a popup found active later was opened by the gate. The canvas
    // begins visible and it is up to the gate to hide it.
    for (auto* o : {popup, error, update}) o->SetActive(false);
    auto* gate = root->AddComponent<License>();
    gate->licensePopUp = popup;
    gate->errorPopUp = error;
    gate->needUpdatePopUp = update;
    gate->CanvasGP = canvas;
    gate->urlParam = server.Url(path);
    engine.ReleaseLifecycle();
    return gate;
  }
  // Steps frames until `done` or the bound; the loopback answer needs real time.
  template <class P>
  bool Until(P done, int frames = 400) {
    for (int i = 0; i < frames && !done(); ++i) {
      engine.Step(0.05f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  platform::fakes::PlatformTestServices services;
  platform::fakes::PlatformLoopbackServer server;
  engine::Engine engine;
  std::mutex mutex;
  std::string query;
  int requests = 0;
  std::string reply = R"({"items":[{"key":"minversionandroid","value":"0.9.0"}]})";
  engine::GameObject *popup = nullptr, *error = nullptr, *update = nullptr, *canvas = nullptr;
};

TEST_F(LicenseTest, a_new_user_sees_the_agreement_and_nothing_is_requested_until_agreed) {
  services.Sdks().socialInitialized = false;
  License* gate = MakeGate("/params.json");
  // No frame has been stepped yet, so the canvas must already be hidden when MakeGate releases the
  // lifecycle.
  EXPECT_FALSE(canvas->ActiveSelf());
  Until([] { return false; }, 20);
  EXPECT_FALSE(popup->ActiveSelf()) << "the popup waits for the social SDK";
  services.Sdks().socialInitialized = true;
  ASSERT_TRUE(Until([&] { return popup->ActiveSelf(); }));
  Until([] { return false; }, 20);
  EXPECT_EQ(requests, 0);
  // The flag is stored and the popup closed within this call, while the request that follows needs
  // frames and real time to finish.
  gate->LicenseAgree();
  EXPECT_TRUE(PlayerPrefsX::GetBool("LicenseAgree"));
  EXPECT_FALSE(popup->ActiveSelf());
  ASSERT_TRUE(Until([&] { return canvas->ActiveSelf(); }));
  EXPECT_FALSE(gate->gameObject().ActiveSelf()) << "the gate switches itself off";
  std::lock_guard lock(mutex);
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(query.empty()) << "the address ends with ?r= and a number";
}

TEST_F(LicenseTest, a_newer_minimum_version_keeps_the_panel_hidden) {
  // Represents a user who agreed on an earlier run, so the gate goes straight to the request.
  PlayerPrefsX::SetBool("LicenseAgree", true);
  reply = R"({"items":[{"key":"minversionandroid","value":"999.0.0"}]})";
  License* gate = MakeGate("/params.json");
  ASSERT_TRUE(Until([&] { return update->ActiveSelf(); }));
  EXPECT_TRUE(gate->flagNeedUpdate);
  EXPECT_FALSE(canvas->ActiveSelf());
}

TEST_F(LicenseTest, a_failed_request_or_no_network_shows_the_error_popup) {
  PlayerPrefsX::SetBool("LicenseAgree", true);
  MakeGate("/missing.json");
  ASSERT_TRUE(Until([&] { return error->ActiveSelf(); }));
  EXPECT_FALSE(canvas->ActiveSelf());

  // The same gate is still alive. Hiding its popup by hand and going offline shows that it raises
  // the error again within three frames.
  error->SetActive(false);
  services.Reachability().SetMode(platform::NetworkReachability::Mode::Offline);
  Until([] { return false; }, 3);
  EXPECT_TRUE(error->ActiveSelf());
}

TEST_F(LicenseTest, reject_closes_the_app_and_stores_nothing) {
  License* gate = MakeGate("/params.json");
  gate->LicenseReject();
  EXPECT_TRUE(services.Get().App().QuitRequested());
  // The key must be absent, not merely false, so a rejection leaves no trace in the store.
  EXPECT_FALSE(services.Get().Store().HasKey("LicenseAgree"));
}

}  // namespace

namespace {

TEST_F(LicenseTest, a_json_reply_without_the_minimum_or_not_in_the_list_form_passes_the_gate) {
  // The three bodies are a list without the wanted key, the key outside the list form, and an
  // empty object. The second names 99.0.0 and still passes, because a minimum is only honoured
  // inside items.
  for (const char* body :
       {R"({"items":[{"key":"other","value":"1"}]})", R"({"minversionandroid":"99.0.0"})", "{}"}) {
    reply = body;
    PlayerPrefsX::SetBool("LicenseAgree", true);
    // Removes the previous round's objects so that an old gate cannot act on the new reply.
    // MakeGate then refills the fixture's pointers.
    engine.Clear();
    MakeGate("/params.json");
    ASSERT_TRUE(Until([&] { return canvas->ActiveSelf(); })) << body;
    EXPECT_FALSE(update->ActiveSelf()) << body;
  }
}

// A reply that is no JSON object says nothing about the minimum version, as a failed request
// says nothing: the gate stays closed behind the error popup.
TEST_F(LicenseTest, a_reply_that_is_not_a_json_object_shows_the_error_popup_and_keeps_the_panel_closed) {
  // Covers markup, JSON cut off in the middle, an empty body, and an array. The last one parses
  // correctly and is still refused, whereas an empty object passes in the test above.
  for (const char* body :
       {"<html>not json</html>", R"({"items":[{"key":"minversionandroid","val)", "", "[]"}) {
    reply = body;
    PlayerPrefsX::SetBool("LicenseAgree", true);
    engine.Clear();
    MakeGate("/params.json");
    ASSERT_TRUE(Until([&] { return error->ActiveSelf(); })) << body;
    // The popup alone is not enough: these frames show that the canvas does not open afterwards.
    Until([] { return false; }, 5);
    EXPECT_FALSE(canvas->ActiveSelf()) << body;
  }
}

}  // namespace
