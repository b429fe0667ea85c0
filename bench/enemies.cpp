// A hunt in a busy location: a 100 x 100 m Detour floor with walls, the player in the middle and
// 100 enemies (agent, obstacle, animator, mover and character, as the zombie template has them)
// hunting it: each frame every enemy takes its direct path to the player, decides and walks. The
// player is kept alive so the hunt never ends.
#include <benchmark/benchmark.h>

#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/EnemyMovementController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/resources/Resources.h"
#include "locations/LocationSettings.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "startup/state/GameManager.h"
#include "support/BenchFloor.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"
#include "support/Sequence.h"

namespace {

using bench::BenchServices;
using bench::Sequence;

struct Hunt {
  BenchServices services;
  engine::Engine engine;
  engine::Navigation* nav = nullptr;
  Sequence random{4242};
  PlayerMainCharacterController* player = nullptr;
  GameManager* manager = nullptr;

  explicit Hunt(int enemies) {
    engine.Module<engine::Resources>().ContentRoot(VORLANE_SOURCE_DIR "/content");
    bench::Floor(engine);
    bench::Walls(engine, random);
    nav = &engine.Module<engine::NavigationService>().UseDetour();
    engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    auto* avatar = engine.CreateObject("Player");
    avatar->SetActive(false);
    avatar->Tag("Player");
    avatar->transform().Position({50, 0, 50});
    avatar->AddComponent<engine::NavAgent>();
    avatar->AddComponent<PlayerMovementController>()->MovingSpeed = 3.5f;
    player = avatar->AddComponent<PlayerMainCharacterController>();
    avatar->SetActive(true);
    for (int i = 0; i < enemies; ++i) Enemy();
    // Everyone notices the player and starts the chase.
    for (int i = 0; i < 5; ++i) engine.Step(1.0f / 60.0f);
    for (auto* mover : engine.FindObjectsOfType<EnemyMovementController>()) mover->HeroSpotted();
    for (int i = 0; i < 30; ++i) Frame();
  }
  void Enemy() {
    const glm::vec3 at = bench::WalkablePoint(*nav, random, 5, 95);
    auto* o = engine.CreateObject("Zombie");
    o->SetActive(false);
    o->Tag("Enemy");
    o->transform().Position(at);
    o->AddComponent<engine::NavAgent>()->speed = 1.8f;
    auto* obstacle = o->AddComponent<engine::NavObstacle>();
    obstacle->shape = engine::NavObstacle::Shape::Cylinder;
    obstacle->radius = 0.35f;
    o->AddComponent<engine::Animator>()->ControllerPath("Enemies/Zombie");
    o->AddComponent<EnemyMovementController>();
    auto* character = o->AddComponent<EnemyCharacterController>();
    character->StartHealth = 60;
    character->HitDamage = 0;  // bites that do not kill
    o->SetActive(true);
  }
  void Frame() {
    manager->SaveHP(100, false);
    engine.Step(1.0f / 60.0f);
  }
};

// One frame of the whole hunt.
void HuntFrame(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  Hunt hunt(enemies);
  for (auto _ : state) hunt.Frame();
  state.counters["hunting"] = hunt.player->HuntingEnemiesCount();
  state.counters["seconds_per_enemy"] =
      benchmark::Counter(static_cast<double>(enemies),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(HuntFrame)->Arg(100)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"a frame with 100 hunters / with 10", "HuntFrame/100", "HuntFrame/10"}});
}
