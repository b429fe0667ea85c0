/*
 * Calls component methods by name, as delayed or repeating calls and as messages to an object or
 * its children. The fixture puts a Probe on an object, lets one frame pass and empties the shared
 * call log, so a test finds only the calls it caused. The tests then move game time on with Frames
 * and compare the log or a counter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/LifecycleProbe.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;

struct Other : engine::Component {
  static void Describe(engine::TypeDescription& t) { t.Method("Ping", &Other::Ping); }
  // Counted per instance and kept out of the probe's log, so a test can tell the two receivers
  // apart.
  int pings = 0;
  void Ping() { ++pings; }
};

class TypeRegistryCallsTest : public EngineFixture {
 protected:
  TypeRegistryCallsTest() {
    Probe::Log().Clear();
    object = engine.CreateObject("caller");
    probe = object->AddComponent<Probe>();
    probe->noteFrames = false;
    // The log is static and could hold entries of an earlier test. It is emptied again after this
    // frame, so what the probe notes while starting stays out as well.
    Frames(1);
    Probe::Log().Clear();
  }
  engine::GameObject* object;
  Probe* probe;
};

TEST_F(TypeRegistryCallsTest, a_delayed_call_runs_once_after_its_delay_in_game_time) {
  probe->Invoke("Ping", 0.5f);
  EXPECT_TRUE(probe->IsInvoking("Ping"));
  // 0.4 s in all, short of the 0.5 s delay; the two frames after it bring the time to 0.6 s.
  Frames(4, 0.1f);
  EXPECT_TRUE(Probe::Log().calls.empty());
  Frames(2, 0.1f);
  EXPECT_THAT(Probe::Log().calls, ElementsAre("probe.Ping"));
  Frames(10, 0.1f);
  EXPECT_EQ(Probe::Log().calls.size(), 1u);
  EXPECT_FALSE(probe->IsInvoking("Ping"));
}

TEST_F(TypeRegistryCallsTest, cancelling_stops_a_pending_call_by_name_or_all_of_them) {
  probe->Invoke("Ping", 0.2f);
  probe->Invoke("Add", 0.2f);
  probe->CancelInvoke("Ping");
  Frames(5, 0.1f);
  // Invoke passes no argument, so Add logs 0.
  EXPECT_THAT(Probe::Log().calls, ElementsAre("probe.Add 0"));
  probe->InvokeRepeating("Ping", 0.1f, 0.1f);
  probe->CancelInvoke();
  Frames(5, 0.1f);
  // The one entry is the earlier Add; the cancelled repeat has added nothing.
  EXPECT_EQ(Probe::Log().calls.size(), 1u);
}

TEST_F(TypeRegistryCallsTest, a_call_still_pending_after_another_ran_is_seen_and_cancelled) {
  probe->Invoke("Ping", 0.1f);
  probe->Invoke("Ping", 0.5f);
  // At 0.2 s the call due at 0.1 s has run and the one due at 0.5 s has not.
  Frames(2, 0.1f);
  EXPECT_THAT(Probe::Log().calls, ElementsAre("probe.Ping"));
  EXPECT_TRUE(probe->IsInvoking("Ping")) << "the second is still waiting";
  probe->CancelInvoke("Ping");
  EXPECT_FALSE(probe->IsInvoking("Ping"));
  Frames(10, 0.1f);
  EXPECT_EQ(Probe::Log().calls.size(), 1u);
}

TEST_F(TypeRegistryCallsTest, a_repeating_call_runs_every_interval_until_cancelled) {
  probe->InvokeRepeating("Ping", 0.0f, 0.25f);
  Frames(10, 0.1f);  // 1 s: calls at 0, 0.25, 0.5, 0.75, 1.0 (one per frame at most)
  EXPECT_GE(Probe::Log().calls.size(), 4u);
  // Ten float steps of 0.1 need not add up to exactly 1, so the call due at 1.0 s may or may not
  // be in.
  EXPECT_LE(Probe::Log().calls.size(), 5u);
}

TEST_F(TypeRegistryCallsTest, a_delayed_call_ends_with_its_owner) {
  probe->Invoke("Ping", 0.1f);
  engine.Remove(object);
  Frames(5, 0.1f);
  // Only Ping entries count here, since the removal itself may leave other notes.
  EXPECT_TRUE(Probe::Log().Starting("probe.Ping").empty());
}

TEST_F(TypeRegistryCallsTest, a_message_reaches_every_component_of_the_object_that_has_the_method) {
  auto* other = object->AddComponent<Other>();
  object->AddComponent<engine::Component>();  // no methods at all
  EXPECT_TRUE(object->SendMessage("Ping"));
  EXPECT_THAT(Probe::Log().calls, ElementsAre("probe.Ping"));
  EXPECT_EQ(other->pings, 1);
  EXPECT_FALSE(object->SendMessage("NoSuchMethod"));
}

TEST_F(TypeRegistryCallsTest, a_message_passes_its_argument_converted_to_the_method_parameter) {
  object->SendMessage("Add", int32_t{3});
  // 3 + 2 = 5, where rounding 2.9 would give 6.
  object->SendMessage("Add", 2.9f);  // truncated like a cast
  EXPECT_EQ(probe->total, 5);
}

TEST_F(TypeRegistryCallsTest, a_broadcast_reaches_active_children_only) {
  auto* child = engine.CreateObject("child", object);
  auto* hidden = engine.CreateObject("hidden", object);
  auto* a = child->AddComponent<Other>();
  auto* b = hidden->AddComponent<Other>();
  hidden->SetActive(false);
  object->BroadcastMessage("Ping");
  EXPECT_EQ(a->pings, 1);
  EXPECT_EQ(b->pings, 0);
}

TEST_F(TypeRegistryCallsTest, invoking_an_unknown_method_schedules_nothing) {
  probe->Invoke("Missing", 0.1f);
  EXPECT_FALSE(probe->IsInvoking("Missing"));
}

}  // namespace
}  // namespace vorlane::testing
