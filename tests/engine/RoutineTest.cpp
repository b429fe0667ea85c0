/*
 * Checks when coroutines started on a component resume, and what ends them early. The coroutines
 * write marks such as "end@3", a step and the frame it ran in, so one comparison covers both order
 * and timing. The fixture has already run frame 1 when a test body begins, which is why marks made
 * straight after a start read "@1". Coroutines here take the runner, lists and flags by reference,
 * so those objects have to outlive the routine that uses them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

struct Runner : engine::Component {
  std::vector<std::string> steps;
  int64_t FrameNow() const { return engine().Time().FrameCount(); }
  // The frame number is read at the moment of the mark, so a mark made after a wait shows the
  // frame of the resume and not that of the start.
  void Mark(const std::string& what) { steps.push_back(what + "@" + std::to_string(FrameNow())); }
};

class RoutineTest : public EngineFixture {
 protected:
  RoutineTest() {
    runner = engine.CreateObject("runner")->AddComponent<Runner>();
    Frames(1);  // frame 1
  }
  Runner* runner;
};

// Starting in frame 1 with frames = 2 suspends twice, resumes in frames 2 and 3, and marks
// "end@3". With 0 it would reach the end without suspending.
engine::Routine WaitFrames(Runner& r, int frames) {
  r.Mark("start");
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  r.Mark("end");
}

TEST_F(RoutineTest, a_routine_runs_at_once_to_its_first_wait_and_resumes_one_frame_later_each_time) {
  runner->StartRoutine(WaitFrames(*runner, 2));
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"start@1"}));
  Frames(2);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"start@1", "end@3"}));
}

engine::Routine WaitScaled(Runner& r, float s) {
  co_await engine::WaitSeconds{s};
  r.Mark("scaled");
}
engine::Routine WaitReal(Runner& r, float s) {
  co_await engine::WaitRealtime{s};
  r.Mark("real");
}

TEST_F(RoutineTest, game_time_waits_follow_the_time_scale_and_real_time_waits_do_not) {
  engine.Time().TimeScale(0.5f);
  runner->StartRoutine(WaitScaled(*runner, 1.0f));
  runner->StartRoutine(WaitReal(*runner, 1.0f));
  Frames(10, 0.1f);  // frames 2..11: 1 s real, 0.5 s game
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"real@11"}));
  // The scale of 0.5 turns each 0.1 s frame into 0.05 s of game time, so a full game second needs
  // twenty frames: 2 to 21.
  Frames(10, 0.1f);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"real@11", "scaled@21"}));
}

TEST_F(RoutineTest, a_zero_second_wait_still_waits_one_frame) {
  runner->StartRoutine(WaitScaled(*runner, 0.0f));
  // Nothing is marked yet, so even a wait of zero seconds suspends and does not fall through.
  EXPECT_TRUE(runner->steps.empty());
  Frames(1);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"scaled@2"}));
}

// The flag is a reference on purpose: the coroutine must see the caller change it later. A copy
// would stay false and the wait would never end.
engine::Routine WaitFlag(Runner& r, const bool& flag) {
  auto raised = [&] { return flag; };
  co_await engine::WaitUntil{raised};
  r.Mark("flag");
}

TEST_F(RoutineTest, a_condition_wait_resumes_in_the_frame_the_condition_holds) {
  bool flag = false;
  runner->StartRoutine(WaitFlag(*runner, flag));
  Frames(3);
  EXPECT_TRUE(runner->steps.empty());
  // Frames 2 to 4 saw the flag down. It is raised between frames, so frame 5 is the first whose
  // check can succeed.
  flag = true;
  Frames(1);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"flag@5"}));
}

struct StepOrder : engine::Component {
  // Has to be set before the first frame, because the steps write through it without a null check.
  std::vector<std::string>* out = nullptr;
  void OnFrame() override { out->push_back("frame"); }
  void OnLateFrame() override { out->push_back("late"); }
  void OnPhysicsStep() override { out->push_back("physics"); }
};

engine::Routine PhysicsThenEnd(std::vector<std::string>& out) {
  co_await engine::WaitPhysicsStep{};
  out.push_back("after physics");
  co_await engine::WaitEndOfFrame{};
  out.push_back("end of frame");
  co_await engine::NextFrame{};
  out.push_back("next frame");
}

// The length of a frame decides whether physics runs in it: the 0.02 s frame contains one step,
// and the 0.001 s frame after it contains none.
TEST_F(RoutineTest, physics_and_end_of_frame_waits_resume_at_their_place_in_the_frame) {
  std::vector<std::string> out;
  auto* order = engine.CreateObject("order")->AddComponent<StepOrder>();
  order->out = &out;
  Frames(1, 0.001f);
  // Drops whatever the warm-up frame wrote, so the list starts with the frame under test.
  out.clear();
  order->StartRoutine(PhysicsThenEnd(out));
  Frames(1, 0.02f);
  EXPECT_EQ(out, (std::vector<std::string>{"physics", "after physics", "frame", "late", "end of frame"}));
  out.clear();
  Frames(1, 0.001f);
  // A plain next-frame wait resumes after OnFrame and before OnLateFrame.
  EXPECT_EQ(out, (std::vector<std::string>{"frame", "next frame", "late"}));
}

// The name is taken by value, so the coroutine keeps its own string across its waits; a reference
// to the caller's temporary would dangle after the first suspension.
engine::Routine WaitFrameThen(std::vector<std::string>& out, std::string name, bool physics) {
  co_await engine::NextFrame{};
  if (physics) co_await engine::WaitPhysicsStep{};
  else co_await engine::WaitEndOfFrame{};
  out.push_back(name);
}
engine::Routine WaitAtOnce(std::vector<std::string>& out, std::string name, bool physics) {
  if (physics) co_await engine::WaitPhysicsStep{};
  else co_await engine::WaitEndOfFrame{};
  out.push_back(name);
}

TEST_F(RoutineTest, routines_waiting_for_a_physics_step_or_the_frame_end_resume_in_the_order_they_started) {
  for (const bool physics : {true, false}) {
    std::vector<std::string> out;
    // The first starts first but begins its wait a frame after the second.
    runner->StartRoutine(WaitFrameThen(out, "first", physics));
    runner->StartRoutine(WaitAtOnce(out, "second", physics));
    // A short frame first, so that "first" gets past its extra wait and joins "second". In the
    // physics round both then wait for the step that the 0.02 s frame brings. Ordering by when a
    // wait began would give "second" before "first".
    Frames(1, 0.001f);
    Frames(1, 0.02f);
    EXPECT_EQ(out, (std::vector<std::string>{"first", "second"})) << (physics ? "physics step" : "frame end");
  }
}

engine::Routine Inner(Runner& r) {
  r.Mark("inner start");
  co_await engine::NextFrame{};
  r.Mark("inner end");
}
engine::Routine Outer(Runner& r) {
  r.Mark("outer start");
  // The inner routine begins at once, within the same frame, and the outer one goes on in the pass
  // in which the inner one ends. Nesting therefore costs no extra frame.
  co_await Inner(r);
  r.Mark("outer end");
}

TEST_F(RoutineTest, awaiting_a_routine_runs_it_nested_and_continues_when_it_ends) {
  runner->StartRoutine(Outer(*runner));
  Frames(1);
  EXPECT_EQ(runner->steps,
            (std::vector<std::string>{"outer start@1", "inner start@1", "inner end@2", "outer end@2"}));
}

engine::Routine AwaitOther(Runner& r, engine::RoutineHandle other) {
  co_await other;
  r.Mark("other done");
}

TEST_F(RoutineTest, awaiting_a_handle_waits_for_that_routine_to_end) {
  auto handle = runner->StartRoutine(WaitFrames(*runner, 3));
  // The awaited routine starts in frame 1 and waits three times, so it ends in frame 4. The waiter
  // continues in that same frame.
  runner->StartRoutine(AwaitOther(*runner, handle));
  Frames(5);
  ASSERT_EQ(runner->steps.size(), 3u);
  EXPECT_EQ(runner->steps[1], "end@4");
  EXPECT_EQ(runner->steps[2], "other done@4") << "a waiter later in the list resumes in the same pass";
}

engine::Routine Forever(Runner& r) {
  while (true) {
    r.Mark("tick");
    co_await engine::NextFrame{};
  }
}

TEST_F(RoutineTest, routines_stop_when_their_object_goes_inactive_and_do_not_come_back) {
  runner->StartRoutine(Forever(*runner));
  Frames(2);
  runner->gameObject().SetActive(false);
  Frames(2);
  runner->gameObject().SetActive(true);
  Frames(2);
  // Ticks were made in frames 1, 2 and 3. Had the routine merely been suspended while inactive,
  // activating the object would have added more.
  EXPECT_EQ(runner->steps.size(), 3u);
}

TEST_F(RoutineTest, a_routine_still_running_stops_with_its_object_after_others_of_its_owner_ended) {
  runner->StartRoutine(WaitFrames(*runner, 1));
  auto stopped = runner->StartRoutine(WaitFrames(*runner, 4));
  runner->StartRoutine(WaitFrames(*runner, 4));
  // Leaves one finished, one stopped and one running routine on the same owner before the object
  // is switched off. Only the running one still has anything to lose.
  runner->StopRoutine(stopped);
  Frames(2);  // the first has ended
  runner->gameObject().SetActive(false);
  runner->gameObject().SetActive(true);
  // The third routine would have marked its end in frame 5, so these six frames are enough to show
  // that it was stopped.
  Frames(6);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"start@1", "start@1", "start@1", "end@2"}));
}

TEST_F(RoutineTest, routines_stop_when_their_owner_is_removed) {
  auto handle = runner->StartRoutine(Forever(*runner));
  engine.Remove(runner);
  Frames(1);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, a_handle_stops_one_routine_and_leaves_the_others) {
  auto first = runner->StartRoutine(Forever(*runner));
  auto second = runner->StartRoutine(WaitFrames(*runner, 100));
  runner->StopRoutine(first);
  Frames(3);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());
  EXPECT_EQ(runner->steps.size(), 2u);  // one tick, one start
}

engine::Routine StopsItself(Runner& r) {
  r.Mark("before");
  co_await engine::NextFrame{};
  // The stop is called from inside the running body, which cannot be cut off midway: the
  // statements up to the next co_await still run.
  r.StopAllRoutines();
  r.Mark("after stop");  // runs on to the next wait, then ends
  co_await engine::NextFrame{};
  r.Mark("never");
}

TEST_F(RoutineTest, a_routine_stopping_itself_ends_at_its_next_wait) {
  runner->StartRoutine(StopsItself(*runner));
  Frames(3);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"before@1", "after stop@2"}));
}

engine::Routine Throws(Runner& r) {
  co_await engine::NextFrame{};
  r.Mark("throwing");
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, a_routine_that_throws_ends_without_stopping_the_frame_loop) {
  auto handle = runner->StartRoutine(Throws(*runner));
  // The exception is raised inside the first of these frames. It must not escape from the call,
  // and the remaining frames still run.
  Frames(3);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"throwing@2"}));
}

TEST_F(RoutineTest, a_routine_cannot_start_on_an_inactive_object) {
  runner->gameObject().SetActive(false);
  auto handle = runner->StartRoutine(WaitFrames(*runner, 1));
  EXPECT_FALSE(handle.IsRunning());
  // Even the mark before the first wait is missing, so the body was never entered.
  EXPECT_TRUE(runner->steps.empty());
}

}  // namespace
}  // namespace vorlane::testing
