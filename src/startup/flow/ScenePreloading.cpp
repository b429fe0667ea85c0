/*
 * Carries the player from one scene to the next. OnBegin reads the target's name, picks what the
 * screen shows and starts loadScene for a bundle scene or SceneLoadingAsync for a built-in one.
 * Either routine puts a held load into operation, follows it to 0.9 and then starts
 * SceneLoadingAsync2, which fills the bar and lets the target activate. A load that cannot start
 * goes to FailLoading, which ends by quitting. ShowProgress and ShownProgress hand the bar's
 * position from one routine to the next.
 */
#include "startup/flow/ScenePreloading.h"

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/bundles/AssetBundles.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(ScenePreloading);

namespace {

platform::Services& Services() { return platform::Current(); }

constexpr const char* kPreloadBundleFolder = "AssetBundles";
constexpr const char* kScenesBundle = "scenes";
constexpr const char* kHintSection = "UsefulHints";
constexpr const char* kFailureTerm = "Loading/ScenesBundleFailed";
constexpr const char* kFailureEnglish =
    "The game data could not be read. The game will close; start it again to download the data anew.";

std::string Translated(std::string_view term, std::string_view fallback) {
  return Services().Localisation().Translate(term).value_or(std::string(fallback));
}

// The term is its own fallback, so a missing translation shows the key, such as
// "Loading/DontTurnOffDevice", rather than an empty label.
void SetTerm(engine::Text* label, std::string_view term) {
  if (label != nullptr) label->text = Translated(term, term);
}

void SetShown(engine::GameObject* panel, bool shown) {
  if (panel != nullptr) panel->SetActive(shown);
}

// "bunker_01.scene" → "bunker_01".
std::string WithoutExtension(const std::string& sceneName) {
  // Only the last dot counts: "a.b.scene" gives "a.b". A name without a dot, or with its only dot
  // in front, such as ".scene", comes back whole.
  const auto dot = sceneName.rfind('.');
  return dot == std::string::npos || dot == 0 ? sceneName : sceneName.substr(0, dot);
}

}  // namespace

void ScenePreloading::Describe(engine::TypeDescription& t) {
  t.Field("GameObjectText", &ScenePreloading::GameObjectText);
  t.Field("GameObjectWeaponText", &ScenePreloading::GameObjectWeaponText);
  t.Field("GameObjectLoadingMessageScreen", &ScenePreloading::GameObjectLoadingMessageScreen);
  t.Field("localizeTextLoadingMessage", &ScenePreloading::localizeTextLoadingMessage);
  t.Field("localizeText", &ScenePreloading::localizeText);
  t.Field("localizeWeaponName", &ScenePreloading::localizeWeaponName);
  t.Field("localizeWeaponDesc", &ScenePreloading::localizeWeaponDesc);
  t.Field("Images", &ScenePreloading::Images);
  t.Field("TextImage", &ScenePreloading::TextImage);
  t.Field("VariationWeaponsTips", &ScenePreloading::VariationWeaponsTips);
  t.Field("WeaponParent", &ScenePreloading::WeaponParent);
  t.Field("LoadingSlider", &ScenePreloading::LoadingSlider);
  t.Method("ShowNextText", &ScenePreloading::ShowNextText);
  t.Method("ShowNextWeapon", &ScenePreloading::ShowNextWeapon);
}

// Without a manager there is neither a first-screen flag nor a scene list, so a random hint or tip
// is shown and the target is opened as a built-in scene.
void ScenePreloading::OnBegin() {
  nameNextScene = GP_PlayerPrefs::GetString("NameNextScene", "Locations");
  GameManager* manager = GameManager::Instance();
  if (manager != nullptr && manager->isFirstScreen) {
    ShowLoadingMessageScreen();
    // The flag lives on the manager, not on this component, so clearing it here is what lets later
    // visits show hints and tips.
    manager->isFirstScreen = false;
  } else if (Services().Random().Range(0, 2) == 1) {
    ShowRandomText();
  } else {
    ShowRandomWeapon();
  }
  // Documents are read on the frame loop a piece per frame, so the screen stays responsive
  // without a loading priority to lower.
  const bool fromBundle =
      manager != nullptr &&
      std::any_of(manager->SceneOptionsList.begin(), manager->SceneOptionsList.end(),
                  [&](const SceneOptions& o) { return o.name == nameNextScene && o.loadFromBundle; });
  // The list is matched on the full stored name, extension included; loadScene cuts the extension
  // only when it asks the engine for the scene.
  if (fromBundle) {
    tempPath = (Services().Files().DataFolder() / kPreloadBundleFolder / kScenesBundle).string();
    StartRoutine(loadScene(tempPath, nameNextScene));
  } else {
    StartRoutine(SceneLoadingAsync());
  }
}

