#include "locations/machines/DoorPCLock.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "inventory/triggers/Trigger.h"
#include "quests/RepairUI.h"

ENGINE_REGISTER(DoorPCLock);

void DoorPCLock::Describe(engine::TypeDescription& t) {
  DoorObject::Describe(t);
  t.Field("PCLockWindow", &DoorPCLock::PCLockWindow);
  t.Method("CloseDoor", &DoorPCLock::CloseDoor);
}

void DoorPCLock::OnCreate() {
  if (auto* trigger = gameObject().GetComponent<Velkin::General::Trigger>()) repairTrigger = trigger;
  isBroken = static_cast<bool>(repairTrigger);
  gameObject().Tag("Resource");
  interactionType = InteractionType::Interacting;
}

void DoorPCLock::ApplyIteraction() {
  if (isBroken) {
    Tessaro::Inventory::RepairUI::Request(repairTrigger.Get(), this);
    return;
  }
  if (auto* window = PCLockWindow.Get()) window->SetActive(true);
}

void DoorPCLock::OpenDoor() {
  if (_isOpen) return;
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("Open");
  _isOpen = true;
  for (const auto& cover : hiddenRoomObjects) {
    if (cover) cover->SetActive(false);
  }
  if (auto* obstacle = MeshObstracle.Get()) obstacle->Enabled(false);
  canInteract = false;
  gameObject().Tag("DoorOpen");
}

void DoorPCLock::CloseDoor() {
  if (!_isOpen) return;
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("Close");
  _isOpen = false;
  if (auto* obstacle = MeshObstracle.Get()) obstacle->Enabled(true);
  canInteract = true;
  gameObject().Tag("Resource");
}
