// GameManager's lifecycle: one manager for the whole run, the pause and quit stamps, the scene
// switch through the loading scene, the container save, the home-cleared watch and the small
// services other parts call on it.
#include <array>
#include <string>

#include "analytics/DevToDevVorlane.h"
#include "characters/BaseCharacterController.h"
#include "characters/FaunaMovementController.h"
#include "crafting/CraftingWindowLayout.h"
#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/bundles/AssetBundles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/AudioSettings.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "inventory/windows/UIWindow.h"
#include "locations/LocationSaverLoader.h"
#include "locations/LocationSettings.h"
#include "locations/doors/CardAccessUI.h"
#include "locations/scene/LocationKit.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "store/Store.h"

namespace {

platform::Services& LifecycleServices() { return platform::Current(); }

// The location scenes shipped in the "scenes" bundle. The last name starts with a Cyrillic С.
constexpr std::array<const char*, 18> kBundleScenes{"Adventurer",
                                                    "Locations",
                                                    "bunker_01",
                                                    "bunker_01_floor1",
                                                    "CKS",
                                                    "CKS_floor1",
                                                    "GhostForest",
                                                    "HumanitarianAid",
                                                    "LastShelter",
                                                    "Level01",
                                                    "Level02",
                                                    "Level03",
                                                    "Neighbor1",
                                                    "Neighbor2",
                                                    "PlaneCrash",
                                                    "TentTown",
                                                    "Trader",
                                                    "\xD0\xA1"
                                                    "arAccident"};

// Compared twice: when a scene has loaded, to start the watch, and again after the watch's wait,
// to make sure that scene is still the active one.
constexpr const char* kHome = "Level01";

// Accepts null, so callers may pass a window pointer untested. An object without a UIWindow
// component is left as it is.
void HideWindowOn(engine::GameObject* object) {
  if (object == nullptr) return;
  if (auto* window = object->GetComponent<Velkin::General::UI::UIWindow>()) window->Hide();
}
// Reads as 0 until scanRemainEnemys writes 1. From then on OnSceneLoaded starts no further watch.
constexpr const char* kHomeCleared = "HomesEnemiesWereKilled";

}  // namespace

// A manager that fails to claim the instance stops before loading values or connecting to
// SceneLoaded, so a scene load is not handled a second time by the refused one. The creation
// values are loaded before the connection, so the scene handler finds them in place.
void GameManager::OnCreate() {
  isFirstScreen = true;
  if (!ClaimInstance(true)) return;
  LoadCreationValues();
  engine().Scenes().SceneLoaded.Connect(*this, [this](const engine::Scene& scene) { OnSceneLoaded(scene); });
  // Emptied first, so the list ends up with exactly one entry per bundle scene, in the array's
  // order.
  SceneOptionsList.clear();
  for (const char* name : kBundleScenes) SceneOptionsList.emplace_back(name, true);
}

void GameManager::OnBegin() {
  // First, so the stored switches reach the mixer before anything can play.
  if (AudioSettings* audio = AudioSettings::Instance()) {
    audio->ApplyVolumeSound();
    audio->ApplyVolumeMusic();
  }
  // Must come before the level test below: LVL() deciphers a text held in memory, and this step
  // fills it from the store.
  LoadPlayerValues();
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->AppLaunch("ordinary");
  // Players already at level 3 or above get the hint keys marked at each start; at level 2 the
  // keys stay as stored.
  if (LVL() >= 3) DisableHints();
}

void GameManager::OnFrame() {
  // The active scene's name decides the speed. With the default lengths, 14.4 seconds of frames
  // move the clock by 0.01 of a day in a location, but by 0.005 in "Locations", where a day lasts
  // 2880 seconds.
  AdvanceTimeOfDay(engine().Time().DeltaTime(), engine().Scenes().ActiveScene().name);
}

void GameManager::OnPause(bool /*paused*/) {
  // Stamped before the flush, so the flush carries the new time along.
  TimeLastSaveOnDevice(CurrentDate());
  GP_PlayerPrefs::Save();
}

