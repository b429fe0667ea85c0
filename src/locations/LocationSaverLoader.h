#pragma once
// The location saver of a scene: writes every active object carrying a tag of GameManager.tags
// as one value ({"Items":[SaveObject…]}) when the player leaves, pauses or quits, and on the next
// visit clears those objects and rebuilds them from it. The last saver created is the instance.
//
// Keys: "LocationSave" + the current location; for AfterMoving locations the one shared key
// "LocationDynDataSave", owned by "nameDynLocation" (location + difficulty name).
//
// Guards the stored value against damage: a value that does not read is logged with its key
// and counts as no state (the location spawns anew), and nothing is written before the scene's
// saved state has been restored, so an early pause cannot overwrite it with an unrestored scene.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SingleInstance.h"
#include "engine/TypeRegistry.h"
#include "locations/GenResources.h"
#include "startup/records/SaveObject.h"

namespace engine {
class GameObject;
}

class LocationSaverLoader : public engine::SingleInstance<LocationSaverLoader> {
 public:
  static void Describe(engine::TypeDescription& t);

  // A scene setting; without one the location keeps its state under its own key.
  GenResources genResources = GenResources::None;
  // True once the begin step has restored the saved state (or found none).
  bool isLoaded = false;

  // Whether a readable saved state exists for the current location. For AfterMoving, a state
  // owned by another location or difficulty is discarded here (both keys emptied).
  bool Loaded();
  // The counter of containers spawned at run time; each read counts one more.
  int32_t numBoxDyn() { return ++_numBoxDyn; }
  void numBoxDyn(int32_t value) { _numBoxDyn = value; }

  // Becomes the instance; after a death ("Die" set) the carried collections are dropped.
  void OnCreate() override;
  // Restores when a state exists; isLoaded is true afterwards either way.
  void OnBegin() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnRemove() override { ReleaseInstance(); }

  // Writes the state (nothing without a current location), then loads SceneNameTo when given.
  void SaveLocation(std::string_view SceneNameTo = {});
  // Clears the scene's tagged objects and rebuilds them from the state, when one exists.
  void LoadLocation();
  // The records a save would write now, in walk order.
  std::vector<SaveObject> CollectRecords() const;
  // The name a record of the object carries, and its template's: every "(Clone)" removed.
  static std::string SavedName(std::string objectName);

  // "LocationSave" + name, or "LocationDynDataSave" for AfterMoving (name ignored).
  std::string GetNameParam(std::string_view name) const;
  void DeleteSaveLocation(std::string_view name);
  static void ClearSaveLocationAfterMoving();
  // When the scene has an "InventoryMain", deletes the stored contents of the collections on
  // "InventoryWindow", "CharacterWindow" and "Skillbar": first each one's package collection
  // key, then each one's game collection key.
  static void DeleteInventory();

 private:
  // The stored records of the current location, parsed once per stored text; null when there
  // are none or they do not read.
  const std::vector<SaveObject>* StoredRecords();
  void Restore(const std::vector<SaveObject>& records);

  int32_t _numBoxDyn = 0;
  std::string parsedText_;
  std::optional<std::vector<SaveObject>> parsed_;
};
