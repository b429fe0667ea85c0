/*
 * Swaps the current player and signals the change.
 */
#include "inventory/framework/PlayerManager.h"

#include "engine/TypeRegistry.h"
#include "inventory/framework/Player.h"

namespace Velkin::General {

void PlayerManager::currentPlayer(Player* player) {
  Player* old = _currentPlayer.Get();
  // Stored before the signal, so listeners asking for the current player get the new one.
  _currentPlayer = player;
  OnPlayerChanged.Emit(old, player);
}

}  // namespace Velkin::General

ENGINE_REGISTER_AS(Velkin::General::PlayerManager, "Velkin.General.PlayerManager");
