/*
 * Drives pairs of colliders through physics steps and compares the exact sequence of contact
 * callbacks their objects receive. Body builds a sphere with a probe on it, Step runs one physics
 * step, and Take returns the log and empties it, so each check covers just what happened since the
 * previous Take. In lists produced by a step, the side whose collider was created first is told
 * first. Disabling a collider or deactivating its object reports the exits without waiting for a
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/CallRecorder.h"
#include "support/EngineFixture.h"

namespace {

// Notes "<own object> Enter <other object>" for every contact step it is told.
class ContactProbe : public engine::Component {
 public:
  // Must be set before the first contact, since Note dereferences it unchecked. Probes in a test
  // share one log, which keeps calls to different objects in a single sequence.
  vorlane::testing::CallRecorder* log = nullptr;
  void OnContactEnter(const engine::Contact& c) override { Note("Enter", c); }
  void OnContactStay(const engine::Contact& c) override { Note("Stay", c); }
  void OnContactExit(const engine::Contact& c) override { Note("Exit", c); }

 private:
  void Note(const std::string& what, const engine::Contact& c) {
    log->Note(gameObject().Name() + " " + what + " " + c.other->Name() + (c.trigger ? " trigger" : " solid"));
  }
};

class PhysicsWorldContactTest : public vorlane::testing::EngineFixture {
 protected:
  static constexpr float kStep = 0.02f;  // one frame, one physics step

  static constexpr bool kTrigger = true, kSolid = false, kRigidbody = true, kStatic = false;
  engine::GameObject* Body(const std::string& name, glm::vec3 at, bool trigger, bool rigidbody) {
    auto* o = engine.CreateObject(name);
    o->transform().Position(at);
    o->AddComponent<engine::SphereCollider>()->isTrigger = trigger;
    // Kinematic, so gravity does not move it and the positions a test sets decide what touches.
    if (rigidbody) o->AddComponent<engine::Rigidbody>()->isKinematic = true;
    o->AddComponent<ContactProbe>()->log = &log;
    return o;
  }
  void Step() { Frames(1, kStep); }
  std::vector<std::string> Take() {
    auto calls = log.calls;
    log.Clear();
    return calls;
  }

  vorlane::testing::CallRecorder log;
};

using Lines = std::vector<std::string>;

TEST_F(PhysicsWorldContactTest, trigger_contact_enters_stays_and_exits_across_steps) {
  Body("zone", {0, 0, 0}, kTrigger, kStatic);
  auto* mover = Body("mover", {5, 0, 0}, kSolid, kRigidbody);
  Step();
  EXPECT_EQ(Take(), Lines{});
  // The default spheres have radius 0.5, so centres 1 apart just touch, and that already counts as
  // contact.
  mover->transform().Position({1, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"zone Enter mover trigger", "mover Enter zone trigger"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"zone Stay mover trigger", "mover Stay zone trigger"}));
  mover->transform().Position({5, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"zone Exit mover trigger", "mover Exit zone trigger"}));
  Step();
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsWorldContactTest, removed_collider_ends_its_contact_on_the_next_step_and_only_once) {
  Body("zone", {0, 0, 0}, kTrigger, kStatic);
  auto* mover = Body("mover", {0.5f, 0, 0}, kSolid, kRigidbody);
  Step();
  Take();
  engine.Remove(mover);
  Step();
  // Only the zone is told; the removed mover gets no Exit of its own.
  EXPECT_EQ(Take(), (Lines{"zone Exit mover trigger"}));
  Step();
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(engine.Module<engine::PhysicsWorld>().ContactCount(), 0u);
}

TEST_F(PhysicsWorldContactTest, disabled_collider_ends_its_contact_and_enters_again_when_enabled) {
  Body("zone", {0, 0, 0}, kTrigger, kStatic);
  auto* mover = Body("mover", {0.5f, 0, 0}, kSolid, kRigidbody);
  Step();
  Take();
  mover->GetComponent<engine::SphereCollider>()->Enabled(false);
  // Read with no step in between: disabling delivers the exits itself, beginning with the disabled
  // side. The next step must then stay silent, or the pair would end twice.
  EXPECT_EQ(Take(), (Lines{"mover Exit zone trigger", "zone Exit mover trigger"}));
  Step();
  EXPECT_EQ(Take(), Lines{});
  mover->GetComponent<engine::SphereCollider>()->Enabled(true);
  Step();
  EXPECT_EQ(Take(), (Lines{"zone Enter mover trigger", "mover Enter zone trigger"}));
}

TEST_F(PhysicsWorldContactTest, deactivated_object_ends_its_contacts) {
  Body("zone", {0, 0, 0}, kTrigger, kStatic);
  auto* mover = Body("mover", {0.5f, 0, 0}, kSolid, kRigidbody);
  Step();
  Take();
  mover->SetActive(false);
  EXPECT_EQ(Take(), (Lines{"mover Exit zone trigger", "zone Exit mover trigger"}));
}

TEST_F(PhysicsWorldContactTest, solid_colliders_touch_only_when_one_has_a_rigid_body) {
  Body("wall", {0, 0, 0}, kSolid, kStatic);
  auto* rock = Body("rock", {0.5f, 0, 0}, kSolid, kStatic);
  Step();
  // The spheres overlap, yet two solid colliders without a body report nothing. Adding a body to
  // one turns the same overlap into an Enter, with no movement needed.
  EXPECT_EQ(Take(), Lines{});
  rock->AddComponent<engine::Rigidbody>();
  Step();
  EXPECT_EQ(Take(), (Lines{"wall Enter rock solid", "rock Enter wall solid"}));
}

TEST_F(PhysicsWorldContactTest, colliders_under_one_rigid_body_never_touch_each_other) {
  auto* body = Body("body", {0, 0, 0}, kTrigger, kRigidbody);
  auto* limb = engine.CreateObject("limb", body);
  // The limb has no body of its own, so it counts as part of its parent's, and the pair is skipped
  // although both are triggers.
  limb->AddComponent<engine::SphereCollider>()->isTrigger = true;
  limb->AddComponent<ContactProbe>()->log = &log;
  Step();
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsWorldContactTest, child_collider_contact_reaches_the_rigid_body_object_above_it) {
  auto* player = engine.CreateObject("player");
  player->AddComponent<engine::Rigidbody>()->isKinematic = true;
  player->AddComponent<ContactProbe>()->log = &log;
  auto* feet = engine.CreateObject("feet", player);
  feet->AddComponent<engine::SphereCollider>();
  feet->AddComponent<ContactProbe>()->log = &log;
  Body("zone", {0.5f, 0, 0}, kTrigger, kStatic);
  Step();
  // The contact goes to the collider's own object and then to the ancestor holding the body. The
  // zone hears a single Enter, which names feet and not player.
  EXPECT_EQ(Take(),
            (Lines{"feet Enter zone trigger", "player Enter zone trigger", "zone Enter feet trigger"}));
}

TEST_F(PhysicsWorldContactTest, a_receiver_removing_the_other_side_during_enter_gets_no_stale_calls) {
  struct Eater : engine::Component {
    void OnContactEnter(const engine::Contact& c) override { engine::Remove(c.other); }
  };
  auto* zone = Body("zone", {0, 0, 0}, kTrigger, kStatic);
  zone->AddComponent<Eater>();
  Body("mover", {0.5f, 0, 0}, kSolid, kRigidbody);
  Step();
  // The mover is removed before its turn, so its own Enter is dropped, and the zone gets its Exit
  // within the same step.
  EXPECT_EQ(Take(), (Lines{"zone Enter mover trigger", "zone Exit mover trigger"}));
  Step();
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsWorldContactTest, several_hundred_colliders_step_with_only_neighbours_in_contact) {
  // A 20 x 20 lattice 2 apart: each trigger of radius 0.6 touches no other.
  for (int x = 0; x < 20; ++x) {
    for (int z = 0; z < 20; ++z) {
      auto* o = engine.CreateObject("cell");
      o->transform().Position({x * 2.0f, 0, z * 2.0f});
      o->AddComponent<engine::SphereCollider>()->radius = 0.6f;
      o->GetComponent<engine::SphereCollider>()->isTrigger = true;
    }
  }
  auto* floor = engine.CreateObject("floor");
  // The top is at -0.6 + 0.1 = -0.5 while cells reach down to -0.6, so each overlaps it by 0.1. It
  // spans -30 to 70 in x and z, which covers the lattice's 0 to 38.
  floor->AddComponent<engine::BoxCollider>()->size = {100, 0.2f, 100};
  floor->transform().Position({20, -0.6f, 20});
  floor->AddComponent<engine::Rigidbody>();
  Step();
  EXPECT_EQ(engine.Module<engine::PhysicsWorld>().ContactCount(), 400u);  // each cell on the floor
}

}  // namespace
