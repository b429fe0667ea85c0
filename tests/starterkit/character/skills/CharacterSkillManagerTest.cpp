// Kit skills from the shipped table (0 shock wave, 1 fireball, 2 bomb; three levels each):
// cooldowns, levels, copies per cast, mana, and what the skill objects do.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "starterkit/cameras/ShakeCamera.h"
#include "starterkit/character/skills/CharacterSkillDeployer.h"
#include "starterkit/character/skills/CharacterSkillManager.h"
#include "starterkit/character/skills/SkillBase.h"
#include "starterkit/character/skills/SkillManager.h"
#include "starterkit/character/stats/CharacterStatus.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

// Records the damage of each hit and reports it as fully taken. It stands in for real stats, so no
// defence or health changes the numbers.
struct SkillHitProbe : DamageManager {
  int32_t ApplayDamage(int32_t damage, const glm::vec3&, engine::GameObject*) override {
    hits.push_back(damage);
    return damage;
  }
  std::vector<int32_t> hits;
};

class CharacterSkillManagerTest : public EngineFixture {
 protected:
  // The skill table is created before the hero that reads it, and the frame lets the hero's
  // components start. It also moves game time off 0, which as a cast time means never cast.
  CharacterSkillManagerTest() {
    UseShippedContent(engine);
    table = engine.Templates().Instantiate("Kit/SkillManager")->GetComponent<SkillManager>();
    hero = engine.Templates().Instantiate("Kit/Hero");
    skills = hero->GetComponent<CharacterSkillManager>();
    stats = hero->GetComponent<CharacterStatus>();
    Frames(1);
  }
  // Matches the whole name, so callers include the (Clone) that a copy made from a template
  // carries.
  size_t Count(const char* name) const {
    size_t n = 0;
    engine.ForEachObject([&](engine::GameObject& o) { n += o.Name() == name ? 1 : 0; });
    return n;
  }
  // Mana is refilled before each cast, so only the cooldown or the index can stop it. A refused
  // cast therefore leaves exactly 100.
  void Cast(int32_t skill) {
    stats->SP = 100;
    skills->DeploySkillIndex(skill);
  }
  // Frames until game time reaches `seconds`.
  void Until(float seconds) {
    while (engine.Time().Now() < seconds) Frames(1, 0.05f);
  }

  platform::fakes::PlatformTestServices services;
  SkillManager* table = nullptr;
  engine::GameObject* hero = nullptr;
  CharacterSkillManager* skills = nullptr;
  CharacterStatus* stats = nullptr;
};

// The arguments are the last cast time, the cooldown and the present time. A last time of 0 means
// never cast, so 0.5 is ready despite a cooldown of 10. For a cast at 20 the skill is ready from
// 30 on, that moment included.
TEST_F(CharacterSkillManagerTest, a_skill_is_ready_when_never_cast_or_once_its_cooldown_has_passed) {
  EXPECT_TRUE(CharacterSkillManager::Ready(0, 10, 0.5f));
  EXPECT_FALSE(CharacterSkillManager::Ready(1, 10, 2));  // not at once again
  EXPECT_FALSE(CharacterSkillManager::Ready(20, 10, 29.9f));
  EXPECT_TRUE(CharacterSkillManager::Ready(20, 10, 30));
}

TEST_F(CharacterSkillManagerTest, a_cast_during_its_cooldown_creates_nothing_and_spends_nothing) {
  Cast(2);
  EXPECT_EQ(Count("Bomb(Clone)"), 1u);
  Until(engine.Time().Now() + 1);
  Cast(2);
  EXPECT_EQ(Count("Bomb(Clone)"), 1u);
  EXPECT_EQ(stats->SP, 100);
}

// The cooldown starts even though mana of 1 pays for nothing. The second cast has 100 mana and
// still fails, which shows that the cooldown alone holds it back.
TEST_F(CharacterSkillManagerTest, short_mana_casts_nothing_but_restarts_the_cooldown) {
  stats->SP = 1;
  skills->DeploySkillIndex(2);
  EXPECT_EQ(Count("Bomb(Clone)"), 0u);
  EXPECT_GT(skills->cooldownTemp[2], 0);
  Cast(2);
  EXPECT_EQ(Count("Bomb(Clone)"), 0u);
}

// The cost is read from the table, so a new price there does not break the test. A comparison that
// asked for more than the cost would refuse this cast.
TEST_F(CharacterSkillManagerTest, mana_exactly_the_cost_casts_and_leaves_0) {
  stats->SP = table->GetManaCost(1, 1);
  skills->DeploySkillIndex(1);
  EXPECT_EQ(Count("Fireball(Clone)"), 1u);
  EXPECT_EQ(stats->SP, 0);
}

