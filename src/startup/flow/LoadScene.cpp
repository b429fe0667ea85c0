/*
 * Switches to a scene stored in a downloaded bundle. OnCreate() builds the path in the same
 * "AssetBundles" folder that InitLoad fills and starts the routine, which waits for the bundle,
 * takes its first scene and requests an asynchronous load. A bundle that is missing or holds no
 * scene is logged, and the current scene stays.
 */
#include "startup/flow/LoadScene.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/bundles/AssetBundles.h"
#include "engine/bundles/BundleFile.h"
#include "platform/Services.h"

ENGINE_REGISTER(LoadScene);

void LoadScene::Describe(engine::TypeDescription& t) {
  t.Field("assetBundleName", &LoadScene::assetBundleName);
  t.Field("sceneName", &LoadScene::sceneName);
}

void LoadScene::OnCreate() {
  tempPath = (platform::Current().Files().DataFolder() / "AssetBundles" / assetBundleName).string();
  StartRoutine(loadScene(tempPath, sceneName));
}

engine::Routine LoadScene::loadScene(std::string path, std::string name) {
  auto& log = platform::Current().Log();
  log.Info("LoadScene: " + name + " from " + path);
  auto request = engine().Module<engine::AssetBundles>().LoadFromFileAsync(path);
  while (!request->IsDone()) co_await engine::NextFrame{};
  std::shared_ptr<engine::AssetBundle> bundle = request->AssetBundle();
  if (!bundle) {
    log.Info("Failed to load AssetBundle!");
    co_return;
  }
  const auto scenes = bundle->GetAllScenePaths();
  if (scenes.empty()) {
    log.Error("LoadScene: the bundle " + path + " holds no scene");
    co_return;
  }
  // The bundle's own first scene decides what is loaded; the name parameter appears just in the
  // log.
  auto load = engine().Scenes().LoadSceneAsync(engine::BundleFile::SceneNameOf(scenes.front()));
  if (!load) co_return;
  // This object goes with the old scene before the load is done; the bundle is let go then.
  load->completed.Connect([bundle] { bundle->Unload(); });
}
