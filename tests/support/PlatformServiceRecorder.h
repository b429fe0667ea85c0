#pragma once
// Records what the game hands the outside services' SDKs: one entry per call with the service
// ("analytics", "attribution", "social"), the call, the event name and the parameters in order
// with their values and types. `Lines()` gives each call as one text for whole-sequence checks:
//   analytics.CustomEvent "Object got" Location="Home" Level=1 Item="Stone" Result="Ok"
// (texts quoted, integers and numbers bare). The social SDK's answers are scripted.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/social/AnalyticsSdk.h"
#include "platform/social/AttributionSdk.h"
#include "platform/social/SocialSdk.h"

namespace platform::fakes {

struct RecordedParam {
  std::string key;
  std::string value;
  std::string type;  // "text", "int" (analytics), "number" (social)
};

struct RecordedCall {
  std::string service;
  std::string call;
  std::string name;
  std::vector<RecordedParam> params;
  std::string Line() const;
};

class PlatformServiceRecorder {
 public:
  std::vector<RecordedCall> calls;
  // Every call as one line; `service` (if given) keeps only that service's calls.
  std::vector<std::string> Lines(const std::string& service = "") const;
  void Clear() { calls.clear(); }
  void Note(std::string service, std::string call, std::string name = "", const ServiceParams& params = {},
            const std::string& numbers = "int");

  // The social SDK's state and answers.
  bool socialInitialized = true;            // before Init (true: ready, as the start-up gate expects)
  bool initSucceeds = true;                 // what Init leaves
  SocialLoginResult loginResult{true, ""};  // cancelled unless a test signs in
  std::string userId;                       // the access token's id after a successful login
  SocialGraphResult graphResult;
  SocialSdk::VisibilityCallback visibility;

  // The three SDKs over this recorder, for a set of services.
  static std::unique_ptr<AnalyticsSdk> Analytics(std::shared_ptr<PlatformServiceRecorder> recorder);
  static std::unique_ptr<AttributionSdk> Attribution(std::shared_ptr<PlatformServiceRecorder> recorder);
  static std::unique_ptr<SocialSdk> Social(std::shared_ptr<PlatformServiceRecorder> recorder);
};

}  // namespace platform::fakes
