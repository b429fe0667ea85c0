/*
 * Opens the start panel after a chain of checks. OnCreate() hides the panel, reads the stored
 * answer and starts AgreementPoll(), which shows the agreement if it is still needed. OnFrame()
 * waits for both the network and licenseAgree, then starts GetParams() once. That routine fetches
 * the remote parameters, compares versions through NeedUpdate(), and either shows the panel and
 * switches this object off or leaves the panel hidden.
 */
#include "startup/flow/License.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "analytics/DevToDevVorlane.h"
#include "engine/ui/Button.h"
#include "platform/Services.h"
#include "platform/codec/Json.h"
#include "platform/culture/FloatText.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/records/SaverLoaderObjectBase.h"

namespace {

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::optional<std::vector<int>> VersionParts(std::string_view text) {
  std::vector<int> parts;
  size_t start = 0;
  while (parts.size() < 3) {
    size_t dot = text.find('.', start);
    std::string_view part =
        text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  parts.resize(3, 0);
  return parts;
}

}  // namespace

void License::Describe(engine::TypeDescription& t) {
  t.Field("licensePopUp", &License::licensePopUp);
  t.Field("urlParam", &License::urlParam);
  t.Field("errorPopUp", &License::errorPopUp);
  t.Field("needUpdatePopUp", &License::needUpdatePopUp);
  t.Field("CanvasGP", &License::CanvasGP);
  t.Method("LicenseAgree", &License::LicenseAgree);
  t.Method("LicenseReject", &License::LicenseReject);
}

void License::OnCreate() {
  // Developer lines stay off in play; VORLANE_DEV_LOG=1 keeps them for development.
  const char* keep = std::getenv("VORLANE_DEV_LOG");
  if (keep == nullptr || std::string_view(keep) != "1") platform::Current().Log().Enabled(false);
  ShowObject(CanvasGP, false);
  licenseAgree = PlayerPrefsX::GetBool("LicenseAgree", false);
  StartRoutine(AgreementPoll(0.5f));
}

// Waits for the social service before it touches the popup. A player who has not agreed gets the
// popup once and the routine ends; for one who has, the popup is kept hidden at each tick.
engine::Routine License::AgreementPoll(float waitTime) {
  while (true) {
    co_await engine::WaitSeconds{waitTime};
    if (!platform::Current().Social().IsInitialized()) continue;
    if (!licenseAgree) {
      ShowObject(licensePopUp, true);
      if (auto* analytics = DevToDevVorlane::Instance()) analytics->OpenLicenseAgreement();
      co_return;
    }
    ShowObject(licensePopUp, false);
  }
}

void License::LicenseAgree() {
  PlayerPrefsX::SetBool("LicenseAgree", true);
  // An answer of the player reaches the disk at once: a crash must not ask for it again.
  GP_PlayerPrefs::Save();
  ShowObject(licensePopUp, false);
  // OnFrame() watches this field, not the stored value, so setting it is what lets the parameter
  // request start.
  licenseAgree = true;
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->LicenseAgreement("Agree");
}

// Stores nothing, so the agreement is asked for again at the next start.
void License::LicenseReject() {
  platform::Current().App().RequestQuit();
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->LicenseAgreement("Reject");
}

bool License::InternetAvailable() const { return platform::Current().Reachability().Reachable(); }

void License::OnFrame() {
  if (!InternetAvailable()) {
    ShowObject(errorPopUp, true);
    return;
  }
  if (!flagGetParamsStart && licenseAgree) {
    // Set before the routine starts, so that the following frames do not send the request again.
    flagGetParamsStart = true;
    GP_PlayerPrefs::GetString("VersionApp");  // registers the key
    StartRoutine(GetParams(urlParam));
  }
}

engine::Routine License::GetParams(std::string fileName) {
  float draw = platform::Current().Random().Range(0.0f, 1.0f) * 100000000.0f;
  // The random query value makes the address differ between requests, so a cache that goes by
  // address is unlikely to answer with an outdated file.
  auto request = platform::Current().Http().GetText(fileName + "?r=" + platform::culture::FormatFloat(draw));
  auto answered = [request] { return request->Done(); };
  co_await engine::WaitUntil{answered};
  if (!request->Succeeded()) {
    platform::DevLog(request->Error());
    ShowObject(errorPopUp, true);
    co_return;
  }
  // A reply that is not JSON at all (a proxy's error page, a cut-off file) says nothing about
  // the minimum version: it fails like a request that failed, rather than passing the gate.
  const auto reply = platform::codec::ParseJson(request->Text());
  if (!reply || !reply->is_object()) {
    platform::DevLog("License: the parameter reply is not a JSON object");
    ShowObject(errorPopUp, true);
    co_return;
  }
  auto params = SaverLoaderObjectBase::FromJson(request->Text());
  // A reply without this key sets no minimum and lets the app pass.
  if (auto minimum = SaverLoaderObjectBase::Find(params, "minversionandroid")) {
    auto need = NeedUpdate(platform::Current().App().Version(), *minimum);
    if (!need) {
      // An unreadable version keeps the gate closed.
      platform::DevLog("License: cannot compare versions '" + platform::Current().App().Version() +
                       "' and '" + *minimum + "'");
      co_return;
    }
    if (*need) {
      ShowObject(needUpdatePopUp, true);
      flagNeedUpdate = true;
      co_return;
    }
  }
  ShowObject(CanvasGP, true);
  gameObject().SetActive(false);
}

std::optional<bool> License::NeedUpdate(std::string_view appVersion, std::string_view minVersion) {
  auto app = VersionParts(appVersion);
  auto minimum = VersionParts(minVersion);
  if (!app || !minimum) return std::nullopt;
  // Vectors compare part by part as numbers: 1.10.0 is not below 1.9.5, although it would be as
  // text. Equal versions need no update.
  return *app < *minimum;
}

ENGINE_REGISTER(License);
