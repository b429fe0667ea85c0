// The player's controller on the scripted navigation: the per-frame choice of the enemy and the
// interaction target with their markers, the target bar and the interaction icon, the first
// frame, sneaking and its refusal, the lights, the building pose and the idle event.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "characters/Ragdoll/RagdollDie.h"
#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/Status.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/stats/Stat.h"
#include "inventory/stats/StatDefinition.h"
#include "locations/LocationSettings.h"
#include "platform/Services.h"
#include "player/ResourceController.h"
#include "starterkit/cameras/FollowTarget.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/characters/TargetDummy.h"
#include "support/inventory/ShippedItemDatabase.h"
#include "support/locations/TestInteractable.h"
#include "support/player/PlayerRig.h"

namespace {

using engine::NavHit;
using vorlane::testing::TargetDummy;
using vorlane::testing::TestInteractable;
using State = BaseMovementController::CharacterState;

// The constructor sets up scripted navigation, the location registry and the HUD, but no player.
// Each test calls MakePlayer itself, so it can put managers, saved flags or a stat window into the
// scene before the player exists.
class PlayerMainCharacterControllerTest : public vorlane::testing::EngineFixture {
 protected:
  PlayerMainCharacterControllerTest() {
    nav = &engine.Module<engine::NavigationService>().UseScripted();
    registry = engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    MakeHud();
  }

  // The canvas is switched off while the widgets are attached and on again at the end, so Status
  // becomes active with its references already filled. A new widget belongs between the two
  // SetActive calls.
  void MakeHud() {
    auto* canvas = engine.CreateObject("Canvas");
    canvas->SetActive(false);
    hud = canvas->AddComponent<Status>();
    auto* bar = engine.CreateObject("EnemyBar", canvas);
    hud->sliderHpEnemy = bar->AddComponent<engine::Slider>();
    hud->enemyName = engine.CreateObject("Name", bar)->AddComponent<engine::Text>();
    hud->textHpEnemy = engine.CreateObject("Hp", bar)->AddComponent<engine::Text>();
    auto* button = engine.CreateObject("InteractionButton", canvas);
    // The background Image sits on the button's own object, because the icon test fetches it from
    // there with GetComponent; the icon itself is a child.
    button->AddComponent<engine::Image>();
    hud->InteractionButton = button->AddComponent<engine::Button>();
    hud->InteractIcon = engine.CreateObject("Icon", button)->AddComponent<engine::Image>();
    hud->iconInteractDefault = Sprite("UI/icon_default");
    hud->iconInteractBackDefault = Sprite("UI/icon_back");
    canvas->SetActive(true);
  }
  // The path has to be registered before it is loaded. The returned pointer is what the icon tests
  // compare with the HUD's sprites.
  engine::SpritePtr Sprite(const std::string& path) {
    auto& resources = engine.Module<engine::Resources>();
    resources.RegisterSprite(path, 8, 8);
    return resources.LoadSprite(path);
  }
  // Builds a character that is inactive until its tag, place, agent, movement controller and
  // marker are set, then activates it complete. The pointer belongs to the engine's object, so it
  // must not be used after that object is removed.
  TargetDummy* Dummy(const std::string& name, glm::vec3 at, const std::string& tag = "Enemy") {
    auto* object = engine.CreateObject(name);
    object->SetActive(false);
    object->Tag(tag);
    object->transform().Position(at);
    object->AddComponent<engine::NavAgent>();
    object->AddComponent<BaseMovementController>();
    auto* dummy = object->AddComponent<TargetDummy>();
    AddMarkerTo(object);
    object->SetActive(true);
    return dummy;
  }
  // The maximum distance affects the icon, not whether the object can become the target: with 1.5
  // an object 4 away is still chosen, but shows the default icon.
  TestInteractable* Interactable(const std::string& name, glm::vec3 at, float maximumDistance = 1.5f) {
    auto* object = engine.CreateObject(name);
    object->SetActive(false);
    object->Tag("Resource");
    object->transform().Position(at);
    auto* interactable = object->AddComponent<TestInteractable>();
    interactable->MaximumInteractionDistance = maximumDistance;
    AddMarkerTo(object);
    object->SetActive(true);
    return interactable;
  }
  // A marker child, as every targetable object carries.
  void AddMarkerTo(engine::GameObject* object) {
    // The marker starts disabled, so Marked can become true only after something has enabled it.
    engine.CreateObject("Marker", object)->AddComponent<engine::SpriteRenderer>()->Enabled(false);
    object->AddComponent<ResourceController>();
  }
  // Needs an object that went through AddMarkerTo, since the ResourceController is used without a
  // null check. A controller with no sprite marker counts as unmarked.
  static bool Marked(const engine::Component* c) {
    auto* marker = c->gameObject().GetComponent<ResourceController>();
    return marker->spriteMarker && marker->spriteMarker->Enabled();
  }
  // Reads the bar's own active flag, so the state of the canvas above it does not enter the
  // result.
  bool BarShown() const { return hud->sliderHpEnemy->gameObject().ActiveSelf(); }
  // Along a ray from the player, each at its own angle, so equal distances are different places.
  static glm::vec3 At(float distance, int index) {
    // Index 0 lies straight along +z. At(5, 1) turns by 0.7 radians and gives about (3.22, 0,
    // 3.82), which is still 5 from the origin.
    const float angle = static_cast<float>(index) * 0.7f;
    return {distance * std::sin(angle), 0, distance * std::cos(angle)};
  }

