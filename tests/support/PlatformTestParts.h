#pragma once
// The parts every test set of services shares, all but the store: a log into `log`, a fake
// device clock, scripted random draws, real libcurl HTTP, reachability in `mode`, English
// localisation, files in `folder`, app info that hands addresses to `opener` instead of
// starting anything, and the outside services' SDKs recorded (`sdks`).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/net/NetworkReachability.h"
#include "support/FakeDeviceClock.h"
#include "support/FakeRandom.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformServiceRecorder.h"

namespace platform::fakes {

struct TestParts {
  Services::Parts parts;
  FakeDeviceClock* clock = nullptr;
  FakeRandom* random = nullptr;
  NetworkReachability* reachability = nullptr;
  std::shared_ptr<PlatformServiceRecorder> sdks = std::make_shared<PlatformServiceRecorder>();
};

TestParts MakeTestParts(PlatformLogRecorder& log, const std::filesystem::path& folder,
                        NetworkReachability::Mode mode,
                        std::function<bool(const std::vector<std::string>&)> opener);

}  // namespace platform::fakes
