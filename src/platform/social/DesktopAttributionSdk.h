#pragma once
// The desktop's install-attribution service: no SDK here, each call one line in the service sink.
#include "platform/social/AttributionSdk.h"
#include "platform/social/ServiceSink.h"

namespace platform {

class DesktopAttributionSdk final : public AttributionSdk {
 public:
  explicit DesktopAttributionSdk(ServiceSink& sink) : sink_(sink) {}
  void SetDeveloperKey(std::string_view key) override;
  void SetAppId(std::string_view appId) override;
  void Start(std::string_view developerKey, std::string_view callbackObject) override;
  void RichEvent(std::string_view name, const ServiceParams& values) override;

 private:
  ServiceSink& sink_;
};

}  // namespace platform
