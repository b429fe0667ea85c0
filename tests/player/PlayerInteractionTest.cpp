// The player's work on world objects on the scripted navigation: working in place or walking to
// an interaction point or into the object's distance band, the shortest complete path among
// the points, a release during the walk, the strokes, the end of a chain, and containers.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "hud/Status.h"
#include "locations/LocationSettings.h"
#include "locations/containers/ContainerObject.h"
#include "platform/Services.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/locations/TestInteractable.h"
#include "support/player/PlayerRig.h"

namespace {

using vorlane::testing::TestInteractable;
using State = BaseMovementController::CharacterState;

// Lets the player work on objects placed around the origin and checks where the work starts, how
// long it lasts and what ends it. Object and Point set the scene, and Frames(2) gives the
// controller time to choose its target before Interact is called. From there the player either
// works at once or walks first, and the work starts on arrival. The tests call Hit and
// AttackCompleted themselves to play the strokes.
class PlayerInteractionTest : public vorlane::testing::EngineFixture {
 protected:
  PlayerInteractionTest() {
    nav = &engine.Module<engine::NavigationService>().UseScripted();
    engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
  }

  // The two distances form the band in which the player may work when the object has no
  // interaction points. The object is inactive while they are set. The type parameter lets a real
  // container take the place of the test object.
  template <class T = TestInteractable>
  T* Object(glm::vec3 at, InteractionType type, float minimum, float maximum) {
    auto* object = engine.CreateObject("Thing");
    object->SetActive(false);
    object->Tag("Resource");
    object->transform().Position(at);
    auto* interactable = object->AddComponent<T>();
    interactable->interactionType = type;
    interactable->MinimumInteractionDistance = minimum;
    interactable->MaximumInteractionDistance = maximum;
    object->SetActive(true);
    return interactable;
  }
  // The position is set after the parent and is a world position: a point at z 5 owned by a
  // machine at z 4 stands at 5, not 9.
  engine::GameObject* Point(engine::GameObject* owner, glm::vec3 at) {
    auto* stand = engine.CreateObject("Stand", owner);
    stand->transform().Position(at);
    return stand;
  }
  // The status has to be Complete, since only complete paths compete when a point is chosen.
  static engine::NavPath Path(std::vector<glm::vec3> corners) {
    engine::NavPath path;
    path.status = engine::NavPathStatus::Complete;
    path.corners = std::move(corners);
    return path;
  }

