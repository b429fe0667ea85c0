#include "support/PlatformTestServices.h"

#include "support/PlatformTestParts.h"

namespace platform::fakes {

PlatformTestServices::PlatformTestServices() {
  TestParts made = MakeTestParts(log_, folder_.Path(), NetworkReachability::Mode::Online,
                                 [this](const std::vector<std::string>& argv) {
                                   opened_.push_back(argv);
                                   return true;
                                 });
  clock_ = made.clock;
  random_ = made.random;
  reachability_ = made.reachability;
  auto store = std::make_unique<MemoryPreferenceStore>();
  store_ = store.get();
  made.parts.store = std::move(store);
  auto services = std::make_unique<Services>(std::move(made.parts));
  services_ = services.get();
  Install(std::move(services));
}

PlatformTestServices::~PlatformTestServices() { Uninstall(); }

}  // namespace platform::fakes
