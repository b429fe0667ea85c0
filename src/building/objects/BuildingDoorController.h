#pragma once
// The closing volume of a built door: the player leaving it shuts the door from whichever side
// it stood open, with its closing sound, and closes the passage again.
#include "building/objects/BuildingDoorParts.h"

class BuildingDoorController : public BuildingDoorParts {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnContactExit(const engine::Contact& contact) override;

  engine::AudioClipPtr doorSoundClose;

 private:
  void Shut(std::string_view side);
};
