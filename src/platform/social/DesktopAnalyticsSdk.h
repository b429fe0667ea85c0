#pragma once
// The desktop's analytics service: no SDK here, each call one line in the service sink.
#include "platform/social/AnalyticsSdk.h"
#include "platform/social/ServiceSink.h"

namespace platform {

class DesktopAnalyticsSdk final : public AnalyticsSdk {
 public:
  explicit DesktopAnalyticsSdk(ServiceSink& sink) : sink_(sink) {}
  void Initialize(std::string_view appId, std::string_view appSecret) override;
  void CustomEvent(std::string_view name, const ServiceParams& params) override;
  void TutorialStep(std::int32_t step) override;
  void LevelUp(std::int32_t level) override;
  void StorePurchase(std::string_view purchaseId, std::string_view purchaseType, std::int32_t amount,
                     std::int32_t price, std::string_view currency) override;
  void ProgressionStart(std::string_view name, std::string_view source, std::int32_t difficulty) override;

 private:
  ServiceSink& sink_;
};

}  // namespace platform
