#pragma once
// Knows the scene's current player.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "inventory/framework/ManagerBase.h"

namespace Velkin::General {

class Player;

class PlayerManager : public ManagerBase<PlayerManager> {
 public:
  Player* currentPlayer() const { return _currentPlayer.Get(); }
  // Raises OnPlayerChanged(old, new).
  void currentPlayer(Player* player);

  engine::Signal<Player*, Player*> OnPlayerChanged;

 private:
  engine::Ref<Player> _currentPlayer;
};

}  // namespace Velkin::General
