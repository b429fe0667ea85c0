// A wave zombie: the march across the base, the hunt within 8 units counted once, the walls,
// stakes and traps it hits every 1.5 s (7 durability off a ruinable part, saved) while each blow
// costs itself 5 or 10, and the zombie lost far from its point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/file/BuildingCollection.h"
#include "characters/Wave/WaveScene.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

using State = BaseMovementController::CharacterState;

// The single entry has the blueprint name and the 150 durability of the stakes that the saving
// test builds, so one blow must show in the file as 143.
constexpr const char* kFile = R"(<?xml version="1.0" encoding="utf-8"?>
<BuildingCollection xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <BuildingItems>
    <BuildingItem>
      <blueprintName>Stakes_Wood</blueprintName>
      <uniqueName>Stakes_Wood</uniqueName>
      <cellI>4</cellI>
      <cellJ>2</cellJ>
      <rotateAngle>0</rotateAngle>
      <position>Left</position>
      <durability>150</durability>
    </BuildingItem>
  </BuildingItems>
</BuildingCollection>)";

class AdditionalControllerZombieWaveTest : public WaveScene {
 protected:
  // One zombie of a wave from point 0 at (30, 0, 0), marching towards (-30, 0, 0).
  AdditionalControllerZombieWave* OneZombie() {
    // With this flag stored the horde counts as arrived, so startSpawnZombies is enough to release
    // it. The helper therefore needs no stamped arrival and no countdown.
    PlayerPrefsX::SetBool(HordeApproach::kComeInKey, true);
    WaveSettings settings;
    settings.count = 1;
    wave = MakeWave(0, settings);
    wave->startSpawnZombies = true;
    // One frame is enough for the release; the second gives the new zombie a frame of its own
    // before a test reads it. If nothing was released the result is null, so callers assert on it
    // before using it.
    Frames(2);
    return Zombies().empty() ? nullptr : Zombies().front();
  }
  // Dereferences without a check, so it needs a living zombie made from the wave template, which
  // adds this component.
  static InheritorCharController& Character(AdditionalControllerZombieWave* zombie) {
    return *zombie->gameObject().GetComponent<InheritorCharController>();
  }
  ZombieWaveControl* wave = nullptr;
};

TEST_F(AdditionalControllerZombieWaveTest, a_wave_zombie_marches_across_the_base_at_its_own_pace) {
  AdditionalControllerZombieWave* zombie = OneZombie();
  ASSERT_NE(zombie, nullptr);
  EXPECT_GE(zombie->tmpSpeed, 0.7f);
  EXPECT_LE(zombie->tmpSpeed, 1.1f);
  // The slower the drawn pace, the larger the extra push: 0.7 gives 0.3 * 0.07 = 0.021, 1.0 gives
  // 0, and 1.1 gives -0.007.
  EXPECT_FLOAT_EQ(zombie->translateSpeed, (1 - zombie->tmpSpeed) * 0.07f);
  EXPECT_FALSE(zombie->shouldReturnToStart);
  const glm::vec3 start = zombie->transform().Position();
  // About five seconds at 60 frames a second. Even the slowest pace of 0.7 would cover 3.5 units
  // in that time, so the 2 units asked for below leave room for a slow start.
  Frames(300);
  EXPECT_EQ(zombie->State, State::Moving);
  EXPECT_LT(zombie->transform().Position().x, start.x - 2) << "towards the opposite point";
  EXPECT_FALSE(zombie->isHunting);
  EXPECT_FLOAT_EQ(zombie->navAgent->speed, zombie->tmpSpeed);
}

