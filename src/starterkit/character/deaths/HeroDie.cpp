/*
 * Sends "endgame" to the game manager when a hero dies, on one condition: the game is offline or
 * this peer owns the hero. Without a network module the game counts as offline, and then no
 * identity is needed.
 */
#include "starterkit/character/deaths/HeroDie.h"

#include "engine/Engine.h"
#include "engine/network/NetworkIdentity.h"
#include "engine/network/PeerNetwork.h"
#include "starterkit/game/KRGameManager.h"

ENGINE_REGISTER(HeroDie);

void HeroDie::OnDead() {
  const auto* net = engine().FindModule<engine::PeerNetwork>();
  const auto* identity = gameObject().GetComponent<engine::NetworkIdentity>();
  const bool offline = net == nullptr || net->Offline();
  if ((identity != nullptr && !offline && identity->IsMine()) || offline) {
    if (auto* manager = engine().FindObjectOfType<KRGameManager>()) manager->GameEvent("endgame");
  }
  CharacterDie::OnDead();
}
