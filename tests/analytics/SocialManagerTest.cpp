/*
 * Runs a whole sign-in against a recording fake of the social SDK and a loopback web server, then
 * checks what was asked, logged and shown. The fixture starts the server first and points the
 * services at it; SignIn hands the fake SDK a profile and adds the two components. Frames then
 * carry control from the SDK through the photo download to the login request, whose reply decides
 * whether the success event is raised. Handlers share their reply settings and the list of seen
 * requests with the test, so a test sets the reply and delay before it signs in. The last suites
 * check address building, escaping, hashing and name shortening on their own.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "analytics/NetworkApi.h"
#include "analytics/SocialManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformLoopbackServer.h"
#include "support/PlatformTestServices.h"
#include "support/TestPng.h"

namespace {
using Scheme = platform::fakes::PlatformLoopbackServer::Scheme;
using namespace std::chrono_literals;

// The photo host and the game server in one HTTPS loopback server. The login route answers
// `reply` (after `delay`), and every request's path and raw query are kept.
class SignInServer {
 public:
  SignInServer() {
    auto& routes = server.Routes();
    routes.Get("/photo.png", [this](const httplib::Request& r, httplib::Response& response) {
      Keep(r);
      response.set_content(png, "image/png");
    });
    routes.Get("/wide.png", [this](const httplib::Request& r, httplib::Response& response) {
      Keep(r);
      response.set_content(vorlane::testing::PngHeader(5000, 10), "image/png");
    });
    // A whole picture followed by 2,097,152 zero bytes: the body passes two mebibytes while its
    // start is still the good PNG, so the size is what sets this photo apart.
    routes.Get("/big.png", [this](const httplib::Request& r, httplib::Response& response) {
      Keep(r);
      response.set_content(png + std::string(2 * 1024 * 1024, '\0'), "image/png");
    });
    // The plain server does serve a good picture at the target, so a client that followed the
    // redirect would end up with a photo and fail the test.
    routes.Get("/to-http", [this](const httplib::Request& r, httplib::Response& response) {
      Keep(r);
      response.set_redirect(plain.Url("/photo.png"));
    });
    routes.Get("/to-file", [this](const httplib::Request& r, httplib::Response& response) {
      Keep(r);
      response.set_redirect("file:///etc/hostname");
    });
    plain.Routes().Get("/photo.png", [this](const httplib::Request& r, httplib::Response& response) {
      Keep(r);
      response.set_content(png, "image/png");
    });
    routes.Get("/api/index2.php", [this](const httplib::Request& r, httplib::Response& response) {
      // Keep takes and frees mutex_ itself, so it has to finish before the lock below: a
      // std::mutex locked twice by one thread is undefined behaviour.
      Keep(r);
      std::unique_lock lock(mutex_);
      // With a zero delay this returns at once. Otherwise it holds the answer back until the delay
      // is over or the destructor sets `released`, and it frees the mutex while waiting, so other
      // requests can still be kept.
      released_.wait_for(lock, delay, [this] { return released; });
      response.set_content(reply, "text/plain");
    });
    // EXPECT and not ASSERT, because the ASSERT macros return from the function, which a
    // constructor does not allow.
    EXPECT_TRUE(server.Start());
    EXPECT_TRUE(plain.Start());
  }
  // Wakes a login handler still sitting out its delay before the servers stop, so a 3000 ms case
  // need not be waited out. Stopping belongs in this body: members are destroyed in reverse order,
  // so the mutex, the condition variable and the strings the handlers use would go before the
  // servers.
  ~SignInServer() {
    {
      std::lock_guard lock(mutex_);
      released = true;
    }
    released_.notify_all();
    server.Stop();
    plain.Stop();
  }
  // Returns a copy made under the lock, so a test can walk it while handlers go on adding
  // requests.
  std::vector<std::string> Seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  std::size_t Logins() {
    std::size_t n = 0;
    for (const auto& s : Seen()) n += s.starts_with("/api/index2.php") ? 1 : 0;
    return n;
  }

  platform::fakes::PlatformLoopbackServer server{Scheme::Https};
  platform::fakes::PlatformLoopbackServer plain;
  std::string png = vorlane::testing::MakePng(4, 3, 200, 40, 40);
  // One well-formed pair, hence "succeeded with 1 pairs" in the log of a plain sign-in.
  std::string reply = "session=7";
  std::chrono::milliseconds delay{0};
  bool released = false;

 private:
  // Called on the server's threads. The target is the path and query as sent, still escaped, which
  // lets the tests tell "%26" from "&".
  void Keep(const httplib::Request& r) {
    std::lock_guard lock(mutex_);
    seen_.push_back(r.target);
  }
  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<std::string> seen_;
};

// Needs a started server, as the host and port are read here and copied into the settings.
platform::ServiceSettings GameServer(const SignInServer& s) {
  platform::ServiceSettings settings;
  settings.Set("gameServerHost", s.server.HostAndPort());
  settings.Set("tlsCaFile", s.server.CaFile().string());
  return settings;
}

// The arguments are pasted in without JSON escaping, so a quote or backslash in one would break
// the document. The id is the same one the fixture gives the fake SDK.
std::string Profile(const std::string& first, const std::string& last, const std::string& photo) {
  return R"({"id":"1234567","first_name":")" + first + R"(","last_name":")" + last +
         R"(","picture":{"data":{"url":")" + photo + R"("}}})";
}

class SocialManagerTest : public vorlane::testing::EngineFixture {
 protected:
  // Listens before any component exists, so a success raised in the first frame is counted too.
  // The SDK starts uninitialised, which makes the manager's own "social.Init" call part of what
  // the tests see.
  SocialManagerTest() : services(GameServer(http)) {
    sdks().socialInitialized = false;
    sdks().loginResult = {};
    sdks().userId = "1234567";
    succeeded = services.Get().Events().StartListening("FacebookLogInSuccess", [this] { ++successes; });
  }
  platform::fakes::PlatformServiceRecorder& sdks() { return services.Sdks(); }
  // The profile and the timeout are in place before the single frame runs. That frame is enough
  // for the SDK calls, as tests read the recorded lines and UserId straight after it; the HTTP
  // requests need Until.
  void SignIn(const std::string& profile, float timeoutSeconds = 15) {
    sdks().graphResult.rawResult = profile;
    engine.CreateObject("NetworkApi")->AddComponent<NetworkApi>()->timeoutSeconds = timeoutSeconds;
    manager = engine.CreateObject("SocialManager")->AddComponent<SocialManager>();
    Frames(1, 0);
  }
  // Frames with HTTP polled until `done` holds.
  bool Until(const std::function<bool()>& done) {
    // Each try polls the services and really sleeps 1 ms, giving the server's threads time to
    // answer. 20000 tries therefore take at least 20 s, longer than the default 15 s timeout, so a
    // login that times out is still seen to end.
    return FramesUntil(
        [&] {
          services.Get().Poll();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return done();
        },
        20000, 0.001f);
  }
  // Every outcome of the login ends with one line naming where it went.
  bool LoginAnswered() {
    return Until([&] { return services.LogLines().Contains("NetworkApi: login at"); });
  }

  // Comes before `services`, whose settings are read from the running server. Destruction goes the
  // other way: the subscription, then the services, then the server.
  SignInServer http;
  platform::fakes::PlatformTestServices services;
  platform::Subscription succeeded;
  int successes = 0;
  SocialManager* manager = nullptr;
};

TEST_F(SocialManagerTest, a_sign_in_fetches_the_profile_and_photo_then_logs_in_with_escaped_names) {
  SignIn(Profile("Ann Marie", "O&Neil", http.server.Url("/photo.png")));
  EXPECT_EQ(
      sdks().Lines("social"),
      (std::vector<std::string>{
          "social.Init",
          R"(social.LogInWithReadPermissions permission="public_profile" permission="email" permission="user_friends")",
          R"(social.GraphRequest "/me?fields=id,first_name,last_name,picture" method="GET")",
          "social.ActivateApp"}));
  EXPECT_EQ(manager->UserId, "1234567");
  ASSERT_TRUE(LoginAnswered());
  const auto seen = http.Seen();
  // Stops the test on a wrong count, since the next checks index into the list. The order matters
  // too: the photo is asked for before the login.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "/photo.png");
  EXPECT_EQ(seen[1],
            "/api/index2.php?method=login&user_id=1234567&lastname=O%26Neil&firstname=Ann+Marie&photo=" +
                NetworkApi::Escape(http.server.Url("/photo.png")));
  EXPECT_EQ(successes, 1);
  // The log says where and how it went, never who.
  for (const auto& [level, line] : services.LogLines().Lines()) {
    EXPECT_EQ(line.find("1234567"), std::string::npos) << line;
    EXPECT_EQ(line.find("Neil"), std::string::npos) << line;
    EXPECT_EQ(line.find("method=login"), std::string::npos) << line;
  }
  EXPECT_TRUE(services.LogLines().Contains("succeeded with 1 pairs"));

  auto* avatar = engine.CreateObject("Avatar")->AddComponent<engine::Image>();
  auto* welcome = engine.CreateObject("Welcome")->AddComponent<engine::Text>();
  welcome->text = "Hello, ";
  manager->ShowPhoto(avatar, welcome);
  ASSERT_TRUE(avatar->sprite);
  EXPECT_EQ(avatar->sprite->width, 4);
  EXPECT_EQ(avatar->sprite->height, 3);
  ASSERT_TRUE(engine::RuntimePicture(avatar->sprite->path));
  // The registered picture is the downloaded file byte for byte, not an image encoded again.
  EXPECT_EQ(*engine::RuntimePicture(avatar->sprite->path), http.png);
  // The name is added to the text already there, and unescaped, unlike in the login address.
  EXPECT_EQ(welcome->text, "Hello, Ann Marie O&Neil");
}

// `path` is either a path on the HTTPS server or a whole address, told apart by a leading "http".
// "/to-http" starts with a slash, so it counts as a path.
struct PhotoCase {
  std::string what;
  std::string path;
};

class SocialManagerPhotoTest : public SocialManagerTest, public ::testing::WithParamInterface<PhotoCase> {};

TEST_P(SocialManagerPhotoTest, a_refused_photo_leaves_no_picture_and_the_login_still_runs) {
  const std::string photo =
      GetParam().path.starts_with("http") ? GetParam().path : http.server.Url(GetParam().path);
  SignIn(Profile("Ann", "Lee", photo));
  ASSERT_TRUE(LoginAnswered());
  EXPECT_EQ(successes, 1);
  auto* avatar = engine.CreateObject("Avatar")->AddComponent<engine::Image>();
  auto* welcome = engine.CreateObject("Welcome")->AddComponent<engine::Text>();
  manager->ShowPhoto(avatar, welcome);
  EXPECT_FALSE(avatar->sprite);
  EXPECT_EQ(welcome->text, "") << "no photo: neither image nor text changes";
  EXPECT_EQ(http.Logins(), 1u);
}

// The wide picture is 5000 by 10, only 50,000 pixels, so its width stands out and not its area.
// "/missing.png" has no route and gets an error status.
INSTANTIATE_TEST_SUITE_P(Cases, SocialManagerPhotoTest,
                         ::testing::ValuesIn(std::vector<PhotoCase>{
                             {"redirect_to_http", "/to-http"},
                             {"redirect_to_file", "/to-file"},
                             {"two_mebibytes", "/big.png"},
                             {"five_thousand_pixels_wide", "/wide.png"},
                             {"no_such_photo", "/missing.png"},
                             {"a_plain_http_address", "http://127.0.0.1:1/photo.png"},
                         }),
                         vorlane::testing::CaseNames([](const PhotoCase& c) { return c.what; }));

// Runs a fixed five frames because no login line will come; LoginAnswered would use up all its
// tries. The empty request list shows that neither photo nor login was asked for.
TEST_F(SocialManagerTest, an_unparsable_profile_is_one_line_and_ends_the_chain) {
  SignIn("{not json");
  Frames(5, 0.01f);
  EXPECT_TRUE(services.LogLines().Contains("the profile reply is not a JSON object"));
  EXPECT_TRUE(manager->SocialData.empty());
  EXPECT_TRUE(http.Seen().empty());
}

TEST_F(SocialManagerTest, missing_or_odd_fields_read_empty_and_the_chain_goes_on) {
  // Three ways to be odd: a number for the first name, no last name at all, and an array where the
  // photo's object belongs.
  SignIn(R"({"id":"1234567","first_name":5,"picture":{"data":[]}})");
  ASSERT_TRUE(LoginAnswered());
  EXPECT_EQ(http.Seen().back(), "/api/index2.php?method=login&user_id=1234567&lastname=&firstname=&photo=");
}

TEST_F(SocialManagerTest, a_cancelled_sign_in_asks_for_no_profile) {
  sdks().loginResult.cancelled = true;
  SignIn(Profile("A", "B", ""));
  EXPECT_TRUE(services.LogLines().Contains("User cancelled login"));
  // A completed sign-in records four lines; the one absent here is the GraphRequest.
  EXPECT_TRUE(sdks().Lines("social").size() == 3u) << "init, login, activation";
  EXPECT_TRUE(manager->UserId.empty());
}

// `delay` is how long the server holds the reply back, and `logged` a fragment the log must
// contain.
struct ReplyCase {
  std::string what;
  std::string reply;
  std::chrono::milliseconds delay;
  bool success;
  std::string logged;
};

class NetworkApiReplyTest : public SocialManagerTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(NetworkApiReplyTest, only_well_formed_pairs_raise_the_success_event) {
  http.reply = GetParam().reply;
  http.delay = GetParam().delay;
  // The empty photo address leaves the login as the only request, and the 0.3 s timeout is a tenth
  // of the slow case's 3000 ms.
  SignIn(Profile("A", "B", ""), 0.3f);
  ASSERT_TRUE(LoginAnswered());
  EXPECT_EQ(successes, GetParam().success ? 1 : 0);
  EXPECT_TRUE(services.LogLines().Contains(GetParam().logged));
}

// "a=1&&b=2" splits at "&" into "a=1", "" and "b=2"; the empty part is dropped and two pairs
// remain. In "a=1=2&b==3" what follows a second "=" is ignored, giving a as "1" and b as empty,
// again two. The long reply is 2 + 17,408 bytes, above the 16,384 of sixteen kibibytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkApiReplyTest,
    ::testing::ValuesIn(std::vector<ReplyCase>{
        {"empty_is_a_server_error", "", 0ms, false, "server error"},
        {"block", "block", 0ms, false, "error_block"},
        {"empty_parts_are_dropped", "a=1&&b=2", 0ms, true, "succeeded with 2 pairs"},
        {"a_part_without_a_value", "a", 0ms, false, "malformed reply"},
        {"a_repeated_key", "a=1&a=2", 0ms, false, "malformed reply"},
        {"further_pieces_are_ignored", "a=1=2&b==3", 0ms, true, "succeeded with 2 pairs"},
        {"over_sixteen_kibibytes", "a=" + std::string(17 * 1024, 'x'), 0ms, false, "failed"},
        {"a_slow_server_times_out", "a=1", 3000ms, false, "failed"},
    }),
    vorlane::testing::CaseNames([](const ReplyCase& c) { return c.what; }));

TEST_F(SocialManagerTest, nothing_is_sent_without_a_host_or_over_anything_but_https) {
  SignIn(Profile("A", "B", ""));
  auto* api = NetworkApi::Instance();
  ASSERT_NE(api, nullptr);
  api->host = "";
  EXPECT_FALSE(api->LoginAddress("1", "a", "b", "c"));
  // A usable host goes in first, so the protocol alone accounts for the next refusal.
  api->host = "example.test";
  api->protocol = "http";
  EXPECT_FALSE(api->LoginAddress("1", "a", "b", "c"));
  api->protocol = "https";
  // The arguments run id, last name, first name, photo: "a" lands in lastname and "b" in
  // firstname.
  EXPECT_EQ(*api->LoginAddress("1", "a", "b", "c"),
            "https://example.test/api/index2.php?method=login&user_id=1&lastname=a&firstname=b&photo=c");
}

// Escaping goes byte by byte over UTF-8, so the two bytes of "é" give two upper-case escapes. A
// space becomes "+", and a real plus "%2B", which keeps the two apart.
TEST(NetworkApiEscapeTest, escapes_as_the_engine_does) {
  EXPECT_EQ(NetworkApi::Escape("a b"), "a+b");
  EXPECT_EQ(NetworkApi::Escape("&"), "%26");
  EXPECT_EQ(NetworkApi::Escape("\xC3\xA9"), "%C3%A9");
  EXPECT_EQ(NetworkApi::Escape("1234567890"), "1234567890");
  EXPECT_EQ(NetworkApi::Escape("@;:<>=?\"'/\\!#%+$,{}|^[]`"),
            "%40%3B%3A%3C%3E%3D%3F%22%27%2F%5C%21%23%25%2B%24%2C%7B%7D%7C%5E%5B%5D%60");
  EXPECT_EQ(NetworkApi::Escape("-_.~()*"), "-_.~()*");
  EXPECT_EQ(NetworkApi::Escape("\n\x7F"), "%0A%7F");
}

TEST(NetworkApiHashTest, md5_has_32_lower_case_digits_with_leading_zeros) {
  EXPECT_EQ(NetworkApi::GetHashMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The first byte is 0x0c; printed without padding it would give "c" and a digest of 31 digits.
  EXPECT_EQ(NetworkApi::GetHashMd5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

struct NameCase {
  std::string what;
  std::string first, last, shown;
};

class SocialDataNameTest : public ::testing::TestWithParam<NameCase> {};

// Lengths are in UTF-16 units. "Alexandria Montgomery-Leigh" has 27, so its first 17 (10 + 1 + 6)
// are kept and three dots bring it to 20; "Maximilian Schneider" has exactly 20 and stays whole.
TEST_P(SocialDataNameTest, long_names_are_cut_to_seventeen_units_and_dots) {
  SocialData data;
  data.FirstName = GetParam().first;
  data.LastName = GetParam().last;
  EXPECT_EQ(data.FormatName(), GetParam().shown);
}

// In the third case 15 letters and the space fill 16 units and the emoji takes units 17 and 18.
// Cutting at 17 would split it, so it is dropped whole and 16 units stay before the dots. The
// Cyrillic letters take two bytes each in UTF-8, so counting bytes would cut that name much
// earlier.
INSTANTIATE_TEST_SUITE_P(
    Cases, SocialDataNameTest,
    ::testing::ValuesIn(std::vector<NameCase>{
        {"twenty_seven_characters", "Alexandria", "Montgomery-Leigh", "Alexandria Montgo..."},
        {"exactly_twenty_is_whole", "Maximilian", "Schneider", "Maximilian Schneider"},
        {"a_pair_at_the_seventeenth_unit_is_left_out", "Abcdefghijklmno", "\xF0\x9F\x98\x80xyz12345",
         "Abcdefghijklmno ..."},
        {"cyrillic_counts_one_unit_each", "Александра", "Константинова", "Александра Конста..."},
    }),
    vorlane::testing::CaseNames([](const NameCase& c) { return c.what; }));

}  // namespace
