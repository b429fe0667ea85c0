// Building a ragdoll onto a skeleton from a description, switching it on and off, and removing it.
#include <gtest/gtest.h>

#include "characters/Ragdoll/RagdollDie.h"
#include "characters/Ragdoll/RagdollLoader.h"
#include "characters/Ragdoll/XMLSerializer.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

using engine::GameObject;

// Builds small skeletons in code and lets the loader equip them, either by copying a source
// ragdoll or from a description passed in as XML. The source and target share bone names, because
// names are what links an entry to a bone. The loader records what it adds in its component list,
// and switching on, switching off and deleting are then checked against that list. The last test
// puts the death switch on top, which drives the loader and the animator together.
class RagdollLoaderTest : public vorlane::testing::EngineFixture {
 protected:
  // A source ragdoll: Hips (box) <- Spine (capsule, joint on Hips) <- Head (sphere, joint on Spine).
  GameObject* MakeSource() {
    GameObject* hips = engine.CreateObject("Hips");
    auto* box = hips->AddComponent<engine::BoxCollider>();
    box->center = {0, 0.1f, 0};
    box->size = {0.3f, 0.2f, 0.2f};
    hips->AddComponent<engine::Rigidbody>()->mass = 3;
    GameObject* spine = engine.CreateObject("Spine", hips);
    auto* capsule = spine->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.1f;
    capsule->height = 0.5f;
    capsule->direction = 2;
    spine->AddComponent<engine::Rigidbody>()->mass = 2;
    auto* spineJoint = spine->AddComponent<engine::CharacterJoint>();
    // A joint points at the parent's Rigidbody, so the parent bone has to receive its body before
    // the child is joined to it.
    spineJoint->connectedBody = hips->GetComponent<engine::Rigidbody>();
    // More digits than the text form keeps, so the copy reveals that it travelled as text:
    // 0.987654 arrives as 0.9877.
    spineJoint->axis = {0.987654f, 0, 0};
    // The nonzero bounciness here and on the swing limit lets the test tell a dropped value from
    // one that was never set.
    spineJoint->lowTwistLimit = {-20, 0.7f, 0};
    spineJoint->swing1Limit = {40, 0.5f, 0};
    GameObject* head = engine.CreateObject("Head", spine);
    head->AddComponent<engine::SphereCollider>()->radius = 0.12f;
    head->AddComponent<engine::Rigidbody>()->mass = 1;
    head->AddComponent<engine::CharacterJoint>()->connectedBody = spine->GetComponent<engine::Rigidbody>();
    return hips;
  }
  // The skeleton to equip: the same bone names plus a bone the description does not know.
  GameObject* MakeTarget() {
    GameObject* hips = engine.CreateObject("Hips");
    GameObject* spine = engine.CreateObject("Spine", hips);
    engine.CreateObject("Head", spine);
    engine.CreateObject("Tail", hips)->AddComponent<engine::SphereCollider>();  // stale physics goes
    return hips;
  }
  // The source may be null when a test hands the description to Load itself or never builds a
  // ragdoll.
  Ragdoll::RagdollLoader* Loader(GameObject* source, GameObject* target) {
    auto* loader = engine.CreateObject("Loader")->AddComponent<Ragdoll::RagdollLoader>();
    loader->ragdoll = source;
    loader->target = target;
    return loader;
  }
  static GameObject* Child(GameObject* o, const char* name) { return o->FindChild(name); }

  platform::fakes::PlatformTestServices services_;
};

