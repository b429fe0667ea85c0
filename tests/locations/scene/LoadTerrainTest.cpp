// The terrain loader: the terrain from the downloaded bundle under the loader with the placement
// the template gives it, and the log lines without a manager or a bundle.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/bundles/AssetBundle.h"
#include "locations/scene/LoadTerrain.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Each test builds what the loader depends on, then calls Loader, which does its work during
// activation, so results are read at once without running a frame. Success shows as a child of the
// loader, failure as a log line. The log keeps growing through a test, so the order of the Loader
// calls decides which lines can be there.
class LoadTerrainTest : public vorlane::testing::EngineFixture {
 protected:
  LoadTerrain* Loader(const char* assetName) {
    engine::GameObject* o = engine.CreateObject("Terrain");
    // Kept inactive while the component is added and named; otherwise the loader could wake before
    // it knows which asset to fetch.
    o->SetActive(false);
    o->transform().Position({100, 0, 0});
    auto* loader = o->AddComponent<LoadTerrain>();
    loader->assetName = assetName;
    o->SetActive(true);
    return loader;
  }
  // Compares whole lines, so the expected text must match the log exactly.
  bool Logged(const std::string& line) {
    for (const auto& [level, text] : services.LogLines().Lines()) {
      if (text == line) return true;
    }
    return false;
  }

  platform::fakes::PlatformTestServices services;
};

TEST_F(LoadTerrainTest, the_bundles_terrain_goes_under_the_loader_keeping_its_own_placement) {
  auto* game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
  const auto document = engine::Json::parse(
      R"({"object": {"name": "Forest_Terrain", "position": [0, -1, 2], "scale": [2, 1, 2]}})");
  // The bundle is built in memory and must be set before Loader is called, because activation
  // already reads it.
  game->AssetBundleTerrain = std::make_shared<engine::AssetBundle>(
      engine, "terrain",
      std::vector<engine::BundleEntry>{{engine::BundleEntryKind::Template, "Forest_Terrain", document}});
  LoadTerrain* loader = Loader("Forest_Terrain");
  ASSERT_EQ(loader->gameObject().ChildCount(), 1u);
  engine::GameObject* terrain = loader->gameObject().Child(0);
  EXPECT_EQ(terrain->Name(), "Forest_Terrain(Clone)");
  EXPECT_EQ(terrain->transform().LocalPosition(), glm::vec3(0, -1, 2));
  // The template's placement is kept as local, so the loader's (100, 0, 0) is added to (0, -1, 2),
  // giving (100, -1, 2).
  EXPECT_EQ(terrain->transform().Position(), glm::vec3(100, -1, 2));
  EXPECT_EQ(terrain->transform().LocalScale(), glm::vec3(2, 1, 2));

  Loader("Swamp_Terrain");
  EXPECT_TRUE(Logged("LoadTerrain: the terrain bundle holds no Swamp_Terrain"));
}

TEST_F(LoadTerrainTest, without_a_manager_or_a_bundle_it_only_logs) {
  // Has to run before the manager is created below; the second Loader call then covers a manager
  // whose bundle was never set.
  Loader("Forest_Terrain");
  EXPECT_TRUE(Logged("GameManager.Instance is null"));
  engine.CreateObject("GameManager")->AddComponent<GameManager>();
  LoadTerrain* loader = Loader("Forest_Terrain");
  EXPECT_TRUE(Logged("GameManager.Instance.AssetBundleTerrain is null"));
  EXPECT_EQ(loader->gameObject().ChildCount(), 0u);
  const std::string where = (services.DataFolder() / "AssetBundles" / "terrain").string();
  EXPECT_TRUE(Logged("#tempPath " + where));
}

}  // namespace
