/*
 * Carries the use and power-up steps of machines that are kept as doors, working directly on the
 * fields of the DoorObject passed in.
 */
#include "locations/machines/RepairableMachine.h"

#include "engine/GameObject.h"
#include "inventory/triggers/Trigger.h"
#include "locations/doors/DoorObject.h"
#include "quests/RepairUI.h"

void RepairableMachine::Use(DoorObject& machine) {
  if (!machine.isBroken) return;
  Tessaro::Inventory::RepairUI::Request(machine.repairTrigger.Get(), &machine);
}

void RepairableMachine::MarkPowered(DoorObject& machine) {
  machine._isOpen = true;
  machine.canInteract = false;
  machine.gameObject().Tag("DoorOpen");
}
