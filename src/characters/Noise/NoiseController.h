#pragma once
// The noise of a neighbour-base raid and its waves of hunters. So far what the player's revival
// calls: the scene's controller, if any, and the start of the hunt.
#include "engine/SingleInstance.h"

namespace Noise {

class NoiseController : public engine::SingleInstance<NoiseController> {
 public:
  static void Describe(engine::TypeDescription&) {}
  void OnCreate() override { ClaimInstance(false); }
  void OnRemove() override { ReleaseInstance(); }

  // The location's enemies start hunting one by one; the waves fill this in.
  virtual void ActivateHuntEnemies() {}
};

}  // namespace Noise
