#pragma once
// The analytics service's SDK: credentials, custom events with typed parameters, and its
// special calls for tutorial steps, level-ups, store purchases and the start of a progression.
#include <cstdint>
#include <string_view>

#include "platform/social/ServiceParams.h"

namespace platform {

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void Initialize(std::string_view appId, std::string_view appSecret) = 0;
  virtual void CustomEvent(std::string_view name, const ServiceParams& params) = 0;
  virtual void TutorialStep(std::int32_t step) = 0;
  virtual void LevelUp(std::int32_t level) = 0;
  virtual void StorePurchase(std::string_view purchaseId, std::string_view purchaseType, std::int32_t amount,
                             std::int32_t price, std::string_view currency) = 0;
  virtual void ProgressionStart(std::string_view name, std::string_view source, std::int32_t difficulty) = 0;
};

}  // namespace platform
