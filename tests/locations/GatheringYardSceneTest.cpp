// The gathering yard played from its scene file with the real player, Detour, contacts and the
// player's animation events: the stone deposit mined from its interaction point with the stone
// pickaxe, the pine felled with the stone axe, the tutorial stone picked up with its arrow and
// the berry bush left bare with bare hands, each object of the yard from its template.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/ui/PointerEventData.h"
#include "hud/Status.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "locations/InstrumentController.h"
#include "locations/LocationSettings.h"
#include "locations/gathering/IronMineObject.h"
#include "locations/gathering/MiningObject.h"
#include "locations/gathering/PineTreeObject.h"
#include "locations/gathering/TreeFelling.h"
#include "locations/pickups/BushObject.h"
#include "locations/pickups/StonePickUpObject.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "player/ResourceController.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"
#include "worldmap/MapMarker.h"

namespace vorlane::testing {
namespace {

using State = BaseMovementController::CharacterState;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemCollectionBase;

// Plays the real scene. A test calls Open() first, gives the player tools with Carry(), then works
// a target with WorkOn() or picks one up with Tap().
class GatheringYardSceneTest : public EngineFixture {
 protected:
  // The members are built before this body runs, so the recorder and the fake services already
  // exist when the shipped content is set up.
  GatheringYardSceneTest() { vorlane::testing::UseShippedContent(engine); }
  void Open() {
    // The game manager comes from the start-up scene and stays across loads.
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    // The game manager has to exist before the load, because the scene file does not bring one.
    // The singletons are read after the first frame, once the scene's objects have started.
    ASSERT_TRUE(engine.Scenes().LoadScene("GatheringYard"));
    Frames(1, kFrame);
    player = PlayerMainCharacterController::Instance();
    mover = PlayerMovementController::Instance();
    hud = Status::Instance();
    bag = Find<ItemCollectionBase>("Inventory");
    // A failed ASSERT leaves only Open(), not the test that called it; the test goes on with
    // whatever pointers were set.
    ASSERT_TRUE(player && mover && hud && bag);
  }
  template <class T>
  static T* Find(const std::string& name) {
    // Finds by object name, so the names here must match the scene file. A missing object and a
    // missing component both give null.
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  std::shared_ptr<Velkin::Pallimor::InventoryItemBase> Carry(ItemName name) {
    // The clone gives this item its own wear. The caller keeps the same instance that goes into
    // the inventory, which is how the tests read durability after the work.
    auto item = Velkin::Pallimor::ItemManager::Database()->Item(name)->Clone();
    EXPECT_TRUE(InventoryManager::AddItem(item, nullptr));
    return item;
  }
  static uint32_t Count(ItemName name) {
    return InventoryManager::GetItemCount(static_cast<uint32_t>(name), false);
  }
  glm::vec3 Where() const { return player->transform().Position(); }
  // Holds the interaction button until the player is back to idle.
  void WorkOn(engine::GameObject& target, const std::function<bool()>& done) {
    // The player must have chosen the target already. Callers run a few frames first, so that
    // carried tools and removed objects have been taken into account.
    ASSERT_EQ(player->interactionTarget.Get(), &target);
    engine::PointerEventData pointer;
    hud->OnInteractionButtonDown(pointer);
    // Limits at 30 frames a second: 300 frames are 10 s for the walk, 600 are 20 s for the work
    // and 120 are 4 s for the return to idle.
    ASSERT_TRUE(FramesUntil([&] { return mover->State == State::Interacting; }, 300, kFrame))
        << "walked there";
    // The condition is asked again as frames pass, so a caller can also use it to sample the
    // player while the work goes on.
    ASSERT_TRUE(FramesUntil(done, 600, kFrame));
    // The button is still held here, so reaching idle shows that the loop ends because the work is
    // done and not because of the release.
    ASSERT_TRUE(FramesUntil([&] { return mover->State == State::Idle; }, 120, kFrame))
        << "the work loop ends";
    hud->OnInteractionButtonUp(pointer);
    Frames(2, kFrame);
  }

  // One press of the interaction button.
  void Tap() {
    // No frame runs between press and release, so the walk and the pick-up must carry on without
    // the button held.
    engine::PointerEventData pointer;
    hud->OnInteractionButtonDown(pointer);
    hud->OnInteractionButtonUp(pointer);
  }

  // Every frame count in these tests is in steps of 1/30 s, so 60 frames are 2 s.
  static constexpr float kFrame = 1.0f / 30;
  DiagnosticsRecorder diagnostics;
  platform::fakes::PlatformTestServices services;
  // These stay null until Open() fills them; they point at objects the engine owns.
  GameManager* game = nullptr;
  PlayerMainCharacterController* player = nullptr;
  PlayerMovementController* mover = nullptr;
  Status* hud = nullptr;
  ItemCollectionBase* bag = nullptr;
};

TEST_F(GatheringYardSceneTest, the_yard_loads_its_objects_from_their_templates) {
  Open();
  auto* registry = LocationSettings::Instance();
  ASSERT_NE(registry, nullptr);
  EXPECT_NE(Find<MiningObject>("StoneMine"), nullptr);
  EXPECT_NE(Find<IronMineObject>("IronMine"), nullptr);
  EXPECT_NE(Find<PineTreeObject>("PineTree"), nullptr);
  // A lower bound, since the yard may hold more interactables than the three looked up above.
  EXPECT_GE(registry->Interactables.size(), 3u);
  for (const auto& tool : player->Instruments) {
    ASSERT_TRUE(tool.InstrumentObject) << static_cast<int>(tool.RInstrument);
    EXPECT_NE(tool.InstrumentObject->GetComponent<InstrumentController>(), nullptr);
    EXPECT_FALSE(tool.InstrumentObject->ActiveSelf()) << "tools are hidden until work needs them";
    EXPECT_TRUE(tool.InstrumentBase);
  }
  // The count also keeps the loop above from passing on an empty list.
  EXPECT_EQ(player->Instruments.size(), 4u);
  // Stricter than the error check in the other tests: a warning during the load fails this one
  // too.
  for (const auto& line : diagnostics.lines) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

TEST_F(GatheringYardSceneTest, the_player_mines_the_stone_deposit_with_the_stone_pickaxe_and_fells_the_pine) {
  Open();
  auto axe = Carry(ItemName::Weapons_StoneAxe);
  // Both pickaxes suit the deposit. Carrying the two shows which one the player takes, and the
  // wear on each tells them apart at the end.
  auto ironPickaxe = Carry(ItemName::Weapons_Pickaxe);
  auto pickaxe = Carry(ItemName::Weapons_StonePickaxe);
  Frames(2, kFrame);
  auto* stone = Find<MiningObject>("StoneMine");
  ASSERT_NE(stone, nullptr);
  // The handle reads as empty once the deposit is destroyed, while the raw pointer does not. The
  // stand position is copied now because the deposit is gone by the time it is compared.
  engine::Ref<engine::GameObject> stoneHandle = &stone->gameObject();
  const glm::vec3 stand = stone->InteractionPosition.at(0).InteractionPosition->transform().Position();
  const int32_t experience = game->Experience();

  // The deposit, from its interaction point, five strokes of the stone pickaxe.
  auto* pickaxeModel = player->Instruments.at(2).InstrumentObject.Get();
  // Guards the fixed index used on the line above: another order of instruments would watch the
  // wrong model.
  ASSERT_EQ(player->Instruments.at(2).RInstrument, RequiredInstrument::StonePickaxe);
  bool pickaxeShown = false;
  // Starts far too large on purpose. If the player never works, the distance check below fails
  // instead of passing on an unset value.
  float nearest = 1e9f;
  WorkOn(stone->gameObject(), [&] {
    // Samples only during the work itself, so the walk up to the deposit counts neither for the
    // distance nor for the tool in hand.
    if (mover->State == State::Interacting) {
      nearest = std::min(nearest, glm::distance(Where(), stand));
      pickaxeShown |= pickaxeModel->ActiveSelf();
    }
    return !stoneHandle;
  });
  EXPECT_LE(nearest, 0.2f) << "worked from the deposit's interaction point";
  EXPECT_TRUE(pickaxeShown) << "the pickaxe in hand";
  EXPECT_EQ(Count(ItemName::Resources_Limestone), 1u);
  EXPECT_EQ(game->Experience(), experience + 50);
  // Durability counts wear upwards from 0: five strokes at one point each give 5, and unused tools
  // stay at 0.
  EXPECT_EQ(pickaxe->durability(), 5) << "one point of wear per stroke";
  EXPECT_EQ(ironPickaxe->durability(), 0) << "both carried: the stone one, first in the deposit's list";
  EXPECT_EQ(axe->durability(), 0);
  EXPECT_FALSE(pickaxeModel->ActiveSelf()) << "hidden at the end";
  EXPECT_NE(engine::GameObject::Find("StoneMineRemains(Clone)"), nullptr);

  // The pine, five strokes of the stone axe; its trunk falls away from the player.
  auto* pine = Find<PineTreeObject>("PineTree");
  ASSERT_NE(pine, nullptr);
  engine::Ref<engine::GameObject> trunk = pine->ObjectDestroy;
  // Belongs to the trunk, so it may be used only until the trunk is removed further down.
  auto* felling = trunk->GetComponent<TreeFelling>();
  Frames(2, kFrame);
  // Unlike the deposit, the pine stays in the scene, so the end of the work is read from
  // CanInteract().
  WorkOn(pine->gameObject(), [&] { return !pine->CanInteract(); });
  EXPECT_EQ(Count(ItemName::Resources_PineLogs), 3u);
  // 50 for the deposit and 50 for the pine, both counted from the value read before the first
  // stroke.
  EXPECT_EQ(game->Experience(), experience + 100);
  EXPECT_EQ(axe->durability(), 5);
  EXPECT_EQ(pine->gameObject().Tag(), "Untagged");
  EXPECT_TRUE(pine->gameObject().GetComponent<ResourceController>()->off);
  EXPECT_FALSE(pine->gameObject().GetComponent<MapMarker>()->markerImage->gameObject().ActiveSelf());
  ASSERT_TRUE(trunk);
  EXPECT_TRUE(felling->flagFallSav);
  // The trunk has moved under the direction point, so turning that point turns the whole fall.
  EXPECT_EQ(trunk->Parent(), felling->dirPointTransform.Get());
  EXPECT_TRUE(felling->dirPointAnimator->Enabled());
  const glm::vec3 away = pine->transform().Position() - Where();
  const glm::vec3 aim = felling->dirPointUpTransform->transform().Forward();
  // Height is dropped before normalising, so only the compass direction counts. A dot product
  // above 0.99 allows about 8 degrees of error.
  EXPECT_GT(glm::dot(glm::normalize(glm::vec3(away.x, 0, away.z)), aim), 0.99f) << "away from the player";
  EXPECT_FALSE(player->interactionTarget.Get() == &pine->gameObject()) << "no longer a target";
  // Turns seconds into frames and adds 5 to cover the truncation and the frame in which the
  // removal takes place. A delay of 5 s would give about 155 frames.
  Frames(static_cast<int>(pine->TimeObjectDestroy / kFrame) + 5, kFrame);
  EXPECT_FALSE(trunk) << "removed after TimeObjectDestroy";
  EXPECT_NE(engine::GameObject::Find("PineTree"), nullptr) << "the tree itself stays";
  EXPECT_EQ(diagnostics.Errors(), std::vector<std::string>{});
}

TEST_F(GatheringYardSceneTest, the_tutorial_stone_is_picked_up_with_its_arrow_and_the_bush_is_left_bare) {
  Open();
  auto* stone = Find<StonePickUpObject>("StonePickUp");
  auto* bush = Find<BushObject>("BerryBush");
  ASSERT_TRUE(stone && bush);
  engine::Ref<engine::GameObject> stoneHandle = &stone->gameObject();
  engine::Ref<engine::GameObject> arrow = stone->hintArrow.Get();
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->IsChildOf(stone->gameObject()));
  EXPECT_FALSE(arrow->ActiveSelf()) << "hidden until the player comes near";
  // The arrow and the line belong to a tutorial that has not been done yet, so the flag must start
  // out false.
  EXPECT_FALSE(PlayerPrefsX::GetBool("HintTwo"));

  // Without tools the pick-ups are the only targets; the tutorial stone is the nearest. The press
  // walks the player into its volume: the arrow shows and the hero-state line says how.
  Frames(2, kFrame);
  ASSERT_EQ(player->interactionTarget.Get(), &stone->gameObject());
  Tap();
  // Both flags latch, because the arrow and the line may be gone again by the time the stone is
  // counted.
  bool arrowShown = false;
  bool lineShown = false;
  ASSERT_TRUE(FramesUntil(
      [&] {
        // The handle is tested first, as the arrow can be destroyed with its stone while this
        // still runs.
        arrowShown |= arrow && arrow->ActiveSelf();
        for (const auto& line : hud->StateHeroList)
          lineShown |= line.text == "EventShowMessage/PickUp_Tutorial";
        return Count(ItemName::Resources_Limestone) == 1;
      },
      300, kFrame));
  EXPECT_TRUE(arrowShown) << "shown on the player's contact with the volume";
  EXPECT_TRUE(lineShown);
  EXPECT_TRUE(PlayerPrefsX::GetBool("HintTwo")) << "the tutorial is done";
  // 60 frames are 2 s, which leaves room around the one-second delay.
  ASSERT_TRUE(FramesUntil([&] { return !stoneHandle; }, 60, kFrame)) << "the stone goes a second later";
  EXPECT_FALSE(arrow) << "its arrow with it";
  ASSERT_TRUE(FramesUntil([&] { return mover->State == State::Idle; }, 120, kFrame));
  Frames(2, kFrame);

  // The berry bush next: three berries and experience once, then bare and no longer a target.
  ASSERT_EQ(player->interactionTarget.Get(), &bush->gameObject());
  // Held as a handle because the berries are destroyed while the bush itself stays.
  engine::Ref<engine::GameObject> berries = bush->BerryObject.Get();
  const int32_t experience = game->Experience();
  Tap();
  ASSERT_TRUE(FramesUntil([&] { return Count(ItemName::Food_Berries) == 3; }, 300, kFrame));
  EXPECT_EQ(game->Experience(), experience + 10);
  EXPECT_EQ(bush->gameObject().Tag(), "Untagged");
  EXPECT_TRUE(bush->gameObject().GetComponent<ResourceController>()->off);
  ASSERT_TRUE(FramesUntil([&] { return !berries; }, 60, kFrame)) << "the berries go";
  ASSERT_TRUE(FramesUntil([&] { return mover->State == State::Idle; }, 120, kFrame));
  // Gives the player time to choose a target again before the check that the bush is not it.
  Frames(2, kFrame);
  EXPECT_NE(player->interactionTarget.Get(), &bush->gameObject()) << "a bare bush is no target";
  EXPECT_NE(engine::GameObject::Find("BerryBush"), nullptr) << "the bush stays";
  EXPECT_EQ(diagnostics.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vorlane::testing
