/*
 * Stands in for three SDKs by turning each recorded call into one entry of a shared list. The SDK
 * objects hold the recorder through a shared_ptr, so it lives as long as they do, and the single
 * list keeps the order of calls across services. Calls go through Note, which flattens typed
 * parameters to text, and Line later formats an entry for comparison. The social object also reads
 * its scripted answers from the recorder at call time, so a test can change them between calls.
 */
#include "support/PlatformServiceRecorder.h"

namespace platform::fakes {
namespace {

// Arguments that arrive as string views are copied into strings, so entries stay valid after the
// caller's buffers are gone.
class RecordingAnalytics final : public AnalyticsSdk {
 public:
  explicit RecordingAnalytics(std::shared_ptr<PlatformServiceRecorder> r) : r_(std::move(r)) {}
  void Initialize(std::string_view appId, std::string_view appSecret) override {
    r_->Note("analytics", "Initialize", "",
             {{"appId", std::string(appId)}, {"appSecret", std::string(appSecret)}});
  }
  void CustomEvent(std::string_view name, const ServiceParams& params) override {
    r_->Note("analytics", "CustomEvent", std::string(name), params);
  }
  void TutorialStep(std::int32_t step) override {
    r_->Note("analytics", "TutorialStep", "", {{"step", step}});
  }
  void LevelUp(std::int32_t level) override { r_->Note("analytics", "LevelUp", "", {{"level", level}}); }
  void StorePurchase(std::string_view id, std::string_view type, std::int32_t amount, std::int32_t price,
                     std::string_view currency) override {
    r_->Note("analytics", "StorePurchase", std::string(id),
             {{"purchaseType", std::string(type)},
              {"purchaseAmount", amount},
              {"purchasePrice", price},
              {"purchaseCurrency", std::string(currency)}});
  }
  void ProgressionStart(std::string_view name, std::string_view source, std::int32_t difficulty) override {
    r_->Note("analytics", "ProgressionStart", std::string(name),
             {{"source", std::string(source)}, {"difficulty", difficulty}});
  }

 private:
  std::shared_ptr<PlatformServiceRecorder> r_;
};

// Single arguments are recorded under fixed keys, while an event's own parameters pass through in
// the caller's order.
class RecordingAttribution final : public AttributionSdk {
 public:
  explicit RecordingAttribution(std::shared_ptr<PlatformServiceRecorder> r) : r_(std::move(r)) {}
  void SetDeveloperKey(std::string_view key) override {
    r_->Note("attribution", "SetDeveloperKey", "", {{"key", std::string(key)}});
  }
  void SetAppId(std::string_view appId) override {
    r_->Note("attribution", "SetAppId", "", {{"appId", std::string(appId)}});
  }
  void Start(std::string_view key, std::string_view object) override {
    r_->Note("attribution", "Start", "",
             {{"key", std::string(key)}, {"callbackObject", std::string(object)}});
  }
  void RichEvent(std::string_view name, const ServiceParams& values) override {
    r_->Note("attribution", "RichEvent", std::string(name), values);
  }

 private:
  std::shared_ptr<PlatformServiceRecorder> r_;
};

// Init, login and graph callbacks run before the method returns, so a test needs no polling for
// them. The visibility callback is only stored, for the test to call.
class RecordingSocial final : public SocialSdk {
 public:
  explicit RecordingSocial(std::shared_ptr<PlatformServiceRecorder> r) : r_(std::move(r)) {}
  bool IsInitialized() const override { return r_->socialInitialized; }
  void Init(InitCallback onInit, VisibilityCallback onVisibility) override {
    r_->Note("social", "Init");
    // State and visibility handler are set before onInit runs, so code inside that callback
    // already sees the outcome.
    r_->socialInitialized = r_->initSucceeds;
    r_->visibility = std::move(onVisibility);
    if (onInit) onInit();
  }
  void ActivateApp() override { r_->Note("social", "ActivateApp"); }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                LoginCallback callback) override {
    // Each permission becomes its own entry under the same key, keeping order and duplicates.
    ServiceParams listed;
    for (const auto& p : permissions) listed.push_back({"permission", p});
    r_->Note("social", "LogInWithReadPermissions", "", listed);
    // Worked out before the callback, which may ask IsLoggedIn. The default result is cancelled,
    // so login fails until a test scripts it.
    loggedIn_ = !r_->loginResult.cancelled && r_->loginResult.error.empty();
    if (callback) callback(r_->loginResult);
  }
  bool IsLoggedIn() const override { return loggedIn_; }
  std::string AccessTokenUserId() const override { return loggedIn_ ? r_->userId : ""; }
  void GraphRequest(std::string_view path, std::string_view method, const ServiceParams& form,
                    GraphCallback callback) override {
    // The HTTP method goes first, then the form fields in their given order.
    ServiceParams params{{"method", std::string(method)}};
    params.insert(params.end(), form.begin(), form.end());
    r_->Note("social", "GraphRequest", std::string(path), params);
    if (callback) callback(r_->graphResult);
  }
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                   const ServiceParams& params) override {
    ServiceParams all = params;
    // The cast drops the fraction: 2.75 is recorded as 2. An absent value adds no parameter.
    if (valueToSum) all.push_back({"valueToSum", static_cast<std::int32_t>(*valueToSum)});
    r_->Note("social", "LogAppEvent", std::string(name), all, "number");
  }

 private:
  std::shared_ptr<PlatformServiceRecorder> r_;
  bool loggedIn_ = false;
};

}  // namespace

// An empty name is left out together with its quotes. For example, service "analytics", call
// "LevelUp" and an integer level of 3 give analytics.LevelUp level=3.
std::string RecordedCall::Line() const {
  std::string line = service + "." + call;
  if (!name.empty()) line += " \"" + name + "\"";
  for (const auto& p : params)
    line += " " + p.key + "=" + (p.type == "text" ? "\"" + p.value + "\"" : p.value);
  return line;
}

std::vector<std::string> PlatformServiceRecorder::Lines(const std::string& service) const {
  std::vector<std::string> out;
  for (const auto& c : calls) {
    if (service.empty() || c.service == service) out.push_back(c.Line());
  }
  return out;
}

// `numbers` labels integer parameters only; strings are typed "text" whatever it says. Line uses
// that label to decide on quotes.
void PlatformServiceRecorder::Note(std::string service, std::string call, std::string name,
                                   const ServiceParams& params, const std::string& numbers) {
  RecordedCall recorded{std::move(service), std::move(call), std::move(name), {}};
  for (const auto& p : params) {
    if (const auto* text = std::get_if<std::string>(&p.value)) {
      recorded.params.push_back({p.key, *text, "text"});
    } else {
      recorded.params.push_back({p.key, std::to_string(std::get<std::int32_t>(p.value)), numbers});
    }
  }
  calls.push_back(std::move(recorded));
}

std::unique_ptr<AnalyticsSdk> PlatformServiceRecorder::Analytics(std::shared_ptr<PlatformServiceRecorder> r) {
  return std::make_unique<RecordingAnalytics>(std::move(r));
}
std::unique_ptr<AttributionSdk> PlatformServiceRecorder::Attribution(
    std::shared_ptr<PlatformServiceRecorder> r) {
  return std::make_unique<RecordingAttribution>(std::move(r));
}
std::unique_ptr<SocialSdk> PlatformServiceRecorder::Social(std::shared_ptr<PlatformServiceRecorder> r) {
  return std::make_unique<RecordingSocial>(std::move(r));
}

}  // namespace platform::fakes
