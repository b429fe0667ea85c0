#include "locations/doors/DoorObject.h"

#include "characters/Enemies/BossFight.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/navigation/NavObstacle.h"
#include "inventory/triggers/Trigger.h"

ENGINE_REGISTER(DoorObject);

void DoorObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("_uniqueName", &DoorObject::_uniqueName);
  t.Field("MeshObstracle", &DoorObject::MeshObstracle);
  t.Field("repairTrigger", &DoorObject::repairTrigger);
  t.Field("hiddenRoomObjects", &DoorObject::hiddenRoomObjects);
  t.Field("isBroken", &DoorObject::isBroken);
  t.Field("_isOpen", &DoorObject::_isOpen);
  t.Method("OpenDoor", &DoorObject::OpenDoor);
  t.Method("OpenDoorNoSound", &DoorObject::OpenDoorNoSound);
  t.Method("CloseDoor", &DoorObject::CloseDoor);
}

void DoorObject::OnCreate() { gameObject().Tag("Resource"); }

void DoorObject::ApplyIteraction() {
  if (!isBroken) Invoke("OpenDoor", 1);
}

void DoorObject::OpenDoor() {
  if (_isOpen) return;
  ShowOpen();
  if (auto* fight = gameObject().GetComponent<BossFight>()) fight->StartFight();
}

void DoorObject::OpenDoorNoSound() {
  if (_isOpen) return;
  ShowOpen();
}

void DoorObject::ShowOpen() {
  _isOpen = true;
  for (const auto& cover : hiddenRoomObjects) {
    if (cover) cover->SetActive(false);
  }
  if (auto* obstacle = MeshObstracle.Get()) obstacle->Enabled(false);
  canInteract = false;
  gameObject().Tag("DoorOpen");
}

void DoorObject::CloseDoor() {
  if (!_isOpen) return;
  if (auto* animation = gameObject().GetComponent<engine::Animation>()) animation->Play("Close12");
  _isOpen = false;
  if (auto* obstacle = MeshObstracle.Get()) obstacle->Enabled(true);
  canInteract = true;
  gameObject().Tag("Resource");
}

void DoorObject::IsOpen(bool value) {
  if (value) OpenDoorNoSound();
  _isOpen = value;
}
