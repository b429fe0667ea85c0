#pragma once
// What carries the bytes between peers: a server end with many connections, or a client end with
// one (to the server). Messages arrive whole and in order per connection; Poll hands over what
// came since the last poll, on the engine's frame loop.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using ConnectionId = uint32_t;

struct TransportEvent {
  enum class Kind { Connected, Disconnected, Data };
  Kind kind = Kind::Data;
  ConnectionId connection = 0;
  std::string bytes;
};

class NetworkTransport {
 public:
  virtual ~NetworkTransport() = default;
  // Unknown or closed connections drop what is sent to them.
  virtual void Send(ConnectionId connection, std::string bytes) = 0;
  virtual std::vector<TransportEvent> Poll() = 0;
  virtual void Close(ConnectionId connection) = 0;
};

}  // namespace engine
