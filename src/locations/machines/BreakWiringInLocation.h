#pragma once
// Sparks jumping along the broken cables of a location: the cables are the children named like
// `cableNameContains` of the object's rooms (children named like `roomNameContains`) whose
// local rotation about the vertical axis is below 180 degrees; every so often a copy of the
// spark template appears on one of them and removes itself a moment later.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

class BreakWiringInLocation : public engine::Component {
 public:
  static constexpr float kTurnedLimit = 180;

  static void Describe(engine::TypeDescription& t);

  // Finds the cables; with none, one developer line and nothing more.
  void OnCreate() override;

  float minTimeCreateNewBlink = 1;
  float maxTimeCreateNewBlink = 1;
  float minTimeBlink = 0.5f;
  float maxTimeBlink = 1;
  std::string roomNameContains = "room";
  std::string cableNameContains = "Cable";
  // Resource path of one spark.
  std::string lightningWiringTemplate;
  std::vector<engine::Ref<engine::GameObject>> cables;

 private:
  engine::Routine Sparks();
};
