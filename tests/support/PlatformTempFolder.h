#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <filesystem>

namespace platform::fakes {

class PlatformTempFolder {
 public:
  PlatformTempFolder();
  ~PlatformTempFolder();
  PlatformTempFolder(const PlatformTempFolder&) = delete;
  PlatformTempFolder& operator=(const PlatformTempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform::fakes
