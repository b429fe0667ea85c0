// Auto mode's search in a location full of resources: a 100 x 100 m Detour floor with walls,
// 300 trees, deposits and pick-ups with a place to stand, and the player's search at auto
// mode's 500 m ranges, alone and as a whole frame of the running mode.
#include <benchmark/benchmark.h>

#include "locations/InteractionType.h"
#include "player/PlayerMainCharacterController.h"
#include "support/BenchLocation.h"
#include "support/Ratios.h"

namespace {

// 300 resources of four kinds, one in four a chest that auto mode passes by.
struct Location : bench::BenchLocation {
  Location() : BenchLocation(4321) {
    const InteractionType kinds[] = {InteractionType::Felling, InteractionType::Mining,
                                     InteractionType::PickUp, InteractionType::Chest};
    for (int i = 0; i < 300; ++i) Usable(kinds[i % 4]);
    Player(1);
  }
};

// The search at auto mode's ranges with its filter: only trees, deposits and pick-ups count.
void AutoSearchOver300Resources(benchmark::State& state) {
  Location location;
  location.player->AutoFlag = true;
  location.player->targetSearchRange = PlayerMainCharacterController::kAutoSearchRange;
  location.player->resourcesSearchRange = PlayerMainCharacterController::kAutoSearchRange;
  for (auto _ : state) location.player->FindClosestTargets();
  location.player->AutoFlag = false;
  state.counters["target"] = location.player->interactionTarget ? 1 : 0;
}
BENCHMARK(AutoSearchOver300Resources)->Unit(benchmark::kMicrosecond);

// Whole frames with auto mode on: its routine searches and walks the player to the nearest one.
void FrameInAutoMode(benchmark::State& state) {
  Location location;
  location.player->Auto();
  for (auto _ : state) {
    location.engine.Step(1.0f / 60.0f);
    if (!location.player->AutoFlag) location.player->Auto();
  }
  state.counters["walking"] = location.player->IsMovingToInteract ? 1 : 0;
}
BENCHMARK(FrameInAutoMode)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, {}); }
