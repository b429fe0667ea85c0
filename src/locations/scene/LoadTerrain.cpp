/*
 * Instantiates the terrain template from the bundle that GameManager holds and hangs it under this
 * object with its local pose kept. A missing manager, bundle or template is logged and nothing is
 * placed.
 */
#include "locations/scene/LoadTerrain.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/bundles/AssetBundle.h"
#include "platform/Services.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(LoadTerrain);

void LoadTerrain::Describe(engine::TypeDescription& t) {
  t.Field("assetBundleName", &LoadTerrain::assetBundleName);
  t.Field("assetName", &LoadTerrain::assetName);
}

void LoadTerrain::OnCreate() {
  platform::Log& log = platform::Current().Log();
  GameManager* game = GameManager::Instance();
  // Both cases go on to the bundle test below, which logs the path and returns.
  if (game == nullptr) {
    log.Info("GameManager.Instance is null");
  } else if (!game->AssetBundleTerrain) {
    log.Info("GameManager.Instance.AssetBundleTerrain is null");
  }
  engine::AssetBundle* bundle = game != nullptr ? game->AssetBundleTerrain.get() : nullptr;
  if (bundle == nullptr) {
    log.Info("#tempPath " +
             (platform::Current().Files().DataFolder() / "AssetBundles" / assetBundleName).string());
    return;
  }
  // Instantiate runs only if LoadTemplate succeeded; failure of either gives null and ends in the
  // error below.
  engine::GameObject* terrain =
      bundle->LoadTemplate(assetName) ? engine().Templates().Instantiate(assetName) : nullptr;
  if (terrain == nullptr) {
    log.Error("LoadTerrain: the terrain bundle holds no " + assetName);
    return;
  }
  // The local pose is read before SetParent and written back after it, so a template at (0, 5, 0)
  // ends at (0, 5, 0) relative to this object.
  const glm::vec3 position = terrain->transform().LocalPosition();
  const glm::quat rotation = terrain->transform().LocalRotation();
  const glm::vec3 scale = terrain->transform().LocalScale();
  terrain->SetParent(&gameObject());
  terrain->transform().LocalPosition(position);
  terrain->transform().LocalRotation(rotation);
  terrain->transform().LocalScale(scale);
}