void GameManager::OnQuit() {
  WriteTimestamp("sysString", LifecycleServices().Clock().LocalNow());
  // The key takes the raw fraction of the day, not the LocalTime member's hours and minutes. A
  // clock showing 9:50 is stored as about 0.41.
  GP_PlayerPrefs::SetFloat("LocalTime", _currentTimeOfDay);
  TimeLastSaveOnDevice(CurrentDate());
  GP_PlayerPrefs::Save();
}

void GameManager::OnRemove() { ReleaseInstance(); }

// ---- Scene switching

void GameManager::LoadScene(std::string_view sceneName) {
  // Both saves run before CurrentLocation changes and before the switch is requested, so they
  // still work on the scene being left. During the loading scene CurrentLocation already names the
  // destination, while the engine's active scene is "IntermediateScene".
  SaveInventory();
  if (auto* saver = LocationSaverLoader::Instance()) saver->SaveLocation();
  GP_PlayerPrefs::SetString("NameNextScene", sceneName);
  CurrentLocation = sceneName;
  engine().Scenes().LoadScene("IntermediateScene");
}

void GameManager::SaveInventory() {
  // The card window's slot is not saved: a card left there goes back first.
  if (auto* manager = Velkin::Pallimor::InventoryManager::instance()) {
    if (auto* card = manager->cardAccess.Get()) card->ReturnCard();
  }
  // Runs after the card has been returned, so a container that took it back is saved with it.
  // Savers that are inactive or disabled are skipped, and this call leaves their stored contents
  // alone.
  for (auto* saver : engine().FindObjectsOfType<Tessaro::Inventory::ObjectSaverLoader>()) {
    if (saver->IsActiveAndEnabled()) saver->Save();
  }
  GP_PlayerPrefs::Save();
}

void GameManager::HideInventoryWindows() {
  if (auto* inventory = Tessaro::Inventory::InventoryWindow::Instance())
    HideWindowOn(&inventory->gameObject());
  if (auto* players = Velkin::General::PlayerManager::instance()) {
    // The chain from manager to player to inventory to character window may end at any link, so
    // each one is tested before the next is followed.
    Velkin::General::Player* player = players->currentPlayer();
    Velkin::Pallimor::InventoryPlayer* inventoryPlayer = player ? player->inventoryPlayer() : nullptr;
    if (inventoryPlayer && inventoryPlayer->_characterUI)
      HideWindowOn(&inventoryPlayer->_characterUI->gameObject());
  }
  // Of the manager's windows only the box, station and card windows exist so far.
  if (auto* manager = Velkin::Pallimor::InventoryManager::instance()) {
    HideWindowOn(manager->box.Get());
    // The station and card entries are components, so they need a null test before their game
    // object is taken. The box is handed over directly, because the helper tests it.
    if (auto* station = manager->craftingLayout.Get()) HideWindowOn(&station->gameObject());
    if (auto* card = manager->cardAccess.Get()) HideWindowOn(&card->gameObject());
  }
}

// ---- Home-cleared watch

void GameManager::OnSceneLoaded(const engine::Scene& scene) {
  LocationKit::WarnIfIncomplete(scene.name);
  // The clearing flag is read at each load of the home scene, so a home already cleared gets no
  // routine and no death handlers.
  if (scene.name == kHome && GP_PlayerPrefs::GetInt(kHomeCleared, 0) == 0) StartRoutine(DelayedSubscribe());
}

// Waits, checks that the home is still active, then connects a handler to each listed enemy's
// death and counts the fauna among them. Fauna deaths also trigger the scan; the count keeps fauna
// from holding back the cleared flag. Without a registry the routine ends and nothing is watched.
engine::Routine GameManager::DelayedSubscribe() {
  co_await engine::WaitSeconds{8};
  // The manager outlives the home; after an early switch these are another scene's characters.
  if (engine().Scenes().ActiveScene().name != kHome) co_return;
  // Starts again from zero, since the manager survives scene changes and would otherwise add this
  // visit's fauna to the last one's.
  RedDeerCount = 0;
  auto* registry = LocationSettings::Instance();
  if (registry == nullptr) co_return;
  for (const auto& enemy : registry->EnemyBaseControllers) {
    if (!enemy) continue;
    enemy->OnDeath.Connect(*this, [this] { scanRemainEnemys(); });
    if (enemy->gameObject().GetComponent<FaunaMovementController>() != nullptr) ++RedDeerCount;
  }
}