  // Members are constructed before the constructor's body runs, so the platform services are
  // already there when MakeHud builds the HUD.
  platform::fakes::PlatformTestServices services;
  engine::ScriptedNavigation* nav = nullptr;
  LocationSettings* registry = nullptr;
  Status* hud = nullptr;
  // Holds no player until a test assigns the result of MakePlayer.
  vorlane::testing::PlayerRig rig;
};

// One scene of enemies and the outcome expected from it. The target and the bar are separate
// fields because an enemy can be targeted without its bar being shown.
struct EnemyCase {
  std::string name;
  std::vector<float> distances;  // path distances of the characters, in registration order
  float searchRange;
  int target;  // index into distances; -1: none
  bool barShown;
};

class PlayerMainCharacterControllerEnemyTest : public PlayerMainCharacterControllerTest,
                                               public ::testing::WithParamInterface<EnemyCase> {};

TEST_P(PlayerMainCharacterControllerEnemyTest, the_enemy_target_is_the_nearest_by_path_within_range) {
  const EnemyCase& c = GetParam();
  rig = vorlane::testing::MakePlayer(engine);
  // Set before the first frame, so that no search runs with the default range.
  rig.controller->targetSearchRange = c.searchRange;
  std::vector<TargetDummy*> dummies;
  for (size_t i = 0; i < c.distances.size(); ++i) {
    dummies.push_back(Dummy("Zombie" + std::to_string(i), At(c.distances[i], static_cast<int>(i))));
  }
  // The characters enter the registry when they begin, so frames have to pass before the choice
  // can be read.
  Frames(2);
  if (c.target < 0) {
    EXPECT_FALSE(rig.controller->enemyTarget);
  } else {
    EXPECT_EQ(rig.controller->enemyTarget.Get(), &dummies[static_cast<size_t>(c.target)]->gameObject());
    EXPECT_EQ(rig.controller->enemyTargetCharacterController.Get(), dummies[static_cast<size_t>(c.target)]);
  }
  // Checks the markers of the losers as well as the winner's. When the target is -1 no index
  // matches, so each marker is expected to be off.
  for (size_t i = 0; i < dummies.size(); ++i) {
    EXPECT_EQ(Marked(dummies[i]), static_cast<int>(i) == c.target) << "marker of " << i;
  }
  EXPECT_EQ(BarShown(), c.barShown);
  if (c.barShown) {
    // The bar takes its title from the object's name, here "Zombie" and the index. A dummy at full
    // health reads 100/100, which is a slider value of 1.
    EXPECT_EQ(hud->enemyName->text, "Zombie" + std::to_string(c.target));
    EXPECT_EQ(hud->textHpEnemy->text, "100/100");
    EXPECT_FLOAT_EQ(hud->sliderHpEnemy->Value(), 1);
  }
}

// In the first row the distances 6, 3 and 4 select index 1. The tie at 5 must keep index 0, so a
// later equal distance may not replace the earlier one. The character at distance 0 is passed over
// for the one at 6. With the range at 7.5, 7 is found and 7.6 is not. The last row widens the
// range to 500: the enemy at 9 becomes the target, yet the bar stays hidden.
const EnemyCase kEnemyCases[] = {
    {"the_nearest", {6, 3, 4}, 7.5f, 1, true},
    {"equal_distances_the_first_registered", {5, 5}, 7.5f, 0, true},
    {"distance_zero_never", {0, 6}, 7.5f, 1, true},
    {"seven_metres_with_the_bar", {7}, 7.5f, 0, true},
    {"seven_point_six_metres_none", {7.6f}, 7.5f, -1, false},
    {"beyond_the_bar_distance_without_the_bar", {9}, 500, 0, false},
};

// The case name becomes part of the test's name, so names must be unique within the table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerMainCharacterControllerEnemyTest, ::testing::ValuesIn(kEnemyCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerMainCharacterControllerTest,
       characters_of_other_tags_and_without_a_complete_path_are_no_targets) {
  rig = vorlane::testing::MakePlayer(engine);
  // The deer is the nearest of the three, so nothing but its tag keeps it from being chosen.
  Dummy("Deer", At(2, 0), "Animal");
  TargetDummy* walled = Dummy("Walled", At(3, 1));
  TargetDummy* open = Dummy("Open", At(5, 2));
  // The script matches on the starting point, so it relies on the search asking for the path from
  // the character towards the player. The partial path is only 1 long, shorter than the 5 to Open,
  // so Walled would win if the search compared lengths without looking at the status.
  nav->Paths([walled](const glm::vec3& from, const glm::vec3& to) {
    if (glm::distance(from, walled->transform().Position()) < 0.01f) {
      return engine::NavPath{engine::NavPathStatus::Partial, {from, from + glm::vec3(0, 0, 1)}};
    }
    return engine::NavPath{engine::NavPathStatus::Complete, {from, to}};
  });
  Frames(2);
  EXPECT_EQ(rig.controller->enemyTarget.Get(), &open->gameObject());
}

