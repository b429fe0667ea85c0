/*
 * Plays the social network locally: each call is recorded in the sink first, and callbacks run
 * before the call returns. A sign-in that reads a valid profile sets the user id and the profile
 * text together. Graph requests answer from that stored text, so they succeed only after such a
 * sign-in.
 */
#include "platform/social/DesktopSocialSdk.h"

#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/codec/Json.h"

namespace platform {
namespace {
constexpr std::string_view kSocial = "social";
constexpr std::uintmax_t kMaxProfileBytes = 64 * 1024;
}  // namespace

DesktopSocialSdk::DesktopSocialSdk(ServiceSink& sink, std::filesystem::path profile, Log& log)
    : sink_(sink), profile_(std::move(profile)), log_(log) {}

void DesktopSocialSdk::Init(InitCallback onInit, VisibilityCallback onVisibility) {
  sink_.Write(kSocial, "Init");
  // Set before the callback runs, so code inside it already sees IsInitialized() true.
  initialized_ = true;
  visibility_ = std::move(onVisibility);
  if (onInit) onInit();
}

void DesktopSocialSdk::ActivateApp() { sink_.Write(kSocial, "ActivateApp"); }

void DesktopSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                LoginCallback callback) {
  sink_.Write(kSocial, "LogInWithReadPermissions", {{"permissions", permissions}});
  SocialLoginResult result;
  std::error_code ec;
  // On failure file_size returns the largest value, which also fails the size test. A profile that
  // is absent, too large or no regular file gets no log line.
  if (!profile_.empty() && std::filesystem::is_regular_file(profile_, ec) &&
      std::filesystem::file_size(profile_, ec) <= kMaxProfileBytes && !ec) {
    std::ifstream in(profile_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto parsed = codec::ParseJson(text.str());
    // Tested left to right, so the id is read as a string only once it is known to exist and to be
    // one.
    if (parsed && parsed->is_object() && parsed->contains("id") && (*parsed)["id"].is_string() &&
        !(*parsed)["id"].get<std::string>().empty()) {
      userId_ = (*parsed)["id"].get<std::string>();
      profileText_ = text.str();
    } else {
      log_.Warning("Social stand-in: the developer profile has no text \"id\"");
    }
  }
  // Taken from the field IsLoggedIn reads, so the callback's result and IsLoggedIn agree.
  result.cancelled = userId_.empty();
  if (callback) callback(result);
}

void DesktopSocialSdk::GraphRequest(std::string_view path, std::string_view method, const ServiceParams&,
                                    GraphCallback callback) {
  // `/me?fields=id` becomes `/me`; without a '?' the whole path is kept. The query neither reaches
  // the sink nor affects the reply.
  const std::string_view bare = path.substr(0, path.find('?'));
  sink_.Write(kSocial, "GraphRequest", {{"path", std::string(bare)}, {"method", std::string(method)}});
  SocialGraphResult result;
  // Sign-in is checked first, so an unknown path also answers "not signed in" until then.
  if (userId_.empty()) {
    result.error = "not signed in";
  } else if (bare != "/me") {
    result.error = "unknown graph path";
  } else {
    result.rawResult = profileText_;
  }
  if (callback) callback(result);
}

void DesktopSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                   const ServiceParams& params) {
  engine::Json fields = {{"name", std::string(name)}, {"params", ServiceSink::Params(params, "number")}};
  // Left out when not given, so a line can tell a missing value from a sum of 0.
  if (valueToSum) fields["valueToSum"] = *valueToSum;
  sink_.Write(kSocial, "LogAppEvent", std::move(fields));
}

}  // namespace platform
