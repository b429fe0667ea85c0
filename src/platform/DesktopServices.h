#pragma once
// The real services of the desktop program: SQLite store in the data folder, system clock,
// libcurl HTTP, reachability as configured, localisation tables from the content folder.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Services.h"
#include "platform/net/NetworkReachability.h"

namespace platform {

struct DesktopConfig {
  std::filesystem::path dataFolder;          // persistent data folder
  std::filesystem::path localisationFolder;  // "<Language>.json" tables
  std::string version;
  NetworkReachability::Mode reachability = NetworkReachability::Mode::Detect;
  std::string storeFileName = "preferences.sqlite";
};

std::unique_ptr<Services> MakeDesktopServices(const DesktopConfig& config);

}  // namespace platform
