// Body parts lost by the melee damage an enemy has taken: thresholds, hiding restored losses,
// posing and rebinding the loose copy, the push in the enemy's frame, bleeding and fading.
#include <gtest/gtest.h>

#include "characters/Dismemberment/DismemberEnemyController.h"
#include "characters/Dismemberment/DismembersPart.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

using engine::GameObject;

// Builds an enemy with hips at height 1 and hangs parts on it, then calls the controller with
// damage totals. HideParts stands for losses already taken at start, DismemberParts for a hit
// during play. A release switches the copy on, moves it out of the enemy and makes the body mesh
// follow it, so most checks read the copy's active state, parent, pose and body.
class DismembermentTest : public vorlane::testing::EngineFixture {
 protected:
  // Plain pointers to what the engine objects hold. The controller keeps its own copy of the part
  // entry, so the isActive mark has to be read from its list.
  struct Part {
    engine::SkinnedMeshRenderer* mesh;
    DismembersPart* copy;
    engine::Rigidbody* body;
  };

  DismembermentTest() {
    enemy = engine.CreateObject("Zombie");
    hips = engine.CreateObject("Hips", enemy);
    hips->transform().LocalPosition({0, 1, 0});
    controller = enemy->AddComponent<DismemberEnemyController>();
  }

  // A part whose mesh hangs on the enemy's skeleton bone `bone` below the hips.
  Part AddPart(const std::string& bone, float threshold) {
    GameObject* limb = engine.CreateObject(bone, hips);
    limb->transform().LocalPosition({0.3f, 0.2f, 0});
    GameObject* meshObject = engine.CreateObject(bone + "Mesh", enemy);
    auto* mesh = meshObject->AddComponent<engine::SkinnedMeshRenderer>();
    mesh->rootBone = hips;
    // Index 0 is the hips and index 1 the limb. The rebinding test relies on this order when it
    // looks at bones[1].
    mesh->bones = {hips, limb};
    GameObject* copyRoot = engine.CreateObject(bone + "Part", enemy);
    // The copy gets a child with the same name as the enemy's bone; after a release the mesh is
    // expected to point to this child instead.
    engine.CreateObject(bone, copyRoot);
    // The copy must start switched off, because being active is what Released takes as the sign of
    // a release.
    copyRoot->SetActive(false);
    auto* copy = copyRoot->AddComponent<DismembersPart>();
    auto* body = copyRoot->AddComponent<engine::Rigidbody>();
    // With mass 2 a push of 1 must arrive as a force of 2 and a torque of 2 as 4, so a missing
    // factor is visible.
    body->mass = 2;
    copy->rigidbodies = {body};
    PartOfEnemy part;
    part.name = bone;
    part.activeOnPercentHP = threshold;
    part.meshAnimation = mesh;
    part.dismemberPart = copy;
    part.forcePushOnRagdoll = {1, 0, 0};
    part.torquePushOnRagdoll = {0, 0, 2};
    controller->parts.push_back(part);
    return {mesh, copy, body};
  }
  bool Released(const Part& p) const { return p.copy->gameObject().ActiveSelf(); }

  platform::fakes::PlatformTestServices services_;
  GameObject* enemy;
  GameObject* hips;
  DismemberEnemyController* controller;
};

TEST(DismemberPercent, share_of_start_health_not_yet_taken) {
  EXPECT_FLOAT_EQ(DismemberEnemyController::GetPercentHP(0, 100), 100);
  // 30 of 200 is 15 percent taken, leaving 85. Damage above the start health is not clamped: 150
  // of 100 gives -50. A start health of 0 answers 100 instead of dividing by it.
  EXPECT_FLOAT_EQ(DismemberEnemyController::GetPercentHP(30, 200), 85);
  EXPECT_FLOAT_EQ(DismemberEnemyController::GetPercentHP(150, 100), -50);
  EXPECT_FLOAT_EQ(DismemberEnemyController::GetPercentHP(10, 0), 100) << "no percent of nothing";
}

