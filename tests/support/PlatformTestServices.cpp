#include "support/PlatformTestServices.h"

#include "platform/app/DesktopAppInfo.h"
#include "platform/net/CurlHttp.h"

namespace platform::fakes {

PlatformTestServices::PlatformTestServices() {
  Services::Parts parts;
  parts.log = std::make_unique<Log>(log_.Writer());
  auto store = std::make_unique<MemoryPreferenceStore>();
  store_ = store.get();
  parts.store = std::move(store);
  auto clock = std::make_unique<FakeDeviceClock>();
  clock_ = clock.get();
  parts.deviceClock = std::move(clock);
  auto random = std::make_unique<FakeRandom>();
  random_ = random.get();
  parts.random = std::move(random);
  parts.http = std::make_unique<CurlHttp>();
  auto reachability = std::make_unique<NetworkReachability>(NetworkReachability::Mode::Online);
  reachability_ = reachability.get();
  parts.reachability = std::move(reachability);
  parts.localisation = std::make_unique<Localisation>(*parts.log, "English");
  parts.files = std::make_unique<Files>(folder_.Path(), *parts.log);
  parts.appInfo = std::make_unique<DesktopAppInfo>("1.0.0", *parts.log, [this](const std::vector<std::string>& argv) {
    opened_.push_back(argv);
    return true;
  });
  auto services = std::make_unique<Services>(std::move(parts));
  services_ = services.get();
  Install(std::move(services));
}

PlatformTestServices::~PlatformTestServices() { Uninstall(); }

}  // namespace platform::fakes
