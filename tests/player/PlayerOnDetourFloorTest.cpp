// The player on a Detour floor built in code, the layout of the test yard: a 30 x 30 m floor,
// an L of walls, two standing characters that carve their places, and two usable objects. The
// joystick walks the player round the wall; the enemy target goes by path length, not by
// straight distance; markers and the interaction icon follow.
#include <gtest/gtest.h>

#include <string>

#include "characters/EnemyMovementController.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/Status.h"
#include "locations/LocationSettings.h"
#include "player/ResourceController.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/characters/TargetDummy.h"
#include "support/locations/TestInteractable.h"
#include "support/player/PlayerRig.h"

namespace {

using vorlane::testing::TargetDummy;
using vorlane::testing::TestInteractable;

// Builds a small walled yard in code and checks the player's target choice, path lengths and
// obstacle carving on it. The constructor lays the floor and walls and switches navigation to
// Detour, then adds the camera, the HUD, the standing characters and the crates, and the player
// last, so the player finds all of them in place. The tests advance time with Frames and Walk,
// then read what the player's controller, the dummies and the HUD settled on. The raw pointers
// refer to objects created through the engine and are set during construction.
class PlayerOnDetourFloorTest : public vorlane::testing::EngineFixture {
 protected:
  PlayerOnDetourFloorTest() {
    // The box is 0.2 thick and centred at y = -0.1, so its top lies at -0.1 + 0.1 = 0, the height
    // at which the characters are placed.
    Box("Floor", {0, -0.1f, 0}, {30, 0.2f, 30});
    Box("WallSouth", {0, 1, 2}, {4, 2, 0.4f});  // from x = -2 to 2 along z = 2
    Box("WallEast", {2, 1, 4}, {0.4f, 2, 4});   // from z = 2 to 6 along x = 2
    engine.Module<engine::NavigationService>().UseDetour();
    engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    auto* camera = engine.CreateObject("Main Camera");
    camera->Tag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // The camera is pitched by 60 degrees but not turned about y, so its right is world x. The
    // walks below count on the vertical axis raising z and the horizontal axis raising x.
    camera->transform().SetPositionAndRotation({0, 20, -8}, engine::math::FromEuler({60, 0, 0}));
    MakeHud();
    behindWall = Dummy("BehindWall", {0, 0, 3.5f}, true);
    open = Dummy("Open", {-5, 0, -1}, false);
    // The icon belongs to the class and not to one crate, so it is set once here; the walking test
    // compares the HUD's sprite with it.
    InteractionObject::InteractionIcon() = Sprite("icon_hand");
    // The places to stand lie on the walkable surface, one voxel (0.1) above the floor's top.
    south = Interactable("SouthCrate", {-4, 0, -1}, {-4, 0.1f, -1.8f});
    north = Interactable("NorthCrate", {-1, 0, 5}, {-1, 0.1f, 4.2f});
    rig = vorlane::testing::MakePlayer(engine, glm::vec3{0, 0, 0});
  }

