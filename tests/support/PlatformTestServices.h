#pragma once
// Installs a complete set of services for one test and uninstalls it at the end: memory store,
// fake device clock, scripted random, real libcurl HTTP (for loopback servers), reachability
// online, a recorded log, empty localisation, files in a temporary data folder, and app info
// whose opened addresses are recorded instead of started.
//
//   class MyTest : public ::testing::Test {
//     platform::fakes::PlatformTestServices services_;
//   };
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/net/NetworkReachability.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "support/FakeDeviceClock.h"
#include "support/FakeRandom.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformServiceRecorder.h"
#include "support/PlatformTempFolder.h"

namespace platform::fakes {

class PlatformTestServices {
 public:
  PlatformTestServices();
  // With the outside services' settings given (their secrets masked in the log).
  explicit PlatformTestServices(ServiceSettings settings);
  ~PlatformTestServices();
  PlatformTestServices(const PlatformTestServices&) = delete;
  PlatformTestServices& operator=(const PlatformTestServices&) = delete;

  Services& Get() { return *services_; }
  MemoryPreferenceStore& Store() { return *store_; }
  FakeDeviceClock& Clock() { return *clock_; }
  FakeRandom& Random() { return *random_; }
  NetworkReachability& Reachability() { return *reachability_; }
  PlatformLogRecorder& LogLines() { return log_; }
  const PlatformTempFolder& DataFolder() const { return folder_; }
  // What the outside services' SDKs were handed, and the social SDK's scripted answers.
  PlatformServiceRecorder& Sdks() { return *sdks_; }
  // Every argument vector the app info would have started.
  const std::vector<std::vector<std::string>>& Opened() const { return opened_; }

 private:
  PlatformTempFolder folder_;
  PlatformLogRecorder log_;
  std::vector<std::vector<std::string>> opened_;
  MemoryPreferenceStore* store_ = nullptr;
  FakeDeviceClock* clock_ = nullptr;
  FakeRandom* random_ = nullptr;
  NetworkReachability* reachability_ = nullptr;
  std::shared_ptr<PlatformServiceRecorder> sdks_;
  Services* services_ = nullptr;
};

}  // namespace platform::fakes
