#pragma once
// The social network's SDK: initialisation with a completion and a visibility callback, app
// activation, sign-in with read permissions, the signed-in user's id, graph requests and app
// events. Callbacks come on the main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/social/ServiceParams.h"

namespace platform {

struct SocialLoginResult {
  bool cancelled = false;
  std::string error;
};

struct SocialGraphResult {
  bool cancelled = false;
  std::string error;
  std::string rawResult;  // the reply's text (JSON)
};

class SocialSdk {
 public:
  using InitCallback = std::function<void()>;
  using VisibilityCallback = std::function<void(bool gameShown)>;
  using LoginCallback = std::function<void(const SocialLoginResult&)>;
  using GraphCallback = std::function<void(const SocialGraphResult&)>;

  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init(InitCallback onInit, VisibilityCallback onVisibility) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        LoginCallback callback) = 0;
  virtual bool IsLoggedIn() const = 0;
  // The user id of the current access token; empty when nobody is signed in.
  virtual std::string AccessTokenUserId() const = 0;
  virtual void GraphRequest(std::string_view path, std::string_view method, const ServiceParams& form,
                            GraphCallback callback) = 0;
  // Integers are numbers, texts texts.
  virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                           const ServiceParams& params) = 0;
};

}  // namespace platform
