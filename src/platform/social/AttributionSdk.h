#pragma once
// The install-attribution service's SDK: developer key, app id, start, and rich events whose
// values are all texts.
#include <string_view>

#include "platform/social/ServiceParams.h"

namespace platform {

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual void SetDeveloperKey(std::string_view key) = 0;
  virtual void SetAppId(std::string_view appId) = 0;
  // `callbackObject`: the name of the scene object that hears the SDK's answers.
  virtual void Start(std::string_view developerKey, std::string_view callbackObject) = 0;
  // Every value of `values` is a text.
  virtual void RichEvent(std::string_view name, const ServiceParams& values) = 0;
};

}  // namespace platform
