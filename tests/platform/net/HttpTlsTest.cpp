/*
 * Checks certificate trust, the redirect rules and the https-only option, and also how
 * LoggedAddress shortens an address. A TLS server and a plain one run side by side, and the TLS
 * one has routes that redirect to the plain server, to a file, to itself or in a loop. Tests build
 * their options with Trusting, which names the TLS server's CA file, and send the request through
 * Finish, which polls until it has ended.
 */
#include <gtest/gtest.h>

#include "platform/net/CurlHttp.h"
#include "platform/net/LoggedAddress.h"
#include "support/CaseName.h"
#include "support/PlatformLoopbackServer.h"
#include "support/PlatformPolling.h"
#include "support/PlatformTestServices.h"

namespace platform {
namespace {
using Scheme = fakes::PlatformLoopbackServer::Scheme;

// HTTPS against a loopback server with its own self-signed certificate: trusted only through the
// CA file, never by switching verification off.
class HttpTlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both servers answer /hello with the same text, so a followed redirect can be checked alike
    // wherever it led.
    for (auto* server : {&tls_, &plain_}) {
      server->Routes().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello", "text/plain");
      });
    }
    // The target address is asked for when a request comes in, by which time both servers have
    // been started.
    tls_.Routes().Get("/to-http", [this](const httplib::Request&, httplib::Response& response) {
      response.set_redirect(plain_.Url("/hello"));
    });
    tls_.Routes().Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file:///etc/hostname");
    });
    tls_.Routes().Get("/to-https", [this](const httplib::Request&, httplib::Response& response) {
      response.set_redirect(tls_.Url("/hello"));
    });
    tls_.Routes().Get("/loop", [this](const httplib::Request&, httplib::Response& response) {
      response.set_redirect(tls_.Url("/loop"));
    });
    ASSERT_TRUE(tls_.Start());
    ASSERT_TRUE(plain_.Start());
  }

  // The client is polled here by hand because it may be one that services_ does not own, like
  // withDefault below.
  std::shared_ptr<HttpRequest> Finish(Http& http, const std::string& url, const HttpOptions& options) {
    auto request = http.GetText(url, options);
    EXPECT_TRUE(fakes::PollUntil(services_.Get(), [&] {
      http.Poll();
      return request->Done();
    })) << "the request never ended";
    return request;
  }
  HttpOptions Trusting(bool httpsOnly) const {
    HttpOptions options;
    options.tlsCaFile = tls_.CaFile().string();
    options.httpsOnly = httpsOnly;
    return options;
  }

  fakes::PlatformTestServices services_;
  fakes::PlatformLoopbackServer tls_{Scheme::Https};
  fakes::PlatformLoopbackServer plain_;
};

TEST_F(HttpTlsTest, a_server_is_trusted_only_through_the_given_anchor) {
  auto trusted = Finish(services_.Get().Http(), tls_.Url("/hello"), Trusting(true));
  EXPECT_TRUE(trusted->Succeeded()) << trusted->Error();
  EXPECT_EQ(trusted->Text(), "hello");
  // Without the anchor the self-signed certificate fails verification.
  auto unknown = Finish(services_.Get().Http(), tls_.Url("/hello"), HttpOptions{});
  EXPECT_FALSE(unknown->Succeeded());
  // The service's own default anchor serves requests that name none.
  CurlHttp withDefault(tls_.CaFile());
  // These options name no CA file, so success can only come from the one given to the CurlHttp
  // constructor.
  HttpOptions plainOptions;
  plainOptions.httpsOnly = true;
  auto byDefault = Finish(withDefault, tls_.Url("/hello"), plainOptions);
  EXPECT_TRUE(byDefault->Succeeded()) << byDefault->Error();
}

struct RedirectCase {
  std::string what;
  std::string path;
  bool httpsOnly;
  long maxRedirects;
  bool succeeds;
};

// HttpTlsTest is a Test already, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class HttpTlsRedirectTest : public HttpTlsTest, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(HttpTlsRedirectTest, redirects_follow_the_request_rules) {
  const RedirectCase& c = GetParam();
  HttpOptions options = Trusting(c.httpsOnly);
  options.maxRedirects = c.maxRedirects;
  auto request = Finish(services_.Get().Http(), tls_.Url(c.path), options);
  EXPECT_EQ(request->Succeeded(), c.succeeds) << request->Error();
  // A failed request has no body to compare, so the text is checked only when the redirect was to
  // be followed.
  if (c.succeeds && c.maxRedirects > 0) {
    EXPECT_EQ(request->Text(), "hello");
  }
}

// A redirect to plain http depends on httpsOnly, while one to a file is refused with either
// setting. /loop redirects to itself without end, so only the limit of 3 stops it, and the request
// then counts as failed.
INSTANTIATE_TEST_SUITE_P(Cases, HttpTlsRedirectTest,
                         ::testing::ValuesIn(std::vector<RedirectCase>{
                             {"https_only_refuses_a_redirect_to_http", "/to-http", true, 10, false},
                             {"https_only_refuses_a_redirect_to_a_file", "/to-file", true, 10, false},
                             {"https_only_follows_a_redirect_to_https", "/to-https", true, 10, true},
                             {"an_ordinary_request_follows_a_redirect_to_http", "/to-http", false, 10, true},
                             {"an_ordinary_request_never_follows_to_a_file", "/to-file", false, 10, false},
                             {"a_redirect_loop_ends_at_the_limit", "/loop", true, 3, false},
                         }),
                         vorlane::testing::CaseNames([](const RedirectCase& c) { return c.what; }));

TEST_F(HttpTlsTest, an_https_only_request_refuses_other_addresses_before_sending) {
  // The plain server is running and would answer /hello, so the first failure comes from the rule
  // and not from a missing server.
  for (const std::string& url :
       {plain_.Url("/hello"), std::string("file:///etc/hostname"), std::string("ftp://x/")}) {
    auto request = Finish(services_.Get().Http(), url, Trusting(true));
    EXPECT_FALSE(request->Succeeded()) << url;
    EXPECT_NE(request->Error().find("only https"), std::string::npos) << request->Error();
  }
}

// The scheme, user, password, query and fragment are dropped, while the port stays.
TEST(LoggedAddressTest, keeps_host_and_path_and_drops_user_query_and_fragment) {
  EXPECT_EQ(LoggedAddress("https://h.example:8443/api/index2.php?method=login&user_id=7"),
            "h.example:8443/api/index2.php");
  EXPECT_EQ(LoggedAddress("https://user:pw@h/p#frag"), "h/p");
  // The @ comes after the question mark, so it belongs to the query and marks no user. Cutting at
  // the @ first would leave "y" where "h" is expected.
  EXPECT_EQ(LoggedAddress("https://h?x=@y"), "h");
  EXPECT_EQ(LoggedAddress(""), "");
}

}  // namespace
}  // namespace platform
