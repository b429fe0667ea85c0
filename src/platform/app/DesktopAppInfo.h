#pragma once
// App info on a desktop. Addresses open with "xdg-open" started directly with an argument
// vector, never through a shell; only http and https addresses without blanks or control
// characters are passed on. The launcher is replaceable so tests record instead of starting.
#include <functional>
#include <string>
#include <vector>

#include "platform/app/AppInfo.h"

namespace platform {

class Log;

class DesktopAppInfo final : public AppInfo {
 public:
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  DesktopAppInfo(std::string version, Log& log);
  DesktopAppInfo(std::string version, Log& log, Launcher launcher);

  const std::string& Version() const override { return version_; }
  void RequestQuit() override { quitRequested_ = true; }
  bool QuitRequested() const override { return quitRequested_; }
  bool OpenAddress(std::string_view address) override;

  // Starts argv[0] from PATH without waiting for it; false when it could not start.
  static bool Spawn(const std::vector<std::string>& argv);

 private:
  std::string version_;
  Log& log_;
  Launcher launcher_;
  bool quitRequested_ = false;
};

}  // namespace platform
