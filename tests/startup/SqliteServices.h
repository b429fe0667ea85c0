#pragma once
// Installs services whose preference store is the real SQLite store in a temporary folder, with
// a fake device clock. Reopen() installs a fresh set over the same file, so only what was
// flushed survives (the gateway's key lists included, since they hang off the services).
#include <filesystem>
#include <memory>

#include "platform/Services.h"
#include "support/FakeDeviceClock.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformTempFolder.h"

namespace startup_testing {

class SqliteServices {
 public:
  SqliteServices() { Reopen(); }
  ~SqliteServices() { platform::Uninstall(); }
  SqliteServices(const SqliteServices&) = delete;
  SqliteServices& operator=(const SqliteServices&) = delete;

  void Reopen();
  std::filesystem::path File() const { return folder_ / "preferences.sqlite"; }
  platform::fakes::FakeDeviceClock& Clock() { return *clock_; }
  platform::fakes::PlatformLogRecorder& LogLines() { return log_; }

 private:
  platform::fakes::PlatformTempFolder folder_;
  platform::fakes::PlatformLogRecorder log_;
  platform::fakes::FakeDeviceClock* clock_ = nullptr;
};

}  // namespace startup_testing
