// The bunker boss fight: the door's opening places one boss and slides the lit wall to its stop
// in 6 s; the boss's death opens the door silently at the next physics step (never before the
// watch's first second) and sends the wall home cycling; leaving the scene mid-fight resets it;
// a killed boss never comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/Enemies/Mutant_Bunker01_Fight.h"
#include "characters/EnemyMovementController.h"
#include "characters/Hazards/HazardScene.h"
#include "characters/Hazards/LazerController.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "locations/doors/DoorObject.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"

namespace {

// The boss template and its spawn point are made once in the constructor, while the door, wall,
// markers and cover belong to a visit. That split lets a test call Leave() and then Visit() to
// play the same fight in a new scene, with the saved preferences as the link between the two.
class Mutant_Bunker01_FightTest : public vorlane::testing::HazardScene {
 protected:
  // The wall starts at x = 0, so a slide of 6 units in 6 s averages one unit per second. The times
  // in the tests are chosen just before and just after that sixth second.
  static constexpr float kStopX = 6;

  Mutant_Bunker01_FightTest() {
    boss = engine.CreateObject("Mutant");
    // The template stays inactive, so it is not counted by Bosses(), which wants an active object,
    // and it does not fight on its own.
    boss->SetActive(false);
    boss->Tag("Enemy");
    boss->AddComponent<engine::NavAgent>();
    boss->AddComponent<EnemyMovementController>();
    boss->AddComponent<EnemyCharacterController>()->StartHealth = 400;
    spawnPoint = engine.CreateObject("BossSpawn");
    spawnPoint->transform().Position({3, 0, 12});
    Visit();
  }
  // The scene's fight objects as a visit finds them (a new visit makes them afresh).
  void Visit() {
    wall = engine.CreateObject("LazerWall");
    wall->SetActive(false);
    wall->AddComponent<engine::Animator>()->ControllerPath("Hazards/Lazer");
    lazer = wall->AddComponent<LazerController>();
    start = engine.CreateObject("LazerStart");
    stop = engine.CreateObject("LazerStop");
    stop->transform().Position({kStopX, 0, 0});
    cover = engine.CreateObject("PlaneTop");
    cover->SetActive(false);
    doorObject = engine.CreateObject("BossDoor");
    doorObject->SetActive(false);
    door = doorObject->AddComponent<DoorObject>();
    volume = doorObject->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    // Starts disabled, so a test that finds it enabled knows the door's opening did it.
    volume->Enabled(false);
    fight = doorObject->AddComponent<Mutant_Bunker01_Fight>();
    fight->BossObject = boss;
    fight->BossSpawnPoint = spawnPoint;
    fight->LazersObject = wall;
    fight->LazerControll = lazer;
    fight->LazerStartObject = start;
    fight->LazerStopObject = stop;
    fight->PlaneTop = cover;
    // The wall goes active before the door object, so the fight finds a woken wall when it becomes
    // active itself.
    wall->SetActive(true);
    doorObject->SetActive(true);
    Frames(1);
  }
  // Leaving the bunker: the fight goes with the scene, and so does a boss in it.
  void Leave() {
    // Bosses() returns its own vector, so removing objects inside the loop does not disturb the
    // search.
    for (engine::GameObject* o : Bosses()) engine::Remove(o);
    // The template and spawn point are left out because the next Visit() hands them to the new
    // fight. The member pointers are not cleared, so after Leave() a test must call Visit() before
    // it touches the door, wall or fight again.
    for (engine::GameObject* o : {doorObject, wall, start, stop, cover}) engine::Remove(o);
    Frames(1);
  }
  static std::vector<engine::GameObject*> Bosses() {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* o : engine::GameObject::FindAllWithTag("Enemy")) {
      // The name test picks out copies of the template, so other objects tagged Enemy, such as the
      // zombie in the volume test, are not taken for the boss.
      if (o->ActiveInHierarchy() && o->Name() == "Mutant(Clone)") found.push_back(o);
    }
    return found;
  }
  // Gives null when no boss is present. A test that calls through the result must know that a boss
  // has been placed.
  EnemyCharacterController* Boss() {
    std::vector<engine::GameObject*> bosses = Bosses();
    return bosses.empty() ? nullptr : bosses.front()->GetComponent<EnemyCharacterController>();
  }
  float WallX() const { return wall->transform().Position().x; }

  engine::GameObject* boss = nullptr;
  engine::GameObject* spawnPoint = nullptr;
  engine::GameObject* wall = nullptr;
  LazerController* lazer = nullptr;
  engine::GameObject* start = nullptr;
  engine::GameObject* stop = nullptr;
  engine::GameObject* cover = nullptr;
  engine::GameObject* doorObject = nullptr;
  DoorObject* door = nullptr;
  engine::BoxCollider* volume = nullptr;
  Mutant_Bunker01_Fight* fight = nullptr;
};