  engine::GameObject* Box(const std::string& name, glm::vec3 center, glm::vec3 size) {
    auto* object = engine.CreateObject(name);
    object->transform().Position(center);
    object->AddComponent<engine::BoxCollider>()->size = size;
    return object;
  }
  // The sprite is registered under its path before the load, so the load can be answered from that
  // registration.
  engine::SpritePtr Sprite(const std::string& path) {
    auto& resources = engine.Module<engine::Resources>();
    resources.RegisterSprite(path, 8, 8);
    return resources.LoadSprite(path);
  }
  // The canvas stays inactive until the slider, button, icon and default sprite are assigned, so
  // nothing that Status runs on activation meets them half set.
  void MakeHud() {
    auto* canvas = engine.CreateObject("Canvas");
    canvas->SetActive(false);
    hud = canvas->AddComponent<Status>();
    auto* bar = engine.CreateObject("EnemyBar", canvas);
    hud->sliderHpEnemy = bar->AddComponent<engine::Slider>();
    auto* button = engine.CreateObject("InteractionButton", canvas);
    hud->InteractionButton = button->AddComponent<engine::Button>();
    hud->InteractIcon = engine.CreateObject("Icon", button)->AddComponent<engine::Image>();
    hud->iconInteractDefault = Sprite("UI/icon_default");
    canvas->SetActive(true);
  }
  // The controller's spriteMarker is not assigned here although Marked reads it, so the child with
  // the renderer has to exist before the controller is added. The renderer starts disabled, which
  // makes an enabled one proof that the player chose this object.
  void Marker(engine::GameObject* object) {
    engine.CreateObject("Marker", object)->AddComponent<engine::SpriteRenderer>()->Enabled(false);
    object->AddComponent<ResourceController>();
  }
  // A standing character whose obstacle carves its place; one plans through a hidden agent.
  TargetDummy* Dummy(const std::string& name, glm::vec3 at, bool tracked) {
    auto* object = engine.CreateObject(name);
    // Kept inactive while it is put together, so its components wake up together with the tag,
    // position, obstacle settings and marker already in place.
    object->SetActive(false);
    object->Tag("Enemy");
    object->transform().Position(at);
    object->AddComponent<engine::NavAgent>();
    auto* obstacle = object->AddComponent<engine::NavObstacle>();
    obstacle->shape = engine::NavObstacle::Shape::Cylinder;
    obstacle->radius = 0.3f;
    obstacle->carving = true;
    if (tracked) object->AddComponent<EnemyMovementController>();
    else object->AddComponent<BaseMovementController>();
    auto* dummy = object->AddComponent<TargetDummy>();
    Marker(object);
    object->SetActive(true);
    return dummy;
  }
  TestInteractable* Interactable(const std::string& name, glm::vec3 at, glm::vec3 stand) {
    auto* object = engine.CreateObject(name);
    object->SetActive(false);
    object->Tag("Resource");
    object->transform().Position(at);
    auto* interactable = object->AddComponent<TestInteractable>();
    interactable->MaximumInteractionDistance = 1.5f;
    auto* point = engine.CreateObject(name + "Point", object);
    // The point is a child of the crate but its place is given in world coordinates, so the crate
    // is moved first; moving it afterwards would carry the point along.
    point->transform().Position(stand);
    interactable->InteractionPosition = {InteractionPoint{point, nullptr}};
    Marker(object);
    object->SetActive(true);
    return interactable;
  }
  // Works only for objects that went through Marker, since the controller is used without a null
  // check.
  static bool Marked(const engine::Component* c) {
    return c->gameObject().GetComponent<ResourceController>()->spriteMarker->Enabled();
  }
  glm::vec3 Where() const { return rig.object->transform().Position(); }
  // Holds the stick until `arrived` holds, at most `limit` frames of 1/30 s.
  template <class P>
  bool Walk(float vertical, float horizontal, P&& arrived, int limit = 300) {
    auto& input = engine.Module<engine::Input>();
    input.SetAxis("Vertical", vertical);
    input.SetAxis("Horizontal", horizontal);
    const bool reached = FramesUntil(arrived, limit, 1.0f / 30);
    input.SetAxis("Vertical", 0);
    input.SetAxis("Horizontal", 0);
    // The stick is already centred here; two more frames let the release take effect before the
    // caller reads positions or states.
    Frames(2, 1.0f / 30);
    return reached;
  }

