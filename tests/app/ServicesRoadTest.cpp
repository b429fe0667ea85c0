// The start-up road of the built program with every outside service configured: the desktop's
// analytics sink, a developer social profile, and the game server and log endpoint on an HTTPS
// loopback server trusted through its own certificate. No secret may show anywhere.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "analytics/NetworkApi.h"
#include "app/ProgramFixture.h"
#include "support/PlatformLoopbackServer.h"
#include "support/TestPng.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;
using Scheme = platform::fakes::PlatformLoopbackServer::Scheme;

// Placeholders, nothing like real values; each must stay out of every output.
constexpr const char* kSecret = "test-secret-value";
constexpr const char* kDevKey = "test-dev-key-value";
// Part of the log route's path as well as a secret, so a log request's path holds it by design and
// only the query can be searched for it.
constexpr const char* kDeployment = "test-deployment-id";

// SetUp starts the server and writes the files that point the program at it; a test then calls
// Play and reads the effects back through Requests and Sink. googletest builds a new fixture for
// each test, so the request list starts empty.
class ServicesRoadTest : public ProgramFixture {
 protected:
  void SetUp() override {
    // The routes run on the server's own threads, hence the lock. The target is kept with its
    // query, which the tests compare. Each route copies this lambda, but the copies share the one
    // list through `this`.
    auto keep = [this](const httplib::Request& r) {
      std::lock_guard lock(mutex);
      requests.push_back(r.target);
    };
    server.Routes().Get("/photo.png", [keep](const httplib::Request& r, httplib::Response& response) {
      keep(r);
      response.set_content(MakePng(8, 8, 30, 160, 60), "image/png");
    });
    server.Routes().Get("/api/index2.php", [keep](const httplib::Request& r, httplib::Response& response) {
      keep(r);
      response.set_content("session=1&coins=5", "text/plain");
    });
    server.Routes().Get(std::string("/log/") + kDeployment,
                        [keep](const httplib::Request& r, httplib::Response& response) {
                          keep(r);
                          response.set_content("ok", "text/plain");
                        });
    // The routes are in place before the server starts, and a failure here ends SetUp, so
    // googletest skips the test body.
    ASSERT_TRUE(server.Start());
    fs::create_directories(data);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a run reads it. The space and the ampersand in the names exercise the escaping in the
    // login request.
    std::ofstream(folder / "profile.json")
        << R"({"id":"1234567","first_name":"Ann Marie","last_name":"O&Neil","picture":{"data":{"url":")"
        << server.Url("/photo.png") << R"("}}})";
    nlohmann::ordered_json settings = {{"analyticsSink", (folder / "sink.jsonl").string()},
                                       {"socialProfile", (folder / "profile.json").string()},
                                       {"gameServerHost", server.HostAndPort()},
                                       {"remoteLogUrl", server.Url(std::string("/log/") + kDeployment)},
                                       {"tlsCaFile", server.CaFile().string()},
                                       {"androidAppId", "test-app"},
                                       {"androidAppSecret", kSecret},
                                       {"attributionDevKey", kDevKey},
                                       {"appId", "test.package"}};
    std::ofstream(data / "services.json") << settings.dump();
  }
  // Runs even when an ASSERT ends the test early, so the variable can't leak into a later test of
  // this process.
  void TearDown() override { ::unsetenv("VORLANE_DEV_LOG"); }

  // Expects one JSON value per line. A missing file gives an empty list, while a malformed line
  // throws and fails the test.
  std::vector<nlohmann::json> Sink() {
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder / "sink.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // Returns copies in order of arrival, so the caller can use them without the lock.
  std::vector<std::string> Requests(const std::string& prefix) {
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    for (const auto& r : requests)
      if (r.starts_with(prefix)) out.push_back(r);
    return out;
  }
  // The sink's lines naming one of these analytics events or steps, in order.
  static std::vector<std::string> Marks(const std::vector<nlohmann::json>& sink) {
    std::vector<std::string> marks;
    for (const auto& line : sink) {
      if (line["service"] != "analytics") continue;
      if (line["call"] == "CustomEvent") {
        const std::string name = line["name"];
        if (name == "App launch" || name == "Open license agreement" || name == "License agreement")
          marks.push_back(name);
      } else if (line["call"] == "TutorialStep") {
        marks.push_back("step " + std::to_string(line["step"].get<int>()));
      }
    }
    return marks;
  }
  void ExpectNoSecret(const std::string& where, const std::string& text) {
    for (const char* secret : {kSecret, kDevKey, kDeployment})
      EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << where;
  }

  platform::fakes::PlatformLoopbackServer server{Scheme::Https};
  std::mutex mutex;
  std::vector<std::string> requests;
};