TEST_F(Mutant_Bunker01_FightTest, a_visit_with_the_boss_alive_starts_reset) {
  EXPECT_FALSE(fight->bossDead);
  EXPECT_FALSE(door->IsOpen());
  EXPECT_TRUE(lazer->Cycling());
  EXPECT_FALSE(cover->ActiveSelf());
  Seconds(1.1f);
  EXPECT_TRUE(cover->ActiveSelf()) << "the room is covered a second after the reset";
  EXPECT_TRUE(Bosses().empty());
}

TEST_F(Mutant_Bunker01_FightTest, opening_the_door_places_one_boss_and_slides_the_lit_wall_to_its_stop) {
  door->OpenDoor();
  ASSERT_EQ(Bosses().size(), 1u);
  EXPECT_EQ(Bosses().front()->transform().Position(), glm::vec3(3, 0, 12));
  EXPECT_TRUE(volume->Enabled());
  EXPECT_FALSE(lazer->Cycling()) << "lit for good";
  // At 5.8 s the wall must be past 5.5 but short of 6; the next 0.4 s brings the total to 6.2 s,
  // after the slide's end.
  Seconds(5.8f);
  EXPECT_LT(WallX(), kStopX);
  EXPECT_GT(WallX(), 5.5f);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(WallX(), kStopX);
  EXPECT_FALSE(fight->Sliding());
  Seconds(10);
  EXPECT_FLOAT_EQ(WallX(), kStopX) << "the wall stays at its stop";
  EXPECT_TRUE(lazer->isShown);
  // The door has to be shut first, so that the second call is a real opening and not a call on an
  // open door.
  door->CloseDoor();
  door->OpenDoor();
  EXPECT_EQ(Bosses().size(), 1u) << "a second opening places no second boss";
}

// Times are counted from the opening of the door. The test waits killAfter, kills, waits the rest
// up to closedUntil, checks the door is still shut, and then allows openWithin frames for it to
// open.
struct KillCase {
  const char* what;
  float killAfter;
  float closedUntil;  // seconds after the opening the door is still shut
  int openWithin;     // frames after that
};

class Mutant_Bunker01_FightKillTest : public Mutant_Bunker01_FightTest,
                                      public ::testing::WithParamInterface<KillCase> {};

TEST_P(Mutant_Bunker01_FightKillTest, the_kill_opens_the_door_silently_at_the_next_physics_step) {
  const KillCase& c = GetParam();
  door->OpenDoor();
  // With the door shut by hand, finding it open later can be put down to the kill.
  door->CloseDoor();  // the player walked out of the volume
  Seconds(c.killAfter);
  ASSERT_NE(Boss(), nullptr);
  Boss()->Health(0);
  // For the first case this is 0.98 - 0.05 = 0.93 s. For the second it is 3 - 3 = 0, so the door
  // is checked straight after the kill, before a physics step can see it.
  Seconds(c.closedUntil - c.killAfter);
  EXPECT_FALSE(door->IsOpen());
  // In the first case the six frames carry the time from 0.98 s past the watch's first second; in
  // the second, two frames are enough for the next physics step.
  Frames(c.openWithin);
  EXPECT_TRUE(door->IsOpen());
  EXPECT_TRUE(fight->bossDead);
  EXPECT_FALSE(fight->Watching());
  EXPECT_TRUE(lazer->Cycling()) << "the wall cycles again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Mutant_Bunker01_FightKillTest,
    ::testing::Values(KillCase{"a_boss_killed_at_its_first_frame_waits_for_the_watchs_first_second", 0.05f,
                               0.98f, 6},
                      KillCase{"a_boss_killed_later_is_seen_at_the_next_physics_step", 3, 3, 2}),
    vorlane::testing::CaseNames([](const KillCase& c) { return std::string(c.what); }));

TEST_F(Mutant_Bunker01_FightTest, after_the_kill_the_wall_returns_in_six_seconds_and_cycles) {
  door->OpenDoor();
  Seconds(6.5f);
  ASSERT_FLOAT_EQ(WallX(), kStopX);
  // Health below zero must count as dead just as zero does.
  Boss()->Health(-5);
  Seconds(0.1f);
  EXPECT_TRUE(fight->Sliding());
  // With the 0.1 s before it this makes 5.8 s of the way home, so the wall is still short of 0.
  // The following 0.4 s takes it past 6 s and to rest.
  Seconds(5.7f);
  EXPECT_GT(WallX(), 0);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(WallX(), 0);
  EXPECT_FALSE(fight->Sliding());
  EXPECT_TRUE(lazer->Cycling());
  EXPECT_FALSE(PlayerPrefsX::GetBool("BossIsDead", false)) << "written when the scene is left";
  Leave();
  EXPECT_TRUE(PlayerPrefsX::GetBool("BossIsDead", false));
}

