// The game state's per-read costs: a gateway read among 100, 1,000 and 10,000 recorded keys
// (it should not grow with the keys), a bare hash lookup among as many keys for reference, and
// a read of an enciphered player number (Base64, one DES block, parse).
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

using bench::BenchServices;

std::string KeyName(int64_t i) { return "Container_Chest_" + std::to_string(i); }

// The last key recorded: a list search would have to pass every other one first.
void GatewayRead(benchmark::State& state) {
  BenchServices services;
  for (int64_t i = 0; i < state.range(0); ++i) GP_PlayerPrefs::SetInt(KeyName(i), 1);
  const std::string last = KeyName(state.range(0) - 1);
  for (auto _ : state) benchmark::DoNotOptimize(GP_PlayerPrefs::GetInt(last));
}
BENCHMARK(GatewayRead)->Arg(100)->Arg(1000)->Arg(10000);

void GatewayWrite(benchmark::State& state) {
  BenchServices services;
  for (int64_t i = 0; i < state.range(0); ++i) GP_PlayerPrefs::SetInt(KeyName(i), 1);
  const std::string last = KeyName(state.range(0) - 1);
  int32_t value = 0;
  for (auto _ : state) GP_PlayerPrefs::SetInt(last, ++value);
}
BENCHMARK(GatewayWrite)->Arg(100)->Arg(10000);

void HashLookup(benchmark::State& state) {
  std::unordered_map<std::string, int32_t> values;
  for (int64_t i = 0; i < state.range(0); ++i) values.emplace(KeyName(i), 1);
  const std::string last = KeyName(state.range(0) - 1);
  for (auto _ : state) benchmark::DoNotOptimize(values.find(last)->second);
}
BENCHMARK(HashLookup)->Arg(100)->Arg(10000);

void EncipheredNumberRead(benchmark::State& state) {
  BenchServices services;
  engine::Engine engine;
  auto* game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
  engine.Step(0);
  for (auto _ : state) benchmark::DoNotOptimize(game->gold());
}
BENCHMARK(EncipheredNumberRead);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"gateway read, 1,000 keys / 100 keys", "GatewayRead/1000", "GatewayRead/100", 1.5},
       {"gateway read, 10,000 keys / 100 keys", "GatewayRead/10000", "GatewayRead/100", 1.5},
       {"gateway write, 10,000 keys / 100 keys", "GatewayWrite/10000", "GatewayWrite/100", 1.5},
       {"gateway read / hash lookup, 10,000 keys", "GatewayRead/10000", "HashLookup/10000"}});
}