TEST_F(PlayerMainCharacterControllerTest, a_released_swing_keeps_its_target_until_the_swing_ends) {
  rig = vorlane::testing::MakePlayer(engine);
  TargetDummy* first = Dummy("First", At(5, 0));
  Frames(2);
  ASSERT_EQ(rig.controller->enemyTarget.Get(), &first->gameObject());
  // The swing puts the mover into Attacking, and the cleared AttackFlag stands for the released
  // button. Both together hold the target: Closer at 2 does not displace First at 5 during the
  // next three frames.
  rig.mover->Attack(rig.controller->enemyTarget.Get(), false);
  rig.controller->AttackFlag = false;
  TargetDummy* closer = Dummy("Closer", At(2, 1));
  Frames(3);
  EXPECT_EQ(rig.controller->enemyTarget.Get(), &first->gameObject());
  rig.controller->AttackFlag = true;  // a held button lets the nearer one take over
  Frames(1);
  EXPECT_EQ(rig.controller->enemyTarget.Get(), &closer->gameObject());
}

// No enemy is created here, so the search finds nothing while the player is walking with
// IsMovingToAttack set. The controller has to end that walk itself, or the player would go on to a
// place where no target is left.
TEST_F(PlayerMainCharacterControllerTest,
       a_walk_to_an_enemy_that_vanished_stops_and_the_joystick_still_moves) {
  vorlane::testing::PlayerRigSettings settings;
  settings.obstacle = true;
  rig = vorlane::testing::MakePlayer(engine, settings);
  Frames(1);
  ASSERT_TRUE(rig.mover->MoveTo({0, 0, 6}, 0.5f));
  rig.controller->IsMovingToAttack = true;  // walking to a target the search no longer finds
  Frames(2);
  EXPECT_FALSE(rig.controller->IsMovingToAttack);
  EXPECT_EQ(rig.mover->State, State::Idle);
  // The obstacle is on while the player stands and off while it moves, as the check after the
  // joystick input shows. The agent has to stay usable too, or the stick could not start a new
  // movement.
  EXPECT_TRUE(rig.obstacle->Enabled()) << "the standing player blocks others";
  EXPECT_TRUE(rig.agent->Enabled());
  const glm::vec3 stood = rig.object->transform().Position();
  // There is no camera in this scene, so the horizontal axis moves the player along the world's x.
  engine.Module<engine::Input>().SetAxis("Horizontal", 1);
  Frames(10);
  EXPECT_GT(rig.object->transform().Position().x, stood.x + 0.1f);
  EXPECT_FALSE(rig.obstacle->Enabled());
}

TEST_F(PlayerMainCharacterControllerTest, dead_and_removed_characters_leave_the_registry_at_the_next_search) {
  rig = vorlane::testing::MakePlayer(engine);
  TargetDummy* dying = Dummy("Dying", At(2, 0));
  TargetDummy* going = Dummy("Going", At(3, 1));
  TargetDummy* staying = Dummy("Staying", At(4, 2));
  Frames(2);
  ASSERT_EQ(registry->EnemyBaseControllers.size(), 3u);
  // The two characters leave by different routes: one stays in the scene with the state Dead, the
  // other loses its object. The registry has to drop both, leaving Staying as the target although
  // it was the farthest.
  dying->MovementController()->State = State::Dead;
  engine::Remove(&going->gameObject());
  Frames(2);
  // An assertion rather than an expectation, because the next line reads element 0 and must not
  // run on an empty list.
  ASSERT_EQ(registry->EnemyBaseControllers.size(), 1u);
  EXPECT_EQ(registry->EnemyBaseControllers[0].Get(), staying);
  EXPECT_EQ(rig.controller->enemyTarget.Get(), &staying->gameObject());
  EXPECT_TRUE(Marked(staying));
}

// Pointed is nearer, at 9 against 9.5, so Next can win only because Pointed's single interaction
// point is rejected.
TEST_F(PlayerMainCharacterControllerTest,
       an_interactable_whose_only_point_is_off_the_surface_gives_way_to_the_next) {
  rig = vorlane::testing::MakePlayer(engine);
  TestInteractable* pointed = Interactable("Pointed", {0, 0, 9});
  auto* point = engine.CreateObject("Point");
  point->transform().Position({0, 0, 8});
  pointed->InteractionPosition = {InteractionPoint{point, nullptr}};
  TestInteractable* next = Interactable("Next", {0, 0, -9.5f});
  // Sampling fails within 0.5 of the point at (0, 0, 8) and succeeds elsewhere with the queried
  // position itself, so Next stays reachable.
  nav->Samples([](const glm::vec3& at, float) -> std::optional<NavHit> {
    if (glm::distance(at, glm::vec3(0, 0, 8)) < 0.5f) return std::nullopt;
    return NavHit{at, {0, 1, 0}, 0};
  });
  Frames(2);
  EXPECT_EQ(rig.controller->interactionTarget.Get(), &next->gameObject());
  EXPECT_TRUE(Marked(next));
  EXPECT_FALSE(Marked(pointed));

  // An empty function removes the scripted refusal. The next search must take Pointed back, which
  // shows that the earlier rejection is not remembered.
  nav->Samples({});  // the point is on the surface again
  Frames(1);
  EXPECT_EQ(rig.controller->interactionTarget.Get(), &pointed->gameObject());
}

