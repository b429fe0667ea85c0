#pragma once
// Several peers in one test process: each an engine with its own services (memory store, log,
// data folder), joined by one in-memory hub. Stepping runs every peer's frame with its engine
// and services current; `Use` makes one current for the test's own calls.
//
//   vorlane::testing::NetworkPeers peers(3);
//   peers.Host(0);
//   peers.Join(1);
//   peers.Frames(2);
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/network/InMemoryTransport.h"
#include "engine/network/PeerNetwork.h"
#include "platform/Services.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformTempFolder.h"

namespace vorlane::testing {

class NetworkPeers {
 public:
  struct Peer {
    platform::fakes::PlatformTempFolder folder;
    platform::fakes::PlatformLogRecorder log;
    platform::MemoryPreferenceStore* store = nullptr;
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<engine::Engine> engine;
    engine::PeerNetwork& Network() { return engine->Module<engine::PeerNetwork>(); }
  };

  class Scope {
   public:
    explicit Scope(Peer& peer) : services_(*peer.services), engine_(*peer.engine) {}

   private:
    platform::UseServices services_;
    engine::UseEngine engine_;
  };

  explicit NetworkPeers(int count);
  ~NetworkPeers();
  NetworkPeers(const NetworkPeers&) = delete;
  NetworkPeers& operator=(const NetworkPeers&) = delete;

  Peer& operator[](size_t i) { return *peers_[i]; }
  size_t Count() const { return peers_.size(); }
  Scope Use(size_t i) { return Scope(*peers_[i]); }

  void Host(size_t i);
  // Connects and steps every peer until the server has named this one.
  void Join(size_t i);
  void Frames(int count, float frameSeconds = 1.0f / 60.0f);
  const std::shared_ptr<engine::InMemoryHub>& Hub() const { return hub_; }

 private:
  std::shared_ptr<engine::InMemoryHub> hub_ = std::make_shared<engine::InMemoryHub>();
  std::vector<std::unique_ptr<Peer>> peers_;
};

}  // namespace vorlane::testing
