/*
 * Makes this object the current player at creation, then relays input changes to the callbacks
 * below it from OnBegin until OnRemove.
 */
#include "inventory/framework/Player.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "inventory/framework/IPlayerInputCallbacks.h"
#include "inventory/framework/InputManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/PlayerManager.h"

namespace Velkin::General {

void Player::OnCreate() {
  // The trigger handler that senses usable triggers around the player lives on this child.
  engine::GameObject* handler = engine::GameObject::Create("_TriggerHandler", &gameObject());
  handler->transform().LocalPosition(glm::vec3(0.0f));
  handler->transform().LocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  handler->transform().LocalScale(glm::vec3(1.0f));
  // Setting the player raises the manager's change signal at once, so the child above must already
  // exist for listeners. Without a manager the player is simply not announced.
  if (PlayerManager* manager = PlayerManager::instance()) manager->currentPlayer(this);
}

void Player::OnBegin() {
  // The connection is kept so that OnRemove can end it; the handler uses this object.
  inputConnection_ =
      InputManager::OnPlayerInputChanged().Connect(*this, [this](bool active) { InputChanged(active); });
}

void Player::OnRemove() { inputConnection_.Disconnect(); }

Pallimor::InventoryPlayer* Player::inventoryPlayer() {
  if (!_inventoryPlayer) _inventoryPlayer = gameObject().GetComponent<Pallimor::InventoryPlayer>();
  return _inventoryPlayer.Get();
}

void Player::InputChanged(bool active) {
  // Gathered anew on each change, so callbacks added since the last one are told too.
  for (auto* callbacks : gameObject().GetComponentsInChildren<IPlayerInputCallbacks>(true)) {
    callbacks->SetInputActive(active);
  }
}

}  // namespace Velkin::General

ENGINE_REGISTER_AS(Velkin::General::Player, "Velkin.General.Player");
