// Loading a scene document of many objects and leaving it again: N top-level objects, each with
// one child and a described field, then an empty scene. The cost per object should not grow with
// N: 200,000 objects should take about eight times what 25,000 take, not sixty-four.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "support/Ratios.h"

namespace {

struct Marker : engine::Component {
  static void Describe(engine::TypeDescription& t) { t.Field("number", &Marker::number); }
  int32_t number = 0;
};
ENGINE_REGISTER_AS(Marker, "BenchMarker");

engine::Json Scene(int64_t objects) {
  engine::Json list = engine::Json::array();
  for (int64_t i = 0; i < objects; ++i) {
    const int64_t row = i / 100;  // a hundred crates to a row
    list.push_back({{"name", "Crate" + std::to_string(i)},
                    {"position", {static_cast<double>(i % 100), 0.0, static_cast<double>(row)}},
                    {"components", {{{"type", "BenchMarker"}, {"fields", {{"number", i}}}}}},
                    {"children", {{{"name", "Lid"}}}}});
  }
  return {{"objects", std::move(list)}};
}

void LoadAndLeave(benchmark::State& state) {
  engine::Engine engine;
  engine.Scenes().RegisterDocument("Crates", Scene(state.range(0)));
  engine.Scenes().RegisterDocument("Empty", {{"objects", engine::Json::array()}});
  for (auto _ : state) {
    engine.Scenes().LoadScene("Crates");
    engine.Step(0);  // every OnBegin once
    engine.Scenes().LoadScene("Empty");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadAndLeave)->Arg(25000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"200,000 objects / 25,000 objects", "LoadAndLeave/200000/iterations:1",
                                "LoadAndLeave/25000/iterations:1", 10}});
}
