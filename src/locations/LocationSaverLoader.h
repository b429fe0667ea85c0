#pragma once
// The location saver of a scene: saves and restores its tagged objects as one value. So far the
// instance and its loaded flag, which the cloud save waits for.
#include "engine/SingleInstance.h"

class LocationSaverLoader : public engine::SingleInstance<LocationSaverLoader> {
 public:
  // True once the saved state has been restored in this scene.
  bool isLoaded = false;

  void OnCreate() override { ClaimInstance(false); }
  // Writes the scene's saved state; the tagged objects it covers arrive with the location scenes.
  void SaveLocation() {}
  void OnRemove() override { ReleaseInstance(); }
};
