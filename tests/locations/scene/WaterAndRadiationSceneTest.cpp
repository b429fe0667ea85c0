// The forest's puddles and the radiation zones of the forest and the bunker as the shipped scenes
// place them: the puddles start cheap and come up with the graphics settings, and a scene's zone
// is there on hard only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Renderer.h"
#include "inventory/stats/AreaStatAffectorExtention.h"
#include "locations/water/ChangeWaterQuality.h"
#include "locations/water/LODwater.h"
#include "startup/state/DifficultyType.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace {

// Loads a shipped scene under a chosen difficulty. The game manager is kept across scene loads, so
// the difficulty that Open writes to it is still there when the new scene's objects look for it.
class ShippedSceneFixture : public vorlane::testing::EngineFixture {
 protected:
  ShippedSceneFixture() {
    vorlane::testing::UseShippedContent(engine);
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    engine.KeepAcrossScenes(game->gameObject());
  }
  // Location and difficulty are set before the load because the scene's objects act on them as
  // they come up. A failed ASSERT_TRUE returns from Open only: the failure is recorded and the
  // frames are skipped, but the calling test goes on.
  void Open(const std::string& scene, DifficultyType difficulty) {
    game->CurrentLocation = scene;
    game->difficulty = difficulty;
    ASSERT_TRUE(engine.Scenes().LoadScene(scene));
    Frames(2, 0.05f);
  }
  // Gathers the living objects whose name matches exactly, so one that is destroyed but still
  // visited is not counted. The result is empty when there is none, and the pointers are not
  // owned.
  std::vector<engine::GameObject*> Named(const std::string& name) {
    std::vector<engine::GameObject*> found;
    engine.ForEachObject([&](engine::GameObject& o) {
      if (o.IsAlive() && o.Name() == name) found.push_back(&o);
    });
    return found;
  }

  // As a member it is built before the constructor's body runs, so the services are in place
  // before the content and the manager are set up.
  platform::fakes::PlatformTestServices services;
  GameManager* game = nullptr;
};

struct ZoneCase {
  const char* scene;
  DifficultyType difficulty;
  size_t zones;
};

class RadiationZoneSceneTest : public ShippedSceneFixture, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(RadiationZoneSceneTest, the_scenes_zone_stands_on_hard_only) {
  Open(GetParam().scene, GetParam().difficulty);
  // The match includes the suffix "(Clone)". If the zone's name changed, the hard cases would fail
  // at the count while the cases expecting 0 would still pass.
  const auto zones = Named("RadiationZone(Clone)");
  // With 0 zones expected the loop below has nothing to visit, so the count is the whole check for
  // those cases.
  ASSERT_EQ(zones.size(), GetParam().zones);
  for (engine::GameObject* zone : zones) {
    auto* affector = zone->GetComponent<Tessaro::Inventory::AreaStatAffectorExtention>();
    ASSERT_NE(affector, nullptr);
    EXPECT_NE(affector->_stat, nullptr) << "the zone raises a stat";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RadiationZoneSceneTest,
                         ::testing::Values(ZoneCase{"GhostForest", DifficultyType::Hard, 1},
                                           ZoneCase{"GhostForest", DifficultyType::Medium, 0},
                                           ZoneCase{"GhostForest", DifficultyType::Easy, 0},
                                           ZoneCase{"TestBunker", DifficultyType::Hard, 1},
                                           ZoneCase{"TestBunker", DifficultyType::Easy, 0}),
                         vorlane::testing::CaseNames([](const ZoneCase& c) {
                           // The scene alone would give GhostForest three times, and gtest needs a
                           // different name for each case, so the difficulty is added.
                           return std::string(c.scene) + " " + std::string(DifficultyName(c.difficulty));
                         }));

class ForestPuddlesSceneTest : public ShippedSceneFixture {};

TEST_F(ForestPuddlesSceneTest, the_puddles_start_cheap_and_the_graphics_settings_bring_up_their_water) {
  Open("GhostForest", DifficultyType::Easy);
  const auto puddles = engine::GameObject::FindAllWithTag("puddle");
  const auto cheap = engine::GameObject::FindAllWithTag("LowQualityWater");
  ASSERT_EQ(puddles.size(), 2u);
  ASSERT_EQ(cheap.size(), 2u);
  // A missing Surface child or renderer also reads as not shown. The EXPECT_TRUE after the message
  // is what proves that both are there.
  auto surfaceShown = [](engine::GameObject* puddle) {
    engine::GameObject* surface = puddle->FindChild("Surface");
    auto* renderer = surface != nullptr ? surface->GetComponent<engine::Renderer>() : nullptr;
    return renderer != nullptr && renderer->Enabled();
  };
  for (engine::GameObject* puddle : puddles) {
    EXPECT_FALSE(surfaceShown(puddle)) << "quality 0 at load";
    auto* lod = puddle->GetComponent<LODwater>();
    ASSERT_NE(lod, nullptr);
    EXPECT_EQ(lod->models.size(), 3u);
    // One threshold for each of the three models, in rising order.
    EXPECT_EQ(lod->dist, (std::vector<int32_t>{15, 40, 80}));
  }
  for (engine::GameObject* substitute : cheap) EXPECT_TRUE(substitute->ActiveSelf());

  // As the graphics settings send it to every puddle.
  for (engine::GameObject* puddle : puddles)
    puddle->SendMessage("ChangeWaterQualityGraphics", engine::MethodArg(2));
  // The message has gone to all puddles before the first is checked, so this is the state after
  // the whole setting is applied.
  for (engine::GameObject* puddle : puddles) {
    EXPECT_TRUE(surfaceShown(puddle));
    EXPECT_TRUE(puddle->GetComponent<ChangeWaterQuality>()->showLOD);
  }
  // Uses the pointers gathered at load, so the check does not depend on a tag search finding
  // objects that are now inactive.
  for (engine::GameObject* substitute : cheap) EXPECT_FALSE(substitute->ActiveSelf());
}

}  // namespace
