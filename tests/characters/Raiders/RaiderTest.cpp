// Raiders: damage that never kills (+50 at 50 or less), the chase on complete and partial paths,
// the wrecking of touched ruinable buildings (50 a blow, saved, the list kept clean), the camp
// raiders' talk and the raid flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/file/BuildingCollection.h"
#include "building/manager/BuildingAssistant.h"
#include "building/objects/BuildingController.h"
#include "characters/Enemies/EnemyFight.h"
#include "characters/Raiders/RaidFlag.h"
#include "characters/Raiders/RaiderCharacterController.h"
#include "characters/Raiders/RaiderMovementController.h"
#include "characters/Raiders/RaiderObject.h"
#include "characters/Raiders/TalkRaiderObject.h"
#include "engine/navigation/NavAgent.h"
#include "hud/FloatingTextController.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "locations/neighbor/AnothersWallObject.h"
#include "platform/Services.h"
#include "quests/RaiderTrigger.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/CaseName.h"
#include "support/building/BuiltParts.h"

namespace vorlane::testing {
namespace {

using State = BaseMovementController::CharacterState;
using Raider = RaiderCharacterController;
using RaiderMover = RaiderMovementController;

// Puts raiders at chosen distances from a player at the origin and checks what they do to the
// player, to buildings and to their own health. The path provider decides the behaviour: a
// complete path leads to shooting, a partial one to idling or, with a touched ruinable building,
// to wrecking it. Contacts and hits are often delivered by hand, so that one step can be tested
// without waiting for physics or animation. The remaining tests cover talking raiders and the flag
// stored after a raid. This XML is the saved base that the wrecking test starts from.
constexpr const char* kFile = R"(<?xml version="1.0" encoding="utf-8"?>
<BuildingCollection xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <BuildingItems>
    <BuildingItem>
      <blueprintName>Wall_Wood</blueprintName>
      <uniqueName>Wall_Wood</uniqueName>
      <cellI>4</cellI>
      <cellJ>2</cellJ>
      <rotateAngle>0</rotateAngle>
      <position>Left</position>
      <durability>150</durability>
    </BuildingItem>
  </BuildingItems>
  <RoofBranches>
    <RoofBranch>
      <key>b1</key>
    </RoofBranch>
  </RoofBranches>
</BuildingCollection>)";

class RaiderTest : public EnemyFight {
 protected:
  RaiderTest() {
    // One blueprint that may be ruined and one that may not; any other name stands for a building
    // without a blueprint.
    AddBlueprint("Wall_Wood", true);
    AddBlueprint("Fence_Stone", false);
  }

  void AddBlueprint(const std::string& name, bool ruinable) { AddBuildingBlueprint(*db, name, ruinable); }

  // Runs one frame, so the raider has started and chosen its first move before it is returned. A
  // test that needs partial paths must therefore install them before calling this.
  Raider* MakeRaider(const glm::vec3& position, float reach = 2, int health = 100) {
    auto* raider = MakeEnemy<Raider, RaiderMover>("Raider", position, health);
    raider->gameObject().GetComponent<engine::Animator>()->ControllerPath("Enemies/Raider");
    Frames(1);
    raider->UseWeaponStats("4", reach, 10, 1.5f);
    return raider;
  }
  // Hides the base fixture's helper of the same name, so that the raider's own members, such as
  // its building list, can be reached.
  static RaiderMover& Mover(Raider* raider) { return *raider->gameObject().GetComponent<RaiderMover>(); }

  // A built wall: its controller on the object, its "Destructible" volume below it.
  BuildingController* Building(const std::string& blueprint, const glm::vec3& at, float durability = 150) {
    return BuiltPart(engine, blueprint, at, durability);
  }
  static engine::Contact Touch(BuildingController* building) { return TouchPart(building); }
  // Every path to the player ends `short` of it, at z = `end`.
  void PartialPaths(float end) {
    // The function is stored and called on later frames, so it captures the end by value; a
    // reference to the parameter would dangle by then.
    nav->Paths([end](const glm::vec3& from, const glm::vec3&) {
      engine::NavPath path;
      path.status = engine::NavPathStatus::Partial;
      path.corners = {from, glm::vec3(0, 0, end)};
      return path;
    });
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& request : FloatingTextController::Requests()) texts.push_back(request.text);
    return texts;
  }
};