TEST_F(PlayerMainCharacterControllerTest,
       within_its_maximum_distance_the_object_gives_its_icon_beyond_it_the_default) {
  rig = vorlane::testing::MakePlayer(engine);
  // The icon is reached through the class and not through the bush, so it is shared by the
  // interaction objects. It gets a sprite of its own here so that it differs from the HUD's
  // default.
  InteractionObject::InteractionIcon() = Sprite("icon_hand");
  TestInteractable* bush = Interactable("Bush", {0, 0, 4}, 1.5f);
  // The player is at the origin and the bush 4 away, beyond its limit of 1.5, so it is the target
  // but the button keeps its default icon and background.
  Frames(2);
  ASSERT_EQ(rig.controller->interactionTarget.Get(), &bush->gameObject());
  EXPECT_EQ(hud->InteractIcon->sprite, hud->iconInteractDefault);
  EXPECT_EQ(hud->InteractionButton->gameObject().GetComponent<engine::Image>()->sprite,
            hud->iconInteractBackDefault);
  // Now the distance is 4 - 3 = 1, within the limit of 1.5, and the object's own icon replaces the
  // default after one frame.
  rig.object->transform().Position({0, 0, 3});
  Frames(1);
  EXPECT_EQ(hud->InteractIcon->sprite, InteractionObject::InteractionIcon());
  EXPECT_TRUE(hud->InteractIcon->Enabled());
}

// Spent, Hidden, Decoration and Full are all nearer than Usable and each fails one condition, so a
// filter that stopped working would let its object win. Far fails by distance alone.
TEST_F(PlayerMainCharacterControllerTest, objects_out_of_range_spent_inactive_or_of_other_tags_are_skipped) {
  rig = vorlane::testing::MakePlayer(engine);
  Interactable("Far", {0, 0, 10.5f});
  Interactable("Spent", {0, 0, 2})->canInteract = false;
  Interactable("Hidden", {0, 0, 3})->gameObject().SetActive(false);
  Interactable("Decoration", {0, 0, 4})->gameObject().Tag("Untagged");
  Interactable("Full", {0, 0, 5})->inventoryFits = false;
  TestInteractable* usable = Interactable("Usable", {0, 0, 6});
  Frames(2);
  EXPECT_EQ(rig.controller->interactionTarget.Get(), &usable->gameObject());
  // With Usable gone, Far is the only candidate left that fails nothing but the range. An empty
  // target therefore also proves the distance limit.
  engine::Remove(&usable->gameObject());
  Frames(2);
  EXPECT_FALSE(rig.controller->interactionTarget);
  // The hidden one never began, so it never registered; the removed one was pruned.
  EXPECT_EQ(registry->Interactables.size(), 4u);
  EXPECT_EQ(hud->InteractIcon->sprite, hud->iconInteractDefault);
}

// The lock has to outlast a better candidate: Nearer at 2 would beat First at 5 in an open search.
// Once the lock is released a single frame is enough to switch.
TEST_F(PlayerMainCharacterControllerTest, a_locked_or_walked_to_interaction_target_stays) {
  rig = vorlane::testing::MakePlayer(engine);
  TestInteractable* first = Interactable("First", {0, 0, 5});
  Frames(2);
  ASSERT_EQ(rig.controller->interactionTarget.Get(), &first->gameObject());
  rig.controller->LockInteractionTarget = true;
  TestInteractable* nearer = Interactable("Nearer", {0, 0, 2});
  Frames(2);
  EXPECT_EQ(rig.controller->interactionTarget.Get(), &first->gameObject());
  rig.controller->LockInteractionTarget = false;
  Frames(1);
  EXPECT_EQ(rig.controller->interactionTarget.Get(), &nearer->gameObject());
}

