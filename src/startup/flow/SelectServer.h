#pragma once
// The main menu's launcher: picks the first scene to play, loads the "scenes" asset bundle with
// a progress bar and opens the loading scene.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SelectServer : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  engine::Ref<engine::Text> BuildVersion;
  std::string SceneName;
  engine::Ref<engine::Slider> progress;
  std::shared_ptr<engine::BundleRequest> bundle;
  float _progress = 0;

  void OnCreate() override;
  void OnRemove() override;
  void PickServer();

 private:
  engine::Routine loadBundleScenes(std::string path);
  engine::Routine SceneLoadingAsync2();
};
