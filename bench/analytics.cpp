// The analytics wrapper and the remote log on their busiest roads. Events: 10,000 "Object got"
// reports sent by the event table against the same three calls built by hand (goal: at most 1.5
// times as long). The log: encoding 1,000 lines drawn from a pool of 1,000 or of 100,000
// distinct lines, so the time per line is compared at both sizes (goal: at most 1.2).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analytics/DevToDevVorlane.h"
#include "analytics/RemoteLogger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Services.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

constexpr int kEvents = 10'000;

struct Wrapper {
  bench::BenchServices services;
  engine::Engine engine;
  DevToDevVorlane* wrapper = nullptr;
  Wrapper() {
    wrapper = engine.CreateObject("DevToDev")->AddComponent<DevToDevVorlane>();
    engine.Step(0);
    PlayerPrefsX::SetBool("TutorialItem", true);  // the first item's step is done
  }
};

void EventsByTable(benchmark::State& state) {
  Wrapper w;
  for (auto _ : state) {
    for (int i = 0; i < kEvents; ++i) w.wrapper->GetObject("Stone", true);
  }
}
BENCHMARK(EventsByTable)->Unit(benchmark::kMillisecond);

// The same three calls with their values written out, as an event method would without a table.
void EventsByHand(benchmark::State& state) {
  Wrapper w;
  auto& services = platform::Current();
  for (auto _ : state) {
    for (int i = 0; i < kEvents; ++i) {
      if (PlayerPrefsX::GetBool("TutorialItem", false)) {
        const std::int32_t level = 0;
        const std::string location = w.wrapper->GetLocation();
        services.Analytics().CustomEvent(
            "Object got", {{"Location", location}, {"Level", level}, {"Item", "Stone"}, {"Result", "Ok"}});
        w.wrapper->af_eventValue = {{"af_location", w.wrapper->GetLocation()},
                                    {"af_level", std::to_string(level)},
                                    {"af_item", "Stone"},
                                    {"af_result", "Ok"}};
        services.Attribution().RichEvent("af_object_got", w.wrapper->af_eventValue);
        w.wrapper->af_eventValue.clear();
        services.Social().LogAppEvent("fb_object_got", std::nullopt,
                                      {{"fb_location", w.wrapper->GetLocation()},
                                       {"fb_level", level},
                                       {"fb_item", "Stone"},
                                       {"fb_result", "Ok"}});
      }
    }
  }
}
BENCHMARK(EventsByHand)->Unit(benchmark::kMillisecond);

std::vector<std::string> Lines(int count) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    lines.push_back("InitLoad: bundle_" + std::to_string(i) + " загружен за " + std::to_string(i % 97) +
                    " ms");
  return lines;
}

void EncodeLines(benchmark::State& state) {
  const auto pool = Lines(static_cast<int>(state.range(0)));
  std::size_t next = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      bytes += RemoteLogger::UrlEncode(pool[next]).size();
      next = next + 1 == pool.size() ? 0 : next + 1;
    }
  }
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(EncodeLines)->Arg(1000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"10,000 events: by the table / by hand", "EventsByTable", "EventsByHand", 1.5},
       {"a line of 100,000 / of 1,000", "EncodeLines/100000", "EncodeLines/1000", 1.2}});
}
