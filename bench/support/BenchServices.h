#pragma once
// Desktop services over a temporary data folder with the log switched off; uninstalled and the
// folder removed at the end.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/DesktopServices.h"
#include "platform/Services.h"

namespace bench {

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
    std::string refusal;
    auto services = platform::MakeDesktopServices(config, refusal);
    if (!services) {
      // A fresh folder is never refused; if it is, nothing can be measured.
      std::fprintf(stderr, "bench: no services: %s\n", refusal.c_str());
      std::abort();
    }
    platform::Install(std::move(services));
    platform::Current().Log().Enabled(false);
  }
  ~BenchServices() {
    platform::Uninstall();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchServices(const BenchServices&) = delete;
  BenchServices& operator=(const BenchServices&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace bench
