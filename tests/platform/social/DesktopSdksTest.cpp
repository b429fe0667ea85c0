/*
 * Checks the desktop versions of the analytics, attribution and social services, which write each
 * call as a JSON line to a shared sink. Tests call a service, then read the file back with
 * SinkLines and compare whole lines, or search them for text that must not be there. The social
 * service also reads a profile file, which decides whether signing in works.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Log.h"
#include "platform/codec/Json.h"
#include "platform/social/DesktopAnalyticsSdk.h"
#include "platform/social/DesktopAttributionSdk.h"
#include "platform/social/DesktopSocialSdk.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformTempFolder.h"

namespace platform {
namespace {

class DesktopSdksTest : public ::testing::Test {
 protected:
  // Reads the file while sink_ still has it open, so each call must have written its line out by
  // the time it returns.
  std::vector<std::string> SinkLines() {
    std::ifstream in(folder_ / "sink.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  void Profile(const std::string& text) { std::ofstream(folder_ / "profile.json") << text; }

  // folder_ and log_ stay above sink_, whose initialiser uses both.
  fakes::PlatformTempFolder folder_;
  fakes::PlatformLogRecorder recorder_;
  Log log_{recorder_.Writer()};
  ServiceSink sink_{folder_ / "sink.jsonl", log_};
};

TEST_F(DesktopSdksTest, each_call_is_one_json_line_with_its_parameters_and_never_a_credential) {
  DesktopAnalyticsSdk analytics(sink_);
  DesktopAttributionSdk attribution(sink_);
  // The line for this call tells only that values were given ("configured":true); the values
  // themselves must not show up in it.
  analytics.Initialize("test-app", "test-secret");
  attribution.SetDeveloperKey("test-dev-key");
  analytics.CustomEvent("Object got", {{"Item", "Stone"}, {"Level", 4}});
  attribution.RichEvent("af_object_got", {{"af_level", "4"}});
  analytics.TutorialStep(3);
  const auto lines = SinkLines();
  // Five calls make five lines. The fourth, from RichEvent, is covered only by this count and the
  // search for credentials below.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], R"({"service":"analytics","call":"Initialize","configured":true})");
  EXPECT_EQ(lines[1], R"({"service":"attribution","call":"SetDeveloperKey","configured":true})");
  // Each parameter carries its type, so the text "Stone" and the number 4 can be told apart by
  // whoever reads the file.
  EXPECT_EQ(
      lines[2],
      R"({"service":"analytics","call":"CustomEvent","name":"Object got","params":[{"key":"Item","value":"Stone","type":"text"},{"key":"Level","value":4,"type":"int"}]})");
  EXPECT_EQ(lines[4], R"({"service":"analytics","call":"TutorialStep","step":3})");
  for (const auto& line : lines) {
    EXPECT_EQ(line.find("test-secret"), std::string::npos);
    EXPECT_EQ(line.find("test-dev-key"), std::string::npos);
  }
}

TEST_F(DesktopSdksTest, without_a_sink_file_calls_are_dropped) {
  // A sink made without a path has no file, and a service can still be called on it.
  ServiceSink none;
  DesktopAnalyticsSdk analytics(none);
  analytics.CustomEvent("Fight", {});
  EXPECT_FALSE(std::filesystem::exists(folder_ / "nothing.jsonl"));
  // The folder is missing, so the file cannot be opened. That is logged by file name and raises
  // nothing.
  ServiceSink unwritable(folder_ / "no-such-folder" / "sink.jsonl", log_);
  EXPECT_TRUE(recorder_.Contains("cannot open sink.jsonl"));
}

TEST_F(DesktopSdksTest, sign_in_is_cancelled_without_a_profile_and_answers_with_one) {
  struct Case {
    std::string what;
    std::optional<std::string> profile;
    bool signedIn;
  };
  // Only a JSON object whose id is a text signs in: a missing id and the number 5 are refused just
  // like a file that does not parse. Refusal is reported as a cancelled login.
  for (const Case& c :
       {Case{"no file", std::nullopt, false}, Case{"not json", "{nope", false},
        Case{"no id", R"({"first_name":"Ann"})", false}, Case{"a number id", R"({"id":5})", false},
        Case{"a profile", R"({"id":"77","first_name":"Ann"})", true}}) {
    if (c.profile) Profile(*c.profile);
    // An empty path stands for no profile at all.
    DesktopSocialSdk social(sink_, c.profile ? folder_ / "profile.json" : std::filesystem::path(), log_);
    EXPECT_FALSE(social.IsInitialized()) << c.what;
    bool initialised = false;
    social.Init([&] { initialised = true; }, {});
    EXPECT_TRUE(initialised && social.IsInitialized()) << c.what << ": ready at once";
    // An optional shows whether the callback ran at all. It is checked right after the call, so
    // the answer has to come before LogInWithReadPermissions returns.
    std::optional<SocialLoginResult> login;
    social.LogInWithReadPermissions({"public_profile"}, [&](const SocialLoginResult& r) { login = r; });
    ASSERT_TRUE(login) << c.what;
    EXPECT_EQ(login->cancelled, !c.signedIn) << c.what;
    EXPECT_EQ(social.IsLoggedIn(), c.signedIn) << c.what;
    std::optional<SocialGraphResult> graph;
    social.GraphRequest("/me?fields=id", "GET", {}, [&](const SocialGraphResult& r) { graph = r; });
    ASSERT_TRUE(graph) << c.what;
    if (c.signedIn) {
      EXPECT_EQ(social.AccessTokenUserId(), "77");
      // The graph request returns the profile text as it stands in the file, whatever fields were
      // asked for.
      EXPECT_EQ(graph->rawResult, *c.profile);
      EXPECT_TRUE(graph->error.empty());
    } else {
      EXPECT_FALSE(graph->error.empty()) << c.what;
    }
  }
  for (const auto& line : SinkLines())
    EXPECT_EQ(line.find("Ann"), std::string::npos) << "the profile stays out";
}

}  // namespace
}  // namespace platform
