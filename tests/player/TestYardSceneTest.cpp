// The test yard played from its scene file through Detour and physics: a 30 x 30 m floor, an L of
// walls, the scene's navigation surface, the HUD, the player from its template, two standing
// characters that carve their places and two usable objects. The joystick walks the player round
// the wall; the enemy target goes by path length, not straight distance; markers and the
// interaction icon follow. The walk of a player who came by motorcycle: pushed in, freed by its
// arrival animation, the pine felled with the pocket axe, a log picked up, auto mode gathering
// the rest, the camera following all the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/AudioSettings.h"
#include "hud/Status.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "locations/LocationSettings.h"
#include "player/CameraController.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "player/ResourceController.h"
#include "player/VehicleController.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/HoldStick.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"
#include "support/characters/TargetDummy.h"
#include "support/locations/TestInteractable.h"
#include "support/locations/TestPickUp.h"
#include "support/locations/TestTree.h"

namespace {

using State = BaseMovementController::CharacterState;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemCollectionBase;
using vorlane::testing::TargetDummy;
using vorlane::testing::TestInteractable;
using vorlane::testing::TestPickUp;
using vorlane::testing::TestTree;

class TestYardSceneTest : public vorlane::testing::EngineFixture {
 protected:
  TestYardSceneTest() { vorlane::testing::UseShippedContent(engine); }
  // Plays the yard's first frame; a player travelling by motorcycle comes in pushing it.
  void Open(Transport travelledBy = Transport::None) {
    if (travelledBy != Transport::None) {
      // The game manager comes from the start-up scene and stays across loads.
      auto* manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
      manager->SaveTravelTransport(travelledBy, "Moto_1");
      PlayerPrefsX::SetBool("WeDrive", false);
    }
    ASSERT_TRUE(engine.Scenes().LoadScene("TestYard"));
    // The inventory window of a later issue hands the bag to the inventory manager.
    auto* bag = Find<ItemCollectionBase>("Inventory");
    ASSERT_NE(bag, nullptr);
    InventoryManager::AddInventoryCollection(bag, 50);
    Frames(1, kFrame);
    player = PlayerMainCharacterController::Instance();
    hud = Status::Instance();
    behindWall = Find<TargetDummy>("BehindWall");
    open = Find<TargetDummy>("Open");
    south = Find<TestInteractable>("SouthCrate");
    north = Find<TestInteractable>("NorthCrate");
  }