// Builds a real inventory around the shipped item database, because the tool check asks what the
// player carries. The required tools are alternatives, so one carried tool is enough.
TEST_F(PlayerMainCharacterControllerTest, the_tool_check_finds_the_first_carried_tool_and_its_icon_shows) {
  const auto database = vorlane::testing::LoadShippedItemDatabase();
  ASSERT_TRUE(database);
  auto* managers = engine.CreateObject("Managers");
  // The database is assigned before the bag is registered and before the player is created, so
  // item lookups have their data from the start.
  managers->AddComponent<Velkin::Pallimor::ItemManager>()->database = database;
  managers->AddComponent<Velkin::General::PlayerManager>();
  managers->AddComponent<Velkin::Pallimor::InventoryManager>();
  auto* bag = engine.CreateObject("Inventory")->AddComponent<Velkin::Pallimor::ItemCollectionBase>();
  bag->collectionName = "Inventory";
  bag->Resize(6, false);
  Velkin::Pallimor::InventoryManager::AddInventoryCollection(bag, 0);
  const auto& stoneAxe = database->Item(PlayerMainCharacterController::stoneAxeID);
  const auto& ironAxe = database->Item(PlayerMainCharacterController::ironAxeID);
  // Registers a sprite under the path named by the item, since the HUD is expected to show that
  // very path. The iron axe is never carried, so its icon is not needed.
  Sprite(stoneAxe->_icon);

  rig = vorlane::testing::MakePlayer(engine);
  // The iron axe comes first both here and in the tree's list, but only a stone axe is put into
  // the bag later. Getting StoneAxe back shows that the check goes on past a tool that is not
  // carried.
  rig.controller->Instruments = {{RequiredInstrument::IronAxe, nullptr, ironAxe},
                                 {RequiredInstrument::StoneAxe, nullptr, stoneAxe}};
  TestInteractable* tree = Interactable("Tree", {0, 0, 1});
  tree->RequiredInstrument = {RequiredInstrument::IronAxe, RequiredInstrument::StoneAxe};
  Frames(2);
  EXPECT_FALSE(rig.controller->interactionTarget) << "no tool carried";

  // A clone goes into the bag, so the database keeps its own item. The search runs again each
  // frame, and the tree becomes the target without any further call.
  bag->AddItem(stoneAxe->Clone());
  Frames(1);
  EXPECT_EQ(rig.controller->interactionTarget.Get(), &tree->gameObject());
  RequiredInstrument tool = RequiredInstrument::None;
  // This overload hands the matching tool back through its second argument, which starts as None
  // so that a value left untouched would be noticed.
  EXPECT_TRUE(rig.controller->CanInteract(*tree, tool));
  EXPECT_EQ(tool, RequiredInstrument::StoneAxe);
  ASSERT_TRUE(hud->InteractIcon->sprite);
  EXPECT_EQ(hud->InteractIcon->sprite->path, stoneAxe->_icon);

  TestInteractable* bush = Interactable("Bush", {0, 0, 8});
  // None in the list means that bare hands will do. It stands before IronAxe and satisfies the
  // check at once, so the recorded instrument is None and no longer StoneAxe.
  bush->RequiredInstrument = {RequiredInstrument::None, RequiredInstrument::IronAxe};
  EXPECT_TRUE(rig.controller->CanInteract(*bush));
  EXPECT_EQ(rig.controller->interactionCheckInstrument, RequiredInstrument::None);
}

TEST_F(PlayerMainCharacterControllerTest, a_second_player_removes_itself_and_the_first_stays) {
  rig = vorlane::testing::MakePlayer(engine);
  // Held by Ref and not by a plain pointer, because the object is expected to disappear: the Ref
  // then tests false, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> second = vorlane::testing::MakePlayer(engine, glm::vec3{3, 0, 0}).object;
  Frames(1);
  EXPECT_EQ(PlayerMainCharacterController::Instance(), rig.controller);
  EXPECT_EQ(PlayerMovementController::Instance(), rig.mover);
  EXPECT_EQ(engine::GameObject::Find("Player"), rig.object);
  // Neither player may be listed among the enemies, including the duplicate that existed for a
  // short time.
  EXPECT_EQ(registry->EnemyBaseControllers.size(), 0u);
  EXPECT_FALSE(second) << "the duplicate went with its object";

  // Removing the surviving player has to clear both static instances; otherwise they would point
  // at a destroyed object when the next scene creates its player.
  engine::Remove(rig.object);
  Frames(1);
  EXPECT_EQ(PlayerMainCharacterController::Instance(), nullptr) << "cleared with its object";
  EXPECT_EQ(PlayerMovementController::Instance(), nullptr);
}

// The arriving flag is static, so each case gives both its value before the player exists and the
// value after the first frame.
struct ArrivalCase {
  std::string name;
  bool canArrive;
  Transport transport;
  bool vehicle;
  bool arrivingBefore;
  bool arrivingAfter;
};

class PlayerMainCharacterControllerArrivalTest : public PlayerMainCharacterControllerTest,
                                                 public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(PlayerMainCharacterControllerArrivalTest, the_first_frame_decides_whether_the_player_arrives) {
  const ArrivalCase& c = GetParam();
  // The transport, the location's permission and the flag are all set before the player is
  // created, since the first frame reads them to decide.
  engine.CreateObject("GameManager")->AddComponent<GameManager>()->travelTransport = c.transport;
  registry->CanArrive = c.canArrive;
  PlayerMainCharacterController::IsArriving(c.arrivingBefore);
  rig = vorlane::testing::MakePlayer(engine);
  // Assigned after creation but still before the first frame, so the decision already sees the
  // vehicle.
  if (c.vehicle) rig.controller->Vehicles = {{Transport::Moto, "Vehicles/Moto"}};
  Frames(1);
  EXPECT_EQ(PlayerMainCharacterController::IsArriving(), c.arrivingAfter);
}

