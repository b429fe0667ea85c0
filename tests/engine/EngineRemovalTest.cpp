/*
 * Checks how objects and components leave the engine, at once for anyone looking them up but later
 * for their own steps. Remove marks the target, which empties its handles and hides it from
 * lookups, and the end of the frame then runs OnDeactivate and OnRemove and frees the slot in the
 * object count. Clear removes everything without waiting for a frame. Probes log the steps they
 * receive, so the tests can tell whether a removal step ran once, twice or not yet.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/LifecycleProbe.h"
#include "engine/Signal.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;

class EngineRemovalTest : public EngineFixture {
 protected:
  // Starts each test with an empty log, since all probes share one.
  EngineRemovalTest() { Probe::Log().Clear(); }
};

TEST_F(EngineRemovalTest, a_handle_reads_empty_at_once_while_the_object_lives_to_the_end_of_the_frame) {
  auto* o = engine.CreateObject("box");
  auto* p = o->AddComponent<Probe>();
  p->noteFrames = false;
  engine::Ref<engine::GameObject> object_ref = o;
  engine::Ref<Probe> component_ref = p;
  Frames(1);
  Probe::Log().Clear();

  engine.Remove(o);
  EXPECT_FALSE(object_ref);
  EXPECT_FALSE(component_ref);
  EXPECT_EQ(engine::GameObject::Find("box"), nullptr);
  EXPECT_TRUE(Probe::Log().calls.empty()) << "removal steps run at the end of the frame";
  // The object still counts although Find no longer returns it: it is marked for removal but not
  // yet taken out.
  EXPECT_EQ(engine.ObjectCount(), 1u);

  Frames(1);
  EXPECT_THAT(Probe::Log().calls, ElementsAre("probe.OnDeactivate", "probe.OnRemove"));
  EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(EngineRemovalTest, removing_a_parent_removes_its_children_once) {
  auto* parent = engine.CreateObject("parent");
  auto* child = engine.CreateObject("child", parent);
  child->AddComponent<Probe>()->noteFrames = false;
  engine::Ref<engine::GameObject> child_ref = child;
  Frames(1);
  Probe::Log().Clear();
  // The child is removed twice, by itself and again as part of its parent, yet OnRemove may run
  // only once.
  engine.Remove(child);
  engine.Remove(parent);
  Frames(1);
  EXPECT_FALSE(child_ref);
  EXPECT_EQ(engine.ObjectCount(), 0u);
  EXPECT_EQ(Probe::Log().Starting("probe.OnRemove").size(), 1u);
}

TEST_F(EngineRemovalTest, a_delayed_removal_waits_for_game_time) {
  auto* o = engine.CreateObject("later");
  engine::Ref<engine::GameObject> ref = o;
  engine.Remove(o, 1.0f);
  // Nine frames make 0.9 s and two more make 1.1 s. Staying clear of exactly 1.0 keeps rounding in
  // the summed float times from deciding the result.
  Frames(9, 0.1f);
  EXPECT_TRUE(ref);
  Frames(2, 0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(EngineRemovalTest, removing_one_component_keeps_the_object_and_its_other_components) {
  auto* o = engine.CreateObject("two");
  auto* a = o->AddComponent<Probe>();
  auto* b = o->AddComponent<Probe>();
  a->label = "a";
  b->label = "b";
  a->noteFrames = b->noteFrames = false;
  Frames(1);
  Probe::Log().Clear();
  engine.Remove(a);
  // The first probe is skipped as soon as it is marked, before the frame that takes it out.
  EXPECT_EQ(o->GetComponent<Probe>(), b);
  Frames(1);
  EXPECT_THAT(Probe::Log().calls, ElementsAre("a.OnDeactivate", "a.OnRemove"));
  EXPECT_EQ(o->AllComponents().size(), 1u);
}

TEST_F(EngineRemovalTest, a_component_removing_its_own_object_during_its_frame_step_is_safe) {
  // Removes its own object while its step is still running. The second call needs the component to
  // be alive still, which holds because the actual removal waits for the end of the frame.
  struct SelfRemover : engine::Component {
    int frames = 0;
    void OnFrame() override {
      ++frames;
      engine::Remove(&gameObject());
      engine::Remove(&gameObject());  // twice is harmless
    }
  };
  auto* o = engine.CreateObject("self");
  o->AddComponent<SelfRemover>();
  auto* other = engine.CreateObject("other")->AddComponent<Probe>();
  other->noteFrames = true;
  Frames(3);
  EXPECT_EQ(engine.ObjectCount(), 1u);
  // The other probe steps in all three frames, so a removal during the pass over the step list
  // must not make its neighbour miss a turn.
  EXPECT_EQ(Probe::Log().Starting("probe.OnFrame").size(), 3u);
}

TEST_F(EngineRemovalTest, a_connection_with_an_owner_ends_when_the_owner_is_removed) {
  engine::Signal<int> signal;
  auto* owner = engine.CreateObject("listener");
  int received = 0;
  // Passing the owner ties the connection to its lifetime, so nothing has to disconnect by hand.
  signal.Connect(*owner, [&](int v) { received += v; });
  signal.Emit(1);
  engine.Remove(owner);
  // No frame has run since Remove, so the connection must end with the mark and not with the later
  // removal; otherwise received would be 11.
  signal.Emit(10);
  EXPECT_EQ(received, 1);
  EXPECT_EQ(signal.Count(), 0u);
}

TEST_F(EngineRemovalTest, clearing_the_engine_runs_every_removal_step) {
  for (int i = 0; i < 3; ++i)
    engine.CreateObject("o" + std::to_string(i))->AddComponent<Probe>()->noteFrames = false;
  Frames(1);
  Probe::Log().Clear();
  // No frame follows, so Clear must run the removal steps itself before it returns.
  engine.Clear();
  EXPECT_EQ(Probe::Log().Starting("probe.OnRemove").size(), 3u);
  EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(EngineRemovalTest, clearing_the_engine_from_a_frame_step_ends_that_step_without_touching_the_removed) {
  struct Clearer : engine::Component {
    // Clears the engine while it is going through the frame step, so the loop has to notice that
    // the remaining entries are gone.
    void OnFrame() override { engine().Clear(); }
  };
  engine.CreateObject("first")->AddComponent<Probe>()->noteFrames = true;
  engine.CreateObject("clearer")->AddComponent<Clearer>();
  for (int i = 0; i < 3; ++i) engine.CreateObject("after")->AddComponent<Probe>()->noteFrames = true;
  Frames(1);  // they begin and step in this frame
  EXPECT_EQ(Probe::Log().Starting("probe.OnFrame").size(), 1u) << "only the one before the clearer";
  // One probe before the clearer and three after it; the clearer is no probe and logs nothing. The
  // last three are removed without ever having stepped.
  EXPECT_EQ(Probe::Log().Starting("probe.OnRemove").size(), 4u);
  EXPECT_EQ(engine.ObjectCount(), 0u);
  // One more frame on the emptied engine shows that no leftover entry is stepped after the clear.
  Frames(1);
}

}  // namespace
}  // namespace vorlane::testing
