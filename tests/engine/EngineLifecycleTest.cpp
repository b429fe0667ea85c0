/*
 * Pins down when and in what order the engine calls the lifecycle steps of components, and how
 * game time drives them. Probe components write each step they receive to one shared log, and a
 * test advances the engine with Frames and compares the log with the exact sequence expected.
 * Since the log outlives any single test, the fixture clears it at the start, and tests clear it
 * again once their setup has run. Smaller components cover overridden steps, the per-step lists
 * and the fixed physics rate.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/LifecycleProbe.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;

class EngineLifecycleTest : public EngineFixture {
 protected:
  // The log is reached through a static call and shared by all probes, so entries from an earlier
  // test would otherwise show up in this one.
  EngineLifecycleTest() { Probe::Log().Clear(); }
  // Creates an object with one labelled probe, as a root when parent is null. OnCreate and
  // OnActivate have already run on return if the object is active, so settings made on the
  // returned probe affect later steps only.
  Probe* MakeProbe(const std::string& label, engine::GameObject* parent = nullptr) {
    // Held, so the label is set before OnCreate notes it.
    engine.HoldLifecycle();
    auto* o = engine.CreateObject(label, parent);
    auto* p = o->AddComponent<Probe>();
    p->label = label;
    engine.ReleaseLifecycle();
    return p;
  }
  std::vector<std::string> Calls() const { return Probe::Log().calls; }
};

TEST_F(EngineLifecycleTest,
       scene_load_creates_every_object_before_any_begins_and_raises_the_notification_between) {
  // Turning noteFrames off keeps per-frame entries out of the log, so the exact lists below hold
  // only the steps under test.
  engine.Scenes().Register("Old", [&](engine::Engine&) { MakeProbe("old")->noteFrames = false; });
  engine.Scenes().Register("New", [&](engine::Engine&) {
    MakeProbe("a")->noteFrames = false;
    MakeProbe("b")->noteFrames = false;
  });
  ASSERT_TRUE(engine.Scenes().LoadScene("Old"));
  Frames(1);
  // Connected after "Old" has loaded, so only the load of "New" is noted.
  engine.Scenes().SceneLoaded.Connect([](const engine::Scene& s) { Probe::Log().Note("loaded " + s.name); });
  Probe::Log().Clear();

  ASSERT_TRUE(engine.Scenes().LoadScene("New"));
  Frames(1);

  // The old scene is taken down first. Then a and b are each created and activated in turn, the
  // notification follows, and only then does either begin, so code in OnBegin can rely on every
  // object of the scene existing.
  EXPECT_THAT(Calls(), ElementsAre("old.OnDeactivate", "old.OnRemove", "a.OnCreate", "a.OnActivate",
                                   "b.OnCreate", "b.OnActivate", "loaded New", "a.OnBegin", "b.OnBegin"));
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "New");
}

TEST_F(EngineLifecycleTest, an_object_made_during_play_is_created_at_once_and_begins_before_its_first_frame) {
  Frames(2);
  Probe* p = MakeProbe("late");
  // No frame has run since MakeProbe, so these two steps came from the creation itself.
  EXPECT_THAT(Calls(), ElementsAre("late.OnCreate", "late.OnActivate"));
  Frames(1);
  EXPECT_THAT(Calls(), ElementsAre("late.OnCreate", "late.OnActivate", "late.OnBegin", "late.OnFrame",
                                   "late.OnLateFrame"));
  (void)p;
}

struct BaseStep : engine::Component {
  void OnFrame() override { Probe::Log().Note("base"); }
};
// Replaces the base step without calling it, so "base" must never be logged for this type.
struct OverridingStep : BaseStep {
  void OnFrame() override { Probe::Log().Note("derived"); }
};
struct ExtendingStep : BaseStep {
  void OnFrame() override {
    BaseStep::OnFrame();
    Probe::Log().Note("derived");
  }
};

TEST_F(EngineLifecycleTest, only_the_most_derived_step_runs_unless_it_calls_its_base) {
  engine.CreateObject("o")->AddComponent<OverridingStep>();
  Frames(1);
  EXPECT_THAT(Calls(), ElementsAre("derived"));
  Probe::Log().Clear();
  engine.CreateObject("e")->AddComponent<ExtendingStep>();
  Frames(1);
  // The first object is still alive and steps first, giving "derived"; the second then gives
  // "base" and "derived".
  EXPECT_THAT(Calls(), ElementsAre("derived", "base", "derived"));
}

struct FrameOnly : engine::Component {
  void OnFrame() override { Probe::Log().Note("frame"); }
};
struct LateOnly : engine::Component {
  void OnLateFrame() override { Probe::Log().Note("late"); }
};
// Overrides nothing itself, but inherits an override from LateOnly and so still belongs in the
// late list.
struct LateInherited : LateOnly {};
struct NoStep : engine::Component {
  void OnBegin() override { Probe::Log().Note("begun"); }
};
// As a class, its override is private by default; the engine still calls it through the virtual
// function of the base.
class PhysicsHidden : public engine::Component {
  void OnPhysicsStep() override { Probe::Log().Note("physics"); }
};

TEST_F(EngineLifecycleTest, a_steps_list_holds_only_the_components_whose_type_overrides_it) {
  for (const char* name : {"a", "b"}) engine.CreateObject(name)->AddComponent<FrameOnly>();
  engine.CreateObject("late")->AddComponent<LateOnly>();
  engine.CreateObject("inherited")->AddComponent<LateInherited>();
  engine.CreateObject("none")->AddComponent<NoStep>();
  engine.CreateObject("hidden")->AddComponent<PhysicsHidden>();
  // The first frame lets the components begin. A frame of 0.02 s is as long as one physics step,
  // so the second frame logs "physics" once.
  Frames(1, 0.02f);
  EXPECT_EQ(engine.StepListSize(engine::ComponentStep::Frame), 2u);
  // Counts LateOnly and the type that merely inherits from it.
  EXPECT_EQ(engine.StepListSize(engine::ComponentStep::LateFrame), 2u);
  EXPECT_EQ(engine.StepListSize(engine::ComponentStep::DrawGui), 0u);
  EXPECT_EQ(engine.StepListSize(engine::ComponentStep::PhysicsStep), 1u) << "a private override counts";
  Probe::Log().Clear();
  Frames(1, 0.02f);
  EXPECT_THAT(Calls(), ElementsAre("physics", "frame", "frame", "late", "late"));
}

TEST_F(EngineLifecycleTest, a_disabled_component_is_created_but_begins_only_once_enabled) {
  auto* o = engine.CreateObject("d");
  // MakeProbe would release the hold before the probe could be disabled, so the same steps are
  // written out here with Enabled(false) inside the hold.
  engine.HoldLifecycle();
  auto* p = o->AddComponent<Probe>();
  p->label = "d";
  p->noteFrames = false;
  p->Enabled(false);
  engine.ReleaseLifecycle();
  Frames(2);
  // Being disabled holds back OnActivate and OnBegin but not OnCreate, even after two frames.
  EXPECT_THAT(Calls(), ElementsAre("d.OnCreate"));
  p->Enabled(true);
  Frames(1);
  p->Enabled(false);
  EXPECT_THAT(Calls(), ElementsAre("d.OnCreate", "d.OnActivate", "d.OnBegin", "d.OnDeactivate"));
}

TEST_F(EngineLifecycleTest,
       deactivating_a_parent_deactivates_its_children_and_an_inactive_object_waits_to_be_created) {
  Probe* parent = MakeProbe("parent");
  parent->noteFrames = false;
  Probe* child = MakeProbe("child", &parent->gameObject());
  child->noteFrames = false;
  Frames(1);
  Probe::Log().Clear();

  parent->gameObject().SetActive(false);
  EXPECT_FALSE(child->gameObject().ActiveInHierarchy());
  // The child's own flag stays true; only its state in the hierarchy follows the parent. That is
  // why it returns by itself when the parent is activated.
  EXPECT_TRUE(child->gameObject().ActiveSelf());
  EXPECT_THAT(Calls(), ElementsAre("parent.OnDeactivate", "child.OnDeactivate"));

  Probe::Log().Clear();
  auto* hidden = engine.CreateObject("hidden", &parent->gameObject());
  // The label can be set without a hold here, because OnCreate waits while the parent is inactive.
  hidden->AddComponent<Probe>()->label = "hidden";
  EXPECT_TRUE(Calls().empty()) << "no step may run on an object that is not active";
  parent->gameObject().SetActive(true);
  // Children that existed before are only activated again, while the one added in the meantime
  // gets its delayed OnCreate first.
  EXPECT_THAT(Calls(),
              ElementsAre("parent.OnActivate", "child.OnActivate", "hidden.OnCreate", "hidden.OnActivate"));
}

TEST_F(EngineLifecycleTest, execution_order_sets_the_order_within_each_step_and_ties_keep_creation_order) {
  Probe* first = MakeProbe("first");
  Probe* second = MakeProbe("second");
  Probe* early = MakeProbe("early");
  // Created last but given -10, so it must step before the other two, which share the default
  // order and keep their creation order.
  early->ExecutionOrder(-10);
  Frames(1);
  EXPECT_EQ(Probe::Log().Starting("early.OnFrame").size(), 1u);
  auto frames = std::vector<std::string>{};
  for (const auto& c : Calls()) {
    // The dot matters: ".OnFrame" does not match "OnLateFrame" entries.
    if (c.find(".OnFrame") != std::string::npos) frames.push_back(c);
  }
  EXPECT_THAT(frames, ElementsAre("early.OnFrame", "first.OnFrame", "second.OnFrame"));
  (void)first;
  (void)second;
}

TEST_F(EngineLifecycleTest, pause_and_quit_reach_every_component_of_an_active_object) {
  Probe* on = MakeProbe("on");
  Probe* off = MakeProbe("off");
  on->noteFrames = off->noteFrames = false;
  // The inactive object must receive neither the pause nor the quit call.
  off->gameObject().SetActive(false);
  Frames(1);
  Probe::Log().Clear();
  engine.Pause(true);
  engine.Pause(false);
  engine.Quit();
  EXPECT_THAT(Calls(), ElementsAre("on.OnPause true", "on.OnPause false", "on.OnQuit"));
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(EngineLifecycleTest, a_quit_between_frames_first_begins_what_was_created_and_had_not_begun) {
  Probe* early = MakeProbe("early");
  early->noteFrames = false;
  Frames(1);
  Probe* late = MakeProbe("late");  // as a scene loaded at the end of the last frame
  late->noteFrames = false;
  Probe::Log().Clear();
  engine.Quit();
  // The late probe begins before any OnQuit is sent, so a component never sees a quit without
  // having begun. The quit calls then follow creation order.
  EXPECT_THAT(Calls(), ElementsAre("late.OnBegin", "early.OnQuit", "late.OnQuit"));
}

TEST_F(EngineLifecycleTest, time_follows_the_scale_while_unscaled_time_and_frame_count_do_not) {
  Frames(10, 0.1f);
  engine.Time().TimeScale(0.5f);
  Frames(10, 0.1f);
  // The first 10 frames add 1.0 s and the next 10 add 10 × 0.1 × 0.5 = 0.5 s, which gives 1.5
  // scaled against 2.0 unscaled.
  EXPECT_NEAR(engine.Time().Now(), 1.5f, 1e-4);
  EXPECT_NEAR(engine.Time().UnscaledNow(), 2.0f, 1e-4);
  EXPECT_NEAR(engine.Time().DeltaTime(), 0.05f, 1e-6);
  EXPECT_EQ(engine.Time().FrameCount(), 20);
}

struct PhysicsCounter : engine::Component {
  int steps = 0;
  void OnPhysicsStep() override { ++steps; }
};

TEST_F(EngineLifecycleTest, physics_steps_run_at_a_fixed_rate_whatever_the_frame_time) {
  auto* counter = engine.CreateObject("c")->AddComponent<PhysicsCounter>();
  Frames(1, 0.001f);  // begins it
  // Drops any step counted during the warm-up frame, so the count covers the next ten frames
  // alone.
  counter->steps = 0;
  Frames(10, 0.05f);  // 0.5 s of game time
  // 0.5 s in 25 steps is 0.02 s each. One 0.05 s frame covers two and a half steps, so the
  // remainder has to carry over to the next frame to reach 25.
  EXPECT_EQ(counter->steps, 25);
}

TEST_F(EngineLifecycleTest, time_since_level_load_restarts_with_each_scene) {
  engine.Scenes().Register("S", [](engine::Engine&) {});
  Frames(30, 0.1f);
  engine.Scenes().LoadScene("S");
  Frames(5, 0.1f);
  // The 3 s played before the load must not count, only the 5 × 0.1 s after it.
  EXPECT_NEAR(engine.Time().TimeSinceLevelLoad(), 0.5f, 1e-4);
}

}  // namespace
}  // namespace vorlane::testing