// Travelling on foot or to a place without arrivals clears a flag that was set, even though a
// vehicle is configured. The hang glider and the cross-country vehicle leave the flag as it was,
// true in one row and false in the other. The motorcycle decides for itself: without a vehicle
// entry true becomes false, with one false becomes true.
const ArrivalCase kArrivalCases[] = {
    {"on_foot", true, Transport::None, true, true, false},
    {"no_arrival_here", false, Transport::Moto, true, true, false},
    {"hang_glider_leaves_the_flag", true, Transport::HangGlider, false, true, true},
    {"cross_country_leaves_the_flag", true, Transport::CrossCountryVehicle, false, false, false},
    {"motorcycle_without_a_vehicle", true, Transport::Moto, false, true, false},
    {"motorcycle_arrives", true, Transport::Moto, true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlayerMainCharacterControllerArrivalTest, ::testing::ValuesIn(kArrivalCases),
                         [](const auto& info) { return info.param.name; });

// The hang glider is used because it leaves a set flag alone, so the player is still arriving in
// all three frames. The bush is only 2 away and would otherwise become the target.
TEST_F(PlayerMainCharacterControllerTest, while_arriving_nothing_is_searched_and_no_marker_shows) {
  PlayerMainCharacterController::IsArriving(true);
  engine.CreateObject("GameManager")->AddComponent<GameManager>()->travelTransport = Transport::HangGlider;
  registry->CanArrive = true;
  TestInteractable* bush = Interactable("Bush", {0, 0, 2});
  rig = vorlane::testing::MakePlayer(engine);
  Frames(3);
  EXPECT_FALSE(rig.controller->interactionTarget);
  EXPECT_FALSE(Marked(bush));
}

TEST_F(PlayerMainCharacterControllerTest, leaving_the_bunker_puts_the_player_and_the_camera_at_its_entrance) {
  auto* camera = engine.CreateObject("CameraRig")->AddComponent<FollowTarget>();
  auto* entrance = engine.CreateObject("BunkerEnter");
  entrance->transform().Position({10, 0, 4});
  registry->BunkerEnterPosition = entrance;
  // The saved flag tells the new player that it comes out of the bunker, so it has to be stored
  // before the player is created.
  PlayerPrefsX::SetBool("BunkerEnter", true);
  rig = vorlane::testing::MakePlayer(engine);
  Frames(1);
  EXPECT_EQ(rig.object->transform().Position(), glm::vec3(10, 0, 4));
  // The camera takes x and z from the entrance and stands 7.5 above it. It is there after one
  // frame, with no travelling across the map.
  EXPECT_EQ(camera->transform().Position(), glm::vec3(10, 7.5f, 4));
  // The flag is used up by the first frame. If it stayed set, a later start would move the player
  // to the entrance again.
  EXPECT_FALSE(PlayerPrefsX::GetBool("BunkerEnter"));
  EXPECT_TRUE(rig.controller->isExitingBunker);
  EXPECT_TRUE(rig.agent->Enabled());
}

TEST_F(PlayerMainCharacterControllerTest, sneaking_is_refused_while_hunted_and_left_when_spotted) {
  rig = vorlane::testing::MakePlayer(engine);
  Frames(1);
  // HuntingEnemiesCount with an argument sets the count and without one reads it. One hunter is
  // enough to refuse sneaking.
  rig.controller->HuntingEnemiesCount(1);
  rig.controller->Sneak();
  EXPECT_FALSE(rig.mover->isSneaking);
  ASSERT_EQ(hud->AddItemInfoList.size(), 1u);
  // No language table is loaded yet, so the built-in text appears. After LoadTable the same
  // message comes from the key Message_Spotte.
  EXPECT_EQ(hud->AddItemInfoList.back(), "I'm spotted!");

  ASSERT_TRUE(services.Get().Localisation().LoadTable(
      "English", R"({"EventShowMessage": {"Message_Spotte": "Spotted!"}})"));
  rig.controller->HuntingEnemiesCount(0);
  rig.controller->Sneak();
  EXPECT_TRUE(rig.mover->isSneaking);
  // Sneak is not called again here; the change has to come from the frame loop noticing the new
  // count.
  rig.controller->HuntingEnemiesCount(2);
  Frames(1);
  EXPECT_FALSE(rig.mover->isSneaking) << "the frame loop leaves sneaking once hunted";
  EXPECT_EQ(hud->AddItemInfoList.back(), "Spotted!");
  // The count is 2, so the setter receives -3 and must hold it at 0. Enemies that report their
  // loss more than once cannot drive it negative.
  rig.controller->HuntingEnemiesCount(rig.controller->HuntingEnemiesCount() - 5);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 0);
}

TEST_F(PlayerMainCharacterControllerTest, the_flashlight_follows_the_light_calls_and_its_message_shows_once) {
  rig = vorlane::testing::MakePlayer(engine);
  rig.controller->HeroSpotlight = engine.CreateObject("Spot", rig.object)->AddComponent<engine::Light>();
  rig.controller->flashlight = engine.CreateObject("Torch", rig.object)->AddComponent<engine::Light>();
  rig.controller->Flash1 = engine.CreateObject("Beam1", rig.object);
  ASSERT_TRUE(services.Get().Localisation().LoadTable(
      "English", R"({"EventShowMessage": {"Message_FlashlightWithGlasses": "Glasses on"}})"));
  // The third argument sets the brightness: 0.5 gives an intensity of 1.5 on both the spotlight
  // and the flashlight.
  rig.controller->FlashlightState(true, true, 0.5f);
  EXPECT_TRUE(rig.controller->HeroSpotlight->Enabled());
  EXPECT_FLOAT_EQ(rig.controller->HeroSpotlight->intensity, 1.5f);
  EXPECT_FLOAT_EQ(rig.controller->flashlight->intensity, 1.5f);
  EXPECT_TRUE(rig.controller->Flash1->ActiveSelf());
  ASSERT_EQ(hud->StateHeroList.size(), 1u);
  EXPECT_EQ(hud->StateHeroList.back().text, "Glasses on");
  // The list is emptied so that a repeated message would show up after the lamp has been switched
  // off and on again.
  hud->StateHeroList.clear();
  rig.controller->FlashlightState(false, false, 1);
  EXPECT_FALSE(rig.controller->flashlight->Enabled());
  EXPECT_FALSE(rig.controller->Flash1->ActiveSelf());
  rig.controller->FlashlightState(true, true, 1);
  EXPECT_TRUE(hud->StateHeroList.empty()) << "once in the player's life";
}

