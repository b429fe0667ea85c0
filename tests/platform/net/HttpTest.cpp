/*
 * Runs the HTTP client against a loopback server and checks what a request reports while it runs
 * and once it has ended. SetUp registers the routes and starts the server; a test starts a request
 * through GetHttp, then Finish or PollUntil drives the services until the state it needs is
 * reached. Downloads go to Target() in the data folder, so a test can see whether a file was left
 * behind. Handlers and tests share gate_, which holds back a reply, and bundle_, the body that
 * downloads are compared with.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/net/CurlHttp.h"
#include "support/PlatformLoopbackServer.h"
#include "support/PlatformPolling.h"
#include "support/PlatformTestServices.h"

namespace platform {
namespace {
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Lets a handler hold its reply until the test releases it (or a bound passes), so a stopped
// server never waits long on a handler.
class Gate {
 public:
  // The predicate guards against spurious wake-ups and lets a handler that comes after Open pass
  // at once. The result of wait_for is ignored, since the handler goes on in either case.
  void Wait() {
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, 10s, [this] { return open_; });
  }
  // The flag changes under the mutex, so a waiter between its check and its sleep cannot miss the
  // change. Nothing sets it back: once open, the gate stays open for the rest of the test.
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    released_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;
};

class HttpTest : public ::testing::Test {
 protected:
  // 100,000,000 bytes, about three times the 33,554,432 at which a text reply is refused.
  static constexpr std::size_t kHuge = 100u * 1000u * 1000u;
  static constexpr std::size_t kPart = 1u << 20;
  void SetUp() override {
    auto& routes = server_.Routes();
    routes.Get("/params.json", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(R"({"items":[{"key":"minversionandroid","value":"1.4.2"}],"r":")" +
                               request.get_param_value("r") + "\"}",
                           "application/json");
    });
    routes.Get("/bundle", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(bundle_, "application/octet-stream");
    });
    routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("not here", "text/plain");
    });
    routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      gate_.Wait();
      response.set_content("late", "text/plain");
    });
    // Announces the full 300,003 bytes but sends them in two parts: the call at offset 0 writes
    // 1000 bytes, and the call at offset 1000 waits for the gate and then writes the other
    // 299,003. In between, a test has a download that is surely unfinished.
    routes.Get("/trickle", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(bundle_.size(), "application/octet-stream",
                                    [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      if (offset > 0) gate_.Wait();  // the first part, then a stall
                                      const std::size_t part = offset == 0 ? 1000 : bundle_.size() - offset;
                                      return sink.write(bundle_.data() + offset, part);
                                    });
    });
    // A hundred megabytes, announced ("/huge") or sent without a length ("/huge-chunked").
    routes.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(
          kHuge, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            // The last part is cut to what is left: after 95 full parts (99,614,720 bytes) only
            // 385,280 remain of the announced length.
            const std::string part(std::min<std::size_t>(kPart, kHuge - offset), 'x');
            return sink.write(part.data(), part.size());
          });
    });
    routes.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& response) {
      // The count lives in the lambda, which is made anew for each request, so every reply starts
      // from zero. Parts are not cut here: the 96th brings the total to 100,663,296, and the next
      // call sees the goal passed and ends the reply.
      response.set_chunked_content_provider(
          "text/plain", [sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
            if (sent >= kHuge) {
              sink.done();
              return true;
            }
            const std::string part(kPart, 'x');
            sent += part.size();
            return sink.write(part.data(), part.size());
          });
    });
    routes.Get("/redirect-to-file", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file:///etc/hostname");
    });
    ASSERT_TRUE(server_.Start());
  }
  void TearDown() override {
    // The gate opens first, because a handler still waiting in /slow or /trickle would otherwise
    // hold up the server's stop until its bound passes.
    gate_.Open();
    server_.Stop();
  }

  // Polls until the request has ended, well or badly, and hands the same request back so that
  // calls can be chained. It uses EXPECT because ASSERT cannot be used in a function that returns
  // a value.
  std::shared_ptr<HttpRequest> Finish(std::shared_ptr<HttpRequest> request) {
    EXPECT_TRUE(fakes::PollUntil(services_.Get(), [&] { return request->Done(); }))
        << "the request never ended";
    return request;
  }
  Http& GetHttp() { return services_.Get().Http(); }
  fs::path Target() const { return services_.DataFolder() / "temp_scenes"; }

  // Members are destroyed from bottom to top, so bundle_ and gate_ go before server_. The handlers
  // use both, which is why the server has to be stopped in TearDown already.
  fakes::PlatformTestServices services_;
  fakes::PlatformLoopbackServer server_;
  Gate gate_;
  std::string bundle_ = std::string(300'000, 'b') + "end";
};

TEST_F(HttpTest, gets_a_text_with_its_query) {
  auto request = Finish(GetHttp().GetText(server_.Url("/params.json?r=12345678")));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Text(), R"({"items":[{"key":"minversionandroid","value":"1.4.2"}],"r":"12345678"})");
  EXPECT_EQ(request->Progress(), 1.0f);
}

TEST_F(HttpTest, streams_a_file_with_rising_progress) {
  auto request = GetHttp().GetFile(server_.Url("/bundle"), Target(), HttpOptions{});
  std::vector<float> seen;
  // The progress is sampled before Done is asked, so the last sample belongs to the round that
  // found the request ended and has to be 1.
  ASSERT_TRUE(fakes::PollUntil(services_.Get(), [&] {
    seen.push_back(request->Progress());
    return request->Done();
  }));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "progress never goes back";
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_EQ(request->BytesReceived(), static_cast<std::int64_t>(bundle_.size()));
  std::ifstream in(Target(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bundle_);
  EXPECT_TRUE(request->Text().empty());
}

TEST_F(HttpTest, progress_is_partial_while_a_file_is_half_way) {
  auto request = GetHttp().GetFile(server_.Url("/trickle"), Target(), HttpOptions{});
  // The gate is still closed, so the request cannot finish between these checks. Progress is about
  // 1000 / 300,003, or 0.003, well inside the limits below.
  ASSERT_TRUE(fakes::PollUntil(services_.Get(), [&] { return request->BytesReceived() >= 1000; }));
  EXPECT_FALSE(request->Done());
  EXPECT_GT(request->Progress(), 0.0f);
  EXPECT_LT(request->Progress(), 0.5f);
  gate_.Open();
  EXPECT_TRUE(Finish(request)->Succeeded());
}

TEST_F(HttpTest, an_http_error_status_is_an_error) {
  auto text = Finish(GetHttp().GetText(server_.Url("/missing")));
  EXPECT_FALSE(text->Succeeded());
  EXPECT_EQ(text->Status(), 404);
  EXPECT_NE(text->Error().find("404"), std::string::npos) << text->Error();

  auto file = Finish(GetHttp().GetFile(server_.Url("/missing"), Target(), HttpOptions{}));
  EXPECT_FALSE(file->Succeeded());
  EXPECT_FALSE(fs::exists(Target())) << "an error page never stands in for the file";
}

TEST_F(HttpTest, cancelling_a_download_removes_the_partial_file) {
  auto request = GetHttp().GetFile(server_.Url("/trickle"), Target(), HttpOptions{});
  ASSERT_TRUE(fakes::PollUntil(services_.Get(), [&] { return request->BytesReceived() > 0; }));
  ASSERT_TRUE(fs::exists(Target()));
  // Nothing polls after this call: the request has to be done, its error set and its file gone by
  // the time Cancel returns.
  request->Cancel();
  EXPECT_TRUE(request->Done());
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Error(), "cancelled");
  EXPECT_FALSE(fs::exists(Target()));
  request->Cancel();  // a second cancel does nothing
  // The cast to a reference throws std::bad_cast if the service is not a CurlHttp, so a wrong type
  // fails the test.
  EXPECT_EQ(dynamic_cast<CurlHttp&>(GetHttp()).Pending(), 0u);
}

TEST_F(HttpTest, a_reply_that_takes_too_long_times_out) {
  HttpOptions options;
  // Far shorter than the ten seconds the gate can hold the handler, so the timeout comes first.
  options.timeout = 300ms;
  auto request = Finish(GetHttp().GetText(server_.Url("/slow"), options));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_NE(request->Error().find("Timeout"), std::string::npos) << request->Error();
}

TEST_F(HttpTest, a_body_over_the_size_cap_fails_and_leaves_no_file) {
  HttpOptions options;
  options.maxBytes = 1000;
  auto text = Finish(GetHttp().GetText(server_.Url("/bundle"), options));
  EXPECT_FALSE(text->Succeeded());
  EXPECT_NE(text->Error().find("larger than 1000"), std::string::npos) << text->Error();
  auto file = Finish(GetHttp().GetFile(server_.Url("/bundle"), Target(), options));
  EXPECT_FALSE(file->Succeeded());
  EXPECT_FALSE(fs::exists(Target()));
}

// No options are passed, so this is the default cap for texts: 32 × 1,048,576 = 33,554,432 bytes.
// The chunked reply announces no length, so there the cap can be noticed only by counting what
// arrives.
TEST_F(HttpTest, a_reply_of_a_hundred_megabytes_is_refused_at_32_mib_announced_or_not) {
  for (const char* path : {"/huge", "/huge-chunked"}) {
    auto text = Finish(GetHttp().GetText(server_.Url(path)));
    EXPECT_FALSE(text->Succeeded()) << path;
    EXPECT_NE(text->Error().find("larger than 33554432"), std::string::npos) << path << ": " << text->Error();
  }
}

TEST_F(HttpTest, addresses_of_other_schemes_fail_at_once) {
  for (const char* url : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/", "no scheme", "", "scp://host/file"}) {
    // There is no Finish here: such a request must come back already ended, without a single poll.
    auto request = GetHttp().GetText(url);
    EXPECT_TRUE(request->Done()) << url;
    EXPECT_FALSE(request->Succeeded()) << url;
  }
}

TEST_F(HttpTest, a_redirect_may_not_lead_to_a_local_file) {
  auto request = Finish(GetHttp().GetText(server_.Url("/redirect-to-file")));
  EXPECT_FALSE(request->Succeeded());
  // The first letter is left out so that both "Protocol" and "protocol" match.
  EXPECT_NE(request->Error().find("rotocol"), std::string::npos) << request->Error();
  EXPECT_EQ(request->Status(), 302) << "stopped at the redirect itself";
}

TEST_F(HttpTest, file_addresses_are_read_like_downloads) {
  const fs::path source = services_.DataFolder() / "local.txt";
  std::ofstream(source) << "local text";
  // An absolute path begins with a slash, so the address gets three slashes and an empty host. A
  // file may be named directly like this, though a redirect to one is refused.
  auto request = Finish(GetHttp().GetText("file://" + source.string()));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Text(), "local text");
}

TEST_F(HttpTest, an_unreachable_server_is_an_error_with_a_reason) {
  // TearDown stops the server again, so Stop has to bear a second call, and Url has to work on a
  // stopped server.
  server_.Stop();
  auto request = Finish(GetHttp().GetText(server_.Url("/params.json")));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_FALSE(request->Error().empty());
}

TEST_F(HttpTest, a_file_that_cannot_be_created_fails_at_once) {
  auto request =
      GetHttp().GetFile(server_.Url("/bundle"), services_.DataFolder() / "no/such/folder/x", HttpOptions{});
  EXPECT_TRUE(request->Done());
  EXPECT_FALSE(request->Succeeded());
}

TEST_F(HttpTest, reachability_follows_its_setting) {
  auto& reachability = services_.Reachability();
  EXPECT_TRUE(reachability.Reachable());
  // The mode is set through the test services and read through Get(), so both have to lead to the
  // same setting.
  reachability.SetMode(NetworkReachability::Mode::Offline);
  EXPECT_FALSE(services_.Get().Reachability().Reachable());
}

}  // namespace
}  // namespace platform
