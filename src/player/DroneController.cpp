/*
 * Runs the drone as a state machine stepped once per frame: fly in, wait, revive the player, fly
 * out and remove itself. All three stages share `timer`, which goes back to zero on entering the
 * wait and the flight out, and both flights run between _startPos and _endPos.
 */
#include "player/DroneController.h"

#include "engine/Engine.h"
#include "engine/math/Math.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(DroneController);

void DroneController::Describe(engine::TypeDescription& t) {
  t.Field("offset", &DroneController::offset);
  t.Field("translationTime", &DroneController::translationTime);
  t.Field("reanimationTime", &DroneController::reanimationTime);
  t.Field("translationOutTime", &DroneController::translationOutTime);
  t.Field("effect", &DroneController::effect);
  t.Field("droneState", &DroneController::droneState);
  t.Field("offsetOut", &DroneController::offsetOut);
}

void DroneController::OnBegin() {
  if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) {
    target = &player->gameObject();
  }
  _startPos = transform().Position();
  // The hover point is fixed here, so a player who moves later does not shift the flight's end.
  _endPos = (target ? target->transform().Position() : glm::vec3(0)) + offset;
}

void DroneController::FacePlayer() {
  if (!target) return;
  const glm::vec3 look = target->transform().Position() + offset - transform().Position();
  // On arrival the drone may sit exactly on the point it faces; a zero vector has no direction, so
  // it keeps its last rotation.
  if (engine::math::SqrMagnitude(look) > 1e-12f) transform().Rotation(engine::math::LookRotation(look));
}

void DroneController::OnFrame() {
  const float dt = engine().Time().DeltaTime();
  switch (droneState) {
    case DroneState::MoveToPlayer:
      // Testing before dividing means a translationTime of zero goes straight to the end point. At
      // 1.5 s of 3 the fraction is 0.5.
      if (timer < translationTime) {
        transform().Position(engine::math::Slerp(_startPos, _endPos, timer / translationTime));
        timer += dt;
      } else {
        transform().Position(_endPos);
        if (effect) effect->SetActive(true);
        droneState = DroneState::Reanimation;
        timer = 0;
      }
      FacePlayer();
      break;
    case DroneState::Reanimation:
      timer += dt;
      if (timer > reanimationTime) {
        droneState = DroneState::MoveFromPlayer;
        timer = 0;
        if (effect) effect->SetActive(false);
        // The flight out starts from the present position, so the end points must be replaced
        // before the next frame reads them.
        _startPos = transform().Position();
        _endPos = _startPos + offsetOut;
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
          player->Reanimate();
      }
      break;
    case DroneState::MoveFromPlayer:
      if (timer < translationOutTime) {
        transform().Position(engine::math::Slerp(_startPos, _endPos, timer / translationOutTime));
        timer += dt;
      } else {
        engine::Remove(&gameObject());
      }
      break;
    case DroneState::None: break;
  }
}
