#pragma once
// The location saver of a scene: saves and restores its tagged objects as one value. So far the
// instance and its loaded flag, which the cloud save waits for.
#include "engine/SingleInstance.h"

class LocationSaverLoader : public engine::SingleInstance<LocationSaverLoader> {
 public:
  // True once the saved state has been restored in this scene.
  bool isLoaded = false;

  void OnCreate() override { ClaimInstance(false); }
  void OnRemove() override { ReleaseInstance(); }
};