void GameManager::scanRemainEnemys() {
  auto* registry = LocationSettings::Instance();
  if (registry == nullptr) return;
  // Taken as a signed 64-bit number because the subtraction below can go under zero: an empty list
  // with no fauna gives -1, where an unsigned size would wrap to a huge value.
  const auto listed = static_cast<std::int64_t>(registry->EnemyBaseControllers.size());
  // The home counts as cleared when at most one entry beyond the fauna count is still listed. With
  // two fauna, four entries give 1 and write nothing; three entries give 0 and set the flag.
  if (listed - RedDeerCount - 1 <= 0) GP_PlayerPrefs::SetInt(kHomeCleared, 1);
}

// ---- Services

void GameManager::OpenStore(std::string_view sourse, std::string_view section) {
  engine::GameObject* storeMain = engine::GameObject::Find("StoreMain");
  if (storeMain == nullptr) {
    storeMain = engine().Templates().Instantiate("UI/StoreMain");
    if (storeMain == nullptr) {
      LifecycleServices().Log().Error("GameManager.OpenStore: no template \"UI/StoreMain\"");
      return;
    }
    // The search above goes by this name, so naming the new object lets the next call find it
    // instead of creating another.
    storeMain->Name("StoreMain");
    storeMain->transform().LocalScale({1, 1, 1});
    storeMain->transform().Position({0, 0, 0});
  }
  const std::int32_t category = section == "coins" ? 4 : section == "medicine" ? 5 : 0;
  if (auto* store = storeMain->GetComponentInChildren<Store>(true)) store->OpenShop(sourse, category);
  else LifecycleServices().Log().Error("GameManager.OpenStore: \"StoreMain\" holds no store");
}

void GameManager::UpdateCounter(std::int32_t number, engine::GameObject* counter) {
  if (counter == nullptr) return;
  // The background image sits on the counter's parent and the text on the counter itself. Either
  // may be absent, and the other is still updated.
  engine::Image* background = counter->Parent() ? counter->Parent()->GetComponent<engine::Image>() : nullptr;
  auto* label = counter->GetComponent<engine::Text>();
  if (number <= 0) {
    // Hidden through zero alpha alone; the objects stay active, so a later positive number needs
    // just the color and text set again.
    if (background) background->color = {1, 1, 1, 0};
    if (label) label->text.clear();
  } else {
    if (background) background->color = {1, 1, 1, 1};
    if (label) label->text = platform::culture::FormatInt(number);
  }
}

bool GameManager::IsInternetAvailable() { return LifecycleServices().Reachability().Reachable(); }

std::string GameManager::EnglishName(std::string_view key) const {
  return LifecycleServices().Localisation().EnglishText(key).value_or(std::string(key));
}

void GameManager::DisableHints() {
  // The hints are grouped by how their keys are written: flags through PlayerPrefsX here and in
  // the last loop, plain integers in the middle one.
  for (const char* hint : {"Hint_Joystic", "Hint_Building", "Hint_FirstCraft_AxePickaxe", "Hint_Auto"}) {
    PlayerPrefsX::SetBool(hint, true);
  }
  for (const char* hint : {"Inventory_HintCraft_20", "Inventory_HintCraft_3", "Inventory_HintBox_TakeAll"}) {
    GP_PlayerPrefs::SetInt(hint, 1);
  }
  for (const char* hint : {"HintTwo", "HintThree", "HintFindBus"}) PlayerPrefsX::SetBool(hint, true);
}

engine::Routine GameManager::LoadTerrainAssetBundle(std::string path) {
  auto request = engine().Module<engine::AssetBundles>().LoadFromFileAsync(path);
  auto loaded = [request] { return request->IsDone(); };  // named: see engine/Routine.h
  co_await engine::WaitUntil{loaded};
  // On failure the routine ends before the assignment, so AssetBundleTerrain keeps whatever bundle
  // it held.
  if (!request->AssetBundle()) {
    LifecycleServices().Log().Info("Failed to load AssetBundle!");
    co_return;
  }
  AssetBundleTerrain = request->AssetBundle();
}
