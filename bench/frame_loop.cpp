// The frame loop's own cost per object and frame: every component has an OnFrame, one in ten
// also an OnLateFrame, nothing else. The reference makes the same calls over components kept
// side by side in memory, from lists that hold only the components of each step. Also running
// routines and repeating delayed calls, and removing objects while routines run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/TypeRegistry.h"
#include "support/Ratios.h"

namespace {

// The step length handed to the engine and also the repeat period in FrameWithRepeatingInvokes; it
// is simulated time and does not pace the measured loops.
constexpr float kFrame = 1.0f / 60.0f;

// The body does no work of its own. DoNotOptimize only makes the compiler treat the pointer as
// used, so the measured cost is that of reaching the component and calling it.
struct FrameOnly : engine::Component {
  void OnFrame() override { benchmark::DoNotOptimize(this); }
};

struct FrameAndLate : engine::Component {
  void OnFrame() override { benchmark::DoNotOptimize(this); }
  void OnLateFrame() override { benchmark::DoNotOptimize(this); }
};

// Objects 0, 10, 20 and so on get the late step too, the same split that PackedLoop and
// InterleavedLoop use. The three stay comparable only while that rule is the same in each.
void FrameLoop(benchmark::State& state) {
  engine::Engine engine;
  for (int64_t i = 0; i < state.range(0); ++i) {
    engine::GameObject* o = engine.CreateObject("o");
    if (i % 10 == 0) o->AddComponent<FrameAndLate>();
    else o->AddComponent<FrameOnly>();
  }
  engine.Step(kFrame);  // runs every OnBegin once
  for (auto _ : state) engine.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // The inverted rate is time / (iterations * objects), in seconds: 1,000 objects at 20 us a frame
  // give 20 ns, printed as 20n.
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same calls with nothing else: components packed in two arrays in creation order, and one
// list per step.
void PackedLoop(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  // (count + 9) / 10 rounds up, matching the number of indices divisible by ten: 1,000 gives 100
  // late and 900 plain, and 11 gives 2 (indices 0 and 10). Both arrays get their full size here
  // because the lists keep pointers into them, which a later growth would invalidate.
  std::vector<FrameOnly> plain(count - (count + 9) / 10);
  std::vector<FrameAndLate> late((count + 9) / 10);
  std::vector<engine::Component*> frameList;
  std::vector<engine::Component*> lateList;
  size_t nextPlain = 0, nextLate = 0;
  for (size_t i = 0; i < count; ++i) {
    engine::Component* c = i % 10 == 0 ? static_cast<engine::Component*>(&late[nextLate++])
                                       : static_cast<engine::Component*>(&plain[nextPlain++]);
    frameList.push_back(c);
    if (i % 10 == 0) lateList.push_back(c);
  }
  for (auto _ : state) {
    for (engine::Component* c : frameList) c->OnFrame();
    for (engine::Component* c : lateList) c->OnLateFrame();
    // Makes the compiler assume memory has changed, so it cannot carry values over from one pass
    // to the next.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PackedLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Like PackedLoop, but both kinds share one array in creation order, so the frame list walks
// memory straight through instead of switching between two arrays. It takes part in none of the
// ratios in main.
void InterleavedLoop(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  // The slots are sized for FrameOnly but also receive FrameAndLate, so a field added to just one
  // of them must stop the build.
  static_assert(sizeof(FrameOnly) == sizeof(FrameAndLate));
  std::vector<std::aligned_storage_t<sizeof(FrameOnly), 16>> storage(count);
  std::vector<engine::Component*> frameList, lateList;
  for (size_t i = 0; i < count; ++i) {
    engine::Component* c = i % 10 == 0 ? static_cast<engine::Component*>(::new (&storage[i]) FrameAndLate)
                                       : static_cast<engine::Component*>(::new (&storage[i]) FrameOnly);
    frameList.push_back(c);
    if (i % 10 == 0) lateList.push_back(c);
  }
  for (auto _ : state) {
    for (engine::Component* c : frameList) c->OnFrame();
    for (engine::Component* c : lateList) c->OnLateFrame();
    benchmark::ClobberMemory();
  }
  // The vector frees only raw storage, so objects made by placement new need an explicit
  // destructor call. frameList holds each object once; lateList repeats a tenth of them and must
  // not be used here too.
  for (auto* c : frameList) c->~Component();
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(InterleavedLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

struct Ticker : engine::Component {
  int64_t ticks = 0;
  // Never finishes by itself: each resumption adds one tick and suspends again at co_await,
  // without which the loop would never hand control back.
  engine::Routine Tick() {
    while (true) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
};

void FrameWithRoutines(benchmark::State& state) {
  engine::Engine engine;
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto* t = engine.CreateObject("r")->AddComponent<Ticker>();
    t->StartRoutine(t->Tick());
  }
  // An untimed first step keeps the start-up work out of the measurement.
  engine.Step(kFrame);
  for (auto _ : state) engine.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

struct Pulse : engine::Component {
  // The text must equal the name passed to InvokeRepeating below, since the delayed call refers to
  // the method by that string.
  static void Describe(engine::TypeDescription& t) { t.Method("Beat", &Pulse::Beat); }
  void Beat() { ++beats; }
  int64_t beats = 0;
};

void FrameWithRepeatingInvokes(benchmark::State& state) {
  engine::Engine engine;
  for (int64_t i = 0; i < state.range(0); ++i) {
    // With a period equal to the step, about one beat per object falls due in each measured frame.
    engine.CreateObject("p")->AddComponent<Pulse>()->InvokeRepeating("Beat", 0, kFrame);
  }
  engine.Step(kFrame);
  for (auto _ : state) engine.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithRepeatingInvokes)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Removing 1,000 objects in one frame while 1,000 other routines run: each removal stops the
// routines and cancels the delayed calls of its components.
void RemoveObjectsWhileRoutinesRun(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < 1000; ++i) {
    auto* t = engine.CreateObject("r")->AddComponent<Ticker>();
    t->StartRoutine(t->Tick());
  }
  engine.Step(kFrame);
  // Holds pointers to objects that are removed within the same iteration, so it is cleared before
  // refilling and the old entries are never followed.
  std::vector<engine::GameObject*> doomed;
  for (auto _ : state) {
    state.PauseTiming();
    doomed.clear();
    for (int i = 0; i < 1000; ++i) {
      engine::GameObject* o = engine.CreateObject("d");
      o->AddComponent<FrameOnly>();
      doomed.push_back(o);
    }
    // Takes the new objects through their first frame while the clock is stopped, so only removal
    // and the step after it are timed.
    engine.Step(kFrame);
    state.ResumeTiming();
    for (engine::GameObject* o : doomed) engine.Remove(o);
    engine.Step(kFrame);
  }
  // Counts the removed objects only, though the timed step also resumes the 1,000 tickers; the
  // time per item includes that share.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(RemoveObjectsWhileRoutinesRun)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Each pair names benchmarks as registered, function name plus argument, so renaming a function
  // or dropping an Arg means changing the strings here as well.
  return bench::RunWithRatios(
      argc, argv,
      {{"frame loop / packed loop, 1,000 objects", "FrameLoop/1000", "PackedLoop/1000"},
       {"frame loop, engine / packed one-pass loop, 10,000 objects", "FrameLoop/10000", "PackedLoop/10000",
        1.15},
       {"frame loop, engine / packed one-pass loop, 100,000 objects", "FrameLoop/100000", "PackedLoop/100000",
        1.5}});
}