TEST_F(RagdollLoaderTest, copies_the_source_ragdoll_onto_the_target) {
  GameObject* target = MakeTarget();
  auto* loader = Loader(MakeSource(), target);
  loader->CreateRagdoll();

  auto* box = target->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, glm::vec3(0.3f, 0.2f, 0.2f));
  EXPECT_FLOAT_EQ(target->GetComponent<engine::Rigidbody>()->mass, 3);
  EXPECT_EQ(target->GetComponent<engine::CharacterJoint>(), nullptr) << "the root hangs on nothing";

  GameObject* spine = Child(target, "Spine");
  auto* capsule = spine->GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->direction, 2);
  auto* joint = spine->GetComponent<engine::CharacterJoint>();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->connectedBody.Get(), target->GetComponent<engine::Rigidbody>());
  EXPECT_FLOAT_EQ(joint->axis.x, 0.9877f) << "vectors travel in four digits";
  // The source sets no springs, so these values for the twist and swing springs are not taken from
  // anything set up above.
  EXPECT_FLOAT_EQ(joint->twistLimitSpring.spring, 225);
  EXPECT_FLOAT_EQ(joint->twistLimitSpring.damper, 10);
  EXPECT_FLOAT_EQ(joint->swingLimitSpring.spring, 225);
  EXPECT_FLOAT_EQ(joint->swingLimitSpring.damper, 10);
  EXPECT_FLOAT_EQ(joint->lowTwistLimit.limit, -20);
  EXPECT_FLOAT_EQ(joint->lowTwistLimit.bounciness, 0) << "described bounciness is not applied";
  EXPECT_FLOAT_EQ(joint->swing1Limit.bounciness, 0);
  EXPECT_NE(Child(spine, "Head")->GetComponent<engine::SphereCollider>(), nullptr);

  GameObject* tail = Child(target, "Tail");
  EXPECT_EQ(tail->GetComponent<engine::Collider>(), nullptr) << "bones without an entry get no physics";
  EXPECT_EQ(tail->GetComponent<engine::Rigidbody>(), nullptr);
  // Root collider and body, then each bone's collider and body, then the joints.
  EXPECT_EQ(loader->components.size(), 8u);
  // Three bones with a collider and a body each make 6, and two joints make 8. Joints come last
  // because a joint can refer to a body that must already exist.
  EXPECT_NE(dynamic_cast<engine::CharacterJoint*>(loader->components.back().Get()), nullptr);
}

TEST_F(RagdollLoaderTest, a_target_that_the_description_does_not_name_logs_and_builds_nothing) {
  GameObject* target = MakeTarget();
  // "Tail" is a real bone but has no entry in the description. The root is checked before old
  // physics is cleared away, so the bone's collider survives the refusal.
  auto* loader = Loader(MakeSource(), Child(target, "Tail"));
  loader->CreateRagdoll();
  EXPECT_TRUE(services_.LogLines().Contains("Ragdoll Loader: target needs to be the root bone!"));
  EXPECT_TRUE(loader->components.empty());
  EXPECT_NE(Child(target, "Tail")->GetComponent<engine::SphereCollider>(), nullptr) << "nothing was touched";
}

TEST_F(RagdollLoaderTest, missing_collider_and_missing_connected_bone_are_logged_per_bone) {
  Ragdoll::Ragdoll description;
  auto& root = description.ragdollJoints.emplace_back();
  root.boneName = "Hips";
  // The root gets a body but no collider settings: the missing collider is logged with the bone's
  // name and the build carries on.
  root.rigidbodySettings = Ragdoll::RigidbodySettings{2};
  auto& spine = description.ragdollJoints.emplace_back();
  spine.boneName = "Spine";
  spine.characterJointSettings = Ragdoll::CharacterJointSettings{};
  // No bone is called "Pelvis", so the joint is created with an empty connectedBody and a log line
  // names both sides.
  spine.characterJointSettings->connectedBody = "Pelvis";
  spine.sphereColliderSettings = Ragdoll::SphereColliderSettings{"(0, 0, 0)", 0.1f};
  auto& ghost = description.ragdollJoints.emplace_back();  // no bone of that name: ignored
  ghost.boneName = "Wing";
  ghost.characterJointSettings = Ragdoll::CharacterJointSettings{};

  GameObject* target = MakeTarget();
  auto* loader = Loader(nullptr, target);
  // Goes straight to Load with serialized text, so the description need not come from a real
  // source ragdoll.
  loader->Load(*Ragdoll::XMLSerializer::SerializeObject(description), target);

  EXPECT_TRUE(services_.LogLines().Contains("Ragdoll Loader: collider type is not supported (Hips)"));
  EXPECT_TRUE(services_.LogLines().Contains("Ragdoll Loader: connected joint not found (Pelvis with Spine)"));
  EXPECT_FLOAT_EQ(target->GetComponent<engine::Rigidbody>()->mass, 2) << "the body is still built";
  auto* joint = Child(target, "Spine")->GetComponent<engine::CharacterJoint>();
  ASSERT_NE(joint, nullptr);
  EXPECT_FALSE(joint->connectedBody);
  EXPECT_FALSE(services_.LogLines().Contains("Wing"));
}

