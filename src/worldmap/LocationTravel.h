#pragma once
// A stand-in for the world map's trip until the map itself is built: a button of the
// "Locations" scene that goes on foot to one location on one difficulty through the loading
// scene.
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "startup/state/DifficultyType.h"

class LocationTravel : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Sets the difficulty, arrives on foot and loads the location (nothing without a GameManager).
  void Travel();

  std::string location;
  DifficultyType difficulty = DifficultyType::Easy;
};
