// The game state's per-read costs: a gateway read with a few hundred recorded keys (the lists
// are searched linearly) and a read of an enciphered player number (Base64, one DES block, parse).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchServices.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

namespace {

void GatewayReadAmongRecordedKeys(benchmark::State& state) {
  BenchServices services;
  for (int64_t i = 0; i < state.range(0); ++i) GP_PlayerPrefs::SetInt("Key" + std::to_string(i), 1);
  const std::string last = "Key" + std::to_string(state.range(0) - 1);
  for (auto _ : state) benchmark::DoNotOptimize(GP_PlayerPrefs::GetInt(last));
}
BENCHMARK(GatewayReadAmongRecordedKeys)->Arg(100)->Arg(500);

void EncipheredNumberRead(benchmark::State& state) {
  BenchServices services;
  engine::Engine engine;
  auto* game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
  engine.Step(0);
  for (auto _ : state) benchmark::DoNotOptimize(game->gold());
}
BENCHMARK(EncipheredNumberRead);

}  // namespace

BENCHMARK_MAIN();