struct ThresholdCase {
  const char* name;
  std::vector<int> hitTotals;  // counted damage after each hit
  bool firstReleased;
  bool secondReleased;
};

class DismemberThresholdTest : public DismembermentTest,
                               public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(DismemberThresholdTest, parts_fall_when_their_threshold_is_passed) {
  Part first = AddPart("ArmL", 50);
  Part second = AddPart("ArmR", 20);
  // The argument is the running total, not the size of the latest hit: after 50 the total of 80
  // means 30 more.
  for (int total : GetParam().hitTotals) controller->DismemberParts(total, 100);
  EXPECT_EQ(Released(first), GetParam().firstReleased);
  EXPECT_EQ(Released(second), GetParam().secondReleased);
  EXPECT_EQ(controller->parts[0].isActive, GetParam().firstReleased);
}

// A part falls once the remaining percent is at or below its threshold. A total of 49 leaves 51
// and keeps the part at 50, a total of 50 releases it, and 85 leaves 15, below both thresholds in
// a single call.
INSTANTIATE_TEST_SUITE_P(Hits, DismemberThresholdTest,
                         ::testing::ValuesIn(std::vector<ThresholdCase>{
                             {"below_both", {30, 49}, false, false},
                             {"fifty_releases_the_first", {20, 50}, true, false},
                             {"eighty_releases_the_second", {50, 80}, true, true},
                             {"one_blow_of_85_releases_both", {85}, true, true},
                         }),
                         ::vorlane::testing::CaseNames([](const ThresholdCase& c) { return c.name; }));

TEST_F(DismembermentTest, a_saved_loss_is_hidden_at_start_and_never_released) {
  Part first = AddPart("ArmL", 50);
  Part second = AddPart("ArmR", 20);
  // 60 of 100 leaves 40 percent, under the first threshold of 50 but above the second of 20, so
  // one mesh is hidden and no copy is released.
  controller->HideParts(60, 100);
  EXPECT_FALSE(first.mesh->gameObject().ActiveSelf());
  EXPECT_FALSE(Released(first));
  EXPECT_TRUE(second.mesh->gameObject().ActiveSelf());
  // The remaining 30 percent is below the first threshold again, yet that part is already gone,
  // and it is still above the second.
  controller->DismemberParts(70, 100);
  EXPECT_FALSE(Released(first)) << "a hidden part is not released again";
  EXPECT_FALSE(Released(second));
}

TEST_F(DismembermentTest, thresholds_of_100_and_above) {
  Part full = AddPart("ArmL", 100);
  Part above = AddPart("ArmR", 120);
  // With no damage 100 percent remains. Hiding needs a threshold above that, so 120 is hidden and
  // 100 is kept, while DismemberParts also accepts equality. The comparison differs between the
  // two methods.
  controller->HideParts(0, 100);
  EXPECT_FALSE(above.mesh->gameObject().ActiveSelf()) << "above 100 is hidden from the start";
  EXPECT_TRUE(full.mesh->gameObject().ActiveSelf());
  controller->DismemberParts(0, 100);
  EXPECT_TRUE(Released(full)) << "100 falls at the first counted hit, even one dealing 0";
  EXPECT_FALSE(Released(above));
}

TEST_F(DismembermentTest, the_released_copy_takes_the_body_pose_and_the_mesh_follows_it) {
  Part arm = AddPart("ArmL", 50);
  // The enemy is moved before the hit, so a copy left at its old place would not match the hips.
  enemy->transform().Position({5, 0, 5});
  controller->DismemberParts(50, 100);
  GameObject& copyRoot = arm.copy->gameObject();
  // The copy starts as a child of the enemy and must be moved under a separate group, so that it
  // no longer follows the enemy.
  EXPECT_EQ(copyRoot.Parent()->Name(), "PartsOfEnemy");
  EXPECT_EQ(copyRoot.Parent()->Parent()->Name(), "Enemy");
  EXPECT_TRUE(engine::math::Equal(copyRoot.transform().Position(), hips->transform().Position()));
  GameObject* copyLimb = copyRoot.FindChild("ArmL");
  EXPECT_TRUE(
      engine::math::Equal(copyLimb->transform().Position(), hips->FindChild("ArmL")->transform().Position()));
  EXPECT_EQ(arm.mesh->rootBone.Get(), &copyRoot);
  EXPECT_EQ(arm.mesh->bones[1].Get(), copyLimb);
}