TEST_F(AdditionalControllerZombieWaveTest, near_the_player_it_hunts_and_counts_once_until_it_goes) {
  AdditionalControllerZombieWave* zombie = OneZombie();
  ASSERT_NE(zombie, nullptr);
  // Warping skips the long march and puts the zombie straight into hunting range.
  zombie->navAgent->Warp({3, 0, 0});
  // Compared after each frame, not just at the end: the count and isHunting must change in the
  // same frame, and a count raised on every hunting frame would already read 2 on the second one.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    ASSERT_EQ(rig.controller->HuntingEnemiesCount(), zombie->isHunting ? 1 : 0) << "frame " << i;
  }
  EXPECT_TRUE(zombie->isHunting);
  // Removed in the middle of a hunt, without the zombie ever losing sight of the player. If the
  // count were not released here, the player would stay hunted by something that is gone.
  engine::Remove(&zombie->gameObject());
  Frames(1);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 0) << "its removal releases the count";
}

TEST_F(AdditionalControllerZombieWaveTest, a_zombie_lost_beyond_85_units_without_a_path_to_the_player_goes) {
  AdditionalControllerZombieWave* zombie = OneZombie();
  ASSERT_NE(zombie, nullptr);
  // Every path query from here on gets an empty path. It is set after the release, so the zombie
  // starts out normally and loses its way later.
  nav->Paths([](const glm::vec3&, const glm::vec3&) { return engine::NavPath{}; });
  // x = 120 is 90 units from the point at x = 30 and 120 from the origin, so it lies beyond 85
  // measured from either.
  zombie->navAgent->Warp({120, 0, 0});
  Frames(20);
  EXPECT_TRUE(Zombies().empty());
  // The lost zombie was the whole wave, so its going ends the wave just as a death would.
  EXPECT_EQ(wave->state, ZombieWaveControl::StateOfWave::Approaching);
}

TEST_F(AdditionalControllerZombieWaveTest, at_no_health_it_is_dead) {
  AdditionalControllerZombieWave* zombie = OneZombie();
  ASSERT_NE(zombie, nullptr);
  // Health is set directly, with no blow struck, so the Dead state must come from the zombie's own
  // check in the next frame.
  Character(zombie).Health(0);
  Frames(1);
  EXPECT_EQ(zombie->State, State::Dead);
}

// The blueprint decides whether the part can lose durability, while the volume's name decides what
// a blow costs the zombie. healthAfterTwo counts down from 100: 80 means two blows of 10, 90 two
// blows of 5.
struct WallCase {
  std::string name;
  std::string blueprint;
  std::string volume;
  float durability;
  float durabilityAfterTwo;
  int32_t healthAfterTwo;
};

class AdditionalControllerZombieWaveWallTest : public AdditionalControllerZombieWaveTest,
                                               public ::testing::WithParamInterface<WallCase> {};

TEST_P(AdditionalControllerZombieWaveWallTest, each_blow_at_a_part_every_1_5_s_costs_the_zombie_too) {
  const WallCase& c = GetParam();
  AdditionalControllerZombieWave* zombie = OneZombie();
  ASSERT_NE(zombie, nullptr);
  BuildingController* part = Building(c.blueprint, zombie->transform().Position(), c.durability, c.volume);
  // The contact is handed over directly instead of waiting for the zombie to walk into the part,
  // so the frame from which the blows are timed is known.
  zombie->OnContactEnter(Touch(part));
  EXPECT_TRUE(zombie->triggered);
  EXPECT_TRUE(zombie->stoped);
  Frames(2);
  // Half of the loss after two blows is the loss after one: for 80 this expects 100 - 20 / 2 = 90,
  // for 90 it expects 95.
  EXPECT_EQ(Character(zombie).Health(), 100 - (100 - c.healthAfterTwo) / 2) << "the first blow a frame later";
  EXPECT_FLOAT_EQ(zombie->navAgent->speed, 0.3f);
  // With the two frames above this makes 87 frames, or 1.45 s, just short of the 1.5 s between
  // blows. The five frames that follow bring it to 92, about 1.53 s, enough for the second blow
  // but far from a third.
  Frames(85);
  EXPECT_EQ(Character(zombie).Health(), 100 - (100 - c.healthAfterTwo) / 2) << "1.45 s on";
  Frames(5);
  EXPECT_EQ(Character(zombie).Health(), c.healthAfterTwo);
  // Two blows of 7 take 150 to 136. Parts that are spared keep their starting value, although the
  // zombie has paid for both blows.
  EXPECT_FLOAT_EQ(part->buildingItem->durability, c.durabilityAfterTwo);
}

