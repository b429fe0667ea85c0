#pragma once
// The loading scene "IntermediateScene": opens the scene named by "NameNextScene" (default
// "Locations"). It shows a warning on the first switch of a run and a random hint or weapon tip
// on later ones, loads the target in the background with activation held (from the "scenes"
// bundle when the target is one of the manager's bundle scenes, else built in), and once the
// load stands at 90 % runs the slider up to full in steps of 0.1 every 0.4 s before the target
// activates.
//
// A "scenes" bundle that cannot be read is removed from the data folder, so the start panel
// downloads it again at the next start; the screen shows an error and the app closes after
// kFailureSeconds (saving on quit as always).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "startup/flow/WeaponsTips.h"

class ScenePreloading : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;

  void ShowLoadingMessageScreen();
  void ShowRandomText();
  void ShowRandomWeapon();
  void ShowNextText();
  void ShowNextWeapon();

  engine::Routine loadScene(std::string path, std::string sceneName);
  engine::Routine SceneLoadingAsync();
  engine::Routine SceneLoadingAsync2();

  static constexpr float kFailureSeconds = 8;

  std::int32_t _TextNumber = 1;
  std::int32_t _WeaponNumber = 0;
  engine::Ref<engine::GameObject> GameObjectText;
  engine::Ref<engine::GameObject> GameObjectWeaponText;
  engine::Ref<engine::GameObject> GameObjectLoadingMessageScreen;
  engine::Ref<engine::Text> localizeTextLoadingMessage;
  engine::Ref<engine::Text> localizeText;
  engine::Ref<engine::Text> localizeWeaponName;
  engine::Ref<engine::Text> localizeWeaponDesc;
  std::vector<engine::SpritePtr> Images;
  engine::Ref<engine::Image> TextImage;
  std::vector<WeaponsTips> VariationWeaponsTips;
  engine::Ref<engine::GameObject> WeaponParent;
  engine::Ref<engine::GameObject> WeaponObject;
  engine::Ref<engine::Slider> LoadingSlider;
  std::string nameNextScene;
  std::shared_ptr<engine::SceneLoad> operation;
  float progress = 0;
  std::string tempPath;

 private:
  void ShowText(std::int32_t number);
  void ShowWeapon(std::size_t index);
  void ShowProgress(float value);
  float ShownProgress() const;
  // Held-activation load of the target; false when the engine knows no such scene.
  bool StartHeldLoad(const std::string& sceneName);
  // Shows the error, forgets a damaged bundle file and closes the app a little later.
  engine::Routine FailLoading(std::string bundleFile);

  float shown_ = 0;
};
