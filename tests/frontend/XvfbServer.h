#pragma once
// A virtual X display for a test: starts Xvfb on a display number it picks itself (so tests
// running side by side never meet) and stops it, by its process id, when the test ends.
#include <sys/types.h>

#include <string>

namespace vorlane::testing {

class XvfbServer {
 public:
  XvfbServer(int width, int height);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // ":N", or empty when the server did not start (with the reason in Failure()).
  const std::string& Display() const { return display_; }
  const std::string& Failure() const { return failure_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string failure_;
};

}  // namespace vorlane::testing
