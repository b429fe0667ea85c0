// Loading the largest shipped scene: the first load reads and parses its file, a second load of
// the same scene builds from the document kept, so it should cost no more than the first.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/resources/Resources.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

const std::filesystem::path kContent = VORLANE_SOURCE_DIR "/content";

// The largest scene file the player can reach (test scenes left out).
std::string LargestScene() {
  std::string largest;
  uintmax_t size = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "scenes", ec)) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".json" || name.starts_with("Test")) continue;
    if (const uintmax_t bytes = entry.file_size(ec); !ec && bytes > size) {
      size = bytes;
      largest = name;
    }
  }
  return largest;
}

struct Loader {
  bench::BenchServices services;
  std::unique_ptr<engine::Engine> engine;
  void Fresh() {
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    engine->Scenes().ContentRoot(kContent);
    engine->Module<engine::Resources>().ContentRoot(kContent);
    engine->Scenes().Register("Empty", [](engine::Engine&) {});
  }
};

void FirstLoad(benchmark::State& state) {
  const std::string scene = LargestScene();
  Loader loader;
  for (auto _ : state) {
    state.PauseTiming();
    loader.Fresh();
    state.ResumeTiming();
    if (!loader.engine->Scenes().LoadScene(scene)) state.SkipWithError("the scene did not load");
  }
  state.SetLabel(scene);
}
BENCHMARK(FirstLoad)->Iterations(bench::Iterations(20))->Unit(benchmark::kMillisecond);

void SecondLoad(benchmark::State& state) {
  const std::string scene = LargestScene();
  Loader loader;
  for (auto _ : state) {
    state.PauseTiming();
    loader.Fresh();
    loader.engine->Scenes().LoadScene(scene);
    loader.engine->Scenes().LoadScene("Empty");
    state.ResumeTiming();
    if (!loader.engine->Scenes().LoadScene(scene)) state.SkipWithError("the scene did not load");
  }
  state.SetLabel(scene);
}
BENCHMARK(SecondLoad)->Iterations(bench::Iterations(20))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"scene load of the largest shipped scene, second load / first",
                                "SecondLoad/iterations:20", "FirstLoad/iterations:20", 1.0}});
}
