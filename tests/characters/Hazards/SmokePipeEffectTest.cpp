// The smoke pipes: while the player is near they puff one after another (puff 2..3 s, rest
// 5..15 s), each puff switching its pipe's smoke, collider and damage zone on; leaving stops a
// puffing pipe at once.
#include <gtest/gtest.h>

#include <vector>

#include "characters/Hazards/HazardScene.h"
#include "characters/Hazards/SmokeDamage.h"
#include "characters/Hazards/SmokePipeEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

namespace {

// A row of pipes is built by hand, and the player's contacts on the row start and stop its cycle.
// The cycle draws its waiting times from the scripted random service, so queued numbers fix the
// moment of each change. Each test then compares a pipe's smoke, collider and damage zone with the
// time elapsed. The numbers must be queued before the entry, because the first puff takes its
// length then.
class SmokePipeEffectTest : public vorlane::testing::HazardScene {
 protected:
  struct Pipe {
    engine::ParticleSystem* smoke;
    engine::BoxCollider* collider;
    SmokeDamage* damage;
    // On and Off are not opposites: a pipe with just some of its three parts switched fails both,
    // so a half-done switch is caught.
    bool On() const { return smoke->IsPlaying() && collider->Enabled() && damage->Enabled(); }
    bool Off() const { return !smoke->IsPlaying() && !collider->Enabled() && !damage->Enabled(); }
  };

  SmokePipeEffect* Pipes(int count) {
    engine::GameObject* row = engine.CreateObject("Pipes");
    // The row stays inactive until its pipes and smokeList are complete, since the effect pairs
    // smokes with colliders and zones at creation and would otherwise find an incomplete list.
    row->SetActive(false);
    auto* effect = row->AddComponent<SmokePipeEffect>();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* o = engine.CreateObject("Pipe", row);
      auto* smoke = o->AddComponent<engine::ParticleSystem>();
      smoke->playOnAwake = false;
      auto* collider = o->AddComponent<engine::BoxCollider>();
      collider->isTrigger = true;
      collider->Enabled(false);
      auto* damage = o->AddComponent<SmokeDamage>();
      damage->Enabled(false);
      pipes.push_back({smoke, collider, damage});
      effect->smokeList.emplace_back(smoke);
    }
    row->SetActive(true);
    Frames(1);
    return effect;
  }
  // Each puff and each rest at its shortest.
  void ShortestWaits(int draws) {
    for (int i = 0; i < draws; ++i) {
      // The cycle draws a puff, then a rest, in turn, so even draws get the puff minimum of 2 s
      // and odd ones the rest minimum of 5 s.
      services.Random().QueueFloat(i % 2 == 0 ? SmokePipeEffect::kPuffMin : SmokePipeEffect::kRestMin);
    }
  }

  std::vector<Pipe> pipes;
};

TEST_F(SmokePipeEffectTest, creation_pairs_each_smoke_with_the_collider_and_zone_of_its_pipe) {
  SmokePipeEffect* effect = Pipes(3);
  ASSERT_EQ(effect->boxCollider.size(), 3u);
  ASSERT_EQ(effect->smokeDamages.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(effect->boxCollider[i].Get(), pipes[i].collider);
    EXPECT_EQ(effect->smokeDamages[i].Get(), pipes[i].damage);
  }
}

TEST_F(SmokePipeEffectTest, the_pipes_puff_in_turn_and_wrap_to_the_first) {
  SmokePipeEffect* effect = Pipes(2);
  ShortestWaits(8);
  effect->OnContactEnter(PlayerContact());
  EXPECT_TRUE(effect->isShow);
  EXPECT_TRUE(pipes[0].On());
  EXPECT_TRUE(pipes[1].Off());
  // Pipe 0 puffs from 0 to 2 s, pipe 1 from 7 to 9 s, and pipe 0 again from 14 s; the checks fall
  // at 2.1, 7.1 and 14.1 s.
  Seconds(2.1f);
  EXPECT_TRUE(pipes[0].Off()) << "the puff lasts its drawn 2 s";
  Seconds(5);
  EXPECT_TRUE(pipes[1].On()) << "the next pipe after the drawn 5 s rest";
  EXPECT_TRUE(pipes[0].Off());
  Seconds(7);
  EXPECT_TRUE(pipes[0].On()) << "past the last pipe the first puffs again";
}

TEST_F(SmokePipeEffectTest, leaving_while_a_pipe_puffs_switches_its_damage_off_at_once) {
  SmokePipeEffect* effect = Pipes(2);
  ShortestWaits(4);
  effect->OnContactEnter(PlayerContact());
  // The pipe's own zone is entered as well, so that a damage routine is running when the row is
  // left. The exit must end that routine too, though the zone itself gets no exit contact.
  pipes[0].damage->OnContactEnter(PlayerContact());
  EXPECT_FLOAT_EQ(Lost(), 6);
  Seconds(0.5f);
  effect->OnContactExit(PlayerContact());
  EXPECT_FALSE(effect->isShow);
  EXPECT_TRUE(pipes[0].Off());
  EXPECT_TRUE(pipes[1].Off());
  EXPECT_FALSE(pipes[0].damage->IsHarming());
  Seconds(10);
  EXPECT_FLOAT_EQ(Lost(), 6);
  EXPECT_TRUE(pipes[0].Off() && pipes[1].Off()) << "the cycle stopped with the exit";
}

TEST_F(SmokePipeEffectTest, a_second_entry_runs_one_cycle) {
  SmokePipeEffect* effect = Pipes(2);
  // The first 2 goes to the first entry and the second 2 to the puff restarted at 1 s, which ends
  // at 3 s. The rest of 5 s then brings pipe 1 on at 8 s, checked at 8.1 s. A first cycle left
  // alive would end the puff early and take numbers meant for the second.
  for (float wait : {2.0f, 2.0f, 5.0f, 2.0f, 5.0f}) services.Random().QueueFloat(wait);
  effect->OnContactEnter(PlayerContact());
  Seconds(1);
  effect->OnContactEnter(PlayerContact());
  Seconds(1.5f);
  EXPECT_TRUE(pipes[0].On()) << "the first cycle would have ended this puff at 2 s";
  Seconds(0.6f);
  EXPECT_TRUE(pipes[0].Off());
  Seconds(5);
  EXPECT_TRUE(pipes[1].On());
}

TEST_F(SmokePipeEffectTest, only_the_player_sets_the_pipes_off_and_an_empty_row_does_nothing) {
  SmokePipeEffect* effect = Pipes(1);
  engine::GameObject* zombie = engine.CreateObject("Zombie");
  zombie->Tag("Enemy");
  effect->OnContactEnter(ContactWith(zombie));
  EXPECT_TRUE(pipes[0].Off());
  SmokePipeEffect* empty = engine.CreateObject("Empty")->AddComponent<SmokePipeEffect>();
  empty->OnContactEnter(PlayerContact());
  Seconds(1);
  // The flag records that the player is near, even when there is no pipe to puff.
  EXPECT_TRUE(empty->isShow);
}

}  // namespace
