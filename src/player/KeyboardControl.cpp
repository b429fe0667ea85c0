/*
 * Polls the keyboard each frame and passes key presses and releases to the player singleton, doing
 * nothing while there is none.
 */
#include "player/KeyboardControl.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(KeyboardControl);

void KeyboardControl::OnFrame() {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  const auto& input = engine().Module<engine::Input>();
  if (input.GetKeyDown(engine::KeyCode::Space)) player->Attack(true, true);
  if (input.GetKeyUp(engine::KeyCode::Space)) player->StopAttack();
  if (input.GetKeyDown(engine::KeyCode::Z)) {
    player->Interact();
    // Set after the call, so the press leaves the flag raised whatever Interact did to it.
    player->InteractionFlag = true;
  }
  if (input.GetKeyUp(engine::KeyCode::Z)) player->InteractionFlag = false;
}