TEST_F(ServicesRoadTest, a_first_start_reports_its_steps_once_signs_in_and_keeps_every_secret) {
  ProgramRun first = Play(Shipped());
  ASSERT_EQ(first.status, 0) << first.output;
  const auto sink = Sink();
  const auto marks = Marks(sink);
  const std::vector<std::string> firstMarks(marks.begin(),
                                            std::find(marks.begin(), marks.end(), "step 1") + 1);
  EXPECT_EQ(firstMarks,
            (std::vector<std::string>{"App launch", "Open license agreement", "License agreement", "step 1"}))
      << first.output;
  // The comparison above stops at the first "step 1"; counting over all marks also catches a
  // repeat after it.
  EXPECT_EQ(std::count(marks.begin(), marks.end(), "step 1"), 1);
  EXPECT_EQ(std::count(marks.begin(), marks.end(), "App launch"), 1);

  EXPECT_EQ(Requests("/photo.png").size(), 1u);
  const auto logins = Requests("/api/index2.php");
  // Fatal, because the next check indexes the first login.
  ASSERT_EQ(logins.size(), 1u) << first.output;
  // "O&Neil" must arrive as "O%26Neil", or its ampersand would start a new parameter; the space in
  // "Ann Marie" becomes a plus. The order of the parameters is checked too.
  EXPECT_EQ(logins[0],
            "/api/index2.php?method=login&user_id=1234567&lastname=O%26Neil&firstname=Ann+Marie&photo=" +
                NetworkApi::Escape(server.Url("/photo.png")));
  ExpectNoSecret("the output", first.output);
  // Read as raw text rather than through Sink, so keys and fields that no check names are searched
  // as well.
  std::ifstream in(folder / "sink.jsonl");
  std::stringstream sinkText;
  sinkText << in.rdbuf();
  ExpectNoSecret("the sink", sinkText.str());
  for (const auto& r : Requests("/log/")) ExpectNoSecret("a log request", r.substr(r.find('?')));

  // A second run reports no tutorial step again.
  fs::remove(folder / "sink.jsonl");
  // With the old sink file removed, the marks below can only come from this run.
  ProgramRun second = Play(Shipped());
  ASSERT_EQ(second.status, 0) << second.output;
  const auto again = Marks(Sink());
  EXPECT_EQ(std::count(again.begin(), again.end(), "step 1"), 0) << second.output;
  EXPECT_EQ(std::count(again.begin(), again.end(), "Open license agreement"), 0);
}

TEST_F(ServicesRoadTest, with_the_developer_log_on_the_endpoint_gets_the_run_in_batches_of_at_most_ten) {
  ::setenv("VORLANE_DEV_LOG", "1", 1);
  ProgramRun run = Play(Shipped());
  ASSERT_EQ(run.status, 0) << run.output;
  const auto batches = Requests("/log/");
  // Without this, an empty list would skip the loop and its checks.
  ASSERT_FALSE(batches.empty()) << run.output;
  std::string all;
  for (const auto& batch : batches) {
    // If there is no question mark, npos + 1 wraps to 0 and the whole target is kept, which then
    // fails the "p=" check.
    const std::string query = batch.substr(batch.find('?') + 1);
    ASSERT_TRUE(query.starts_with("p=")) << query;
    // Lines are joined by four underscores, so the count is one more than the separators:
    // "p=a____b____c" has two and counts as 3. Stepping on by 4 keeps a separator from being
    // counted twice.
    std::size_t lines = 1;
    for (auto at = query.find("____"); at != std::string::npos; at = query.find("____", at + 4)) ++lines;
    EXPECT_LE(lines, 10u);
    EXPECT_LT(batch.size(), 8u * 1024u);
    all += query;
    ExpectNoSecret("a log request", query);
  }
  // The text is searched as sent, still encoded: "%3a" is a colon and the plus a space.
  EXPECT_NE(all.find("NetworkApi%3a+login"), std::string::npos) << "lines after the agreement screen arrive";
  // The id comes from profile.json and does go out in the login request. Digits are not changed by
  // URL encoding, so a plain search would find it.
  EXPECT_EQ(all.find("1234567"), std::string::npos) << "the user id never reaches the log";
}

}  // namespace
}  // namespace vorlane::testing