// The trap case uses the wall's blueprint, which shows that the volume's name alone raises the
// cost from 5 to 10. The stone fence is registered as not ruinable and stays at 150; the ruined
// wall stays at 0 and does not sink to -14.
INSTANTIATE_TEST_SUITE_P(Cases, AdditionalControllerZombieWaveWallTest,
                         ::testing::ValuesIn(std::vector<WallCase>{
                             {"stakes_lose_7_and_cost_10", "Stakes_Wood", "Stakes", 150, 136, 80},
                             {"a_trap_costs_10", "Wall_Wood", "Trap_Spikes", 150, 136, 80},
                             {"a_wall_loses_7_and_costs_5", "Wall_Wood", "Volume", 150, 136, 90},
                             {"a_part_that_cannot_be_ruined_is_spared", "Fence_Stone", "Volume", 150, 150,
                              90},
                             {"a_ruined_part_is_spared", "Wall_Wood", "Volume", 0, 0, 90},
                         }),
                         CaseNames([](const WallCase& c) { return c.name; }));

TEST_F(AdditionalControllerZombieWaveTest, the_wear_of_stakes_is_saved) {
  // The file has to exist before the blow, since the test expects the wear to appear in an entry
  // that is already saved.
  ASSERT_TRUE(platform::Current().Files().WriteText(BuildingCollection::kFileName, kFile));
  AdditionalControllerZombieWave* zombie = OneZombie();
  ASSERT_NE(zombie, nullptr);
  BuildingController* stakes = Building("Stakes_Wood", zombie->transform().Position(), 150, "Stakes");
  zombie->OnContactEnter(Touch(stakes));
  Frames(2);
  // Loaded back from the file, not read from the part in memory, so a blow that changed just the
  // object would fail here. One blow: 150 - 7 = 143.
  EXPECT_FLOAT_EQ(BuildingCollection::Load().buildingItems.at(0)->durability, 143);
}

TEST_F(AdditionalControllerZombieWaveTest, leaving_the_part_or_losing_it_ends_the_blows) {
  AdditionalControllerZombieWave* zombie = OneZombie();
  ASSERT_NE(zombie, nullptr);
  BuildingController* wall = Building("Wall_Wood", zombie->transform().Position());
  zombie->OnContactEnter(Touch(wall));
  Frames(2);
  ASSERT_EQ(Character(zombie).Health(), 95);
  zombie->OnContactExit(Touch(wall));
  EXPECT_FALSE(zombie->stoped);
  EXPECT_FALSE(zombie->triggered);
  // 120 frames are two seconds, longer than the 1.5 s interval, so a blow still pending after the
  // exit would have landed by now.
  Frames(120);
  EXPECT_EQ(Character(zombie).Health(), 95);

  // A new contact strikes again within two frames: the interval starts afresh and nothing is left
  // over from the first contact.
  zombie->OnContactEnter(Touch(wall));
  Frames(2);
  ASSERT_EQ(Character(zombie).Health(), 90);
  // The wall vanishes without an OnContactExit, so the zombie has to notice by itself that its
  // target no longer exists.
  engine::Remove(&wall->gameObject());
  Frames(120);
  EXPECT_EQ(Character(zombie).Health(), 90) << "a part gone stops the blows";
}

TEST_F(AdditionalControllerZombieWaveTest, its_blows_reach_the_player_only_after_touching_him) {
  AdditionalControllerZombieWave* zombie = OneZombie();
  ASSERT_NE(zombie, nullptr);
  zombie->OnContactEnter(engine::Contact{rig.object, nullptr, true});
  EXPECT_TRUE(zombie->isPlayer);
  BuildingController* wall = Building("Wall_Wood", zombie->transform().Position());
  // The latest contact decides the target: touching a part after the player turns isPlayer off
  // again.
  zombie->OnContactEnter(Touch(wall));
  EXPECT_FALSE(zombie->isPlayer);
}

}  // namespace
}  // namespace vorlane::testing
