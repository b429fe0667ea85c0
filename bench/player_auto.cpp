// Auto mode's search in a location full of resources: a 100 x 100 m Detour floor with walls,
// 300 trees, deposits and pick-ups with a place to stand, and the player's search at auto
// mode's 500 m ranges, alone and as a whole frame of the running mode.
#include <benchmark/benchmark.h>

#include <cstdint>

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

// A resource that never runs out, so every run works the same location.
class BenchResource : public InteractionObject {
 public:
  void ApplyIteraction() override {}
};

using bench::Sequence;

struct Location {
  BenchServices services;
  engine::Engine engine;
  engine::Navigation* nav = nullptr;
  Sequence random{4321};
  PlayerMainCharacterController* player = nullptr;

  Location() {
    Box({50, -0.1f, 50}, {100, 0.2f, 100});
    for (int i = 0; i < 12; ++i)
      Box({random.Next(10, 90), 1, random.Next(10, 90)}, {random.Next(4, 12), 2, 0.4f});
    nav = &engine.Module<engine::NavigationService>().UseDetour();
    engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    const InteractionType kinds[] = {InteractionType::Felling, InteractionType::Mining,
                                     InteractionType::PickUp, InteractionType::Chest};
    for (int i = 0; i < 300; ++i) Resource(kinds[i % 4]);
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
    engine.Step(1.0f / 60.0f);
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
  void Resource(InteractionType kind) {
    auto* o = engine.CreateObject("Tree");
    o->SetActive(false);
    o->Tag("Resource");
    o->transform().Position(Point());
    auto* resource = o->AddComponent<BenchResource>();
    resource->interactionType = kind;
    resource->MaximumInteractionDistance = 1.5f;
    auto* stand = engine.CreateObject("Stand", o);
    stand->transform().Position(o->transform().Position() + glm::vec3(0.8f, 0, 0));
    resource->InteractionPosition = {InteractionPoint{stand, nullptr}};
    o->SetActive(true);
  }
};

// The search at auto mode's ranges with its filter: only trees, deposits and pick-ups count.
void AutoSearchOver300Resources(benchmark::State& state) {
  Location location;
  location.player->AutoFlag = true;
  location.player->targetSearchRange = PlayerMainCharacterController::kAutoSearchRange;
  location.player->resourcesSearchRange = PlayerMainCharacterController::kAutoSearchRange;
  for (auto _ : state) location.player->FindClosestTargets();
  location.player->AutoFlag = false;
  state.counters["target"] = location.player->interactionTarget ? 1 : 0;
}
BENCHMARK(AutoSearchOver300Resources)->Unit(benchmark::kMicrosecond);

// Whole frames with auto mode on: its routine searches and walks the player to the nearest one.
void FrameInAutoMode(benchmark::State& state) {
  Location location;
  location.player->Auto();
  for (auto _ : state) {
    location.engine.Step(1.0f / 60.0f);
    if (!location.player->AutoFlag) location.player->Auto();
  }
  state.counters["walking"] = location.player->IsMovingToInteract ? 1 : 0;
}
BENCHMARK(FrameInAutoMode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
