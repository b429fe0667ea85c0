#pragma once
// The bunker's word terminal. So far only what its right pick does: the access text's moment
// opens its door, and two seconds later the portal of its spawn point powers up (when set). The
// word puzzle, its screens and sounds come with the terminal itself.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

class DoorObject;

class PCLockController : public engine::Component {
 public:
  static constexpr float kNextWindowDelay = 2;

  static void Describe(engine::TypeDescription& t);

  // The step of a right pick that the puzzle will call.
  void RightPick();

  engine::Ref<engine::GameObject> PortalObject;
  engine::Ref<DoorObject> Door;

 private:
  engine::Routine CongratMessage();
};
