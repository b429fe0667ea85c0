// The kit's melee sphere and its cone, the hit set, pushes, and one launch per ranged attack.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "starterkit/character/attacks/CharacterAttack.h"
#include "starterkit/character/attacks/MissileBase.h"
#include "starterkit/character/stats/CharacterStatus.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// Takes the place of a character's health. It records the damage of each hit and returns it
// undiminished, so the list shows both how often and how hard the object was struck; an empty list
// means it was spared.
struct HitProbe : DamageManager {
  int32_t ApplayDamage(int32_t damage, const glm::vec3&, engine::GameObject*) override {
    hits.push_back(damage);
    return damage;
  }
  std::vector<int32_t> hits;
};

class CharacterAttackTest : public EngineFixture {
 protected:
  CharacterAttackTest() {
    attacker = engine.CreateObject("attacker");
    attacker->Tag("Player");
    stats = attacker->AddComponent<CharacterStatus>();
    // Longer than the 2 m at which targets are placed, so whether one is struck depends on its
    // angle, its tag and its components, not on its range.
    stats->PrimaryWeaponDistance = 3;
    attack = attacker->AddComponent<CharacterAttack>();
    Frames(1);
    stats->Damage = 10;  // after the start's own reckoning; the plain stats keep it
  }
  // A target 2 m away at `degrees` from the attacker's facing (+z).
  engine::GameObject* Target(float degrees, bool damageable = true, const char* tag = "Enemy") {
    auto* object = engine.CreateObject("target");
    object->Tag(tag);
    // The angle turns from +z toward +x: 0 degrees gives (0, 0, 2) and 90 gives (2, 0, 0).
    const float r = glm::radians(degrees);
    object->transform().Position({2 * std::sin(r), 0, 2 * std::cos(r)});
    object->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    // Without a probe the object has a collider but nothing that takes damage.
    if (damageable) object->AddComponent<HitProbe>();
    return object;
  }
  // Valid for a target made damageable; one without a probe would be a null dereference.
  static HitProbe& Probe(engine::GameObject* o) { return *o->GetComponent<HitProbe>(); }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* attacker = nullptr;
  CharacterStatus* stats = nullptr;
  CharacterAttack* attack = nullptr;
};

struct ConeCase {
  float degrees;
  bool hit;
};

class CharacterAttackConeTest : public CharacterAttackTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(CharacterAttackConeTest, a_target_is_hit_only_within_60_degrees_of_the_facing) {
  auto* target = Target(GetParam().degrees);
  // The new target goes through one frame before the strike, as in the other melee tests.
  Frames(1);
  attack->DoDamage();
  EXPECT_EQ(Probe(target).hits.size(), GetParam().hit ? 1u : 0u);
  EXPECT_EQ(attack->listObjHitted.size(), GetParam().hit ? 1u : 0u);  // outside the cone: not in the set
}

// 59 and 61 degrees bracket the limit closely: their cosines are 0.515 and 0.485, either side of
// the 0.5 of 60 degrees. The angle, cut to a whole number, names the case.
INSTANTIATE_TEST_SUITE_P(
    Angles, CharacterAttackConeTest,
    ::testing::Values(ConeCase{0, true}, ConeCase{59, true}, ConeCase{61, false}, ConeCase{180, false}),
    CaseNames([](const ConeCase& c) { return std::to_string(static_cast<int>(c.degrees)); }));

TEST_F(CharacterAttackTest, the_drawn_damage_lies_between_half_and_all_of_the_damage_plus_one) {
  auto* target = Target(0);
  Frames(1);
  // The draws are the two ends of the range for a damage of 10, then a fraction.
  for (float draw : {5.0f, 10.0f, 7.9f}) {
    // One value is queued per round, ahead of the calls that use it up.
    services.Random().QueueFloat(draw);
    // Opens a new attack, without which the target would still count as hit and the second and
    // third draws would leave no record.
    attack->StartDamage();
    attack->DoDamage();
  }
  // The fraction is cut, not rounded: 7.9 gives 8, where rounding first would give 9.
  EXPECT_EQ(Probe(target).hits, (std::vector<int32_t>{6, 11, 8}));
}

TEST_F(CharacterAttackTest, two_colliders_of_one_object_are_hit_once_per_attack) {
  auto* target = Target(0);
  // A second collider on the same object, inside the first, so one sphere query can meet the
  // target twice.
  target->AddComponent<engine::SphereCollider>()->radius = 0.3f;
  Frames(1);
  attack->DoDamage();
  // A repeated hit moment of the same attack adds nothing, because the hit set lasts until
  // StartDamage begins the next one.
  attack->DoDamage();
  EXPECT_EQ(Probe(target).hits.size(), 1u);
  attack->StartDamage();
  attack->DoDamage();
  EXPECT_EQ(Probe(target).hits.size(), 2u);
}

TEST_F(CharacterAttackTest, the_own_side_is_neither_hurt_nor_pushed_and_a_loose_body_is_pushed_only) {
  // It shares the attacker's tag, which is what marks its side. With both a probe and a body it
  // could be hurt and pushed, so both lists have to stay empty.
  auto* friendly = Target(0, true, "Player");
  auto* friend_body = friendly->AddComponent<engine::Rigidbody>();
  auto* crate = Target(10, false, "Untagged");
  auto* crate_body = crate->AddComponent<engine::Rigidbody>();
  Frames(1);
  attack->DoDamage();
  EXPECT_TRUE(Probe(friendly).hits.empty());
  EXPECT_TRUE(friend_body->forces.empty());
  ASSERT_EQ(crate_body->forces.size(), 1u);
  // Up and along the attacker's facing, not toward the crate: the crate stands 10 degrees to the
  // side, yet x is 0.
  EXPECT_EQ(crate_body->forces[0].amount, (glm::vec3(0, 1, 1) * 500.0f));
}

TEST_F(CharacterAttackTest, a_ranged_attack_launches_once_however_often_its_hit_moment_comes) {
  engine.Templates().Register("Test/Bolt",
                              [](engine::GameObject& root) { root.AddComponent<MissileBase>(); });
  stats->PrimaryWeaponType = WeaponType::Ranged;
  stats->Projectile = "Test/Bolt";
  attack->DoAttack();
  // No StartDamage comes between the calls, so both belong to one attack; the first sets
  // Activated, and the second finds it launched.
  attack->DoAttack();
  const auto missiles = engine.FindObjectsOfType<MissileBase>();
  ASSERT_EQ(missiles.size(), 1u);
  // The missile carries the plain damage, without the draw and the added one of a melee hit.
  EXPECT_EQ(missiles[0]->Damage, 10);
  EXPECT_EQ(missiles[0]->Owner.Get(), attacker);
  EXPECT_TRUE(attack->Activated);
}

}  // namespace
}  // namespace vorlane::testing
