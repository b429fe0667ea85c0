// Navigation on a 100 x 100 m floor with pillars and walls: 200 agents following paths each
// frame, path queries, carving an obstacle and rebuilding the whole surface.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/physics/BoxCollider.h"

namespace {

// A fixed sequence, so every run measures the same walk.
struct Sequence {
  uint32_t state = 12345;
  float Next(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

struct Arena {
  engine::Engine engine;
  engine::Navigation* nav = nullptr;
  Sequence random;

  Arena() {
    Box({50, -0.1f, 50}, {100, 0.2f, 100});
    for (int i = 0; i < 60; ++i) Box({random.Next(5, 95), 1, random.Next(5, 95)}, {2, 2, 2});
    for (int i = 0; i < 12; ++i)
      Box({random.Next(10, 90), 1, random.Next(10, 90)}, {random.Next(4, 12), 2, 0.4f});
    nav = &engine.Module<engine::NavigationService>().UseDetour();
  }
  void Box(glm::vec3 at, glm::vec3 size) {
    auto* o = engine.CreateObject("box");
    o->transform().Position(at);
    o->AddComponent<engine::BoxCollider>()->size = size;
  }
  glm::vec3 Point() {
    for (;;) {
      if (auto hit = nav->SamplePosition({random.Next(1, 99), 0, random.Next(1, 99)}, 1.0f))
        return hit->position;
    }
  }
};

void AgentsFollowingPaths(benchmark::State& state) {
  Arena arena;
  std::vector<engine::NavAgent*> agents;
  for (int i = 0; i < 200; ++i) {
    auto* o = arena.engine.CreateObject("agent");
    o->transform().Position(arena.Point());
    auto* a = o->AddComponent<engine::NavAgent>();
    a->speed = 3.5f;
    a->SetDestination(arena.Point());
    agents.push_back(a);
  }
  int64_t replans = 0;
  for (auto _ : state) {
    arena.engine.Step(1.0f / 60.0f);
    for (auto* a : agents) {
      if (!a->HasPath() && !a->PathPending()) {
        a->SetDestination(arena.Point());
        ++replans;
      }
    }
  }
  state.counters["replans_per_frame"] =
      benchmark::Counter(static_cast<double>(replans) / static_cast<double>(state.iterations()));
}
BENCHMARK(AgentsFollowingPaths)->Unit(benchmark::kMicrosecond);

void PathQueries(benchmark::State& state) {
  Arena arena;
  std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
  for (int i = 0; i < 10000; ++i) pairs.emplace_back(arena.Point(), arena.Point());
  engine::NavPath path;
  int64_t complete = 0;
  for (auto _ : state) {
    for (const auto& [from, to] : pairs) {
      arena.nav->CalculatePath(from, to, engine::NavAreas::kAll, path);
      complete += path.status == engine::NavPathStatus::Complete ? 1 : 0;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
  state.counters["complete_share"] =
      benchmark::Counter(static_cast<double>(complete) / static_cast<double>(state.iterations() * 10000));
}
BENCHMARK(PathQueries)->Unit(benchmark::kMillisecond);

void CarvingObstacleMoved(benchmark::State& state) {
  Arena arena;
  auto* o = arena.engine.CreateObject("crate");
  auto* obstacle = o->AddComponent<engine::NavObstacle>();
  obstacle->size = {2, 2, 2};
  obstacle->carving = true;
  float x = 20;
  for (auto _ : state) {
    x = x > 80 ? 20 : x + 3;
    o->transform().Position({x, 1, 50});
    arena.engine.Step(1.0f / 60.0f);
  }
}
BENCHMARK(CarvingObstacleMoved)->Unit(benchmark::kMicrosecond);

void WholeSurfaceRebuild(benchmark::State& state) {
  Arena arena;
  for (auto _ : state) arena.nav->Rebuild();
}
BENCHMARK(WholeSurfaceRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
