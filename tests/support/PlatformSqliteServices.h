#pragma once
// Installs services whose preference store is the real SQLite store in a temporary folder, with
// a fake device clock and scripted random draws. Reopen() installs a fresh set over the same
// file, so only what was flushed survives (the gateway's key lists included, since they hang off
// the services).
#include <filesystem>

#include "platform/Services.h"
#include "support/FakeDeviceClock.h"
#include "support/FakeRandom.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformTempFolder.h"

namespace platform::fakes {

class PlatformSqliteServices {
 public:
  PlatformSqliteServices() { Reopen(); }
  ~PlatformSqliteServices() { platform::Uninstall(); }
  PlatformSqliteServices(const PlatformSqliteServices&) = delete;
  PlatformSqliteServices& operator=(const PlatformSqliteServices&) = delete;

  void Reopen();
  std::filesystem::path File() const { return folder_ / "preferences.sqlite"; }
  const PlatformTempFolder& DataFolder() const { return folder_; }
  FakeDeviceClock& Clock() { return *clock_; }
  FakeRandom& Random() { return *random_; }
  PlatformLogRecorder& LogLines() { return log_; }
  const PlatformLogRecorder& LogLines() const { return log_; }

 private:
  PlatformTempFolder folder_;
  PlatformLogRecorder log_;
  FakeDeviceClock* clock_ = nullptr;
  FakeRandom* random_ = nullptr;
};

}  // namespace platform::fakes
