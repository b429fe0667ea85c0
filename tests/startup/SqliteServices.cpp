/*
 * Joins a SQLite store, curl HTTP and file access to a fake clock and random source, then installs
 * the set as the current platform services. The log is made first because other parts are built on
 * a reference to it.
 */
#include "startup/SqliteServices.h"

#include "platform/app/DesktopAppInfo.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/NetworkReachability.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "support/FakeRandom.h"

namespace startup_testing {

void SqliteServices::Reopen() {
  platform::Uninstall();  // closes the old store before the new one opens the file
  platform::Services::Parts parts;
  parts.log = std::make_unique<platform::Log>(log_.Writer());
  parts.store = std::make_unique<platform::SqlitePreferenceStore>(File(), *parts.log);
  auto clock = std::make_unique<platform::fakes::FakeDeviceClock>();
  // The services own the clock and this pointer only watches it. Each Reopen replaces it, so a
  // reference from Clock() must not be kept across the call.
  clock_ = clock.get();
  parts.deviceClock = std::move(clock);
  parts.random = std::make_unique<platform::fakes::FakeRandom>();
  parts.http = std::make_unique<platform::CurlHttp>();
  parts.reachability = std::make_unique<platform::NetworkReachability>(platform::NetworkReachability::Mode::Offline);
  parts.localisation = std::make_unique<platform::Localisation>(*parts.log, "English");
  parts.files = std::make_unique<platform::Files>(folder_.Path(), *parts.log);
  parts.appInfo = std::make_unique<platform::DesktopAppInfo>("1.0.0", *parts.log,
                                                             [](const std::vector<std::string>&) { return true; });
  platform::Install(std::make_unique<platform::Services>(std::move(parts)));
}

}  // namespace startup_testing
