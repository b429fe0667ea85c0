/*
 * Makes using the door bring up its lock window, or a repair request while it is broken, without
 * moving the door itself. CloseDoor is bound by name and acts only on an open door.
 */
#include "locations/machines/DoorPCLock.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "inventory/triggers/Trigger.h"
#include "locations/doors/BunkerDoor.h"
#include "quests/RepairUI.h"

ENGINE_REGISTER(DoorPCLock);

void DoorPCLock::Describe(engine::TypeDescription& t) {
  DoorObject::Describe(t);
  t.Field("PCLockWindow", &DoorPCLock::PCLockWindow);
  t.Method("CloseDoor", &DoorPCLock::CloseDoor);
}

void DoorPCLock::OnCreate() {
  if (auto* renderer = DoorRenderer.Get()) renderer->material(CloseDoorMaterial);
  bunkerDoor = gameObject().GetComponent<BunkerDoor>();
  CreateInteracting(kIcon);
}

void DoorPCLock::ApplyIteraction() {
  if (isBroken) {
    Tessaro::Inventory::RepairUI::Request(repairTrigger.Get(), this);
    // Returns before the window, so a broken lock offers nothing but its repair.
    return;
  }
  if (auto* window = PCLockWindow.Get()) window->SetActive(true);
}

void DoorPCLock::CloseDoor() {
  // A repeated call ends here, so the closing animation is not triggered on a closed door.
  if (!_isOpen) return;
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("Close");
  ShowClosed();
}
