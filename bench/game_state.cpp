// The game state's per-read costs: a gateway read with a few hundred recorded keys (the lists
// are searched linearly) and a read of an enciphered player number (Base64, one DES block, parse).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/DesktopServices.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

namespace {

// Desktop services over a temporary data folder, uninstalled and removed at the end.
class BenchServices {
 public:
  BenchServices() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    platform::DesktopConfig config;
    config.dataFolder = folder_;
    config.localisationFolder = folder_;
    config.version = "bench";
    config.reachability = platform::NetworkReachability::Mode::Offline;
    platform::Install(platform::MakeDesktopServices(config));
    platform::Current().Log().Enabled(false);
  }
  ~BenchServices() {
    platform::Uninstall();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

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