  // As a member it is built before the constructor's body runs, so the services exist when the
  // first component is created.
  platform::fakes::PlatformTestServices services;
  Status* hud = nullptr;
  TargetDummy* behindWall = nullptr;
  TargetDummy* open = nullptr;
  TestInteractable* south = nullptr;
  TestInteractable* north = nullptr;
  vorlane::testing::PlayerRig rig;
};

TEST_F(PlayerOnDetourFloorTest, paths_from_characters_standing_in_their_own_carved_places_are_complete) {
  // A third of a second of game time for the obstacles to carve and the dummies to plan.
  Frames(10, 1.0f / 30);
  for (TargetDummy* dummy : {behindWall, open}) {
    ASSERT_NE(dummy->PathToPlayer(), nullptr) << dummy->Name();
    EXPECT_EQ(dummy->PathToPlayer()->status, engine::NavPathStatus::Complete) << dummy->Name();
    EXPECT_LT(dummy->DistanceToPlayer, 20) << dummy->Name();
  }
  EXPECT_TRUE(behindWall->pathAgent) << "the enemy mover plans through its hidden agent";
  EXPECT_FALSE(behindWall->navAgent->Enabled()) << "standing still, its obstacle took the agent's place";
}

TEST_F(PlayerOnDetourFloorTest,
       the_target_goes_by_path_length_and_switches_as_the_joystick_walks_round_the_wall) {
  Frames(10, 1.0f / 30);
  // Behind the wall is nearer in a straight line, the open one nearer along the way.
  ASSERT_LT(glm::distance(Where(), behindWall->transform().Position()),
            glm::distance(Where(), open->transform().Position()));
  // From the origin, BehindWall is 3.5 m away and Open about 5.1 m. The way round the wall's west
  // end is at least 2.7 + 0.4 + 2.4 = 5.5 m even when hugging its corners, so the two orders
  // differ.
  ASSERT_GT(behindWall->DistanceToPlayer, open->DistanceToPlayer);
  EXPECT_EQ(rig.controller->enemyTarget.Get(), &open->gameObject());
  EXPECT_TRUE(Marked(open));
  EXPECT_FALSE(Marked(behindWall));
  EXPECT_TRUE(hud->sliderHpEnemy->gameObject().ActiveSelf());
  EXPECT_EQ(rig.controller->interactionTarget.Get(), &south->gameObject());
  EXPECT_TRUE(Marked(south));
  EXPECT_EQ(hud->InteractIcon->sprite, hud->iconInteractDefault) << "beyond its maximum distance";

  // West past the end of the wall, north behind it, then east into the corner of the L.
  ASSERT_TRUE(Walk(0, -1, [&] { return Where().x < -3.2f; }));
  // The first leg ends at x = -3.2, well clear of the wall's end at x = -2, so this one can run
  // straight north.
  ASSERT_TRUE(Walk(1, 0, [&] { return Where().z > 3.8f; }));
  ASSERT_TRUE(Walk(0, 1, [&] { return Where().x > -1.2f; }));
  // The wall is 0.4 thick around z = 2, so its north face is at 2.2.
  EXPECT_GT(Where().z, 2.2f) << "the player stayed on the north side of the wall";
  Frames(10, 1.0f / 30);

  EXPECT_EQ(rig.controller->enemyTarget.Get(), &behindWall->gameObject());
  EXPECT_TRUE(Marked(behindWall));
  EXPECT_FALSE(Marked(open));
  EXPECT_EQ(rig.controller->interactionTarget.Get(), &north->gameObject());
  EXPECT_TRUE(Marked(north));
  EXPECT_FALSE(Marked(south));
  // The walk ends near (-1.2, 3.8), about 1.2 m from the crate at (-1, 5) and so inside its limit
  // of 1.5. At the start the south crate was about 4.1 m away.
  EXPECT_EQ(hud->InteractIcon->sprite, InteractionObject::InteractionIcon()) << "within its maximum distance";
  EXPECT_EQ(rig.mover->State, BaseMovementController::CharacterState::Idle);
}

TEST_F(PlayerOnDetourFloorTest, an_attacking_player_stays_in_its_carved_place_and_paths_to_it_stay_complete) {
  // The fixture's player is replaced by one with an obstacle. The frame in between lets the
  // removal finish before the second player appears.
  engine::Remove(rig.object);
  Frames(1);
  vorlane::testing::PlayerRigSettings settings;
  settings.obstacle = true;
  settings.position = {0, 0, -3};
  rig = vorlane::testing::MakePlayer(engine, settings);
  Frames(3, 1.0f / 30);
  const glm::vec3 stands = Where();
  rig.mover->ChangeState(BaseMovementController::CharacterState::Attacking);
  Frames(10, 1.0f / 30);
  EXPECT_EQ(Where(), stands);
  // No walkable point within 0.2 m of the player means that the surface really has a hole there;
  // without this check the complete paths below would prove little.
  ASSERT_FALSE(engine.Module<engine::NavigationService>().navigation().SamplePosition(stands, 0.2f))
      << "its obstacle cut its place out of the surface";
  for (TargetDummy* dummy : {behindWall, open}) {
    EXPECT_EQ(dummy->PathToPlayer()->status, engine::NavPathStatus::Complete) << dummy->Name();
    EXPECT_LT(dummy->DistanceToPlayer, 20) << dummy->Name();
  }
  // Leaving the attack has to give the player back its ability to walk, although it stands in the
  // hole it cut.
  rig.mover->ChangeState(BaseMovementController::CharacterState::Idle);
  ASSERT_TRUE(Walk(
      1, 0, [&] { return Where().z > stands.z + 0.5f; }, 60));
  EXPECT_NEAR(Where().x, stands.x, 0.05f) << "it walks off from where it stood";
}

}  // namespace
