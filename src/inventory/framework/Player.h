#pragma once
// The framework's player component on the player character: registers itself as the current
// player and passes player-input changes to the player's input callbacks.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace Velkin::Pallimor {
class InventoryPlayer;
}

namespace Velkin::General {

class Player : public engine::Component {
 public:
  void OnCreate() override;
  void OnBegin() override;
  void OnRemove() override;

  // The inventory player on the same object, looked up on first use and kept.
  Pallimor::InventoryPlayer* inventoryPlayer();

 private:
  void InputChanged(bool active);

  engine::Ref<Pallimor::InventoryPlayer> _inventoryPlayer;
  engine::ScopedConnection inputConnection_;
};

}  // namespace Velkin::General
