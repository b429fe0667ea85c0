/*
 * Stores the current location's tagged objects as JSON text in the player prefs and puts them back
 * when the scene begins. OnCreate deals with a pending death first, OnBegin restores a state that
 * applies, and pause, quit or a call to SaveLocation writes a new one. The isLoaded flag holds
 * back writing until the restore has had its turn. The last text and its parsed records are
 * cached, so the checks and the load share one parse.
 */
#include "locations/LocationSaverLoader.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavMeshSurface.h"
#include "inventory/saving/CollectionSaverLoaderBase.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/records/JsonHelper.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(LocationSaverLoader);

namespace {

constexpr std::string_view kDynamicKey = "LocationDynDataSave";
constexpr std::string_view kDynamicOwnerKey = "nameDynLocation";

// Identifies the owner of the shared key; the same location on another difficulty counts as a
// different owner.
std::string LocationAndDifficulty(const GameManager& game) {
  return game.CurrentLocation + std::string(DifficultyName(game.difficulty));
}

}  // namespace

void LocationSaverLoader::Describe(engine::TypeDescription& t) {
  t.Field("genResources", &LocationSaverLoader::genResources);
}

void LocationSaverLoader::OnCreate() {
  TakeInstance();
  if (PlayerPrefsX::GetBool("Die")) {
    platform::Current().Log().Info("Delete Inventory After Die");
    DeleteInventory();
    // Cleared so that the deletion does not repeat at the next start.
    PlayerPrefsX::SetBool("Die", false);
  }
}

void LocationSaverLoader::OnBegin() {
  if (Loaded()) LoadLocation();
  // Set even when nothing was stored; otherwise a first visit could not be saved.
  isLoaded = true;
}

void LocationSaverLoader::OnPause(bool paused) {
  if (paused) SaveLocation();
}

void LocationSaverLoader::OnQuit() { SaveLocation(); }

void LocationSaverLoader::DeleteInventory() {
  if (engine::GameObject::Find("InventoryMain") == nullptr) return;
  static constexpr const char* kHolders[] = {"InventoryWindow", "CharacterWindow", "Skillbar"};
  for (const char* name : kHolders) {
    engine::GameObject* holder = engine::GameObject::Find(name);
    auto* framework = holder ? holder->GetComponent<Velkin::Pallimor::CollectionSaverLoaderBase>() : nullptr;
    if (framework != nullptr) GP_PlayerPrefs::DeleteKey(framework->saveName());
  }
  // The same holders may carry a second kind of saver with its own key, so they are walked again;
  // a missing holder or component is skipped.
  for (const char* name : kHolders) {
    engine::GameObject* holder = engine::GameObject::Find(name);
    auto* saver = holder ? holder->GetComponent<Tessaro::Inventory::ObjectSaverLoader>() : nullptr;
    if (saver != nullptr) GP_PlayerPrefs::DeleteKey(saver->saveName());
  }
}

std::string LocationSaverLoader::GetNameParam(std::string_view name) const {
  // The name is ignored here, so deleting any one AfterMoving location drops the shared state. In
  // the other modes "Forest" gives "LocationSaveForest".
  if (genResources == GenResources::AfterMoving) return std::string(kDynamicKey);
  return "LocationSave" + std::string(name);
}

void LocationSaverLoader::DeleteSaveLocation(std::string_view name) {
  GP_PlayerPrefs::DeleteKey(GetNameParam(name));
}

void LocationSaverLoader::ClearSaveLocationAfterMoving() {
  // The keys are emptied, not deleted; StoredRecords reads an empty text as no saved state.
  GP_PlayerPrefs::SetString(kDynamicKey, "");
  GP_PlayerPrefs::SetString(kDynamicOwnerKey, "");
}

// More than a query: in AfterMoving mode a state that belongs to another location or difficulty is
// wiped here before false is returned.
bool LocationSaverLoader::Loaded() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || game->CurrentLocation.empty()) return false;
  if (genResources == GenResources::AfterMoving &&
      LocationAndDifficulty(*game) != GP_PlayerPrefs::GetString(kDynamicOwnerKey, "")) {
    ClearSaveLocationAfterMoving();
    return false;
  }
  return StoredRecords() != nullptr;
}

// The result points into parsed_ and holds only until the next parse or save. Text equal to the
// last one is not parsed again, so unreadable text is logged once and gives null until it changes.
const std::vector<SaveObject>* LocationSaverLoader::StoredRecords() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return nullptr;
  const std::string key = GetNameParam(game->CurrentLocation);
  const std::string text = GP_PlayerPrefs::GetString(key, "");
  if (text.empty()) return nullptr;
  if (text != parsedText_) {
    parsedText_ = text;
    parsed_ = JsonHelper::FromJson<SaveObject>(text);
    if (!parsed_) {
      platform::Current().Log().Error("The saved state under " + key +
                                      " does not read as a location; the location starts anew");
    }
  }
  return parsed_ ? &*parsed_ : nullptr;
}

void LocationSaverLoader::SaveLocation(std::string_view SceneNameTo) {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || game->CurrentLocation.empty()) return;
  const std::string owner = LocationAndDifficulty(*game);
  if (!isLoaded) {
    // The saved state has not been restored yet: writing now would replace it with the scene
    // as it was built.
    platform::Current().Log().Info("Save Location " + owner + " skipped: the location is not restored yet");
  } else {
    platform::Current().Log().Info("Save Location " + owner);
    if (genResources == GenResources::AfterMoving) GP_PlayerPrefs::SetString(kDynamicOwnerKey, owner);
    std::vector<SaveObject> records = CollectRecords();
    std::string text = JsonHelper::ToJson(records);
    GP_PlayerPrefs::SetString(GetNameParam(game->CurrentLocation), text);
    // The cache takes over what was just written, so the next StoredRecords finds equal text and
    // need not parse it.
    parsedText_ = std::move(text);
    parsed_ = std::move(records);
  }
  // The scene change goes ahead even when the save was skipped because the location was not yet
  // restored.
  if (!SceneNameTo.empty()) engine().Scenes().LoadScene(SceneNameTo);
}

void LocationSaverLoader::LoadLocation() {
  // A true result also proves that the GameManager and the stored records exist, so neither is
  // checked for null below.
  if (!Loaded()) return;
  GameManager* game = GameManager::Instance();
  platform::Current().Log().Info("Load Location " + LocationAndDifficulty(*game));
  // A copy: restoring objects may save (a door's flags, a saver's load) and replace the cache.
  const std::vector<SaveObject> records = *StoredRecords();
  Restore(records);
  isLoaded = true;
  // What came back stands on the walkable ground, as spawned objects do.
  if (!records.empty()) {
    for (auto* surface : engine().FindObjectsOfType<engine::NavMeshSurface>()) surface->BuildNavMesh();
  }
}