  platform::fakes::PlatformTestServices services;
  engine::ScriptedNavigation* nav = nullptr;
  vorlane::testing::PlayerRig rig;
};

// The distance runs from the player at the origin to the point. The limit is 0.2 m, so 0.15 works
// in place and 0.25 needs a walk.
struct PointCase {
  std::string name;
  float distance;
  bool inPlace;
};

class InteractionPointTest : public PlayerInteractionTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(InteractionPointTest, within_a_fifth_of_a_point_the_work_starts_at_once) {
  rig = vorlane::testing::MakePlayer(engine);
  TestInteractable* crate = Object({0, 0, 2}, InteractionType::Interacting, 0, 1.5f);
  // The crate is 2 m away, beyond its maximum of 1.5, so work in place can come only from the
  // point and not from the band.
  crate->InteractionPosition = {{Point(&crate->gameObject(), {0, 0, GetParam().distance}), nullptr}};
  Frames(2);
  ASSERT_EQ(rig.controller->interactionTarget.Get(), &crate->gameObject());
  rig.controller->Interact();
  if (GetParam().inPlace) {
    EXPECT_EQ(rig.mover->State, State::Interacting);
    // This type of work counts its use at the start, without a call to Hit.
    EXPECT_EQ(crate->uses, 1);
    EXPECT_FALSE(rig.controller->IsMovingToInteract);
  } else {
    EXPECT_EQ(crate->uses, 0);
    EXPECT_TRUE(rig.controller->IsMovingToInteract);
    EXPECT_EQ(rig.mover->State, State::Moving);
  }
}

INSTANTIATE_TEST_SUITE_P(Points, InteractionPointTest,
                         ::testing::ValuesIn(std::vector<PointCase>{{"near", 0.15f, true},
                                                                    {"far", 0.25f, false}}),
                         [](const auto& info) { return info.param.name; });

// The distance is that of the object itself, measured against a band from 1 to 2 m.
struct BandCase {
  std::string name;
  float distance;
  bool inPlace;
};

class InteractionBandTest : public PlayerInteractionTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(InteractionBandTest, without_points_the_player_works_within_the_band_or_walks_into_it) {
  rig = vorlane::testing::MakePlayer(engine);
  TestInteractable* rock = Object({0, 0, GetParam().distance}, InteractionType::Interacting, 1, 2);
  Frames(2);
  ASSERT_EQ(rig.controller->interactionTarget.Get(), &rock->gameObject());
  rig.controller->Interact();
  if (GetParam().inPlace) {
    EXPECT_EQ(rig.mover->State, State::Interacting);
    // Nothing is left to check here, as the rest concerns the walk.
    return;
  }
  ASSERT_TRUE(rig.controller->IsMovingToInteract);
  // The walk may take up to 900 frames. From 5 m the player comes closer, and from 0.5 m the
  // player has to back away to at least 1 m.
  ASSERT_TRUE(FramesUntil([&] { return rig.mover->State == State::Interacting; }, 900));
  const float d = engine::math::Distance(rig.object->transform().Position(), rock->transform().Position());
  // The slack of 0.05 m allows for stopping slightly off the edge of the band.
  EXPECT_GE(d, 1 - 0.05f);
  EXPECT_LE(d, 2 + 0.05f);
  EXPECT_EQ(rock->uses, 1) << "the arrival started the work";
}

INSTANTIATE_TEST_SUITE_P(Band, InteractionBandTest,
                         ::testing::ValuesIn(std::vector<BandCase>{
                             {"inside", 1.5f, true}, {"too_close", 0.5f, false}, {"too_far", 5, false}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerInteractionTest, the_point_with_the_shortest_complete_path_is_walked_to) {
  rig = vorlane::testing::MakePlayer(engine);
  TestInteractable* machine = Object({0, 0, 4}, InteractionType::Interacting, 0, 1.5f);
  const glm::vec3 nearButLong{3, 0, 0}, farButShort{0, 0, 5};
  machine->InteractionPosition = {{Point(&machine->gameObject(), nearButLong), nullptr},
                                  {Point(&machine->gameObject(), farButShort), nullptr}};
  // 3 m straight but 12 m around a wall; 5 m straight and 6 m by path.
  nav->Route(nearButLong, Path({{0, 0, 0}, {0, 0, -4.5f}, {3, 0, -4.5f}, nearButLong}));
  // Both routes must be scripted before Interact, which compares them. The first has legs of 4.5,
  // 3 and 4.5 m, the second two legs of about 2.69 m, so the point farther away in a straight line
  // wins.
  nav->Route(farButShort, Path({{0, 0, 0}, {1, 0, 2.5f}, farButShort}));
  Frames(2);
  ASSERT_EQ(rig.controller->interactionTarget.Get(), &machine->gameObject());
  rig.controller->Interact();
  ASSERT_TRUE(rig.controller->IsMovingToInteract);
  EXPECT_TRUE(engine::math::Equal(rig.mover->moveToPosition, farButShort));
}

TEST_F(PlayerInteractionTest, a_release_during_the_walk_gives_one_stroke_and_the_work_ends) {
  rig = vorlane::testing::MakePlayer(engine);
  TestInteractable* tree = Object({0, 0, 4}, InteractionType::Felling, 0, 1.5f);
  tree->InteractionPosition = {{Point(&tree->gameObject(), {0, 0, 3}), nullptr}};
  Frames(2);
  rig.controller->Interact();
  ASSERT_TRUE(rig.controller->IsMovingToInteract);
  // The release does not cancel the walk. It is remembered in the flag, and the arrival then
  // starts work that is already marked to end.
  rig.controller->StopInteract();
  EXPECT_TRUE(rig.controller->DelayedDisableInteractFlag);
  ASSERT_TRUE(FramesUntil([&] { return rig.mover->State == State::Interacting; }, 900));
  EXPECT_FALSE(rig.controller->InteractionFlag) << "a single stroke";
  rig.controller->Hit();
  EXPECT_EQ(tree->uses, 1);
  // With InteractionFlag off, the end of the stroke also ends the chain; the state follows in the
  // next frame.
  rig.controller->AttackCompleted();
  EXPECT_FALSE(rig.animator->GetBool("Interacting"));
  Frames(1);
  EXPECT_EQ(rig.mover->State, State::Idle);
}

TEST_F(PlayerInteractionTest, strokes_go_on_while_the_button_is_held) {
  rig = vorlane::testing::MakePlayer(engine);
  // At 1 m, inside the band from 0 to 1.5 and without points, the work starts with no walk.
  TestInteractable* tree = Object({0, 0, 1}, InteractionType::Felling, 0, 1.5f);
  Frames(2);
  rig.controller->Interact();
  ASSERT_EQ(rig.mover->State, State::Interacting);
  EXPECT_TRUE(rig.controller->InteractionFlag);
  EXPECT_TRUE(rig.animator->GetBool("Interacting"));
  // Hit adds the use, and AttackCompleted keeps the chain going as long as InteractionFlag is set.
  for (int stroke = 0; stroke < 3; ++stroke) {
    rig.controller->Hit();
    rig.controller->AttackCompleted();
    EXPECT_EQ(rig.mover->State, State::Interacting);
  }
  EXPECT_EQ(tree->uses, 3);
  // The release does not cut the stroke short: one more Hit still counts, which makes 3 + 1 = 4
  // uses.
  rig.controller->StopInteract();
  rig.controller->Hit();
  rig.controller->AttackCompleted();
  Frames(1);
  EXPECT_EQ(rig.mover->State, State::Idle);
  EXPECT_EQ(tree->uses, 4);
  EXPECT_TRUE(rig.controller->LockInteractionTarget) << "the tree can still be felled";
}

TEST_F(PlayerInteractionTest, a_searched_container_opens_after_a_quarter_second_without_the_search) {
  rig = vorlane::testing::MakePlayer(engine);
  auto* box = Object<ContainerObject>({0, 0, 1}, InteractionType::Chest, 0, 1.5f);
  box->InteractionTime = 2;
  Frames(2);
  rig.controller->Interact();
  EXPECT_EQ(rig.mover->State, State::Interacting);
  EXPECT_FALSE(rig.controller->LockInteractionTarget) << "the search does not lock the target";
  // The speed is one divided by the interaction time, 1 / 2 = 0.5, which stretches the animation
  // over the search.
  EXPECT_FLOAT_EQ(rig.animator->GetFloat("InteractionSpeed"), 0.5f);
  // At 60 frames a second this is about 2.17 s, just over the search time of 2 s.
  Frames(130);
  EXPECT_TRUE(box->IsCheked);
  rig.controller->StopInteract();
  Frames(2);
  ASSERT_EQ(rig.mover->State, State::Idle);

  rig.controller->Interact();
  // The first opening was the search; this one is counted at once because the container is already
  // marked as searched.
  EXPECT_EQ(box->openings, 2);
  EXPECT_TRUE(rig.animator->GetBool("Interacting"));
  Frames(10);  // 0.17 s
  EXPECT_TRUE(rig.controller->InteractionFlag);
  // Now 16 frames have passed, about 0.27 s, which is over the quarter second. The work ends by
  // itself, without a call to StopInteract.
  Frames(6);
  EXPECT_FALSE(rig.controller->InteractionFlag);
  EXPECT_FALSE(rig.animator->GetBool("Interacting"));
  Frames(1);
  EXPECT_EQ(rig.mover->State, State::Idle);
}

TEST_F(PlayerInteractionTest, a_pick_up_that_does_not_fit_shows_the_full_message_and_plays_nothing) {
  auto* canvas = engine.CreateObject("Canvas");
  // The HUD receives the message, and the fixture does not create one, so it is added here before
  // the player.
  Status* hud = canvas->AddComponent<Status>();
  rig = vorlane::testing::MakePlayer(engine);
  TestInteractable* log = Object({0, 0, 1}, InteractionType::PickUp, 0, 1.5f);
  Frames(2);
  ASSERT_EQ(rig.controller->interactionTarget.Get(), &log->gameObject());
  // The room is taken away only after the log has become the target, so the refusal comes from
  // Interact and not from the choice of target.
  log->inventoryFits = false;
  rig.controller->Interact();
  EXPECT_EQ(log->uses, 0);
  EXPECT_NE(rig.mover->State, State::Interacting);
  // This has to stop the test on failure, because back() on an empty list is undefined.
  ASSERT_FALSE(hud->AddItemInfoList.empty());
  EXPECT_EQ(hud->AddItemInfoList.back(), "Inventory_Popup/IsFull_Inventories");
  EXPECT_TRUE(rig.controller->LockInteractionTarget);
}

}  // namespace
