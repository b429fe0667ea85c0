/*
 * Tests the two clip players: the Animator, a state machine read from a JSON definition, and the
 * simpler Animation, which plays named clips. Receiver components note the clip events they get in
 * one recorder shared by the whole file. The fixtures empty it first, then the tests run frames of
 * 0.1 s and compare the notes in order. The definition parser is tested apart from the engine, on
 * JSON text. The last test counts the players that the animation system steps, also when an event
 * handler stops some of them during a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Diagnostics.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "support/CallRecorder.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;

// Built on first use and kept until the process ends, so its notes outlive a test; each fixture
// that uses it clears it before creating anything.
CallRecorder& Heard() {
  static CallRecorder recorder;
  return recorder;
}

// Two receivers of the same clip events on one object.
struct AnimTestController : engine::Component {
  static void Describe(engine::TypeDescription& t) {
    t.Method("Hit", &AnimTestController::Hit);
    t.Method("AttackCompleted", &AnimTestController::AttackCompleted);
    t.Method("Step", &AnimTestController::Step);
  }
  // The argument comes from the clip event and becomes part of the note, as in "controller.Hit 7".
  void Hit(int32_t strength) { Heard().Note("controller.Hit " + std::to_string(strength)); }
  void AttackCompleted() { Heard().Note("controller.AttackCompleted"); }
  void Step(int32_t foot) { Heard().Note("controller.Step " + std::to_string(foot)); }
};
ENGINE_REGISTER(AnimTestController);

// Answers the same Hit event with a method that takes no parameter, so one event has to suit two
// signatures.
struct AnimTestAudio : engine::Component {
  static void Describe(engine::TypeDescription& t) { t.Method("Hit", &AnimTestAudio::Hit); }
  void Hit() { Heard().Note("audio.Hit"); }
};
ENGINE_REGISTER(AnimTestAudio);

// Hears the attack's hit and stops two other players while the animation step runs.
struct AnimTestStopper : engine::Component {
  static void Describe(engine::TypeDescription& t) { t.Method("Hit", &AnimTestStopper::Hit); }
  void Hit() {
    // Get gives null for a reference that is unset, and that part is then skipped. The first
    // player is only disabled and stays on its object; the second goes together with its whole
    // object.
    if (engine::Animator* a = disable.Get()) a->Enabled(false);
    if (engine::Animator* a = remove.Get()) engine::Remove(&a->gameObject());
  }
  engine::Ref<engine::Animator> disable;
  engine::Ref<engine::Animator> remove;
};
ENGINE_REGISTER(AnimTestStopper);

class AnimatorTest : public EngineFixture {
 protected:
  AnimatorTest() {
    Heard().Clear();
    // The root has to be in place before ControllerPath below, because that path is looked up
    // under it.
    engine.Module<engine::Resources>().ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) /
                                                   "tests/engine/data");
    fighter = engine.CreateObject("Fighter");
    // The order of adding counts: an event reaches the components in this order, so the
    // controller's note comes before the audio's.
    fighter->AddComponent<AnimTestController>();
    fighter->AddComponent<AnimTestAudio>();
    animator = fighter->AddComponent<engine::Animator>();
    animator->ControllerPath("Characters/Fighter");
  }
  // Hides the base version and fixes the step at 0.1 s, so n frames are n tenths of a second in
  // the tests of this fixture.
  void Frames(int n) { EngineFixture::Frames(n, 0.1f); }

  engine::GameObject* fighter = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, the_definition_is_read_from_content_and_starts_in_its_default_state) {
  ASSERT_NE(animator->Controller(), nullptr);
  auto state = animator->GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(state.IsName("Idle"));
  EXPECT_TRUE(state.IsTag("Calm"));
  EXPECT_TRUE(state.loop);
}

TEST_F(AnimatorTest, clip_events_call_every_component_with_the_method_and_the_state_reports_its_tag) {
  animator->SetTrigger("Attack");
  // This one frame takes the transition out of Idle, which is also what clears the trigger.
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsTag("Fight"));
  EXPECT_FALSE(animator->GetBool("Attack")) << "the trigger is used up by its transition";

  Frames(6);  // 0.6 s: the whole attack

  // Each event is handed to all its receivers before the clip's next one. The 7 is the argument
  // given in the definition; the audio's method takes none.
  EXPECT_THAT(Heard().calls, ElementsAre("controller.Hit 7", "audio.Hit", "controller.AttackCompleted"));
  Frames(1);
  // No trigger was set for this: the finished attack leads back to Idle by itself.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsTag("Calm"));
}

TEST_F(AnimatorTest, a_looping_state_fires_its_event_once_per_loop) {
  Frames(25);  // 2.5 s of Idle: events at 0.5, 1.5 and 2.5 s... the last one not yet passed

  EXPECT_THAT(Heard().calls, ElementsAre("controller.Step 1", "controller.Step 1"));
  // normalizedTime goes on counting across loops: after 2.5 s of a clip 1 s long it is 2.5, two
  // whole loops and half of the third.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.5f, 1e-4f);
}

TEST_F(AnimatorTest, a_transition_with_a_duration_is_in_transition_until_it_ends) {
  animator->SetFloat("Speed", 1);
  Frames(1);
  // While the transition lasts, the old state is still the current one and the target is reported
  // as the next one; they change over only when it ends.
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("Run"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  Frames(2);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Run"));
}

TEST_F(AnimatorTest, play_by_name_or_hash_starts_a_state_at_once) {
  // The second argument is the normalized time to start at. No frame runs in this test, so Play
  // itself has to change the state.
  animator->Play("Attack", 0.5f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6f);
  animator->Play(engine::Animator::StringToHash("Run"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Run"));
}

TEST_F(AnimatorTest, a_rebind_starts_again_from_the_default_state_and_keeps_the_parameters) {
  animator->SetFloat("Speed", 1);
  // Three frames are enough for the transition into Run to begin and end.
  Frames(3);
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Run"));
  animator->SetFloat("Speed", 0);
  // Left pending on purpose: no frame runs before Rebind, so no transition can use the trigger up.
  animator->SetTrigger("Attack");
  animator->Rebind();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  EXPECT_FALSE(animator->GetBool("Attack")) << "a pending trigger goes";
  // Set to 1 for the second Rebind, because a kept 0 could not be told from a parameter reset to
  // its default.
  animator->SetFloat("Speed", 1);
  animator->Rebind();
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
}

TEST_F(AnimatorTest, a_disabled_animator_stands_still_and_a_stopped_speed_too) {
  animator->Enabled(false);
  // Ten frames are 1 s, long enough to pass the Step event at 0.5 s of Idle if the animator were
  // running. The same holds for the stretch with speed 0.
  Frames(10);
  animator->Enabled(true);
  animator->speed = 0;
  Frames(10);

  EXPECT_TRUE(Heard().calls.empty());
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, unknown_states_and_parameters_are_reported_and_change_nothing) {
  std::vector<std::string> lines;
  // The sink holds a reference to the local list, so it has to be taken out again before the list
  // goes out of scope.
  engine::SetDiagnosticsSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  animator->Play("Dance");
  animator->SetTrigger("Jump");
  animator->SetInteger("Speed", 2);  // a float parameter
  engine::SetDiagnosticsSink({});

  // One line for each refused call. The integer is not converted for the float parameter, so Speed
  // stays 0 and no transition to Run can begin.
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
}

TEST_F(AnimatorTest, parameters_named_by_hash_are_the_ones_named_by_name) {
  const int32_t speed = engine::Animator::StringToHash("Speed");
  animator->SetFloat(speed, 0.5f);
  // Set through the hash and read through the name: both lead to the same stored value.
  EXPECT_EQ(animator->GetFloat("Speed"), 0.5f);
  EXPECT_TRUE(animator->HasParameter(speed));
  EXPECT_FALSE(animator->HasParameter(engine::Animator::StringToHash("Jump")));

  animator->SetTrigger(engine::Animator::StringToHash("Attack"));
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));

  std::vector<std::string> lines;
  engine::SetDiagnosticsSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  animator->SetBool(engine::Animator::StringToHash("Jump"), true);
  animator->SetInteger(speed, 2);  // a float parameter
  engine::SetDiagnosticsSink({});
  // A call by hash is checked like one by name, for an unknown parameter and for the wrong type,
  // and Speed keeps its 0.5.
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(animator->GetFloat(speed), 0.5f);
}

TEST_F(AnimatorTest, an_event_handler_that_removes_the_object_stops_the_step) {
  struct Remover : engine::Component {
    static void Describe(engine::TypeDescription& t) { t.Method("Hit", &Remover::Hit); }
    void Hit() { engine::Remove(&gameObject()); }
  };
  // Added last, so the other two receivers have heard Hit before the object goes. AttackCompleted
  // comes later in the clip and is no longer delivered.
  fighter->AddComponent<Remover>();
  // The reference turns empty once the object is gone; the plain fighter pointer could not show
  // that and must not be used after the frames.
  engine::Ref<engine::GameObject> held(fighter);
  animator->Play("Attack");
  // 0.8 s would cover the whole attack if the animator were still stepped.
  Frames(8);

  EXPECT_FALSE(held);
  EXPECT_THAT(Heard().calls, ElementsAre("controller.Hit 7", "audio.Hit"));
}

// A definition and a part of the message it must be refused with. The reason also serves as the
// name of the test case.
struct BadDefinition {
  const char* json;
  const char* reason;
};

class AnimatorDefinitionTest : public ::testing::TestWithParam<BadDefinition> {};

TEST_P(AnimatorDefinitionTest, a_malformed_definition_is_refused_with_its_reason) {
  std::string error;
  auto controller = engine::AnimatorController::Parse(engine::Json::parse(GetParam().json), "Bad", error);
  // A refusal is a null controller with the reason in error, not an exception.
  EXPECT_EQ(controller, nullptr);
  EXPECT_THAT(error, ::testing::HasSubstr(GetParam().reason));
}

// Each definition breaks a single rule, so the reason is clear. Members left out are no fault: a
// state with only a name is accepted, and in the fifth case the transition's target exists, which
// leaves the unknown parameter X as the cause.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorDefinitionTest,
    ::testing::ValuesIn(std::vector<BadDefinition>{
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "name of its own"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "B"}]})", "unknown state"},
        {R"({"states": [{"name": "A", "length": -1}]})", "length"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "X"}]}]})",
         "unknown parameter"},
        {R"({"states": [{"name": "A", "events": [{"time": 1}]}]})", "function"},
    }),
    ::vorlane::testing::CaseNames([](const BadDefinition& c) { return c.reason; }));

TEST(AnimatorDefinitionLenientTest, members_of_the_wrong_type_fall_back_to_their_defaults) {
  std::string error;
  // A member of the wrong type counts as left out. The negative length refused above is different:
  // its type is right and its value is not.
  auto controller = engine::AnimatorController::Parse(
      engine::Json::parse(R"({"states": [{"name": "A", "tag": 5, "speed": "fast"}],
                              "transitions": [{"from": 3, "to": "A", "duration": "long"}]})"),
      "Odd", error);
  ASSERT_NE(controller, nullptr) << error;
  EXPECT_EQ(controller->states[0].tag, "");
  EXPECT_EQ(controller->states[0].speed, 1.0f);
  // -1 is no index into the states, so the transition has no source state of its own.
  EXPECT_EQ(controller->transitions[0].from, -1);
  EXPECT_EQ(controller->transitions[0].duration, 0.0f);
}

class LegacyAnimationTest : public EngineFixture {
 protected:
  LegacyAnimationTest() {
    Heard().Clear();
    auto* o = engine.CreateObject("Zombie");
    o->AddComponent<AnimTestController>();
    animation = o->AddComponent<engine::Animation>();
    animation->AddClip({"walk", 1.0f, true, {}});
    // The event stands for a time in seconds, the method to call and its argument: halfway through
    // the clip, Hit is called with 2.
    animation->AddClip({"attack", 0.5f, false, {{0.25f, "Hit", int32_t{2}}}});
  }
  engine::Animation* animation = nullptr;
};

TEST_F(LegacyAnimationTest, a_clip_that_does_not_loop_stops_at_its_end_after_its_events) {
  ASSERT_TRUE(animation->Play("attack"));
  // 0.3 s is past the event at 0.25 s and before the end at 0.5 s; the next three frames reach 0.6
  // s.
  Frames(3, 0.1f);
  EXPECT_TRUE(animation->IsPlaying("attack"));
  Frames(3, 0.1f);

  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_THAT(Heard().calls, ElementsAre("controller.Hit 2"));
}

TEST_F(LegacyAnimationTest, a_cross_fade_plays_both_clips_until_the_fade_ends) {
  animation->Play("walk");
  animation->CrossFade("attack", 0.2f);
  EXPECT_TRUE(animation->IsPlaying("walk"));
  EXPECT_TRUE(animation->IsPlaying("attack"));
  // 0.3 s is longer than the fade of 0.2 s and shorter than the attack's 0.5 s, so only the attack
  // is left.
  Frames(3, 0.1f);
  EXPECT_FALSE(animation->IsPlaying("walk"));
  EXPECT_EQ(animation->Playing(), "attack");
}

TEST_F(LegacyAnimationTest, clips_taken_away_while_playing_stop_the_player_safely) {
  animation->Play("attack");
  // The list is public and can change under a playing clip. The queries must notice this at once,
  // before a frame runs, and the step after them must cope with the missing clip.
  animation->clips.clear();
  EXPECT_FALSE(animation->IsPlaying("attack"));
  EXPECT_EQ(animation->Playing(), "");
  Frames(1, 0.1f);
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(LegacyAnimationTest, an_unknown_clip_is_refused) {
  // Swallows the report of the unknown clip; the empty sink set below takes this one out again.
  engine::SetDiagnosticsSink([](engine::LogLevel, std::string_view) {});
  EXPECT_FALSE(animation->Play("fly"));
  engine::SetDiagnosticsSink({});
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimatorTest, the_step_keeps_only_running_players_also_when_one_stops_during_it) {
  auto& system = engine.Module<engine::AnimationSystem>();
  // Only the fighter's animator so far.
  EXPECT_EQ(system.Running(), 1u);
  engine.CreateObject("Resting")->AddComponent<engine::Animator>()->Enabled(false);
  engine::GameObject* hidden = engine.CreateObject("Hidden");
  // Switched off before the animator is added, so that player begins on an inactive object.
  hidden->SetActive(false);
  hidden->AddComponent<engine::Animator>();
  EXPECT_EQ(system.Running(), 1u) << "neither a disabled animator nor one on an inactive object";
  // This player counts although it has no clip: being enabled on an active object is enough.
  engine.CreateObject("Flag")->AddComponent<engine::Animation>();
  EXPECT_EQ(system.Running(), 2u);
  hidden->SetActive(true);
  EXPECT_EQ(system.Running(), 3u);

  // Created after the fighter, so the step reaches them after its hit.
  auto* partner = engine.CreateObject("Partner")->AddComponent<engine::Animator>();
  partner->ControllerPath("Characters/Fighter");
  auto* doomed = engine.CreateObject("Doomed")->AddComponent<engine::Animator>();
  doomed->ControllerPath("Characters/Fighter");
  auto* stopper = fighter->AddComponent<AnimTestStopper>();
  // Both references must be set before the attack starts, as the handler reads them when Hit
  // arrives.
  stopper->disable = partner;
  stopper->remove = doomed;
  // The fighter, the flag, the once hidden animator, the partner and the doomed one.
  EXPECT_EQ(system.Running(), 5u);
  // Only the fighter gets the trigger; the other two players of the same definition stay in Idle
  // and send no Hit of their own.
  animator->SetTrigger("Attack");
  Frames(7);
  // The partner's object still exists and can be asked. The doomed pointer must not be used from
  // here on, since its object was removed.
  EXPECT_FALSE(partner->Enabled());
  EXPECT_EQ(system.Running(), 3u) << "the fighter, the flag and the once hidden animator";
  // Noted after the partner was disabled; three more frames would add 0.3 if it were still being
  // stepped.
  const float partner_time = partner->GetCurrentAnimatorStateInfo().normalizedTime;
  Frames(3);
  EXPECT_EQ(partner->GetCurrentAnimatorStateInfo().normalizedTime, partner_time) << "a stopped player stands";
}

}  // namespace
}  // namespace vorlane::testing
