#include "support/PlatformLoopbackServer.h"

#include <chrono>

namespace platform::fakes {

PlatformLoopbackServer::~PlatformLoopbackServer() { Stop(); }

bool PlatformLoopbackServer::Start() {
  // One request per connection: a client that keeps connections pooled never holds up Stop.
  server_.set_keep_alive_max_count(1);
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // Stop() only works on a server that is already listening.
  for (int i = 0; i < 5000 && !server_.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return server_.is_running();
}

void PlatformLoopbackServer::Stop() {
  if (!thread_.joinable()) return;
  server_.stop();
  thread_.join();
}

std::string PlatformLoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace platform::fakes
