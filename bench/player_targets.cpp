// The player's per-frame target search in a busy location: a 100 x 100 m Detour floor with walls,
// 100 characters keeping their path distance to the player (half of them planning through a
// hidden agent, as idle enemies do), 300 usable objects with a place to stand, and the player's
// search over both lists every frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "characters/BaseCharacterController.h"
#include "characters/EnemyMovementController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "locations/InteractionObject.h"
#include "locations/LocationSettings.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "support/BenchServices.h"
#include "support/Sequence.h"

namespace {

using bench::BenchServices;

// A standing character that keeps its distance to the player, as enemies and animals do.
class BenchCharacter : public BaseCharacterController {
 public:
  void OnBegin() override {
    BaseCharacterController::OnBegin();
    StartRoutine(CalculateDistanceToPlayer());
  }
};

class BenchObject : public InteractionObject {
 public:
  void ApplyIteraction() override {}
};

using bench::Sequence;

struct Location {
  BenchServices services;
  engine::Engine engine;
  engine::Navigation* nav = nullptr;
  Sequence random;
  PlayerMainCharacterController* player = nullptr;

  Location() {
    Box({50, -0.1f, 50}, {100, 0.2f, 100});
    for (int i = 0; i < 12; ++i)
      Box({random.Next(10, 90), 1, random.Next(10, 90)}, {random.Next(4, 12), 2, 0.4f});
    nav = &engine.Module<engine::NavigationService>().UseDetour();
    engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    for (int i = 0; i < 100; ++i) Character(i % 2 == 0);
    for (int i = 0; i < 300; ++i) Usable();
    auto* avatar = engine.CreateObject("Player");
    avatar->SetActive(false);
    avatar->Tag("Player");
    avatar->transform().Position({50, 0, 50});
    avatar->AddComponent<engine::NavAgent>();
    avatar->AddComponent<PlayerMovementController>()->MovingSpeed = 3.5f;
    player = avatar->AddComponent<PlayerMainCharacterController>();
    player->EnemyTag = {"Enemy"};
    player->InteractionTag = {"Resource"};
    avatar->SetActive(true);
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);  // every plan made once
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
  void Character(bool tracked) {
    auto* o = engine.CreateObject("Zombie");
    o->SetActive(false);
    o->Tag("Enemy");
    o->transform().Position(Point());
    o->AddComponent<engine::NavAgent>();
    if (tracked) o->AddComponent<EnemyMovementController>();
    else o->AddComponent<BaseMovementController>();
    o->AddComponent<BenchCharacter>();
    o->SetActive(true);
  }
  void Usable() {
    auto* o = engine.CreateObject("Bush");
    o->SetActive(false);
    o->Tag("Resource");
    o->transform().Position(Point());
    auto* usable = o->AddComponent<BenchObject>();
    usable->MaximumInteractionDistance = 1.5f;
    auto* stand = engine.CreateObject("Stand", o);
    stand->transform().Position(o->transform().Position() + glm::vec3(0.8f, 0, 0));
    usable->InteractionPosition = {InteractionPoint{stand, nullptr}};
    o->SetActive(true);
  }
};

// One whole frame: the characters' distance steps, the agents, and the player's search.
void FrameWithTargetSearch(benchmark::State& state) {
  Location location;
  for (auto _ : state) location.engine.Step(1.0f / 60.0f);
  state.counters["target"] = location.player->enemyTarget ? 1 : 0;
}
BENCHMARK(FrameWithTargetSearch)->Unit(benchmark::kMicrosecond);

// The search alone, every registered character and object considered.
void TargetSearchAlone(benchmark::State& state) {
  Location location;
  for (auto _ : state) location.player->FindClosestTargets();
}
BENCHMARK(TargetSearchAlone)->Unit(benchmark::kMicrosecond);

// The search in auto mode's ranges (500 m): every character and object is a candidate.
void TargetSearchAtAutoRanges(benchmark::State& state) {
  Location location;
  location.player->targetSearchRange = 500;
  location.player->resourcesSearchRange = 500;
  for (auto _ : state) location.player->FindClosestTargets();
}
BENCHMARK(TargetSearchAtAutoRanges)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
