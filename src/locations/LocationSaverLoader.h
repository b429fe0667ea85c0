#pragma once
// The location saver of a scene: saves and restores its tagged objects as one value. So far the
// instance and its loaded flag, which the cloud save waits for, and the dropping of the carried
// collections after a death.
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

  // After a death ("Die" set) the carried collections are dropped and "Die" is cleared.
  void OnCreate() override;
  // Writes the scene's saved state; the tagged objects it covers arrive with the location scenes.
  void SaveLocation() {}
  void OnRemove() override { ReleaseInstance(); }
  // When the scene has an "InventoryMain", deletes the stored contents of the collections on
  // "InventoryWindow", "CharacterWindow" and "Skillbar": the framework saver's key and the
  // collection saver's key of each.
  static void DeleteInventory();

 private:
  int32_t _numBoxDyn = 0;
};
