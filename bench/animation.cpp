// The animation step among many objects: 1,000 animators and legacy players advancing among
// 10,000 objects, against the same 1,000 alone. The step reaches only the running players, so
// the other objects should cost next to nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "support/Ratios.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPlayers = 1000;

engine::AnimatorControllerPtr Walker() {
  const engine::Json document = engine::Json::parse(R"({
    "parameters": [{"name": "Speed", "type": "float", "default": 0}],
    "defaultState": "Walk",
    "states": [{"name": "Walk", "length": 1.0, "loop": true}]})");
  std::string error;
  return engine::AnimatorController::Parse(document, "Bench/Walker", error);
}

// `others` objects without a player, and the players among them (one in ten objects at 10,000).
void AnimationStep(benchmark::State& state) {
  engine::Engine engine;
  auto& system = engine.Module<engine::AnimationSystem>();
  system.RegisterController("Bench/Walker", Walker());
  const auto total = static_cast<int>(state.range(0));
  const int every = total / kPlayers;
  for (int i = 0; i < total; ++i) {
    engine::GameObject* o = engine.CreateObject("o");
    if (i % every == 0) o->AddComponent<engine::Animator>()->ControllerPath("Bench/Walker");
  }
  engine.Step(kFrame);
  for (auto _ : state) engine.Step(kFrame);
  state.counters["running"] = static_cast<double>(system.Running());
}
BENCHMARK(AnimationStep)->Arg(kPlayers)->Arg(10 * kPlayers)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"animation step, 1,000 animators among 10,000 objects / alone",
                                "AnimationStep/10000", "AnimationStep/1000", 1.2}});
}
