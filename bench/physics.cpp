// The collision world's cost with a few hundred colliders: one contact step, and ray casts.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Movers with trigger spheres among static boxes on a 100 x 100 m floor.
void Populate(engine::Engine& engine, int64_t count) {
  auto* floor = engine.CreateObject("floor");
  floor->transform().Position({50, -0.1f, 50});
  floor->AddComponent<engine::BoxCollider>()->size = {100, 0.2f, 100};
  uint32_t seed = 7;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 100.0f;
  };
  for (int64_t i = 0; i < count; ++i) {
    auto* o = engine.CreateObject("o");
    o->transform().Position({next(), 0.5f, next()});
    if (i % 2 == 0) {
      o->AddComponent<engine::SphereCollider>()->isTrigger = true;
      o->AddComponent<engine::Rigidbody>()->isKinematic = true;
    } else {
      o->AddComponent<engine::BoxCollider>();
    }
  }
}

void ContactStep(benchmark::State& state) {
  engine::Engine engine;
  Populate(engine, state.range(0));
  auto& world = engine.Module<engine::PhysicsWorld>();
  for (auto _ : state) world.Step();
  state.counters["contacts"] = static_cast<double>(world.ContactCount());
}
BENCHMARK(ContactStep)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

void RayCasts(benchmark::State& state) {
  engine::Engine engine;
  Populate(engine, state.range(0));
  auto& world = engine.Module<engine::PhysicsWorld>();
  float x = 0;
  for (auto _ : state) {
    x = x > 99 ? 0 : x + 0.37f;
    benchmark::DoNotOptimize(
        world.Raycast({x, 1.25f, 0}, {0, 0, 1}, 100, engine::LayerMask::kAll, engine::QueryTriggers::Ignore));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RayCasts)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
