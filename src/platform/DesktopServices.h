#pragma once
// The real services of the desktop program: SQLite store in the data folder, system clock,
// libcurl HTTP, reachability as configured, localisation tables from the content folder, and
// stand-ins for the outside services' SDKs writing to the configured analytics sink.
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
  // The outside services' settings (analytics sink, developer profile, trust anchors, ...).
  ServiceSettings settings{};
};

// Nothing, with `refusal` saying why, when the saved game in the data folder cannot be used as
// it is (locked, unreadable, read-only, from a newer version): playing on would lose it.
std::unique_ptr<Services> MakeDesktopServices(const DesktopConfig& config, std::string& refusal);

}  // namespace platform
