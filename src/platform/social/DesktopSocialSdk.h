#pragma once
// The desktop's social network: no SDK and no network here. Initialisation completes at once.
// Sign-in answers "cancelled" unless a developer profile file is configured: a JSON object whose
// "id" is the signed-in user's id and whose whole text is the reply to the profile request.
// Each call is one line in the service sink (never the profile's contents).
#include <filesystem>
#include <string>

#include "platform/social/ServiceSink.h"
#include "platform/social/SocialSdk.h"

namespace platform {

class Log;

class DesktopSocialSdk final : public SocialSdk {
 public:
  DesktopSocialSdk(ServiceSink& sink, std::filesystem::path profile, Log& log);

  bool IsInitialized() const override { return initialized_; }
  void Init(InitCallback onInit, VisibilityCallback onVisibility) override;
  void ActivateApp() override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) override;
  bool IsLoggedIn() const override { return !userId_.empty(); }
  std::string AccessTokenUserId() const override { return userId_; }
  void GraphRequest(std::string_view path, std::string_view method, const ServiceParams& form,
                    GraphCallback callback) override;
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                   const ServiceParams& params) override;

 private:
  ServiceSink& sink_;
  std::filesystem::path profile_;
  Log& log_;
  bool initialized_ = false;
  std::string userId_;
  std::string profileText_;
  VisibilityCallback visibility_;
};

}  // namespace platform
