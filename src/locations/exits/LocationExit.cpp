/*
 * Turns a player's contact with the exit into either a one-time warning or a departure.
 * OnContactEnter chooses between them from the active scene, the list of buildings and two stored
 * flags, and OnContactExit clears the first-exit flag, which opens the way for the next entry.
 * ExitFromLocation saves first, then records the destination and loads the intermediate scene. The
 * left_ flag is set on all exits together so that a departure runs once.
 */
#include "locations/exits/LocationExit.h"

#include "building/manager/BuildingAssistant.h"
#include "engine/Contact.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavObstacle.h"
#include "locations/LocationSaverLoader.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(LocationExit);

namespace {

// The touching collider's object or its parent carries the player's tag.
bool IsPlayer(const engine::Contact& contact) {
  const engine::GameObject* o = contact.other;
  if (o == nullptr) return false;
  if (o->Tag() == "Player") return true;
  return o->Parent() != nullptr && o->Parent()->Tag() == "Player";
}

void Enable(const engine::Ref<engine::NavObstacle>& obstacle, bool enabled) {
  if (engine::NavObstacle* o = obstacle.Get()) o->Enabled(enabled);
}

}  // namespace

void LocationExit::Describe(engine::TypeDescription& t) {
  t.Field("SceneNameTo", &LocationExit::SceneNameTo);
  t.Field("ChangeNextSceneEnterPosition", &LocationExit::ChangeNextSceneEnterPosition);
  t.Field("walls", &LocationExit::walls);
  t.Field("navMeshObstacle", &LocationExit::navMeshObstacle);
  t.Method("OffNavmeshObstacleOnWalls", &LocationExit::OffNavmeshObstacleOnWalls);
}

bool LocationExit::HomeWithNothingBuilt() const {
  return engine().Scenes().ActiveScene().name == kHome && BuildingAssistant::GetAllBuldings().empty();
}

void LocationExit::OnBegin() {
  if (!navMeshObstacle) return;
  Enable(navMeshObstacle, false);
  // The key defaults to true, so a player with nothing stored yet counts as not having made the
  // first exit.
  if (HomeWithNothingBuilt() && PlayerPrefsX::GetBool(kFirstExitKey, true)) Enable(navMeshObstacle, true);
}

void LocationExit::OnContactEnter(const engine::Contact& contact) {
  if (!IsPlayer(contact) || PlayerMainCharacterController::IsArriving()) return;
  // For a new player at home with nothing built, the first entry passes this test and shows the
  // popup. Stepping out stores false for the first-exit key, so the next entry takes this branch
  // and leaves.
  if (!HomeWithNothingBuilt() || !PlayerPrefsX::GetBool(kFirstExitKey, true)) {
    ExitFromLocation();
    return;
  }
  // Reached when the popup was already shown but the first-exit flag is still set, for instance
  // after a reload before stepping out. The entry then does nothing.
  if (PlayerPrefsX::GetBool(kShownKey, false)) return;
  if (BuildingAssistant* building = BuildingAssistant::Instance()) building->ShowBuildingExitLocationPopup();
  PlayerPrefsX::SetBool(kShownKey, true);
  Enable(navMeshObstacle, true);
}

void LocationExit::OnContactExit(const engine::Contact& contact) {
  if (!IsPlayer(contact)) return;
  // Buildings are not consulted here: at home, stepping out clears the flag even when something
  // has been built.
  if (engine().Scenes().ActiveScene().name == kHome && PlayerPrefsX::GetBool(kFirstExitKey, true))
    PlayerPrefsX::SetBool(kFirstExitKey, false);
}

void LocationExit::ExitFromLocation() {
  // A second player collider, or another exit, after the current location became the target
  // would save this scene under the target's key.
  if (left_) return;
  // The search includes inactive exits, so one activated later in this scene is marked too. This
  // exit is among those found, which sets its own flag.
  for (LocationExit* exit : engine().FindObjectsOfType<LocationExit>(true)) exit->left_ = true;
  GameManager* game = GameManager::Instance();
  if (game != nullptr) game->SaveInventory();
  if (LocationSaverLoader* saver = LocationSaverLoader::Instance()) saver->SaveLocation();
  // Written only when true; an exit without the option leaves any stored value as it is.
  if (ChangeNextSceneEnterPosition) PlayerPrefsX::SetBool("BunkerEnter", true);
  // The destination is stored before the intermediate scene is loaded, so the name is already in
  // place when that scene starts.
  GP_PlayerPrefs::SetString("NameNextScene", SceneNameTo);
  if (game != nullptr) game->CurrentLocation = SceneNameTo;
  engine().Scenes().LoadScene("IntermediateScene");
}

void LocationExit::OffNavmeshObstacleOnWalls() {
  for (const auto& wall : walls) Enable(wall, false);
}
