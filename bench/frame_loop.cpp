// The frame loop's own cost: objects with an empty OnFrame, and running routines.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

struct EmptyFrame : engine::Component {
  void OnFrame() override { benchmark::DoNotOptimize(this); }
};

void FrameWithObjects(benchmark::State& state) {
  engine::Engine engine;
  for (int64_t i = 0; i < state.range(0); ++i) engine.CreateObject("o")->AddComponent<EmptyFrame>();
  engine.Step(1.0f / 60.0f);  // runs every OnBegin once
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Ticker : engine::Component {
  int64_t ticks = 0;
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
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
