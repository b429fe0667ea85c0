#pragma once
// Desktop services over a temporary data folder for one benchmark, uninstalled and removed at
// the end; the log stays quiet.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/DesktopServices.h"

class BenchServices {
 public:
  BenchServices() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    platform::DesktopConfig config;
    config.dataFolder = folder_;
    config.localisationFolder = folder_;
    config.version = "bench";
    config.reachability = platform::NetworkReachability::Mode::Offline;
    platform::Install(platform::MakeDesktopServices(config));
    platform::Current().Log().Enabled(false);
  }
  ~BenchServices() {
    platform::Uninstall();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};
