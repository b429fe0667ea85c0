#pragma once
// Peers of one process joined without sockets: several engines in one test, or a headless game.
// The hub is shared by its ends; an end gone closes its connections on the other side.
//
//   auto hub = std::make_shared<engine::InMemoryHub>();
//   server.Module<engine::PeerNetwork>().StartServer(hub->Host());
//   client.Module<engine::PeerNetwork>().Connect(hub->Join());
#include <deque>
#include <map>
#include <memory>

#include "engine/network/NetworkTransport.h"

namespace engine {

class InMemoryHub : public std::enable_shared_from_this<InMemoryHub> {
 public:
  // The server's end; one hub has one.
  std::unique_ptr<NetworkTransport> Host();
  // A client's end, connected to the host (null without a host). Both sides hear of the
  // connection at their next poll.
  std::unique_ptr<NetworkTransport> Join();

 private:
  class End;
  struct Link {
    End* server_end = nullptr;
    End* client_end = nullptr;
  };
  void Deliver(End* to, TransportEvent event);
  void Closed(End* end);

  End* host_ = nullptr;
  std::map<ConnectionId, Link> links_;
  ConnectionId next_ = 1;
  friend class End;
};

}  // namespace engine