// ---- What the screen shows

void ScenePreloading::ShowLoadingMessageScreen() {
  SetShown(GameObjectWeaponText.Get(), false);
  SetShown(GameObjectText.Get(), false);
  SetShown(GameObjectLoadingMessageScreen.Get(), true);
  SetTerm(localizeTextLoadingMessage.Get(), "Loading/DontTurnOffDevice");
}

// Hints count from 1 and images from 0: number 3 shows Images[2] and the term
// "UsefulHints/Hint_3". When there are fewer images than hints, the picture stays as it was and
// only the text changes.
void ScenePreloading::ShowText(std::int32_t number) {
  if (number >= 1 && static_cast<std::size_t>(number) <= Images.size() && TextImage) {
    TextImage->sprite = Images[static_cast<std::size_t>(number - 1)];
  }
  SetTerm(localizeText.Get(), std::string(kHintSection) + "/Hint_" + std::to_string(number));
}

void ScenePreloading::ShowRandomText() {
  SetShown(GameObjectText.Get(), true);
  const int count = Services().Localisation().TermCount(kHintSection);
  if (count < 1) return;
  // The clamp keeps the number within 1 to count even if Range should return its upper bound,
  // count + 1.
  ShowText(std::clamp(Services().Random().Range(1, count + 1), 1, count));
}

// Steps through the hints in order with _TextNumber, which the random pick does not touch, so the
// first call shows Hint_1 whatever was on screen before.
void ScenePreloading::ShowNextText() {
  SetShown(GameObjectWeaponText.Get(), false);
  SetShown(GameObjectText.Get(), true);
  const int count = Services().Localisation().TermCount(kHintSection);
  if (count < 1) return;
  // The counter is public and the number of terms is read anew on each call, so a value outside 1
  // to count starts over at 1.
  if (_TextNumber < 1 || _TextNumber > count) _TextNumber = 1;
  ShowText(_TextNumber);
  // With five hints, showing number 5 stores 1 for the next call.
  _TextNumber = _TextNumber >= count ? 1 : _TextNumber + 1;
}

// The index is not checked here: both callers return early on an empty list and bring the index
// into range first.
void ScenePreloading::ShowWeapon(std::size_t index) {
  const WeaponsTips& tip = VariationWeaponsTips[index];
  // The new model is remembered in WeaponObject so that ShowNextWeapon can remove it before
  // showing another. A tip without a prefab changes the texts only.
  if (tip.WeaponPrefab) WeaponObject = engine().Instantiate(tip.WeaponPrefab.Get(), WeaponParent.Get());
  SetTerm(localizeWeaponName.Get(), tip.TermItemName);
  SetTerm(localizeWeaponDesc.Get(), tip.TermItemDesc);
}

void ScenePreloading::ShowRandomWeapon() {
  SetShown(GameObjectWeaponText.Get(), true);
  if (VariationWeaponsTips.empty()) return;
  const auto count = static_cast<std::int32_t>(VariationWeaponsTips.size());
  ShowWeapon(static_cast<std::size_t>(std::clamp(Services().Random().Range(0, count), 0, count - 1)));
}

void ScenePreloading::ShowNextWeapon() {
  // The old model goes first, and the reference is cleared with it; otherwise a following tip
  // without a prefab would leave WeaponObject pointing at a removed object.
  if (WeaponObject) engine().Remove(WeaponObject.Get());
  WeaponObject.Reset();
  SetShown(GameObjectWeaponText.Get(), true);
  if (VariationWeaponsTips.empty()) return;
  const auto count = static_cast<std::int32_t>(VariationWeaponsTips.size());
  if (_WeaponNumber < 0 || _WeaponNumber >= count) _WeaponNumber = 0;
  ShowWeapon(static_cast<std::size_t>(_WeaponNumber));
  // The counter runs from 0 to count - 1: with three tips, showing index 2 stores 0.
  _WeaponNumber = _WeaponNumber >= count - 1 ? 0 : _WeaponNumber + 1;
}

// The value is kept in shown_ as well, so the fill-up in SceneLoadingAsync2 has a starting point
// even when no slider is assigned.
void ScenePreloading::ShowProgress(float value) {
  shown_ = value;
  if (LoadingSlider) LoadingSlider->Value(value);
}

float ScenePreloading::ShownProgress() const { return LoadingSlider ? LoadingSlider->Value() : shown_; }

// ---- Loading

bool ScenePreloading::StartHeldLoad(const std::string& sceneName) {
  operation = engine().Scenes().LoadSceneAsync(sceneName);
  if (!operation) return false;
  operation->AllowSceneActivation(false);
  return true;
}

