/*
 * Assembles the shared test parts, adds a memory store and optional settings, and installs the
 * result as the current services. Raw pointers are taken before each ownership transfer, so the
 * accessors still reach the objects while the set stays installed.
 */
#include "support/PlatformTestServices.h"

#include "platform/net/CurlHttp.h"
#include "support/PlatformTestParts.h"

namespace platform::fakes {

PlatformTestServices::PlatformTestServices() : PlatformTestServices(ServiceSettings{}) {}

PlatformTestServices::PlatformTestServices(ServiceSettings settings) {
  TestParts made = MakeTestParts(log_, folder_.Path(), NetworkReachability::Mode::Online,
                                 [this](const std::vector<std::string>& argv) {
                                   opened_.push_back(argv);
                                   return true;
                                 });
  clock_ = made.clock;
  random_ = made.random;
  reachability_ = made.reachability;
  sdks_ = made.sdks;
  auto store = std::make_unique<MemoryPreferenceStore>();
  store_ = store.get();
  made.parts.store = std::move(store);
  // A trust anchor in the settings serves every request, as in the program.
  if (!settings.Get("tlsCaFile").empty())
    made.parts.http = std::make_unique<CurlHttp>(settings.Get("tlsCaFile"));
  // Moved only now, because the CA path is read from the settings above.
  made.parts.settings = std::move(settings);
  auto services = std::make_unique<Services>(std::move(made.parts));
  services_ = services.get();
  Install(std::move(services));
}

// The body runs before members are destroyed, so the services are uninstalled while the log and
// opened_ they write to still exist.
PlatformTestServices::~PlatformTestServices() { Uninstall(); }

}  // namespace platform::fakes
