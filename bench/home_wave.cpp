// The horde on the home base: the home scene from its file (Detour floor, walls and stakes,
// physics contacts) with a wave of 40 zombies released at the east point marching on the base,
// against a wave of 10. The player stands inside and is kept alive; the parts are worn but
// never ruined and the zombies never fall to their own blows, so the walls go on being hit.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "building/BuildingController.h"
#include "building/BuildingItem.h"
#include "characters/Enemies/InheritorCharController.h"
#include "characters/Wave/HordeApproach.h"
#include "characters/Wave/ZombieWaveControl.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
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

  explicit HomeWave(int zombies) {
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
    Frame();
    wave->startSpawnZombies = true;
    Frame();
    // Blows at the walls cost the zombies health: they must outlast the measurement.
    for (auto* zombie : engine.FindObjectsOfType<InheritorCharController>()) zombie->Health(1'000'000);
    // The wave is on its way before the measured frames.
    for (int i = 0; i < 600; ++i) Frame();
  }
  void Frame() {
    manager->SaveHP(100, false);
    engine.Step(1.0f / 30.0f);
  }
};

// One frame of the home with a marching wave.
void HomeWaveFrame(benchmark::State& state) {
  HomeWave home(static_cast<int>(state.range(0)));
  for (auto _ : state) home.Frame();
  state.counters["zombies"] = static_cast<double>(
      home.wave != nullptr && home.wave->parentZombies ? home.wave->parentZombies->Children().size() : 0);
}
BENCHMARK(HomeWaveFrame)->Arg(40)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv, {{"a frame with 40 wave zombies / with 10", "HomeWaveFrame/40", "HomeWaveFrame/10"}});
}
