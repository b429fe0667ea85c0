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

  // In place of the door's: broken exactly when a repair trigger is there (else the scene's),
  // tag "Resource", used by `Interacting`; no sound source is set up.
  void OnCreate() override;
  void ApplyIteraction() override;
  // Clears the broken flag and nothing else: the door stays closed.
  void Repaired() override { isBroken = false; }
  // Nothing when open; trigger "Open", covers hidden, obstacle off, out of reach, "DoorOpen".
  void OpenDoor() override;
  // Nothing when closed; trigger "Close", obstacle on, usable, "Resource".
  void CloseDoor();

  engine::Ref<engine::GameObject> PCLockWindow;
};
