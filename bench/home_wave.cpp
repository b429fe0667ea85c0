// The horde on the home base: the home scene from its file (Detour floor, walls and stakes,
// physics contacts) with a wave of 40 zombies released at the east point marching on the base
// and four defence turrets inside its east wall, against a wave of 10 and against no turrets.
// The player stands inside and is kept alive; the parts are worn but never ruined and the
// zombies never fall to their own blows or the turrets' shots, so the walls go on being hit and
// the turrets go on shooting.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "building/file/BuildingItem.h"
#include "building/objects/BuildingController.h"
#include "characters/Enemies/InheritorCharController.h"
#include "characters/Turrets/TurretDefenseController.h"
#include "characters/Wave/HordeApproach.h"
#include "characters/Wave/ZombieWaveControl.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "engine/resources/Resources.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/framework/InventoryManager.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

struct HomeWave {
  bench::BenchServices services;
  engine::Engine engine;
  GameManager* manager = nullptr;
  ZombieWaveControl* wave = nullptr;

  HomeWave(int zombies, int turrets) {
    engine.Scenes().ContentRoot(VORLANE_SOURCE_DIR "/content");
    engine.Module<engine::Resources>().ContentRoot(VORLANE_SOURCE_DIR "/content");
    engine::GameObject* kept = engine.CreateObject("GameManager");
    manager = kept->AddComponent<GameManager>();
    engine.KeepAcrossScenes(*kept);
    PlayerPrefsX::SetBool(HordeApproach::kComeInKey, true);
    if (!engine.Scenes().LoadScene("TestHome")) return;
    wave = ZombieWaveControl::Find();
    if (wave == nullptr || wave->spawnerPoints.empty()) return;
    wave->currentPos = wave->spawnerPoints[0];
    wave->countZombiesForSpawn = zombies;
    std::string ruinable;
    for (const auto& blueprint : Velkin::Pallimor::InventoryManager::GetBuildingBlueprints()) {
      if (blueprint->isCanBeRuined) {
        ruinable = blueprint->name();
        break;
      }
    }
    for (BuildingController* part : engine.FindObjectsOfType<BuildingController>(true)) {
      part->buildingItem = std::make_shared<BuildingItem>();
      part->buildingItem->blueprintName = ruinable;
      part->buildingItem->durability = 1e9f;
    }
    // The scene's own turrets give way to the measured number, along the inside of the east wall.
    for (TurretDefenseController* turret : engine.FindObjectsOfType<TurretDefenseController>(true))
      engine.Remove(&turret->gameObject());
    const glm::quat east = engine::math::FromEuler({0, 90, 0});
    for (int i = 0; i < turrets; ++i) {
      engine.Templates().Instantiate("Turrets/DefenseTurret", {5.5f, 0, -4.5f + 3.0f * static_cast<float>(i)},
                                     east, nullptr);
    }
    Frame();
    wave->startSpawnZombies = true;
    Frame();
    // Blows at the walls cost the zombies health: they must outlast the measurement.
    for (auto* zombie : engine.FindObjectsOfType<InheritorCharController>()) zombie->Health(1'000'000);
    // The wave is on its way before the measured frames.
    for (int i = 0, warm = bench::Smoke() ? 5 : 600; i < warm; ++i) Frame();
  }
  void Frame() {
    manager->SaveHP(100, false);
    engine.Step(1.0f / 30.0f);
  }
};

// One frame of the home with a marching wave (zombies, turrets).
void HomeWaveFrame(benchmark::State& state) {
  HomeWave home(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) home.Frame();
  state.counters["zombies"] = static_cast<double>(
      home.wave != nullptr && home.wave->parentZombies ? home.wave->parentZombies->Children().size() : 0);
  int shooting = 0;
  for (TurretDefenseController* turret : home.engine.FindObjectsOfType<TurretDefenseController>())
    shooting += turret->currentTarget ? 1 : 0;
  state.counters["turrets aiming"] = shooting;
}
// The same 300 frames after the warm-up in every run: later, zombies that marched far past the
// base start to go, and a faster run would measure a thinner wave.
BENCHMARK(HomeWaveFrame)
    ->Args({10, 4})
    ->Args({40, 4})
    ->Args({160, 4})
    ->Args({40, 0})
    ->Iterations(bench::Iterations(300))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"a frame with 40 wave zombies / with 10 (four turrets)", "HomeWaveFrame/40/4/iterations:300",
        "HomeWaveFrame/10/4/iterations:300"},
       {"home wave frame per zombie, 160 zombies / 10 zombies", "HomeWaveFrame/160/4/iterations:300",
        "HomeWaveFrame/10/4/iterations:300", 1.3, 10.0 / 160.0},
       {"a frame with 40 wave zombies and four turrets / without turrets",
        "HomeWaveFrame/40/4/iterations:300", "HomeWaveFrame/40/0/iterations:300"}});
}