TEST_F(DismembermentTest, the_push_is_the_same_relative_to_the_enemy_whichever_way_it_faces) {
  Part arm = AddPart("ArmL", 50);
  // Turned by 90 degrees, the enemy's own x axis is no longer the world's. A push applied without
  // converting its direction would fail the checks below.
  enemy->transform().EulerAngles({0, 90, 0});
  controller->DismemberParts(50, 100);
  ASSERT_EQ(arm.body->forces.size(), 1u);
  const glm::vec3 local = enemy->transform().InverseTransformDirection(arm.body->forces[0].amount);
  EXPECT_NEAR(local.x, 2, 1e-4) << "force x mass, in the enemy's frame";
  EXPECT_NEAR(local.z, 0, 1e-4);
  EXPECT_EQ(arm.body->forces[0].mode, engine::ForceMode::Force);
  const glm::vec3 spin = enemy->transform().InverseTransformDirection(arm.body->torques[0].amount);
  EXPECT_NEAR(spin.z, 4, 1e-4);
}

TEST_F(DismembermentTest, a_part_without_a_copy_is_marked_but_nothing_is_released) {
  // Neither a mesh nor a copy is set, so both are empty. The part must still be marked as lost
  // without anything being switched on or pushed.
  PartOfEnemy bare;
  bare.activeOnPercentHP = 50;
  controller->parts.push_back(bare);
  controller->DismemberParts(60, 100);
  EXPECT_TRUE(controller->parts[0].isActive);
}

TEST_F(DismembermentTest, a_released_copy_bleeds_once_spins_down_and_fades_after_ten_seconds) {
  // The builder adds nothing; the test needs just an object it can find by the clone's name.
  engine.Templates().Register("Blood", [](GameObject&) {});
  Part arm = AddPart("ArmL", 50);
  arm.copy->bloodPoint = arm.copy->gameObject().FindChild("ArmL");
  // A drag other than 0 makes the reset visible: without it the value would stay at 3 or above.
  arm.body->angularDrag = 3;
  GameObject* copyRoot = &arm.copy->gameObject();  // the script goes after 10 s, the object stays
  controller->DismemberParts(50, 100);
  Frames(1, 0.1f);
  EXPECT_EQ(GameObject::Find("Blood(Clone)"), nullptr);
  // One second has now passed since the release, so the drag has climbed to about 0.8.
  Frames(9, 0.1f);
  EXPECT_GE(arm.body->angularDrag, 0.7f) << "reset to 0, then 0.8 a second";
  EXPECT_LE(arm.body->angularDrag, 0.81f);
  GameObject* blood = GameObject::Find("Blood(Clone)");
  ASSERT_NE(blood, nullptr) << "blood after half a second";
  EXPECT_FLOAT_EQ(blood->transform().Position().y, 1);
  // The handle turns empty when its object is removed, where a plain pointer would dangle.
  engine::Ref<GameObject> bloodHandle = blood;
  // At 8.2 s the blood, which appeared at about half a second and lasts 7, is gone, while the copy
  // still has time left.
  Frames(72, 0.1f);
  EXPECT_FALSE(bloodHandle) << "blood lasts 7 s";
  EXPECT_TRUE(copyRoot->ActiveSelf());
  // This brings the total to 10.7 s, just beyond the ten after which the copy is switched off.
  Frames(25, 0.1f);
  EXPECT_FALSE(copyRoot->ActiveSelf()) << "off after 10 s";
}

}  // namespace
