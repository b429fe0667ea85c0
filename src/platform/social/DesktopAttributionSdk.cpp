/*
 * Records attribution calls in the sink and keeps no state, so no call depends on an earlier one.
 */
#include "platform/social/DesktopAttributionSdk.h"

namespace platform {
namespace {
constexpr std::string_view kAttribution = "attribution";
}

// The key itself is a secret: only whether one was given.
void DesktopAttributionSdk::SetDeveloperKey(std::string_view key) {
  sink_.Write(kAttribution, "SetDeveloperKey", {{"configured", !key.empty()}});
}

void DesktopAttributionSdk::SetAppId(std::string_view appId) {
  sink_.Write(kAttribution, "SetAppId", {{"configured", !appId.empty()}});
}

// The developer key is left unnamed and dropped; the callback object's name is recorded, but no
// answer is sent to it.
void DesktopAttributionSdk::Start(std::string_view, std::string_view callbackObject) {
  sink_.Write(kAttribution, "Start", {{"callbackObject", std::string(callbackObject)}});
}

// Values are expected to be texts; an integer passed anyway is not converted but shows up with
// type "int".
void DesktopAttributionSdk::RichEvent(std::string_view name, const ServiceParams& values) {
  sink_.Write(kAttribution, "RichEvent",
              {{"name", std::string(name)}, {"params", ServiceSink::Params(values, "int")}});
}

}  // namespace platform