// Levels count from 1 and entries from 0, so level 9 is held to entry 2, and levels 0 and -4 to
// entry 0. A skill number past the table has no level to fall back on and gives null, with a
// cooldown of 0.
TEST_F(CharacterSkillManagerTest, levels_above_the_table_read_the_last_entry_and_below_1_the_first) {
  EXPECT_EQ(table->GetSkillLevel(0, 9), &table->Skills[0].SkillLevel[2]);
  EXPECT_EQ(table->GetSkillLevel(0, 0), &table->Skills[0].SkillLevel[0]);
  EXPECT_EQ(table->GetSkillLevel(0, -4), &table->Skills[0].SkillLevel[0]);
  EXPECT_EQ(table->GetSkillLevel(7, 1), nullptr);
  EXPECT_FLOAT_EQ(table->GetCooldown(7, 1), 0);
}

TEST_F(CharacterSkillManagerTest, three_copies_face_apart_along_world_x_by_the_drawn_factor) {
  skills->SkillLevel = {1, 3, 1};  // fireball level 3: three copies
  // One draw is queued for each copy, so the spread is fixed. A draw of 4 gives the factor 0.4,
  // which is multiplied by -1, 0 and 1 for the three copies.
  for (int32_t r : {4, 4, 4}) services.Random().QueueInt(r);
  Cast(1);
  std::vector<float> xs;
  // The checks below take the balls in the order in which they were created, left to right along
  // x.
  for (auto* ball : engine.FindObjectsOfType<DamageHitActive>()) xs.push_back(ball->transform().Forward().x);
  ASSERT_EQ(xs.size(), 3u);
  const float spread = 0.4f / std::sqrt(1 + 0.16f);  // a facing of (±0.4, 0, 1), normalized
  EXPECT_NEAR(xs[0], -spread, 1e-4);
  EXPECT_NEAR(xs[1], 0, 1e-4);
  EXPECT_NEAR(xs[2], spread, 1e-4);
  EXPECT_EQ(engine.FindObjectsOfType<DamageHitActive>()[0]->Damage, 22);
}

// Neither index may reach past the end of a list or the table. The deployer keeps its own list of
// template names; with one entry in it, position 3 must create nothing, and its frame lets it
// start before the call.
TEST_F(CharacterSkillManagerTest, a_skill_outside_the_table_or_the_lists_casts_nothing) {
  skills->SkillIndex = {0, 1, 2, 9};
  skills->DeploySkillIndex(9);
  skills->DeploySkillIndex(5);
  EXPECT_EQ(engine.FindObjectsOfType<SkillBase>().size(), 0u);
  auto* deployer = hero->AddComponent<CharacterSkillDeployer>();
  deployer->Skill = {"Kit/Skills/Bomb"};
  Frames(1);
  deployer->DeploySkillIndex(3);
  EXPECT_EQ(Count("Bomb(Clone)"), 0u);
}

// The camera must exist before the cast to be shaken. The 30 steps of 0.05 s make 1.5 s, longer
// than the wave lives. One second at a hit every 0.2 s gives about 5, and the range of 4 to 6
// allows for where the frame steps fall.
TEST_F(CharacterSkillManagerTest, a_shock_wave_shakes_the_camera_and_leaves_about_five_hits_on_its_way) {
  auto* shake = engine.CreateObject("Main Camera")->AddComponent<ShakeCamera>();
  Cast(0);
  Frames(1, 0.05f);
  EXPECT_FLOAT_EQ(shake->power, 0.2f);
  EXPECT_FLOAT_EQ(shake->duration, 0.7f);
  Frames(30, 0.05f);
  EXPECT_EQ(Count("ShockWave(Clone)"), 0u);     // gone after its second
  const size_t made = Count("WaveHit(Clone)");  // one every 0.2 s on its way
  EXPECT_GE(made, 4u);
  EXPECT_LE(made, 6u);
}

// The enemy has two colliders and so takes the 7 twice. The crate has no tag and takes no damage,
// yet its body is pushed, so the tag filter must cover damage only. The first frame lets the
// colliders start before the blast looks for them.
TEST_F(CharacterSkillManagerTest, a_damage_skill_hurts_its_tags_once_per_collider_and_pushes_every_body) {
  auto* enemy = engine.CreateObject("enemy");
  enemy->Tag("Enemy");
  enemy->AddComponent<engine::SphereCollider>();
  enemy->AddComponent<engine::SphereCollider>()->radius = 0.2f;
  auto* hurt = enemy->AddComponent<SkillHitProbe>();
  auto* crate = engine.CreateObject("crate");
  crate->transform().Position({1, 0, 0});
  crate->AddComponent<engine::SphereCollider>();
  crate->AddComponent<SkillHitProbe>();
  auto* body = crate->AddComponent<engine::Rigidbody>();
  Frames(1);
  auto* blast = engine.Templates().Instantiate("Kit/Skills/Blast")->GetComponent<DamageSkill>();
  // Set before the frame in which the blast acts; later would be too late.
  blast->Damage = 7;
  Frames(1);
  EXPECT_EQ(hurt->hits, (std::vector<int32_t>{7, 7}));
  EXPECT_TRUE(crate->GetComponent<SkillHitProbe>()->hits.empty());
  EXPECT_FALSE(body->forces.empty());
}

}  // namespace
}  // namespace vorlane::testing
