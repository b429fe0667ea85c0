/*
 * Builds the parts, starting with the log because later ones take it by reference. Clock, random
 * draws and reachability are moved into the parts, with raw pointers kept in the result so a test
 * can steer them; those pointers last only as long as the objects they point to.
 */
#include "support/PlatformTestParts.h"

#include "platform/app/DesktopAppInfo.h"
#include "platform/net/CurlHttp.h"

namespace platform::fakes {

TestParts MakeTestParts(PlatformLogRecorder& log, const std::filesystem::path& folder,
                        NetworkReachability::Mode mode,
                        std::function<bool(const std::vector<std::string>&)> opener) {
  TestParts made;
  Services::Parts& parts = made.parts;
  // The writer captures the recorder's address, so `log` must outlive these parts.
  parts.log = std::make_unique<Log>(log.Writer());
  auto clock = std::make_unique<FakeDeviceClock>();
  made.clock = clock.get();
  parts.deviceClock = std::move(clock);
  auto random = std::make_unique<FakeRandom>();
  made.random = random.get();
  parts.random = std::move(random);
  parts.http = std::make_unique<CurlHttp>();
  auto reachability = std::make_unique<NetworkReachability>(mode);
  made.reachability = reachability.get();
  parts.reachability = std::move(reachability);
  parts.localisation = std::make_unique<Localisation>(*parts.log, "English");
  parts.files = std::make_unique<Files>(folder, *parts.log);
  parts.appInfo = std::make_unique<DesktopAppInfo>("1.0.0", *parts.log, std::move(opener));
  // The three share one recorder, which the caller also keeps through made.sdks.
  parts.analytics = PlatformServiceRecorder::Analytics(made.sdks);
  parts.attribution = PlatformServiceRecorder::Attribution(made.sdks);
  parts.social = PlatformServiceRecorder::Social(made.sdks);
  return made;
}

}  // namespace platform::fakes
