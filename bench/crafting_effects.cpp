// Station effects: one refresh pass over 50 registered effects (fires, saws, gardens, dryers,
// mills and plain ones, half of them crafting), and 0.75 s of a scene with 50 station effects,
// where each effect's creation started its own pass routine, so 50 passes of 50 effects run in
// that time. The record each effect shows is parsed once; the first read of 50 stored records
// is measured on its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "crafting/effects/CraftingEffect.h"
#include "crafting/effects/CraftingEffectCarpentryTable.h"
#include "crafting/effects/CraftingEffectController.h"
#include "crafting/effects/CraftingEffectFire.h"
#include "crafting/effects/CraftingEffectGarden.h"
#include "crafting/effects/CraftingEffectMeatDryer.h"
#include "crafting/effects/CraftingEffectMill.h"
#include "crafting/effects/CraftingEffectSkinDryer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

constexpr int kStations = 50;

CraftingEffectState Record(int station) {
  // Even stations are crafting (10 inputs, 2 a craft, started now); odd ones are finished.
  const int32_t start = GameManager::CurrentDate() - (station % 2 == 0 ? 0 : 3600);
  CraftingEffectState state({{55, 10, 2, 50}}, {{15, 0, 1, 20}}, start);
  state.durationOneCraft = 60;
  return state;
}

template <class E>
E* Add(engine::Engine& engine, int station) {
  engine::GameObject* object = engine.CreateObject("Station " + std::to_string(station));
  object->SetActive(false);
  auto* effect = object->AddComponent<E>();
  auto* marker = engine.CreateObject("MarkArrows", object)->AddComponent<engine::ParticleSystem>();
  marker->playOnAwake = false;
  effect->MarkArrows = marker;
  return effect;
}

struct Camp {
  bench::BenchServices services;
  engine::Engine engine;
  std::vector<CraftingEffect*> effects;
  Camp() {
    CraftingEffectController::effects.clear();
    engine.Templates().Register("Plants/Ripe", [](engine::GameObject&) {});
    engine.Templates().Register("Plants/Growing", [](engine::GameObject&) {});
    for (int s = 0; s < kStations; ++s) {
      GP_PlayerPrefs::SetString("CraftingEffect_Station " + std::to_string(s),
                                CraftingEffect::Serialize(Record(s)));
      CraftingEffect* effect = nullptr;
      switch (s % 6) {
        case 0: {
          auto* fire = Add<CraftingEffectFire>(engine, s);
          fire->_fire =
              engine.CreateObject("Fire", &fire->gameObject())->AddComponent<engine::ParticleSystem>();
          fire->_light = engine.CreateObject("Light", &fire->gameObject())->AddComponent<engine::Light>();
          effect = fire;
          break;
        }
        case 1: {
          auto* table = Add<CraftingEffectCarpentryTable>(engine, s);
          table->saw = engine.CreateObject("Saw", &table->gameObject())->AddComponent<TurningObject>();
          effect = table;
          break;
        }
        case 2: {
          auto* garden = Add<CraftingEffectGarden>(engine, s);
          ItemOnGarden crop;
          crop.Ripe = "Plants/Ripe";
          crop.Growthing = "Plants/Growing";
          garden->itemsOnGarden = {crop};
          for (int p = 0; p < 9; ++p)
            garden->itemPositions.emplace_back(engine.CreateObject("Place", &garden->gameObject()));
          effect = garden;
          break;
        }
        case 3: {
          auto* meat = Add<CraftingEffectMeatDryer>(engine, s);
          meat->meatModelPart = engine.CreateObject("Meat", &meat->gameObject());
          effect = meat;
          break;
        }
        case 4: {
          auto* mill = Add<CraftingEffectMill>(engine, s);
          mill->rotorBlades =
              engine.CreateObject("Blades", &mill->gameObject())->AddComponent<TurningObject>();
          effect = mill;
          break;
        }
        default: effect = Add<CraftingEffectSkinDryer>(engine, s); break;
      }
      effect->gameObject().SetActive(true);
      effect->StartShowingEffect("Station " + std::to_string(s));
      effects.push_back(effect);
    }
    engine.Step(0);
  }
  ~Camp() { CraftingEffectController::effects.clear(); }
};

void OnePass(benchmark::State& state) {
  Camp camp;
  for (auto _ : state) CraftingEffectController::ShowAll();
  if (CraftingEffectController::effects.size() != kStations) state.SkipWithError("effects were lost");
  if (!camp.effects[0]->IsCrafting() || !camp.effects[1]->IsFinished()) state.SkipWithError("wrong records");
  state.SetItemsProcessed(state.iterations() * kStations);
}
BENCHMARK(OnePass)->Unit(benchmark::kMicrosecond);

void Period(benchmark::State& state) {
  Camp camp;
  // Every effect's creation started a pass routine: the scene plays 0.75 s in three frames (a
  // frame counts at most a third of a second), and each routine passes once over all effects.
  for (auto _ : state) {
    for (int frame = 0; frame < 3; ++frame)
      camp.engine.Step(CraftingEffectController::PERIODICITY_Showing / 3);
  }
  state.SetItemsProcessed(state.iterations() * kStations * kStations);
}
BENCHMARK(Period)->Unit(benchmark::kMicrosecond);

void FirstRead(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto camp = std::make_unique<Camp>();
    for (CraftingEffect* effect : camp->effects) {
      effect->_state.reset();
      effect->_isSetupState = false;
    }
    state.ResumeTiming();
    for (CraftingEffect* effect : camp->effects) benchmark::DoNotOptimize(effect->State());
    state.PauseTiming();
    camp.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kStations);
}
// A camp made and removed for every read: a fixed count, or the set-up would run thousands of
// times to fill the measured time.
BENCHMARK(FirstRead)->Iterations(bench::Iterations(50))->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"0.75 s of 50 station effects / one pass", "Period", "OnePass", 0},
       {"first read of 50 records / one pass", "FirstRead/iterations:50", "OnePass", 0}});
}
