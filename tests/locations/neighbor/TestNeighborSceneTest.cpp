// The raid target played from its scene file through Detour, physics and the animators: the base
// is built from its layout and the surface rebuilt under it; the player hacks the nearest pieces
// down with the stone axe (the interaction button held: the walk to the work point, the swings
// and their Hit events), the noise passes 23 and the first wave comes at the far spawn points and
// hunts; the broken wall shows its loot, its roof group goes, and the raid flag is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/EnemyMovementController.h"
#include "characters/Noise/NoiseController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationService.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "hud/Status.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/neighbor/AnothersWallObject.h"
#include "locations/neighbor/GeneratorSelection.h"
#include "locations/neighbor/NeighborLocationFromRaiders.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

class TestNeighborSceneTest : public EngineFixture {
 protected:
  TestNeighborSceneTest() {
    UseShippedContent(engine);
    engine::GameObject* kept = engine.CreateObject("GameManager");
    kept->AddComponent<GameManager>();
    engine.KeepAcrossScenes(*kept);
    // The raid target the raiders named: layout 0.
    GP_PlayerPrefs::SetInt(NeighborLocationFromRaiders::kBuildingKey, 0);
    EXPECT_TRUE(engine.Scenes().LoadScene("TestNeighbor"));
    Frames(2, kFrame);
  }
  AnothersWallObject* Piece(const std::string& uniqueName) {
    for (AnothersWallObject* piece : engine::FindObjectsOfType<AnothersWallObject>(true)) {
      if (piece->UniqueName() == uniqueName) return piece;
    }
    return nullptr;
  }
  std::vector<EnemyMovementController*> Wave() {
    return Noise::NoiseController::GetEnemyParent().GetComponentsInChildren<EnemyMovementController>();
  }
  glm::vec3 PlayerAt() { return PlayerMainCharacterController::Instance()->transform().Position(); }
  // The player's current target, held at with the interaction button until it breaks.
  AnothersWallObject* HackTarget() {
    auto* player = PlayerMainCharacterController::Instance();
    engine::GameObject* target = player->interactionTarget.Get();
    auto* piece = target != nullptr ? target->GetComponent<AnothersWallObject>() : nullptr;
    if (piece == nullptr) return nullptr;
    engine::PointerEventData pointer;
    Status::Instance()->OnInteractionButtonDown(pointer);
    EXPECT_TRUE(FramesUntil([&] { return piece->IsBroken(); }, 30 * 40, kFrame)) << piece->UniqueName();
    Status::Instance()->OnInteractionButtonUp(pointer);
    Frames(30, kFrame);
    return piece;
  }

  static constexpr float kFrame = 1.0f / 30;
  platform::fakes::PlatformTestServices services;
};

TEST_F(TestNeighborSceneTest, the_walls_come_down_the_noise_calls_the_first_wave_and_the_raid_is_recorded) {
  auto* builder = engine::FindObjectOfType<NeighborLocationFromRaiders>();
  ASSERT_NE(builder, nullptr);
  ASSERT_TRUE(builder->Location().has_value());
  EXPECT_FALSE(builder->_isFirstTime);
  ASSERT_TRUE(builder->Surface);
  EXPECT_GE(builder->Surface->RebuildCount(), 1) << "rebuilt after the floors";
  engine::Navigation& navigation = engine.Module<engine::NavigationService>().navigation();
  EXPECT_TRUE(navigation.SamplePosition({0, 0, 0}, 0.5f).has_value()) << "the house's floor is walkable";

  AnothersWallObject* south = Piece("raid0_wall_0");
  ASSERT_NE(south, nullptr);
  const glm::vec3 stand = south->InteractionPosition.at(0).InteractionPosition->transform().Position();
  EXPECT_LT(std::abs(stand.y), 0.3f) << "the work point lies on the surface";
  engine::Ref<engine::GameObject> roof0(engine::GameObject::Find("Roof0"));
  ASSERT_TRUE(roof0);
  EXPECT_TRUE(roof0->ActiveSelf());
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("isPlayerBeganRaiding"));
  auto* noise = Noise::NoiseController::Instance();
  ASSERT_NE(noise, nullptr);
  ASSERT_EQ(noise->defaultConfigurationWaves.size(), 4u);

  auto axe = Velkin::Pallimor::ItemManager::Database()->Item(ItemName::Weapons_StoneAxe)->Clone();
  ASSERT_TRUE(Velkin::Pallimor::InventoryManager::AddItem(axe, nullptr));
  Frames(2, kFrame);
  AnothersWallObject* first = HackTarget();
  ASSERT_NE(first, nullptr) << "the nearest piece is the player's target";
  EXPECT_EQ(GP_PlayerPrefs::GetInt("isPlayerBeganRaiding", -1), 1);
  EXPECT_GT(axe->durability(), 0) << "the axe wore";
  std::vector<AnothersWallObject*> broken{first};
  while (noise->noiseLevel < 23 && broken.size() < 5) {
    AnothersWallObject* next = HackTarget();
    ASSERT_NE(next, nullptr);
    broken.push_back(next);
  }
  ASSERT_GE(noise->noiseLevel, 23);
  EXPECT_EQ(noise->activatedWaves, 1);
  const std::vector<EnemyMovementController*> wave = Wave();
  ASSERT_EQ(wave.size(), 6u) << "4 zombies, a destroyer and a big monster";
  std::vector<float> before;
  for (EnemyMovementController* enemy : wave) {
    EXPECT_GT(engine::math::Distance(enemy->transform().Position(), PlayerAt()), 7.5f);
    EXPECT_TRUE(enemy->isHunting);
    before.push_back(engine::math::Distance(enemy->transform().Position(), PlayerAt()));
  }
  EXPECT_EQ(PlayerMainCharacterController::Instance()->HuntingEnemiesCount(), 6);

  // The broken pieces: their loot out, the roof groups over them off; the bar shows the level.
  for (AnothersWallObject* piece : broken) {
    GeneratorSelection* loot = piece->GeneratorSelection();
    ASSERT_NE(loot, nullptr);
    ASSERT_TRUE(loot->CurrentLoot);
    EXPECT_TRUE(loot->CurrentLoot->gameObject().ActiveInHierarchy()) << piece->UniqueName();
    EXPECT_EQ(loot->CurrentLoot->uniqueName(), piece->UniqueName());
    for (const auto& roof : piece->RoofObjects) EXPECT_FALSE(roof->ActiveSelf()) << piece->UniqueName();
  }
  Frames(60, kFrame);
  engine::Slider* bar = Status::Instance()->NoiseBar.Get();
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->Value(), static_cast<float>(noise->noiseLevel) / 100, 1e-4f);
  EXPECT_TRUE(bar->gameObject().ActiveSelf());

  // The hunters close in on their paths.
  Frames(90, kFrame);
  int closer = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    if (engine::math::Distance(wave[i]->transform().Position(), PlayerAt()) < before[i] - 2) ++closer;
  }
  EXPECT_GE(closer, 4);
}

}  // namespace
}  // namespace vorlane::testing
