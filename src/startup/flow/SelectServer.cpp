/*
 * Decides in OnCreate which scene comes next, and on PickServer stores that choice and starts
 * loading the bundle. loadBundleScenes leaves the bundle on the manager, then SceneLoadingAsync2
 * fills the bar and opens "IntermediateScene". That scene reads its target from "NameNextScene",
 * so the preference has to be written before the switch.
 */
#include "startup/flow/SelectServer.h"

#include "analytics/DevToDevVorlane.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/bundles/AssetBundles.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"

void SelectServer::Describe(engine::TypeDescription& t) {
  t.Field("BuildVersion", &SelectServer::BuildVersion);
  t.Field("progress", &SelectServer::progress);
  t.Method("PickServer", &SelectServer::PickServer);
}

void SelectServer::OnCreate() {
  if (BuildVersion) BuildVersion->text = "Build v." + platform::Current().App().Version();
  GameManager* manager = GameManager::Instance();
  // "Die" is tested first and wins over "FlagTraining". It restarts Level01 with restored vitals,
  // while a set training flag alone leads to "Locations" with no current location.
  if (PlayerPrefsX::GetBool("Die")) {
    SceneName = "Level01";
    if (manager != nullptr) {
      // Radiation first, so the health cap does not cut the health.
      manager->SaveRadiation(0, true);
      manager->SaveHP(100, true);
      manager->SaveHunger(100, true);
      manager->SaveWater(100, true);
      manager->CurrentLocation = "Level01";
    }
  } else if (PlayerPrefsX::GetBool("FlagTraining")) {
    SceneName = "Locations";
    if (manager != nullptr) manager->CurrentLocation = "";
  } else {
    SceneName = "Level01";
    if (manager != nullptr) manager->CurrentLocation = "Level01";
  }
  if (manager != nullptr) manager->difficulty = DifficultyType::None;
}

// Notes the scene that is active when this component goes away, the counterpart of location1 taken
// in PickServer.
void SelectServer::OnRemove() {
  if (auto* analytics = DevToDevVorlane::Instance())
    analytics->location2 = engine().Scenes().ActiveScene().name;
}

void SelectServer::PickServer() {
  if (auto* analytics = DevToDevVorlane::Instance()) {
    analytics->location1 = engine().Scenes().ActiveScene().name;
    analytics->TutorialName();
  }
  GP_PlayerPrefs::SetString("NameNextScene", SceneName);
  if (progress) progress->gameObject().SetActive(true);
  StartRoutine(
      loadBundleScenes((platform::Current().Files().DataFolder() / "AssetBundles" / "scenes").string()));
}

engine::Routine SelectServer::loadBundleScenes(std::string path) {
  auto& bundles = engine().Module<engine::AssetBundles>();
  GameManager* manager = GameManager::Instance();
  if (auto loaded = bundles.Find("scenes")) {
    // Loaded earlier in this run: reuse it.
    if (manager != nullptr) manager->AssetBundleScenes = loaded;
  } else {
    bundle = bundles.LoadFromFileAsync(path);
    while (!bundle->IsDone()) {
      if (progress) progress->Value(bundle->Progress());
      co_await engine::NextFrame{};
    }
    if (!bundle->AssetBundle()) platform::Current().Log().Info("Failed to load AssetBundle!");
    // A failed read stores an empty handle and the flow still goes on; ScenePreloading::loadScene
    // then tries the file again if its target is a bundle scene.
    if (manager != nullptr) manager->AssetBundleScenes = bundle->AssetBundle();
  }
  StartRoutine(SceneLoadingAsync2());
}

// Fills the bar by 0.03 every 0.4 s from where loading left it: from 0.5 that takes 17 steps,
// about 6.8 s. Without a slider it counts from 0, 34 steps, and the scene opens all the same.
engine::Routine SelectServer::SceneLoadingAsync2() {
  co_await engine::WaitSeconds{0.1f};
  _progress = progress ? progress->Value() : 0.0f;
  while (_progress < 1.0f) {
    co_await engine::WaitSeconds{0.4f};
    _progress += 0.03f;
    if (progress) progress->Value(_progress);
  }
  engine().Scenes().LoadScene("IntermediateScene");
}

ENGINE_REGISTER(SelectServer);
