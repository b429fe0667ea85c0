#include "platform/social/DesktopAttributionSdk.h"

namespace platform {
namespace {
constexpr std::string_view kService = "attribution";
}

// The key itself is a secret: only whether one was given.
void DesktopAttributionSdk::SetDeveloperKey(std::string_view key) {
  sink_.Write(kService, "SetDeveloperKey", {{"configured", !key.empty()}});
}

void DesktopAttributionSdk::SetAppId(std::string_view appId) {
  sink_.Write(kService, "SetAppId", {{"configured", !appId.empty()}});
}

void DesktopAttributionSdk::Start(std::string_view, std::string_view callbackObject) {
  sink_.Write(kService, "Start", {{"callbackObject", std::string(callbackObject)}});
}

void DesktopAttributionSdk::RichEvent(std::string_view name, const ServiceParams& values) {
  sink_.Write(kService, "RichEvent",
              {{"name", std::string(name)}, {"params", ServiceSink::Params(values, "int")}});
}

}  // namespace platform
