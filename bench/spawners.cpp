// A scene spawner filling a busy location: 200 copies placed among 500 tagged objects (enemies,
// resources, doors and decorations), every candidate tested against every tagged object. A
// spawner set off in play (a portal, a word terminal) has to fit one frame of 33 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "characters/Spawners/SpawnController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "platform/Services.h"
#include "startup/state/GameManager.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"
#include "support/Sequence.h"

namespace {

constexpr int kTagged = 500;
constexpr int kSpawned = 200;

// Members are built in this order and destroyed in reverse, so the services exist before the
// engine and outlive it.
struct Location {
  bench::BenchServices services;
  engine::Engine engine;
  bench::Sequence random{2828};
  SpawnController* spawner = nullptr;

  Location() {
    // Keeps log output out of the measured time.
    platform::Current().Log().Enabled(false);
    engine.CreateObject("GameManager")->AddComponent<GameManager>();
    // The template name is the `Type` and `Object` set below joined by a slash, and the benchmark
    // looks its copies up under "Zombies"; rename them together.
    engine.Templates().Register("Zombies/Walker", [](engine::GameObject& o) { o.Tag("Enemy"); });
    const std::vector<const char*> tags{"Enemy", "Resource", "DoorOpen", "Decorations"};
    for (int i = 0; i < kTagged; ++i) {
      engine::GameObject* o = engine.CreateObject("Tagged");
      // Tags go round in turn, 125 objects for each of the four.
      o->Tag(tags[static_cast<size_t>(i) % tags.size()]);
      o->transform().Position({random.Next(0.0f, 100.0f), 0, random.Next(0.0f, 100.0f)});
    }
    engine::GameObject* o = engine.CreateObject("Spawner");
    // Inactive until its settings are filled in, so that it is switched on only with a complete
    // list.
    o->SetActive(false);
    o->transform().Position({50, 0, 50});
    spawner = o->AddComponent<SpawnController>();
    SpawnSettings walkers;
    walkers.Object = "Walker";
    walkers.Type = "Zombies";
    // Equal bounds leave no spread in the count, so each iteration asks for the same 200 copies.
    walkers.enemyCountMin = walkers.enemyCountMax = kSpawned;
    walkers.radius = 50;
    SpawnSettingsDifficulty list;
    list.spawnSettingsArray.push_back(walkers);
    spawner->SpawnSettingsDifficultyArray.push_back(list);
    o->SetActive(true);
    engine.Step(1.0f / 60.0f);
  }
};

void SpawnMonsters200(benchmark::State& state) {
  Location location;
  size_t copies = 0;
  for (auto _ : state) {
    location.spawner->SpawnMonsters();
    // Counting and clearing up are untimed. Copies carry the Enemy tag, so if they stayed, the
    // second iteration could face 700 tagged objects instead of 500.
    state.PauseTiming();
    engine::GameObject* spawned = engine::GameObject::Find("Zombies");
    copies = spawned != nullptr ? spawned->ChildCount() : 0;
    if (spawned != nullptr) engine::Remove(spawned);
    location.engine.Step(1.0f / 60.0f);
    state.ResumeTiming();
  }
  // The count from the last iteration, to be compared with `kSpawned`; 0 means no "Zombies" object
  // was found or it had no children.
  state.counters["spawned"] = static_cast<double>(copies);
}
BENCHMARK(SpawnMonsters200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, {}); }
