#pragma once
// The location saver of a scene: saves and restores its tagged objects as one value. So far the
// instance and its loaded flag, which the cloud save waits for.
#include <cstdint>

#include "engine/SingleInstance.h"

class LocationSaverLoader : public engine::SingleInstance<LocationSaverLoader> {
 public:
  // True once the saved state has been restored in this scene.
  bool isLoaded = false;

  // Whether the current location has a saved state: "LocationSave" + the current location is
  // present and not empty; false when no location is current.
  bool Loaded() const;
  // The counter of containers spawned at run time; each read counts one more.
  int32_t numBoxDyn() { return ++_numBoxDyn; }
  void numBoxDyn(int32_t value) { _numBoxDyn = value; }

  void OnCreate() override { ClaimInstance(false); }
  // Writes the scene's saved state; the tagged objects it covers arrive with the location scenes.
  void SaveLocation() {}
  void OnRemove() override { ReleaseInstance(); }

 private:
  int32_t _numBoxDyn = 0;
};
