/*
 * Describes the identity's fields, ties its registration with PeerNetwork to the component's
 * creation and removal, and answers whether this peer owns it.
 */
#include "engine/network/NetworkIdentity.h"

#include "engine/Engine.h"
#include "engine/network/PeerNetwork.h"

namespace engine {

ENGINE_REGISTER_AS(NetworkIdentity, "NetworkIdentity");

void NetworkIdentity::Describe(TypeDescription& t) {
  t.Field("viewId", &NetworkIdentity::viewId);
  t.Field("group", &NetworkIdentity::group);
}

void NetworkIdentity::OnCreate() {
  if (viewId != 0) engine().Module<PeerNetwork>().Register(*this);
}

void NetworkIdentity::OnRemove() {
  // FindModule may yield null, so removal also works when there is no network module.
  if (auto* network = engine().FindModule<PeerNetwork>()) network->Unregister(*this);
}

bool NetworkIdentity::IsMine() const {
  const auto* network = engine().FindModule<PeerNetwork>();
  return network == nullptr || network->Offline() || owner_ == network->MyPeer();
}

}  // namespace engine