// health is the value just before the blow, and texts are the floating texts expected from it, in
// the order they were requested.
struct DamageCase {
  std::string name;
  int32_t health;
  int32_t damage;
  int32_t expected;
  std::vector<std::string> texts;
};

class RaiderDamageTest : public RaiderTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(RaiderDamageTest, a_raider_never_dies_and_shows_what_it_took) {
  const DamageCase& c = GetParam();
  Raider* raider = MakeRaider({0, 0, 20});
  raider->Health(c.health);
  // Earlier requests are dropped here, so the list holds just what the blow itself produces.
  FloatingTextController::Requests().clear();
  // The call returns the full damage even when the heal makes the net loss smaller or turns it
  // into a gain.
  EXPECT_EQ(raider->TakeDamage(c.damage, DamageType::Hit), c.damage);
  EXPECT_EQ(raider->Health(), c.expected);
  EXPECT_EQ(Texts(), c.texts);
  EXPECT_NE(Mover(raider).State, State::Dead);
}

// 60 - 30 = 30 is at most 50, so 50 is added: 80. 60 - 5 = 55 is above the limit and stays. 60 -
// 500 = -440 gets the same single 50 and ends at -390, which still does not count as dead. The
// heal's text is requested before the damage text.
INSTANTIATE_TEST_SUITE_P(Cases, RaiderDamageTest,
                         ::testing::ValuesIn(std::vector<DamageCase>{
                             {"60_hit_for_30_ends_at_80", 60, 30, 80, {"+50", "-30"}},
                             {"60_hit_for_5_ends_at_55", 60, 5, 55, {"-5"}},
                             {"a_huge_hit_leaves_it_standing", 60, 500, -390, {"+50", "-500"}},
                         }),
                         CaseNames([](const DamageCase& c) { return c.name; }));

TEST_F(RaiderTest, a_raider_starts_at_full_health_hunting_and_its_removal_releases_the_count) {
  Raider* raider = MakeRaider({0, 0, 20}, 2, 120);
  EXPECT_EQ(raider->Health(), 120);
  EXPECT_TRUE(Mover(raider).isHunting);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 1);
  engine::Remove(&raider->gameObject());
  Frames(1);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 0);
}

TEST_F(RaiderTest, on_a_complete_path_a_raider_walks_up_into_reach_and_shoots) {
  Raider* raider = MakeRaider({0, 0, 20}, 6);
  EXPECT_EQ(Mover(raider).State, State::Moving);
  ASSERT_TRUE(FramesUntil([&] { return raider->TotalDealtDamage > 0; }, 1200));
  // The reach is 6 and the small margin allows for movement between checks; the lower bound below
  // catches a raider that runs right up to the player.
  EXPECT_LE(Mover(raider).distanceToPlayer, 6.3f);
  EXPECT_GT(Mover(raider).distanceToPlayer, 4.0f) << "it shoots from its reach";
}

TEST_F(RaiderTest, on_a_partial_path_without_a_touched_building_it_walks_to_the_path_end_and_idles) {
  PartialPaths(10);
  Raider* raider = MakeRaider({0, 0, 20});
  // The distance is part of the condition because State alone could match an idle moment before
  // the walk; at the path end, z = 10, the raider is 10 from the player.
  ASSERT_TRUE(FramesUntil(
      [&] { return Mover(raider).State == State::Idle && Mover(raider).distanceToPlayer < 10.5f; }, 1200));
  EXPECT_NEAR(raider->transform().Position().z, 10, 0.5f);
  Frames(60);
  EXPECT_EQ(Mover(raider).State, State::Idle);
  EXPECT_EQ(raider->TotalDealtDamage, 0);
}