TEST_F(RagdollLoaderTest, enable_and_disable_switch_only_bodies_and_plain_colliders) {
  GameObject* target = MakeTarget();
  auto* loader = Loader(MakeSource(), target);
  loader->CreateRagdoll();
  auto* box = target->GetComponent<engine::BoxCollider>();
  auto* body = target->GetComponent<engine::Rigidbody>();
  // Set by hand after the build, so that the later check proves that enabling clears the trigger
  // flag.
  box->isTrigger = true;

  loader->DisableRagdoll();
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(box->Enabled());
  auto* joint = Child(target, "Spine")->GetComponent<engine::CharacterJoint>();
  EXPECT_TRUE(joint->Enabled()) << "joints are left alone";

  loader->EnableRagdoll();
  // The second call shows that enabling sets a state and does not toggle it: the results below are
  // the same as after one call.
  loader->EnableRagdoll();
  EXPECT_FALSE(body->isKinematic);
  EXPECT_TRUE(box->Enabled());
  EXPECT_FALSE(box->isTrigger);
  EXPECT_TRUE(joint->Enabled());
}

// CreateRagdoll was never called, so the component list is empty. The collider sits on the target
// itself and stays enabled, because disabling works from the list and does not search the
// skeleton.
TEST_F(RagdollLoaderTest, disabling_with_an_empty_list_changes_nothing) {
  GameObject* body = engine.CreateObject("Body");
  auto* collider = body->AddComponent<engine::BoxCollider>();
  auto* loader = Loader(nullptr, body);
  loader->DisableRagdoll();
  EXPECT_TRUE(collider->Enabled());
}

TEST_F(RagdollLoaderTest, delete_removes_every_listed_component) {
  GameObject* target = MakeTarget();
  auto* loader = Loader(MakeSource(), target);
  loader->CreateRagdoll();
  // The references are copied first because deletion empties the loader's list. Each copy then
  // reads false once its component is gone, and no frame is needed for that.
  std::vector<engine::Ref<engine::Component>> added = loader->components;
  loader->DeleteRagdoll();
  EXPECT_TRUE(loader->components.empty());
  for (const auto& c : added) EXPECT_FALSE(c);
  EXPECT_EQ(Child(target, "Spine")->GetComponent<engine::CharacterJoint>(), nullptr);
}

// The two are exclusive: with the ragdoll on, the animator is off and the bodies are moved by
// physics; with it off, the bodies are kinematic and the animator poses the bones again.
TEST_F(RagdollLoaderTest, the_death_switch_stops_the_animator_while_the_ragdoll_holds) {
  GameObject* target = MakeTarget();
  auto* loader = Loader(MakeSource(), target);
  loader->CreateRagdoll();
  auto* die = target->AddComponent<RagdollDie>();
  die->animator = target->AddComponent<engine::Animator>();
  die->loader = loader;

  die->EnableRagdoll();
  EXPECT_FALSE(die->animator->Enabled());
  EXPECT_FALSE(target->GetComponent<engine::Rigidbody>()->isKinematic);
  die->DisableRagdoll();
  EXPECT_TRUE(die->animator->Enabled());
  EXPECT_TRUE(target->GetComponent<engine::Rigidbody>()->isKinematic);
}

}  // namespace
