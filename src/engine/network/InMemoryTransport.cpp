/*
 * Delivers by pushing events straight into the receiving end's inbox, where they wait for its next
 * poll. The link table points to ends without owning them, while each end shares ownership of the
 * hub, so the hub outlives its ends and their destructors can still unlink them. The hub itself
 * must be held by a shared_ptr, as Host and Join call shared_from_this. There is no locking, so
 * all ends belong on one thread.
 */
#include "engine/network/InMemoryTransport.h"

#include <utility>

namespace engine {

// The server's end picks a link by the connection passed in; a client's end ignores that argument
// and uses own_.
class InMemoryHub::End : public NetworkTransport {
 public:
  End(std::shared_ptr<InMemoryHub> hub, bool server) : hub_(std::move(hub)), server_(server) {}
  ~End() override { hub_->Closed(this); }

  void Send(ConnectionId connection, std::string bytes) override {
    auto it = hub_->links_.find(server_ ? connection : own_);
    if (it == hub_->links_.end()) return;
    End* to = server_ ? it->second.client_end : it->second.server_end;
    if (to == nullptr) return;
    // Both ends name a connection by its link's number.
    hub_->Deliver(to, TransportEvent{TransportEvent::Kind::Data, it->first, std::move(bytes)});
  }
  std::vector<TransportEvent> Poll() override {
    std::vector<TransportEvent> out(inbox_.begin(), inbox_.end());
    inbox_.clear();
    return out;
  }
  void Close(ConnectionId connection) override {
    auto it = hub_->links_.find(server_ ? connection : own_);
    if (it == hub_->links_.end()) return;
    End* other = server_ ? it->second.client_end : it->second.server_end;
    // Copied first, because erasing the link invalidates the iterator.
    const ConnectionId id = it->first;
    hub_->links_.erase(it);
    if (other != nullptr) hub_->Deliver(other, TransportEvent{TransportEvent::Kind::Disconnected, id, {}});
    // The closing side gets the event too, at its own next poll.
    inbox_.push_back(TransportEvent{TransportEvent::Kind::Disconnected, id, {}});
  }

  std::shared_ptr<InMemoryHub> hub_;
  bool server_ = false;
  ConnectionId own_ = 0;  // a client's link
  std::deque<TransportEvent> inbox_;
};

std::unique_ptr<NetworkTransport> InMemoryHub::Host() {
  if (host_ != nullptr) return nullptr;
  auto end = std::make_unique<End>(shared_from_this(), true);
  host_ = end.get();
  return end;
}

std::unique_ptr<NetworkTransport> InMemoryHub::Join() {
  if (host_ == nullptr) return nullptr;
  auto end = std::make_unique<End>(shared_from_this(), false);
  // Numbers are not reused, so a late send to a closed link finds nothing.
  const ConnectionId id = next_++;
  end->own_ = id;
  links_[id] = Link{host_, end.get()};
  Deliver(host_, TransportEvent{TransportEvent::Kind::Connected, id, {}});
  Deliver(end.get(), TransportEvent{TransportEvent::Kind::Connected, id, {}});
  return end;
}

void InMemoryHub::Deliver(End* to, TransportEvent event) { to->inbox_.push_back(std::move(event)); }

void InMemoryHub::Closed(End* end) {
  for (auto it = links_.begin(); it != links_.end();) {
    Link& link = it->second;
    if (link.server_end == end || link.client_end == end) {
      // A closing host ends every link here, a client just its own.
      End* other = link.server_end == end ? link.client_end : link.server_end;
      if (other != nullptr) Deliver(other, TransportEvent{TransportEvent::Kind::Disconnected, it->first, {}});
      it = links_.erase(it);
    } else {
      ++it;
    }
  }
  // Frees the place, so Host can give out a new end.
  if (host_ == end) host_ = nullptr;
}

}  // namespace engine
