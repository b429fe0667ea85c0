/*
 * Runs several engines in one process, joined through one hub. Each peer has its own services,
 * which must be current whenever its engine is built, stepped, connected or destroyed.
 */
#include "support/NetworkPeers.h"

#include "support/PlatformTestParts.h"

namespace vorlane::testing {

NetworkPeers::NetworkPeers(int count) {
  for (int i = 0; i < count; ++i) {
    auto peer = std::make_unique<Peer>();
    auto made = platform::fakes::MakeTestParts(peer->log, peer->folder.Path(),
                                               platform::NetworkReachability::Mode::Online,
                                               [](const std::vector<std::string>&) { return true; });
    auto store = std::make_unique<platform::MemoryPreferenceStore>();
    // Keeps a plain pointer before ownership moves into the services, so it is valid only while
    // they live.
    peer->store = store.get();
    made.parts.store = std::move(store);
    peer->services = std::make_unique<platform::Services>(std::move(made.parts));
    platform::UseServices use(*peer->services);
    peer->engine = std::make_unique<engine::Engine>();
    peers_.push_back(std::move(peer));
  }
}

NetworkPeers::~NetworkPeers() {
  // Engines go last made first, each with its own services current.
  for (auto it = peers_.rbegin(); it != peers_.rend(); ++it) {
    platform::UseServices use(*(*it)->services);
    (*it)->engine.reset();
  }
}

void NetworkPeers::Host(size_t i) {
  auto scope = Use(i);
  peers_[i]->Network().StartServer(hub_->Host());
}

void NetworkPeers::Join(size_t i) {
  {
    // The scope closes before the frames below, where each peer selects its own services.
    auto scope = Use(i);
    peers_[i]->Network().Connect(hub_->Join());
  }
  // Steps all peers, host included, until this one has a number; after ten frames it returns
  // without reporting failure.
  for (int frame = 0; frame < 10 && peers_[i]->Network().MyPeer() < 0; ++frame) Frames(1);
}

void NetworkPeers::Frames(int count, float frameSeconds) {
  for (int f = 0; f < count; ++f) {
    for (auto& peer : peers_) {
      platform::UseServices use(*peer->services);
      peer->engine->Step(frameSeconds);
    }
  }
}

}  // namespace vorlane::testing
