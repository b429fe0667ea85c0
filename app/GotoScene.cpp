/*
 * Decides whether a scene can be opened and words the refusal when it cannot. The manager's scene
 * options tell bundle scenes from built-in ones. A built-in scene is looked up in the engine, a
 * bundle scene in the bundle the manager already holds, or else in the file under the data folder.
 */
#include "GotoScene.h"

#include <algorithm>
#include <system_error>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFile.h"
#include "startup/state/GameManager.h"

namespace app {

std::string GotoRefusal(engine::Engine& engine, const GameManager& manager,
                        const std::filesystem::path& dataFolder, std::string_view scene) {
  const std::string quoted = "\"" + std::string(scene) + "\"";
  // A name missing from the list, or listed without `loadFromBundle`, is treated as built in.
  const bool fromBundle =
      std::any_of(manager.SceneOptionsList.begin(), manager.SceneOptionsList.end(),
                  [scene](const SceneOptions& o) { return o.name == scene && o.loadFromBundle; });
  if (!fromBundle) {
    if (engine.Scenes().Exists(scene)) return {};
    return "there is no scene " + quoted;
  }
  // A bundle already loaded gives the answer, so the disk is not touched.
  if (manager.AssetBundleScenes) {
    if (manager.AssetBundleScenes->HasScene(scene)) return {};
    return "the bundle \"scenes\" holds no scene " + quoted;
  }
  const std::filesystem::path file = dataFolder / "AssetBundles" / "scenes";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    return "scene " + quoted + " comes with the bundle \"scenes\", which is not downloaded yet";
  std::string error;
  const auto entries = engine::BundleFile::ReadFile(file, error);
  if (!entries) return "the bundle \"scenes\" cannot be read: " + error;
  // Bundle entries are named by scene path, so the bare name is converted before comparing.
  const std::string path = engine::BundleFile::ScenePath(scene);
  const bool held = std::any_of(entries->begin(), entries->end(), [&path](const engine::BundleEntry& e) {
    return e.kind == engine::BundleEntryKind::Scene && e.name == path;
  });
  return held ? std::string() : "the bundle \"scenes\" holds no scene " + quoted;
}

}  // namespace app
