#pragma once
// A door opened from its word terminal: using it shows the terminal window; a broken one opens
// the repair window, and its repair only makes the terminal usable. It opens and closes without
// sound and never starts a boss fight.
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/doors/DoorObject.h"

class DoorPCLock : public DoorObject {
 public:
  static void Describe(engine::TypeDescription& t);

  // In place of the door's: closed material, broken exactly when a repair trigger is there (else
  // the scene's), tag "Resource", used by `Interacting`, the family's icon; no sound source.
  void OnCreate() override;
  void ApplyIteraction() override;
  // Clears the broken flag and nothing else: the door stays closed.
  void Repaired() override { isBroken = false; }
  // The door's silent opening: no sound, no boss fight.
  void OpenDoor() override { DoorObject::OpenDoorNoSound(); }
  // Nothing when closed; trigger "Close", then the door's closed state.
  void CloseDoor();

  engine::Ref<engine::GameObject> PCLockWindow;
};