TEST_F(PlayerMainCharacterControllerTest, the_take_all_tutorial_shows_the_auto_hint_once) {
  auto* hint = engine.CreateObject("AutoTutorial");
  hint->SetActive(false);
  hud->AutoTutorial = hint;
  rig = vorlane::testing::MakePlayer(engine);
  Frames(2);
  EXPECT_FALSE(hint->ActiveSelf());
  // The hint is driven by the platform's event and not by a direct call, so the player must have
  // subscribed during the frames before.
  services.Get().Events().TriggerEvent("TakeAllFromCarEvent");
  Frames(1);
  EXPECT_TRUE(hint->ActiveSelf());
  EXPECT_TRUE(rig.controller->AutoHintShown);
  // Ten frames of 0.1 make one second, so this covers the hint's whole time with two frames to
  // spare. A time of 5 seconds would give 52 frames.
  Frames(static_cast<int>(Status::kHintSeconds * 10) + 2, 0.1f);
  EXPECT_FALSE(hint->ActiveSelf()) << "hidden after its time";
  // The saved flag is what lets the hint stay away in later sessions.
  EXPECT_TRUE(PlayerPrefsX::GetBool("Hint_Auto"));
}

TEST_F(PlayerMainCharacterControllerTest, the_building_pose_waits_for_idle_and_ends_with_the_window) {
  rig = vorlane::testing::MakePlayer(engine);
  auto* blueprint = engine.CreateObject("Blueprint", rig.object);
  blueprint->SetActive(false);
  rig.controller->BuildingBlueprint = blueprint;
  rig.controller->currentWeaponGO = engine.CreateObject("Weapon", rig.object);
  rig.controller->AutoFlag = true;
  // Starts from sneaking and attacking, so that StartBuilding cannot show the pose at once. Auto
  // mode is dropped immediately, while the blueprint has to wait for Idle.
  rig.mover->Sneak();
  rig.mover->ChangeState(State::Attacking);
  rig.controller->StartBuilding();
  EXPECT_FALSE(rig.controller->AutoFlag);
  Frames(2);
  EXPECT_FALSE(blueprint->ActiveSelf()) << "waits for Idle";
  rig.mover->ChangeState(State::Idle);
  Frames(1);
  EXPECT_TRUE(blueprint->ActiveSelf());
  EXPECT_FALSE(rig.mover->isSneaking);
  EXPECT_TRUE(rig.animator->GetBool("Interacting"));
  // The pose is started by a trigger, and the animator needs some frames to reach the Blueprint
  // state.
  Frames(10);
  EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo().IsName("Blueprint")) << "the trigger's pose";
  EXPECT_FALSE(rig.controller->currentWeaponGO->ActiveSelf());
  // No frame runs after this call, so the blueprint, the animator flag and the weapon all have to
  // be restored inside EndBuilding.
  rig.controller->EndBuilding();
  EXPECT_FALSE(blueprint->ActiveSelf());
  EXPECT_FALSE(rig.animator->GetBool("Interacting"));
  EXPECT_TRUE(rig.controller->currentWeaponGO->ActiveSelf());
}

TEST_F(PlayerMainCharacterControllerTest, idle_completed_plays_a_random_idle_or_forces_idle_after_work) {
  rig = vorlane::testing::MakePlayer(engine);
  Frames(1);
  // The queued number replaces the random draw, which makes the chosen idle predictable.
  services.Random().QueueInt(3);
  rig.controller->IdleCompleted();
  EXPECT_EQ(rig.animator->GetInteger("Idle"), 3);
  EXPECT_TRUE(rig.animator->GetBool("IdleChangeTrigger"));

  auto* tool = engine.CreateObject("Axe", rig.object);
  rig.controller->Instruments = {{RequiredInstrument::StoneAxe, tool, nullptr}};
  // From here the player is at work, with both button flags set, a tool in hand and a trigger
  // pending. The same event must now clean all of this up rather than pick a random idle.
  rig.mover->ChangeState(State::Interacting);
  rig.controller->InteractionFlag = true;
  rig.controller->AttackFlag = true;
  rig.animator->SetTrigger("FellingTrigger");
  rig.controller->IdleCompleted();
  EXPECT_EQ(rig.mover->State, State::Idle);
  // A hit still marked as outstanding could keep the mover waiting, so it has to count as
  // performed.
  EXPECT_TRUE(rig.mover->hitPerformed);
  EXPECT_FALSE(rig.controller->InteractionFlag);
  EXPECT_FALSE(rig.controller->AttackFlag);
  EXPECT_FALSE(rig.animator->GetBool("FellingTrigger"));
  EXPECT_FALSE(tool->ActiveSelf());
}