// Both strings are taken by value because the routine goes on over later frames, when the caller's
// own strings may be gone.
engine::Routine ScenePreloading::loadScene(std::string path, std::string sceneName) {
  GameManager* manager = GameManager::Instance();
  // Set only when a file was really tried and gave no bundle. It tells FailLoading to delete that
  // file, so a missing manager or an unknown scene leaves the file alone.
  std::string unreadable;
  if (manager != nullptr && !manager->AssetBundleScenes) {
    auto& bundles = engine().Module<engine::AssetBundles>();
    // The main menu may have loaded it already; a second load of one name is refused.
    auto bundle = bundles.Find(std::filesystem::path(path).filename().string());
    if (!bundle) {
      auto request = bundles.LoadFromFileAsync(path);
      while (!request->IsDone()) co_await engine::NextFrame{};
      bundle = request->AssetBundle();
      if (!bundle) unreadable = path;
    }
    // The manager may have gone while the file was read.
    manager = GameManager::Instance();
    // A failed read stores an empty handle here, which the next check catches together with a
    // missing manager.
    if (manager != nullptr) manager->AssetBundleScenes = bundle;
  }
  if (manager == nullptr || !manager->AssetBundleScenes) {
    Services().Log().Info("Failed to load AssetBundle!");
    StartRoutine(FailLoading(unreadable));
    co_return;
  }
  if (!StartHeldLoad(WithoutExtension(sceneName))) {
    StartRoutine(FailLoading(""));
    co_return;
  }
  // A held load stops at 0.9, so waiting for 1 here would never end.
  while (operation->Progress() < 0.9f) {
    ShowProgress(operation->Progress());
    co_await engine::NextFrame{};
  }
  StartRoutine(SceneLoadingAsync2());
}

engine::Routine ScenePreloading::SceneLoadingAsync() {
  co_await engine::WaitSeconds{0.1f};
  // The location is set before the load is requested, so it is in place when the target scene
  // starts.
  if (auto* manager = GameManager::Instance()) manager->CurrentLocation = nameNextScene;
  if (!StartHeldLoad(nameNextScene)) {
    StartRoutine(FailLoading(""));
    co_return;
  }
  while (operation->Progress() < 0.9f) {
    // Progress is shown doubled and capped: 0.3 shows as 0.6, and from 0.5 on the bar is full, in
    // which case SceneLoadingAsync2 activates the target without further steps.
    ShowProgress(std::min(1.0f, 2 * operation->Progress()));
    co_await engine::NextFrame{};
  }
  StartRoutine(SceneLoadingAsync2());
}

// Continues from what the bar last showed. From 0.75 it shows 0.85, 0.95 and 1.05, waits 0.4 s
// after each, and then activates the target, about 1.3 s after it began.
engine::Routine ScenePreloading::SceneLoadingAsync2() {
  if (!operation) co_return;
  co_await engine::WaitSeconds{0.1f};
  progress = ShownProgress();
  while (true) {
    // The test comes before the step, so the filled bar stays visible for one last wait before the
    // scene changes.
    if (progress >= 1) {
      operation->AllowSceneActivation(true);
      co_return;
    }
    progress += 0.1f;
    ShowProgress(progress);
    co_await engine::WaitSeconds{0.4f};
  }
}

// An empty bundleFile means no file is to blame: nothing is deleted and the message names the
// scene alone.
engine::Routine ScenePreloading::FailLoading(std::string bundleFile) {
  const std::string failure = "cannot open \"" + nameNextScene + "\"" +
                              (bundleFile.empty() ? std::string() : " from the bundle " + bundleFile);
  Services().Log().Error("ScenePreloading: " + failure);
  if (!bundleFile.empty()) {
    // A damaged file would be kept for ever: the start panel only downloads missing bundles.
    const std::string name = std::filesystem::path(bundleFile).filename().string();
    // Files are addressed relative to the data folder here, so only the last part of the full path
    // is kept: a path ending in "AssetBundles/scenes" becomes "AssetBundles/scenes".
    if (Services().Files().Exists(std::string(kPreloadBundleFolder) + "/" + name)) {
      Services().Files().Remove(std::string(kPreloadBundleFolder) + "/" + name);
    }
  }
  SetShown(GameObjectWeaponText.Get(), false);
  SetShown(GameObjectText.Get(), false);
  SetShown(GameObjectLoadingMessageScreen.Get(), true);
  // The label is written directly instead of through SetTerm, since the fallback is a full English
  // sentence and not the term itself.
  if (localizeTextLoadingMessage)
    localizeTextLoadingMessage->text = Translated(kFailureTerm, kFailureEnglish);
  co_await engine::WaitRealtime{kFailureSeconds};
  engine().Quit(failure);
}
