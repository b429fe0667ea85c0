// The player's per-frame target search in a busy location: a 100 x 100 m Detour floor with walls,
// 100 characters keeping their path distance to the player (half of them planning through a
// hidden agent, as idle enemies do), 300 usable objects with a place to stand, and the player's
// search over both lists every frame.
#include <benchmark/benchmark.h>

#include "player/PlayerMainCharacterController.h"
#include "support/BenchLocation.h"
#include "support/Ratios.h"

namespace {

// 100 characters, half of them tracked, and 300 usable objects.
struct Location : bench::BenchLocation {
  Location() {
    for (int i = 0; i < 100; ++i) Character(i % 2 == 0);
    for (int i = 0; i < 300; ++i) Usable();
    Player(30);
  }
};

// One whole frame: the characters' distance steps, the agents, and the player's search.
void FrameWithTargetSearch(benchmark::State& state) {
  Location location;
  for (auto _ : state) location.engine.Step(1.0f / 60.0f);
  state.counters["target"] = location.player->enemyTarget ? 1 : 0;
}
BENCHMARK(FrameWithTargetSearch)->Unit(benchmark::kMicrosecond);

// The search alone, every registered character and object considered.
void TargetSearchAlone(benchmark::State& state) {
  Location location;
  for (auto _ : state) location.player->FindClosestTargets();
}
BENCHMARK(TargetSearchAlone)->Unit(benchmark::kMicrosecond);

// The search in auto mode's ranges (500 m): every character and object is a candidate.
void TargetSearchAtAutoRanges(benchmark::State& state) {
  Location location;
  location.player->targetSearchRange = 500;
  location.player->resourcesSearchRange = 500;
  for (auto _ : state) location.player->FindClosestTargets();
}
BENCHMARK(TargetSearchAtAutoRanges)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, {}); }
