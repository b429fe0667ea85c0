#pragma once
// What the generator and the radio station share as door kinds (created by the door's
// `CreateInteracting` with the machines' icon): used only to open the repair window, and
// powered for good (kept by the location save as an open door).
class DoorObject;

class RepairableMachine {
 public:
  // A broken machine opens the repair window for itself; a working one does nothing.
  static void Use(DoorObject& machine);
  // Powered, out of the player's reach, tag "DoorOpen".
  static void MarkPowered(DoorObject& machine);
};
