/*
 * Keeps two process-wide pointers, the installed set, which is owned, and a borrowed one that
 * UseServices lays over it; Current prefers the borrowed one. Each switch ends in RouteEngine, so
 * engine diagnostics and translations follow the current set. The Services constructor checks the
 * required parts and fills the optional ones with desktop versions.
 */
#include "platform/Services.h"

#include <stdexcept>

#include "engine/Diagnostics.h"
#include "engine/localisation/Translations.h"
#include "platform/payments/DesktopPayments.h"
#include "platform/social/DesktopAnalyticsSdk.h"
#include "platform/social/DesktopAttributionSdk.h"
#include "platform/social/DesktopSocialSdk.h"

namespace platform {
namespace {
std::unique_ptr<Services>& Slot() {
  static std::unique_ptr<Services> installed;
  return installed;
}

// The set UseServices made current, over the installed one.
Services*& Used() {
  // Not owned: a set passed to UseServices has to outlive that scope.
  static Services* used = nullptr;
  return used;
}

// The engine's diagnostics and translations go to whichever set is current when they come.
void RouteEngine() {
  if (Installed()) {
    engine::SetDiagnosticsSink(
        [](LogLevel level, std::string_view line) { Current().Log().Write(level, line); });
    engine::SetTranslationSource(
        [](std::string_view term) { return Current().Localisation().Translate(term); });
  } else {
    // With no set left, the lambdas above have to go, since their call to Current would throw.
    engine::SetDiagnosticsSink({});
    engine::SetTranslationSource({});
  }
}

Log& RequireLog(const Services::Parts& parts) {
  if (!parts.log) throw std::invalid_argument("platform services need a log");
  return *parts.log;
}

const DeviceClock& RequireClock(const Services::Parts& parts) {
  if (!parts.deviceClock) throw std::invalid_argument("platform services need a device clock");
  return *parts.deviceClock;
}
}  // namespace

// `parts_` is declared before the clock and the messenger, so both can be built from it.
// RequireLog throws for a missing log before the messenger's initialiser dereferences it.
Services::Services(Parts parts)
    : parts_(std::move(parts)), clock_(RequireClock(parts_), RequireLog(parts_)), messenger_(*parts_.log) {
  if (!parts_.store || !parts_.random || !parts_.http || !parts_.reachability || !parts_.localisation ||
      !parts_.files || !parts_.appInfo) {
    throw std::invalid_argument("platform services need every part");
  }
  const auto cloud_folder = parts_.files->DataFolder() / "cloud";
  if (!parts_.cloud) parts_.cloud = std::make_unique<CloudSavedGames>(cloud_folder / "slots");
  if (!parts_.cloudKeyValues)
    parts_.cloudKeyValues = std::make_unique<CloudKeyValueStore>(cloud_folder / "keyvalues.json");
  for (const auto& secret : parts_.settings.Secrets()) parts_.log->AddSecret(secret);
  if (!parts_.sink) parts_.sink = std::make_unique<ServiceSink>();
  if (!parts_.analytics) parts_.analytics = std::make_unique<DesktopAnalyticsSdk>(*parts_.sink);
  if (!parts_.attribution) parts_.attribution = std::make_unique<DesktopAttributionSdk>(*parts_.sink);
  if (!parts_.social)
    parts_.social =
        std::make_unique<DesktopSocialSdk>(*parts_.sink, parts_.settings.Get("socialProfile"), *parts_.log);
  if (!parts_.payments)
    parts_.payments = std::make_unique<DesktopPayments>(parts_.settings.Get("payments"), *parts_.log);
  clock_.Start();
  // The engine's localised texts hear of a new language only from the installed services.
  language_relay_ = parts_.localisation->OnLanguageChanged([this] {
    // Installed is asked first because Current throws without a set. A set that is not current
    // changes its language without disturbing the engine's texts.
    if (Installed() && &Current() == this) engine::LanguageChanged().Emit();
  });
}

Services::~Services() = default;

void Services::Poll() {
  parts_.http->Poll();
  parts_.cloud->Poll();
  parts_.payments->Poll();
}

void Install(std::unique_ptr<Services> services) {
  // The old set is held until the slot and the engine's hooks point at the new one, so nothing
  // that runs during its destruction finds a half-replaced slot.
  auto previous = std::move(Slot());
  Slot() = std::move(services);
  RouteEngine();
  previous.reset();
  // Texts shown from the old tables follow the new ones.
  engine::LanguageChanged().Emit();
}

void Uninstall() { Install(nullptr); }

bool Installed() { return Used() != nullptr || Slot() != nullptr; }

Services& Current() {
  if (Used() != nullptr) return *Used();
  if (!Slot()) throw std::logic_error("no platform services installed");
  return *Slot();
}

// Remembers what was current, so scopes nest: with B used inside A, the end of B brings back A,
// and the end of A brings back the installed set. Scopes must therefore end in reverse order.
// Unlike Install, this announces no language change.
UseServices::UseServices(Services& services) : previous_(Used()) {
  Used() = &services;
  RouteEngine();
}

UseServices::~UseServices() {
  Used() = previous_;
  RouteEngine();
}

void DevLog(std::string_view line) { Current().Log().Info(line); }

}  // namespace platform
