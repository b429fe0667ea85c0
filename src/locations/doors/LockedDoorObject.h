#pragma once
// A door with a keypad: each use shows a copy of the keypad popup holding the door's code, and
// removes that copy shortly after the code is accepted or the popup is closed. What the accepted
// code switches is the keypad's own scene wiring; the door itself keeps no state.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "locations/InteractionObject.h"

class BunkerDoor;
class CodeLock;

class LockedDoorObject : public InteractionObject {
 public:
  static constexpr float kRemoveDelay = 0.25f;

  static void Describe(engine::TypeDescription& t);

  // Fills the shared interaction icon with "icon_opendoor" when it is still empty.
  void OnCreate() override;
  void ApplyIteraction() override;
  // One popup copy per call, removed by the routine that made it.
  engine::Routine ShowPassEnter(std::string pass);

  std::string Password;
  // The popup to copy (kept hidden in the scene); the copy shows at the top level.
  engine::Ref<engine::GameObject> PasswordPopUp;
  engine::Ref<BunkerDoor> bunkerDoor;
  // The latest copy while it is shown.
  engine::Ref<engine::GameObject> passUI;
};
