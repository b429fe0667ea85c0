/*
 * Builds the desktop services part by part, in an order set by what needs what: the log comes
 * first because later parts take a reference to it, and the files come before the store, whose
 * path starts at their data folder. A store that refuses ends the build with null and its reason
 * in `refusal`. Otherwise the parts move into one Services, which fills in those not set here,
 * such as cloud and payments.
 */
#include "platform/DesktopServices.h"

#include <random>

#include "platform/app/DesktopAppInfo.h"
#include "platform/l10n/SystemLanguage.h"
#include "platform/net/CurlHttp.h"
#include "platform/random/SeededRandom.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/time/SystemDeviceClock.h"

namespace platform {

std::unique_ptr<Services> MakeDesktopServices(const DesktopConfig& config, std::string& refusal) {
  Services::Parts parts;
  parts.log = std::make_unique<Log>();
  // Stays valid when `parts` is moved at the end: moving a unique_ptr leaves the Log itself where
  // it is.
  Log& log = *parts.log;
  parts.files = std::make_unique<Files>(config.dataFolder, log);
  auto store = std::make_unique<SqlitePreferenceStore>(parts.files->DataFolder() / config.storeFileName, log);
  if (store->Refusal()) {
    refusal = *store->Refusal();
    return nullptr;
  }
  parts.store = std::move(store);
  parts.deviceClock = std::make_unique<SystemDeviceClock>();
  parts.random = std::make_unique<SeededRandom>(std::random_device{}());
  parts.http = std::make_unique<CurlHttp>(config.settings.Get("tlsCaFile"));
  parts.reachability = std::make_unique<NetworkReachability>(config.reachability);
  parts.localisation = std::make_unique<Localisation>(log, SystemLanguageFromEnvironment());
  parts.localisation->LoadFolder(config.localisationFolder);
  parts.appInfo = std::make_unique<DesktopAppInfo>(config.version, log);
  parts.settings = config.settings;
  parts.sink = std::make_unique<ServiceSink>(config.settings.Get("analyticsSink"), log);
  return std::make_unique<Services>(std::move(parts));
}

}  // namespace platform
