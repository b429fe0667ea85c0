#pragma once
#include <string>
#include <string_view>

namespace platform {

// The running program: its version, a request to quit, and opening an address in the browser.
class AppInfo {
 public:
  virtual ~AppInfo() = default;
  virtual const std::string& Version() const = 0;
  virtual void RequestQuit() = 0;
  virtual bool QuitRequested() const = 0;
  // False when the address is refused or the browser could not be started.
  virtual bool OpenAddress(std::string_view address) = 0;
};

}  // namespace platform
