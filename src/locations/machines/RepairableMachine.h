#pragma once
// What the generator and the radio station share as door kinds: found broken exactly when a
// repair trigger is there, used only to open the repair window, and powered for good (kept by
// the location save as an open door).
class DoorObject;

class RepairableMachine {
 public:
  // The machines' creation in place of the door's: the repair trigger on the object (else the
  // scene's) decides the broken flag; tag "Resource", used by `Interacting`, and the door
  // family's icon "icon_craft" when it is still empty.
  static void Create(DoorObject& machine);
  // A broken machine opens the repair window for itself; a working one does nothing.
  static void Use(DoorObject& machine);
  // Powered, out of the player's reach, tag "DoorOpen".
  static void MarkPowered(DoorObject& machine);
};
