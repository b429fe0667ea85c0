#include "support/PlatformSqliteServices.h"

#include "platform/app/DesktopAppInfo.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/NetworkReachability.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace platform::fakes {

void PlatformSqliteServices::Reopen() {
  platform::Uninstall();  // closes the old store before the new one opens the file
  Services::Parts parts;
  parts.log = std::make_unique<Log>(log_.Writer());
  parts.store = std::make_unique<SqlitePreferenceStore>(File(), *parts.log);
  auto clock = std::make_unique<FakeDeviceClock>();
  clock_ = clock.get();
  parts.deviceClock = std::move(clock);
  auto random = std::make_unique<FakeRandom>();
  random_ = random.get();
  parts.random = std::move(random);
  parts.http = std::make_unique<CurlHttp>();
  parts.reachability = std::make_unique<NetworkReachability>(NetworkReachability::Mode::Offline);
  parts.localisation = std::make_unique<Localisation>(*parts.log, "English");
  parts.files = std::make_unique<Files>(folder_.Path(), *parts.log);
  parts.appInfo =
      std::make_unique<DesktopAppInfo>("1.0.0", *parts.log, [](const std::vector<std::string>&) { return true; });
  platform::Install(std::make_unique<Services>(std::move(parts)));
}

}  // namespace platform::fakes
