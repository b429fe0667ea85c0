#include "locations/machines/PCLockController.h"

#include "characters/Spawners/ZombieSpawnPortal.h"
#include "engine/GameObject.h"
#include "locations/doors/DoorObject.h"

ENGINE_REGISTER(PCLockController);

void PCLockController::Describe(engine::TypeDescription& t) {
  t.Field("PortalObject", &PCLockController::PortalObject);
  t.Field("Door", &PCLockController::Door);
}

void PCLockController::RightPick() { StartRoutine(CongratMessage()); }

engine::Routine PCLockController::CongratMessage() {
  if (auto* door = Door.Get()) door->OpenDoor();
  co_await engine::WaitSeconds{kNextWindowDelay};
  if (auto* object = PortalObject.Get()) {
    if (auto* portal = object->GetComponent<ZombieSpawnPortal>()) portal->PowerUp();
  }
}
