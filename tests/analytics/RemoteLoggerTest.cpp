/*
 * Runs the remote logger against a loopback HTTPS server and checks the queries that arrive there.
 * Logged lines are queued at once; a frame packs up to ten of them into one request, and `sema`
 * stays true until that request has ended. The HTTP service has to be polled for an answer to be
 * taken in, so tests that wait for delivery alternate frames and polls. Handlers run beside the
 * test, so the kept queries are guarded by a mutex.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "analytics/RemoteLogger.h"
#include "engine/GameObject.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformLoopbackServer.h"
#include "support/PlatformTestServices.h"

namespace {
using Scheme = platform::fakes::PlatformLoopbackServer::Scheme;
using namespace std::chrono_literals;

// The endpoint on an HTTPS loopback server; each request's raw query is kept in order. A
// request to "/hang" is held until the test ends (or a bound passes).
class LogEndpoint {
 public:
  LogEndpoint() {
    server.Routes().Get("/log", [this](const httplib::Request& request, httplib::Response& response) {
      Keep(request);
      response.set_content("ok", "text/plain");
    });
    server.Routes().Get("/hang", [this](const httplib::Request& request, httplib::Response& response) {
      // Kept before the wait, so a test can see that the request has arrived while its answer is
      // still held back.
      Keep(request);
      std::unique_lock lock(mutex_);
      // Waiting gives up the mutex, so `Queries` still works meanwhile. The predicate also covers
      // a release that came before the wait began.
      released_.wait_for(lock, 20s, [this] { return released; });
      response.set_content("late", "text/plain");
    });
    EXPECT_TRUE(server.Start());
  }
  ~LogEndpoint() {
    {
      // Held handlers are let go before the server stops; otherwise one could linger for up to 20
      // seconds.
      std::lock_guard lock(mutex_);
      released = true;
    }
    released_.notify_all();
    server.Stop();
  }
  std::vector<std::string> Queries() {
    std::lock_guard lock(mutex_);
    return queries_;
  }

  platform::fakes::PlatformLoopbackServer server{Scheme::Https};
  bool released = false;

 private:
  void Keep(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    // The raw target is used, so the tests compare the encoding exactly as sent. A request without
    // a query is still counted, as an empty string.
    const auto q = request.target.find('?');
    queries_.push_back(q == std::string::npos ? "" : request.target.substr(q + 1));
  }
  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<std::string> queries_;
};

platform::ServiceSettings LoggingTo(const LogEndpoint& endpoint, const std::string& path) {
  platform::ServiceSettings settings;
  settings.Set("remoteLogUrl", endpoint.server.Url(path));
  // Lets the client verify the loopback server's certificate.
  settings.Set("tlsCaFile", endpoint.server.CaFile().string());
  settings.Set("attributionDevKey", "test-dev-key");
  return settings;
}

class RemoteLoggerTest : public vorlane::testing::EngineFixture {
 protected:
  explicit RemoteLoggerTest(const std::string& path = "/log") : services(LoggingTo(endpoint, path)) {
    logger = engine.CreateObject("RemoteLogger")->AddComponent<RemoteLogger>();
    Frames(1, 0);
  }
  // Frames (polling HTTP) until the endpoint has seen `count` requests and none is in flight.
  bool Sent(std::size_t count) {
    return FramesUntil(
        [&] {
          services.Get().Poll();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          // Both conditions are needed: the server keeps the query before the client has its
          // answer, so the count alone can be reached with the request still in flight.
          return endpoint.Queries().size() >= count && !logger->sema;
        },
        20000, 0.001f);
  }

  // Must stay ahead of `services`, whose settings take the running server's address. Members are
  // destroyed in reverse, so the server also outlives its client.
  LogEndpoint endpoint;
  platform::fakes::PlatformTestServices services;
  RemoteLogger* logger = nullptr;
};

TEST_F(RemoteLoggerTest, twenty_five_lines_leave_as_ten_ten_and_five_one_request_at_a_time) {
  for (int i = 0; i < 25; ++i) platform::DevLog("line" + std::to_string(i));
  EXPECT_EQ(logger->log.size(), 25u);
  Frames(1, 0);
  EXPECT_TRUE(logger->sema);
  EXPECT_EQ(logger->log.size(), 15u);
  Frames(3, 0);
  EXPECT_EQ(logger->log.size(), 15u) << "no second request while one is in flight";
  ASSERT_TRUE(Sent(3));
  const auto queries = endpoint.Queries();
  ASSERT_EQ(queries.size(), 3u);
  // Counts separators and adds one: nine separators make ten lines. This works because an
  // underscore inside a line is sent as %5f, so "____" can only be a separator.
  auto lines = [](const std::string& query) {
    std::size_t n = 1;
    for (std::size_t at = query.find("____"); at != std::string::npos; at = query.find("____", at + 4)) ++n;
    return n;
  };
  EXPECT_EQ(lines(queries[0]), 10u);
  EXPECT_EQ(lines(queries[1]), 10u);
  EXPECT_EQ(lines(queries[2]), 5u);
  EXPECT_EQ(queries[0].substr(0, 14), "p=line0____lin");
  EXPECT_EQ(queries[2], "p=line20____line21____line22____line23____line24");
  EXPECT_EQ(logger->t_url, endpoint.server.Url("/log") + "?" + queries[2]);
}

struct EncodeCase {
  std::string what;
  std::string line;
  std::string encoded;
};

class RemoteLoggerEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(RemoteLoggerEncodeTest, encodes_each_utf16_unit) {
  EXPECT_EQ(RemoteLogger::UrlEncode(GetParam().line), GetParam().encoded);
}

// Each UTF-16 unit is written in hex with at least two digits: the control character gives %01,
// the Cyrillic letter U+0416 gives %416, and U+1F600 becomes the surrogates %d83d and %de00.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteLoggerEncodeTest,
                         ::testing::ValuesIn(std::vector<EncodeCase>{
                             {"blank_and_underscore", "a b_c", "a+b%5fc"},
                             {"percent", "50%", "50%25"},
                             {"line_break", "a\nb", "a%0ab"},
                             {"one_cyrillic_letter_takes_three_digits", "\xD0\x96", "%416"},
                             {"empty_line", "", ""},
                             {"a_letter_outside_the_plane_is_two_units", "\xF0\x9F\x98\x80", "%d83d%de00"},
                             {"control_character_keeps_two_digits", std::string("\x01", 1), "%01"},
                         }),
                         vorlane::testing::CaseNames([](const EncodeCase& c) { return c.what; }));

TEST_F(RemoteLoggerTest, an_empty_line_leaves_nothing_between_separators_and_secrets_are_masked_first) {
  platform::DevLog("a");
  platform::DevLog("");
  platform::DevLog("key test-dev-key");
  ASSERT_TRUE(Sent(1));
  // Two separators stand side by side around the empty line, which gives eight underscores. The
  // key was masked to *** before encoding, hence three times %2a.
  EXPECT_EQ(endpoint.Queries()[0], "p=a________key+%2a%2a%2a");
}

TEST_F(RemoteLoggerTest, the_cap_keeps_the_newest_lines_and_says_how_many_were_dropped) {
  for (int i = 0; i < 1005; ++i) platform::DevLog("l" + std::to_string(i));
  EXPECT_EQ(logger->log.size(), RemoteLogger::kMaxQueued);
  // Of l0 to l1004 the five oldest are gone, so the cap is 1000. The notice about them travels at
  // the head of the first request.
  EXPECT_EQ(logger->log.front(), "l5");
  ASSERT_TRUE(Sent(1));
  EXPECT_EQ(endpoint.Queries()[0].substr(0, 40), "p=RemoteLogger%3a+dropped+5+lines____l5_");
}

TEST_F(RemoteLoggerTest, requests_stay_under_the_limit_and_a_line_too_long_alone_is_cut) {
  platform::DevLog(std::string(5000, 'x'));
  platform::DevLog(std::string(5000, 'y'));
  // Each underscore takes three bytes when encoded, so this line grows to 60000 and has to be cut
  // even when sent alone.
  platform::DevLog(std::string(20000, '_'));
  ASSERT_TRUE(Sent(3));
  const auto queries = endpoint.Queries();
  for (const auto& q : queries) {
    EXPECT_LE(endpoint.server.Url("/log").size() + 1 + q.size(), RemoteLogger::kMaxRequestBytes);
  }
  EXPECT_EQ(queries[0], "p=" + std::string(5000, 'x')) << "the second line did not fit beside the first";
  EXPECT_EQ(queries[1], "p=" + std::string(5000, 'y'));
  EXPECT_TRUE(queries[2].ends_with(RemoteLogger::UrlEncode(RemoteLogger::kCutMarker)));
  EXPECT_EQ(queries[2].find("%5f%5"), 2u) << "cut between units, never inside one";
}

// Being inactive stops both listening and sending but keeps the queue, so "before" arrives later
// and "unheard" never does.
TEST_F(RemoteLoggerTest, nothing_is_heard_while_inactive_and_what_was_queued_goes_later) {
  platform::DevLog("before");
  logger->gameObject().SetActive(false);
  platform::DevLog("unheard");
  Frames(2, 0);
  EXPECT_TRUE(endpoint.Queries().empty());
  logger->gameObject().SetActive(true);
  ASSERT_TRUE(Sent(1));
  EXPECT_EQ(endpoint.Queries()[0], "p=before");
}

class RemoteLoggerHungTest : public RemoteLoggerTest {
 protected:
  RemoteLoggerHungTest() : RemoteLoggerTest("/hang") {}
};

TEST_F(RemoteLoggerHungTest, a_hung_request_times_out_and_the_next_batch_leaves) {
  // The same bound as the shipped 15 s, made short so the test does not wait that long.
  logger->timeoutSeconds = 0.3f;
  platform::DevLog("first");
  Frames(1, 0);
  ASSERT_TRUE(logger->sema);
  platform::DevLog("second");
  // `Sent(1)` would not do here, because it also waits for the request to end; this loop stops as
  // soon as the request has arrived.
  ASSERT_TRUE(FramesUntil(
      [&] {
        services.Get().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return endpoint.Queries().size() >= 1;
      },
      20000, 0.001f));
  EXPECT_TRUE(logger->sema) << "still waiting on the hung endpoint";
  // The second request is held as well, so this waits until it too has timed out.
  ASSERT_TRUE(Sent(2)) << "the timeout ends the request and the next batch leaves";
  EXPECT_EQ(endpoint.Queries()[1], "p=second");
}

// With no address in the settings the logger stays idle: the line is not even queued, and no
// request URL is built.
TEST(RemoteLoggerOffTest, without_an_address_nothing_is_queued_or_sent) {
  platform::fakes::PlatformTestServices services;
  engine::Engine engine;
  auto* logger = engine.CreateObject("RemoteLogger")->AddComponent<RemoteLogger>();
  engine.Step(0);
  platform::DevLog("stays here");
  engine.Step(0);
  EXPECT_TRUE(logger->log.empty());
  EXPECT_FALSE(logger->sema);
  EXPECT_TRUE(logger->t_url.empty());
}

}  // namespace
