#pragma once
// An object's name on the network: the same view number on every peer, the peer that owns it
// (the server for scene objects, the creating peer for objects created over the network) and
// its group. Calls between peers reach the components of its object (see PeerNetwork).
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

class NetworkIdentity : public Component {
 public:
  static void Describe(TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // Set in the scene document for scene objects; 0: not on the network.
  int32_t viewId = 0;
  int32_t group = 0;

  int32_t Owner() const { return owner_; }
  // Created over the network rather than placed by the scene.
  bool Created() const { return created_; }
  // Owned by this peer; always so offline.
  bool IsMine() const;

 private:
  friend class PeerNetwork;
  int32_t owner_ = 0;
  bool created_ = false;
  bool registered_ = false;
};

}  // namespace engine
