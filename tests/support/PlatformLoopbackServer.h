#pragma once
// An HTTP server on 127.0.0.1 at a free port, for the test that starts it. Register routes on
// Routes() before Start(); the destructor stops it and joins its thread.
#include <httplib.h>

#include <string>
#include <thread>

namespace platform::fakes {

class PlatformLoopbackServer {
 public:
  PlatformLoopbackServer() = default;
  ~PlatformLoopbackServer();
  PlatformLoopbackServer(const PlatformLoopbackServer&) = delete;
  PlatformLoopbackServer& operator=(const PlatformLoopbackServer&) = delete;

  httplib::Server& Routes() { return server_; }
  // Binds and starts listening; false when no port could be bound.
  bool Start();
  void Stop();
  std::string Url(const std::string& path) const;

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
};

}  // namespace platform::fakes