TEST_F(PlayerMainCharacterControllerTest,
       the_speed_stat_sets_the_walking_speed_factor_now_and_on_every_change) {
  // The window supplies the stat definitions, so it has to be in the scene before the player is
  // created and looks up its speed.
  auto* window = engine.CreateObject("InventoryWindow")->AddComponent<Tessaro::Inventory::InventoryWindow>();
  window->statSpeed = std::make_shared<Velkin::Pallimor::StatDefinition>();
  window->statSpeed->_statName = "Speed";
  window->statSpeed->_category = "Player";
  window->statSpeed->_maxValue = 1000;
  Velkin::Pallimor::Stat* speed = nullptr;
  vorlane::testing::PlayerRigSettings settings;
  // Runs on the avatar before its creation is finished, so the stat is already there when the
  // controller first reads it. The stats own the Stat, and the plain pointer is kept only to
  // change it later.
  settings.beforeCreation = [&](engine::GameObject& avatar) {
    auto* inventoryPlayer = avatar.AddComponent<Velkin::Pallimor::InventoryPlayer>();
    avatar.AddComponent<Velkin::General::Player>();
    speed =
        &inventoryPlayer->stats.Add("Player", std::make_unique<Velkin::Pallimor::Stat>(window->statSpeed));
    // A raw value of 150 is read as a percentage and gives the factor 1.5, so the agent's speed
    // becomes 3.5 * 1.5 = 5.25.
    speed->SetCurrentValueRaw(150, false);
  };
  rig = vorlane::testing::MakePlayer(engine, settings);
  EXPECT_FLOAT_EQ(rig.mover->MovingSpeedMultiplayer, 1.5f) << "applied at creation";
  EXPECT_FLOAT_EQ(rig.mover->navAgentVelocity, 3.5f * 1.5f);
  // A raw value of 1 gives the factor 1, not 0.01. No frame runs in between, so the new factor
  // must be applied during the call itself.
  speed->SetCurrentValueRaw(1);
  EXPECT_FLOAT_EQ(rig.mover->MovingSpeedMultiplayer, 1);
  EXPECT_FLOAT_EQ(rig.mover->navAgentVelocity, 3.5f);
  EXPECT_EQ(Velkin::General::PlayerManager::instance(), nullptr) << "no framework manager in this scene";
}

TEST_F(PlayerMainCharacterControllerTest,
       armour_and_resistance_worn_at_creation_count_at_once_and_the_body_animates) {
  auto* window = engine.CreateObject("InventoryWindow")->AddComponent<Tessaro::Inventory::InventoryWindow>();
  // Makes a definition in the category "Player", the same category under which the stats are added
  // below. The maximum of 1000 leaves room for the values used here.
  auto definition = [](const std::string& name) {
    auto made = std::make_shared<Velkin::Pallimor::StatDefinition>();
    made->_statName = name;
    made->_category = "Player";
    made->_maxValue = 1000;
    return made;
  };
  window->statDef = definition("Defence");
  window->statResistanceDamage = definition("Resistance");
  Velkin::Pallimor::Stat* armour = nullptr;
  RagdollDie* ragdoll = nullptr;
  vorlane::testing::PlayerRigSettings settings;
  settings.beforeCreation = [&](engine::GameObject& avatar) {
    auto* inventoryPlayer = avatar.AddComponent<Velkin::Pallimor::InventoryPlayer>();
    avatar.AddComponent<Velkin::General::Player>();
    armour = &inventoryPlayer->stats.Add("Player", std::make_unique<Velkin::Pallimor::Stat>(window->statDef));
    armour->SetCurrentValueRaw(20, false);
    // Resistance is stored as a percentage: 25 becomes the fraction 0.25. Armour is taken over
    // unchanged, 20 as 20.
    inventoryPlayer->stats
        .Add("Player", std::make_unique<Velkin::Pallimor::Stat>(window->statResistanceDamage))
        .SetCurrentValueRaw(25, false);
    ragdoll = avatar.AddComponent<RagdollDie>();
    // The ragdoll gets the avatar's own animator, so the checks at the end can see who has control
    // of the body: the animator while alive, the ragdoll after EnableRagdoll.
    ragdoll->animator = avatar.GetComponent<engine::Animator>();
  };
  rig = vorlane::testing::MakePlayer(engine, settings);
  EXPECT_EQ(rig.controller->currentArmorValue, 20) << "a loaded player's armour protects from the start";
  EXPECT_FLOAT_EQ(rig.controller->extraResistance, 0.25f);
  armour->SetCurrentValueRaw(5);
  EXPECT_EQ(rig.controller->currentArmorValue, 5) << "and follows every change";
  EXPECT_FALSE(ragdoll->Enabled()) << "the ragdoll switch is off at creation";
  EXPECT_TRUE(rig.animator->Enabled());
  ragdoll->EnableRagdoll();
  EXPECT_FALSE(rig.animator->Enabled()) << "death still switches it on";
}

}  // namespace