  template <class T>
  static T* Find(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  static bool Marked(const engine::Component* c) {
    return c->gameObject().GetComponent<ResourceController>()->spriteMarker->Enabled();
  }
  glm::vec3 Where() const { return player->transform().Position(); }
  // Holds the stick until `arrived` holds, at most `limit` frames.
  template <class P>
  bool Walk(float vertical, float horizontal, P&& arrived, int limit = 300) {
    return vorlane::testing::HoldStick(engine, vertical, horizontal, std::forward<P>(arrived), limit, kFrame);
  }

  static constexpr float kFrame = 1.0f / 30;
  vorlane::testing::DiagnosticsRecorder diagnostics;
  platform::fakes::PlatformTestServices services;
  PlayerMainCharacterController* player = nullptr;
  Status* hud = nullptr;
  TargetDummy* behindWall = nullptr;
  TargetDummy* open = nullptr;
  TestInteractable* south = nullptr;
  TestInteractable* north = nullptr;
};

TEST_F(TestYardSceneTest, the_yard_loads_with_its_surface_its_player_and_every_registration) {
  Open();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(behindWall && open && south && north);
  EXPECT_FALSE(PlayerMainCharacterController::IsArriving()) << "nobody travelled here";
  for (const auto& line : diagnostics.lines) {
    EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
  }
  auto* surface = Find<engine::NavMeshSurface>("Navigation");
  ASSERT_NE(surface, nullptr);
  EXPECT_TRUE(surface->Installed());
  EXPECT_EQ(player->gameObject().Name(), "Player");
  EXPECT_EQ(PlayerMovementController::Instance()->MovingSpeed, 3.5f);
  EXPECT_TRUE(player->navObstacle) << "the template's obstacle";
  EXPECT_FALSE(player->navObstacle->Enabled()) << "off while the player walks";
  EXPECT_TRUE(hud->JoysticTutorial->ActiveSelf()) << "a new player is shown the joystick";
  ASSERT_TRUE(player->audioSource);
  EXPECT_EQ(player->PlayerAudioSource.Get(), player->audioSource.Get());
  ASSERT_TRUE(AudioSettings::Instance()->SoundMixerGroup);
  EXPECT_EQ(player->audioSource->outputAudioMixerGroup, AudioSettings::Instance()->SoundMixerGroup)
      << "the player's sounds go through the game's sound group";
  LocationSettings* registry = LocationSettings::Instance();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->EnemyBaseControllers.size(), 2u);
  EXPECT_EQ(registry->Interactables.size(), 3u) << "the crates and the pine; its logs lie hidden";
  EXPECT_EQ(behindWall->Health(), 60);
}

TEST_F(TestYardSceneTest, paths_from_characters_standing_in_their_own_carved_places_are_complete) {
  Open();
  // Sneaking behind the enemy keeps it from noticing the player, so it keeps standing.
  player->Sneak();
  ASSERT_TRUE(PlayerMovementController::Instance()->isSneaking);
  Frames(10, kFrame);
  auto& nav = engine.Module<engine::NavigationService>().navigation();
  for (TargetDummy* dummy : {behindWall, open}) {
    EXPECT_FALSE(nav.SamplePosition(dummy->transform().Position(), 0.2f))
        << dummy->Name() << " carves its place";
    ASSERT_NE(dummy->PathToPlayer(), nullptr) << dummy->Name();
    EXPECT_EQ(dummy->PathToPlayer()->status, engine::NavPathStatus::Complete) << dummy->Name();
    EXPECT_LT(dummy->DistanceToPlayer, 20) << dummy->Name();
  }
  EXPECT_TRUE(behindWall->pathAgent) << "the enemy mover plans through its hidden agent";
  EXPECT_FALSE(behindWall->navAgent->Enabled()) << "standing still, its obstacle took the agent's place";
}

TEST_F(TestYardSceneTest, the_target_goes_by_path_length_and_switches_as_the_joystick_walks_round_the_wall) {
  Open();
  Frames(10, kFrame);
  // Behind the wall is nearer in a straight line, the open one nearer along the way.
  ASSERT_LT(glm::distance(Where(), behindWall->transform().Position()),
            glm::distance(Where(), open->transform().Position()));
  ASSERT_GT(behindWall->DistanceToPlayer, open->DistanceToPlayer);
  EXPECT_EQ(player->enemyTarget.Get(), &open->gameObject());
  EXPECT_TRUE(Marked(open));
  EXPECT_FALSE(Marked(behindWall));
  EXPECT_TRUE(hud->sliderHpEnemy->gameObject().ActiveSelf());
  EXPECT_EQ(hud->enemyName->text, "Open");
  EXPECT_EQ(hud->textHpEnemy->text, "80/80");
  EXPECT_EQ(player->interactionTarget.Get(), &south->gameObject());
  EXPECT_TRUE(Marked(south));
  EXPECT_EQ(hud->InteractIcon->sprite, hud->iconInteractDefault) << "beyond its maximum distance";

  // West past the end of the wall, north behind it, then east into the corner of the L.
  ASSERT_TRUE(Walk(0, -1, [&] { return Where().x < -3.2f; }));
  EXPECT_FALSE(hud->JoysticTutorial->ActiveSelf()) << "the first deflection ends the hint";
  ASSERT_TRUE(Walk(1, 0, [&] { return Where().z > 3.8f; }));
  ASSERT_TRUE(Walk(0, 1, [&] { return Where().x > -1.2f; }));
  EXPECT_GT(Where().z, 2.2f) << "the player stayed on the north side of the wall";
  Frames(10, kFrame);

  EXPECT_EQ(player->enemyTarget.Get(), &behindWall->gameObject());
  EXPECT_TRUE(Marked(behindWall));
  EXPECT_FALSE(Marked(open));
  EXPECT_EQ(hud->textHpEnemy->text, "60/60");
  EXPECT_EQ(player->interactionTarget.Get(), &north->gameObject());
  EXPECT_TRUE(Marked(north));
  EXPECT_FALSE(Marked(south));
  ASSERT_TRUE(hud->InteractIcon->sprite);
  EXPECT_EQ(hud->InteractIcon->sprite->path, "icon_hand") << "within its maximum distance";
  EXPECT_EQ(PlayerMovementController::Instance()->State, State::Idle);
}

TEST_F(TestYardSceneTest, an_attacking_player_stays_in_its_carved_place_and_paths_to_it_stay_complete) {
  Open();
  Frames(3, kFrame);
  const glm::vec3 stands = Where();
  PlayerMovementController* mover = PlayerMovementController::Instance();
  mover->ChangeState(State::Attacking);
  Frames(10, kFrame);
  EXPECT_EQ(Where(), stands);
  ASSERT_FALSE(engine.Module<engine::NavigationService>().navigation().SamplePosition(stands, 0.2f))
      << "its obstacle cut its place out of the surface";
  for (TargetDummy* dummy : {behindWall, open}) {
    EXPECT_EQ(dummy->PathToPlayer()->status, engine::NavPathStatus::Complete) << dummy->Name();
    EXPECT_LT(dummy->DistanceToPlayer, 20) << dummy->Name();
  }
  mover->ChangeState(State::Idle);
  ASSERT_TRUE(Walk(
      1, 0, [&] { return Where().z > stands.z + 0.5f; }, 60));
  EXPECT_NEAR(Where().x, stands.x, 0.05f) << "it walks off from where it stood";
}

TEST_F(TestYardSceneTest,
       a_player_come_by_motorcycle_fells_the_pine_with_the_pocket_axe_and_auto_mode_gathers_the_logs) {
  Open(Transport::Moto);
  ASSERT_NE(player, nullptr);
  auto* camera = CameraController::Instance();
  ASSERT_NE(camera, nullptr);
  auto offsetKept = [&] {
    return glm::distance(camera->transform().Position() - Where(), camera->offset) < 1e-3f;
  };
  const glm::vec3 offset = camera->offset;
  EXPECT_EQ(offset, glm::vec3(-8, 20, -8));
  ItemCollectionBase* pocket = Find<ItemCollectionBase>("Skillbar");
  auto axe = Velkin::Pallimor::ItemManager::Database()->Item(ItemName::Weapons_StoneAxe)->Clone();
  ASSERT_TRUE(pocket->SetItem(0, axe));
  TestTree* pine = Find<TestTree>("Pine");
  ASSERT_NE(pine, nullptr);
  ASSERT_EQ(pine->logs.size(), 3u);
  auto logs = [] { return InventoryManager::GetItemCount(PlayerMainCharacterController::LogID, false); };

  // Pushed in along the yard's arrival path, seated on the motorcycle.
  ASSERT_TRUE(PlayerMainCharacterController::IsArriving());
  engine::GameObject* motoObject = engine::GameObject::Find("Moto(Clone)");
  ASSERT_NE(motoObject, nullptr);
  auto* moto = motoObject->GetComponent<VehicleController>();
  EXPECT_EQ(player->gameObject().Parent(), moto->PlayerParentNode.Get());
  Frames(20, kFrame);
  EXPECT_GT(moto->transform().Position().z, -14) << "on its way";
  EXPECT_TRUE(offsetKept()) << "the camera rides along";
  ASSERT_TRUE(FramesUntil([&] { return moto->animator->GetBool("PushCompleted"); }, 120, kFrame));
  EXPECT_TRUE(PlayerMainCharacterController::IsArriving()) << "until the player's own arrival event";
  ASSERT_TRUE(FramesUntil([] { return !PlayerMainCharacterController::IsArriving(); }, 60, kFrame));
  EXPECT_EQ(player->gameObject().Parent(), nullptr) << "freed by ArrivalCompleted";
  EXPECT_TRUE(player->navAgent->Enabled());
  EXPECT_TRUE(moto->NavObstacle->Enabled()) << "parked";
  EXPECT_LT(glm::distance(moto->transform().Position(), glm::vec3(6, 0, -8)),
            VehicleController::kArrivedDistance);
  Frames(2, kFrame);
  EXPECT_TRUE(offsetKept());

  // The pine is the nearest resource the pocket axe can fell; the press walks into its band and
  // the felling loop's events strike until it falls.
  ASSERT_EQ(player->interactionTarget.Get(), &pine->gameObject());
  PlayerMovementController* mover = PlayerMovementController::Instance();
  engine::PointerEventData pointer;
  hud->OnInteractionButtonDown(pointer);
  EXPECT_EQ(mover->State, State::Moving);
  ASSERT_TRUE(FramesUntil([&] { return mover->State == State::Interacting; }, 150, kFrame));
  const float stands = glm::distance(Where(), pine->transform().Position());
  EXPECT_TRUE(stands >= 0.5f && stands <= 1.5f) << stands;
  EXPECT_TRUE(offsetKept()) << "followed on the walk";
  ASSERT_TRUE(FramesUntil([&] { return !pine->gameObject().ActiveSelf(); }, 200, kFrame));
  EXPECT_EQ(pine->strokes, 3);
  EXPECT_EQ(axe->durability(), 3) << "each stroke wore the pocket axe";
  EXPECT_EQ(InventoryManager::GetCurrentSkillbarItem(), axe) << "still in the pocket";
  ASSERT_TRUE(FramesUntil([&] { return mover->State == State::Idle; }, 60, kFrame))
      << "the felled pine ends the stroke chain";
  hud->OnInteractionButtonUp(pointer);

  // One of the dropped logs, picked up with a tap.
  Frames(2, kFrame);
  ASSERT_TRUE(player->interactionTarget);
  auto* firstLog = player->interactionTarget->GetComponent<TestPickUp>();
  ASSERT_NE(firstLog, nullptr);
  hud->OnInteractionButtonDown(pointer);
  hud->OnInteractionButtonUp(pointer);
  ASSERT_TRUE(FramesUntil([&] { return logs() == 2; }, 150, kFrame));
  EXPECT_FALSE(firstLog->gameObject().ActiveSelf());
  ASSERT_TRUE(FramesUntil([&] { return mover->State == State::Idle; }, 60, kFrame));

  // The yard's standing characters never fall; auto mode would fight them for good.
  engine::Remove(&behindWall->gameObject());
  engine::Remove(&open->gameObject());
  Frames(1, kFrame);
  hud->AddItemInfoList.clear();
  hud->OnAuto();
  EXPECT_TRUE(player->AutoFlag);
  ASSERT_TRUE(FramesUntil([&] { return !player->AutoFlag; }, 900, kFrame));
  EXPECT_EQ(logs(), 6u) << "the other two logs";
  for (const auto& log : pine->logs) EXPECT_FALSE(log->ActiveSelf()) << log->Name() << " picked up";
  EXPECT_EQ(std::count(hud->AddItemInfoList.begin(), hud->AddItemInfoList.end(),
                       "EventShowMessage/Message_ThatIsForNow"),
            1);
  Frames(2, kFrame);
  EXPECT_TRUE(offsetKept());
  EXPECT_EQ(camera->offset, offset);
  EXPECT_EQ(diagnostics.Errors(), std::vector<std::string>{});
}

}  // namespace