TEST_F(RaiderTest, on_a_partial_path_it_wrecks_the_touched_building_fifty_a_blow_and_saves_it) {
  // Written before the fight because each blow saves into this file. Its wall has the same
  // blueprint and durability as the one built below, and the roof branch is there to show that
  // saving keeps unrelated entries.
  ASSERT_TRUE(platform::Current().Files().WriteText(BuildingCollection::kFileName, kFile));
  PartialPaths(10);
  // Starts 0.2 from the path end, so the raider has almost no way to go and can turn to the wall
  // at once.
  Raider* raider = MakeRaider({0, 0, 10.2f});
  BuildingController* wall = Building("Wall_Wood", {0, 0, 9.5f});
  Mover(raider).OnContactEnter(Touch(wall));
  ASSERT_EQ(Mover(raider).CollidedDestructableObjects.size(), 1u);
  Frames(1);
  EXPECT_EQ(Mover(raider).State, State::Attacking);
  EXPECT_TRUE(raider->animator->GetBool("Interacting"));
  ASSERT_TRUE(FramesUntil([&] { return wall->buildingItem->durability < 150; }, 120)) << "the clip's Hit";
  EXPECT_FLOAT_EQ(wall->buildingItem->durability, 100);
  // Loads the file afresh, which proves that the first blow was saved when it fell and not at the
  // end of the wrecking: 150 - 50 = 100.
  EXPECT_FLOAT_EQ(BuildingCollection::Load().buildingItems.at(0)->durability, 100);
  // Two more blows take the wall from 100 to 50 and then to 0, where the model is swapped and the
  // wall leaves the list.
  ASSERT_TRUE(FramesUntil([&] { return wall->buildingItem->durability <= 0; }, 300));
  EXPECT_TRUE(Mover(raider).CollidedDestructableObjects.empty());
  EXPECT_FALSE(wall->buildingModel->ActiveSelf());
  EXPECT_TRUE(wall->destroyedModel->ActiveSelf());
  const std::string file = platform::Current().Files().ReadText(BuildingCollection::kFileName).value_or("");
  EXPECT_NE(file.find("<durability>0</durability>"), std::string::npos);
  EXPECT_NE(file.find("<key>b1</key>"), std::string::npos) << "the rest of the file stays";
}

TEST_F(RaiderTest, a_wrecking_blow_on_a_building_at_0_does_nothing) {
  Raider* raider = MakeRaider({0, 0, 20});
  BuildingController* wall = Building("Wall_Wood", {0, 0, 19}, 0);
  // Placed in the list directly, without a contact, to reach the case of a ruined building that is
  // still listed. The blow must neither take it to -50 nor run the ruin step again.
  Mover(raider).CollidedDestructableObjects.emplace_back(wall);
  raider->Hit();
  EXPECT_FLOAT_EQ(wall->buildingItem->durability, 0);
  EXPECT_TRUE(wall->buildingModel->ActiveSelf());
  EXPECT_TRUE(Mover(raider).CollidedDestructableObjects.empty()) << "pruned, so it blocks nothing";
}

TEST_F(RaiderTest, a_building_leaves_the_list_when_the_raider_moves_off_and_a_gone_one_is_pruned) {
  Raider* raider = MakeRaider({0, 0, 20});
  BuildingController* first = Building("Wall_Wood", {0, 0, 19});
  BuildingController* second = Building("Wall_Wood", {1, 0, 19});
  Mover(raider).OnContactEnter(Touch(first));
  Mover(raider).OnContactEnter(Touch(second));
  // A repeated contact with the same building adds no second entry, so one exit is enough to
  // remove it.
  Mover(raider).OnContactEnter(Touch(first));
  ASSERT_EQ(Mover(raider).CollidedDestructableObjects.size(), 2u);
  Mover(raider).OnContactExit(Touch(first));
  ASSERT_EQ(Mover(raider).CollidedDestructableObjects.size(), 1u);
  EXPECT_EQ(Mover(raider).CollidedDestructableObjects[0].Get(), second);
  engine::Remove(&second->gameObject());
  Frames(1);
  // A removed building leaves an empty reference behind in the list, and pruning drops it.
  Mover(raider).PruneBuildings();
  EXPECT_TRUE(Mover(raider).CollidedDestructableObjects.empty());
}

TEST_F(RaiderTest, a_building_that_may_not_be_ruined_never_joins_the_list) {
  Raider* raider = MakeRaider({0, 0, 20});
  Mover(raider).OnContactEnter(Touch(Building("Fence_Stone", {0, 0, 19})));
  // A name without a blueprint is treated like one that may not be ruined.
  Mover(raider).OnContactEnter(Touch(Building("NoSuchBlueprint", {0, 0, 19})));
  EXPECT_TRUE(Mover(raider).CollidedDestructableObjects.empty());
}

TEST_F(RaiderTest, a_raiders_hit_never_hurts_the_player) {
  Raider* raider = MakeRaider({0, 0, 1});
  // Sent by name, the way an animation event arrives. At distance 1 with a reach of 2 the player
  // is well within range, so distance is not what spares them.
  raider->gameObject().SendMessage("Hit");
  EXPECT_FLOAT_EQ(manager->HP(), 100);
  EXPECT_EQ(raider->TotalDealtDamage, 0);
}