TEST_F(Mutant_Bunker01_FightTest, leaving_mid_fight_and_coming_back_finds_it_reset) {
  door->OpenDoor();
  Seconds(3);
  Leave();
  // The default is true, so reading false proves that leaving wrote the value and that it was not
  // merely absent.
  EXPECT_FALSE(PlayerPrefsX::GetBool("BossIsDead", true));
  Visit();
  EXPECT_TRUE(Bosses().empty());
  EXPECT_FLOAT_EQ(WallX(), 0);
  EXPECT_TRUE(lazer->Cycling());
  EXPECT_FALSE(door->IsOpen());
  door->OpenDoor();
  EXPECT_EQ(Bosses().size(), 1u) << "the fight starts anew";
}

TEST_F(Mutant_Bunker01_FightTest, a_killed_boss_stays_dead_on_later_visits) {
  door->OpenDoor();
  // Past the watch's first second, so the 0.1 s after the kill is enough for the death to be
  // noticed before the scene is left.
  Seconds(1.5f);
  Boss()->Health(0);
  Seconds(0.1f);
  Leave();
  Visit();
  EXPECT_TRUE(fight->bossDead);
  Seconds(1.5f);
  // A reset would have shown the cover after one second; at 1.5 s it is still hidden, so no reset
  // ran.
  EXPECT_FALSE(cover->ActiveSelf()) << "a won fight is not reset";
  door->OpenDoor();
  EXPECT_TRUE(Bosses().empty());
  EXPECT_FALSE(fight->Sliding());
  EXPECT_TRUE(lazer->Cycling()) << "the wall is not lit for a fight that is over";
}

TEST_F(Mutant_Bunker01_FightTest, the_player_leaving_the_volume_shuts_the_door_behind_him) {
  door->OpenDoor();
  engine::GameObject* zombie = engine.CreateObject("Zombie");
  zombie->Tag("Enemy");
  // The exit of anything but the player must be ignored, or a wandering enemy would shut the door
  // on him.
  fight->OnContactExit(ContactWith(zombie));
  EXPECT_TRUE(door->IsOpen());
  fight->OnContactExit(PlayerContact());
  EXPECT_FALSE(door->IsOpen());
  EXPECT_FALSE(volume->Enabled());
}

TEST_F(Mutant_Bunker01_FightTest, a_boss_removed_from_outside_ends_the_watch_without_victory) {
  door->OpenDoor();
  // Shut beforehand, so a door still shut at the end shows that the boss's removal did not open
  // it.
  door->CloseDoor();
  Seconds(1.5f);
  engine::Remove(Bosses().front());
  Seconds(0.5f);
  EXPECT_FALSE(fight->Watching());
  EXPECT_FALSE(fight->bossDead);
  EXPECT_FALSE(door->IsOpen());
}

TEST_F(Mutant_Bunker01_FightTest, without_a_boss_the_fight_is_the_wall_alone) {
  // Cleared after the visit has begun but before the opening, which is when the boss would be
  // placed.
  fight->BossObject = nullptr;
  door->OpenDoor();
  Seconds(10);
  EXPECT_TRUE(Bosses().empty());
  EXPECT_FLOAT_EQ(WallX(), kStopX);
  EXPECT_TRUE(lazer->isShown);
  EXPECT_FALSE(fight->bossDead);
}

TEST_F(Mutant_Bunker01_FightTest, a_slide_with_nothing_to_travel_ends_and_a_new_slide_takes_over) {
  fight->ReturnLazer();
  EXPECT_FALSE(fight->Sliding()) << "already at rest";
  fight->StartLazerMove();
  Seconds(3);
  // After 3 s the wall is under way to its stop. The return must replace that slide; if both ran,
  // the wall would be pulled two ways.
  fight->ReturnLazer();
  Seconds(0.1f);
  // Measured 0.1 s after the turn, so the comparison one second later sees the return alone.
  const float turned = WallX();
  Seconds(1);
  EXPECT_LT(WallX(), turned) << "the way home, not out";
}

TEST_F(Mutant_Bunker01_FightTest, leaving_while_paused_resets_and_clears_the_pause) {
  door->OpenDoor();
  Seconds(2);
  fight->OnPause(true);
  EXPECT_TRUE(fight->suspend);
  // Deactivating the door object stands for leaving the scene. No frame runs before the checks, so
  // the reset has to happen during the deactivation itself.
  doorObject->SetActive(false);
  EXPECT_FLOAT_EQ(WallX(), 0) << "the wall is put back at rest";
  EXPECT_FALSE(fight->suspend);
  EXPECT_FALSE(door->IsOpen());
  // The default is true, so false here must have been written.
  EXPECT_FALSE(PlayerPrefsX::GetBool("Suspend", true));
}

}  // namespace