TEST_F(RaiderTest, while_the_player_lies_dead_a_raider_stands_still) {
  Raider* raider = MakeRaider({0, 0, 20});
  // The raider is given a few frames of chase first, so the stop is a reaction to the player's
  // death.
  Frames(5);
  rig.mover->State = State::Dead;
  Frames(2);
  EXPECT_EQ(Mover(raider).State, State::Idle);
  const glm::vec3 at = raider->transform().Position();
  Frames(60);
  EXPECT_NEAR(engine::math::Distance(raider->transform().Position(), at), 0, 1e-3f);
}

// ---- The camp and the flag

TEST_F(RaiderTest, talking_to_a_camp_raider_opens_the_camp_window_for_the_stage) {
  // Stored before the talk, because the window is opened for the stage read from this key.
  GP_PlayerPrefs::SetInt("RaiderStatus", 40);
  engine.Templates().Register("Test/CampRaider", [](engine::GameObject& root) {
    root.AddComponent<Tessaro::Inventory::RaiderTrigger>();
    engine::GameObject::Create("Range", &root)->AddComponent<Velkin::General::TriggerRangeHandler>();
    root.AddComponent<RaiderObject>()->MaximumInteractionDistance = 2;
  });
  engine::GameObject* object = engine.Templates().Instantiate("Test/CampRaider");
  ASSERT_NE(object, nullptr);
  auto* raider = object->GetComponent<RaiderObject>();
  // The template sets no tag, so the raider object gives itself this one.
  EXPECT_EQ(object->Tag(), "Bench");
  // The trigger range is the interaction distance plus a margin: 2 + 0.5 = 2.5.
  EXPECT_FLOAT_EQ(object->GetComponentInChildren<Velkin::General::TriggerRangeHandler>()->useRange(), 2.5f);
  raider->ApplyIteraction();
  auto* trigger = object->GetComponent<Tessaro::Inventory::RaiderTrigger>();
  EXPECT_EQ(trigger->shownCount, 1);
  EXPECT_EQ(trigger->shownStatus, 40);
}

TEST_F(RaiderTest, a_talking_raider_answers_on_the_hud_line) {
  ASSERT_TRUE(
      services.Get().Localisation().LoadTable("English", R"({"Raiders":{"RaidersGoBos":"Go to the boss"}})"));
  auto* talker = engine.CreateObject("Talker")->AddComponent<TalkRaiderObject>();
  EXPECT_EQ(talker->gameObject().Tag(), "Bench");
  talker->ApplyIteraction();
  // A hard stop here, since back() on an empty list is undefined.
  ASSERT_FALSE(hud->StateHeroList.empty());
  EXPECT_EQ(hud->StateHeroList.back().text, "Go to the boss");
}

TEST_F(RaiderTest, the_raid_flag_writes_1_on_the_first_wall_hit_and_a_stored_0_stays) {
  auto* wall = engine.CreateObject("Wall")->AddComponent<AnothersWallObject>();
  engine::GameObject* flagObject = engine.CreateObject("RaidFlag");
  flagObject->AddComponent<RaidFlag>();
  wall->ApplyIteraction();
  // The default of -1 keeps a missing key apart from a stored 0, a difference that this test
  // depends on.
  EXPECT_EQ(GP_PlayerPrefs::GetInt(RaidFlag::kKey, -1), 1);
  GP_PlayerPrefs::SetInt(RaidFlag::kKey, 0);  // the world map has shown its popup
  // The key exists with 0, so another hit leaves it alone: the flag writes 1 just when nothing is
  // stored, and a popup already shown does not return.
  wall->ApplyIteraction();
  EXPECT_EQ(GP_PlayerPrefs::GetInt(RaidFlag::kKey, -1), 0);
  // The key is deleted first, so that an active flag would write it again; its absence afterwards
  // shows that the inactive one did not react.
  GP_PlayerPrefs::DeleteKey(RaidFlag::kKey);
  flagObject->SetActive(false);
  wall->ApplyIteraction();
  EXPECT_FALSE(GP_PlayerPrefs::HasKey(RaidFlag::kKey)) << "an inactive flag listens to nothing";
}

}  // namespace
}  // namespace vorlane::testing
