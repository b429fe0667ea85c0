// Kit characters fighting in the arena: a frame of 50 and of 500 heroes and zombies on the
// Detour floor, each pressing its attack twice a second next to a foe, and one melee hit among
// 10 and 100 colliders in reach.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "starterkit/character/attacks/CharacterAttack.h"
#include "starterkit/character/core/CharacterSystem.h"
#include "starterkit/character/stats/CharacterStatus.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

// Times whole engine frames full of fighters and, separately, a single melee strike. Arena loads
// the scene, sets heroes and zombies out on a grid and warms up in its constructor, so KitFrame
// measures nothing but calls to Frame. Reach needs no scene: it places one attacker before an arc
// of targets, which MeleeHit strikes again and again. Huge regeneration or health keeps the number
// of fighters and targets steady while the loops run.
struct Arena {
  bench::BenchServices services;
  engine::Engine engine;
  std::vector<engine::Ref<CharacterSystem>> fighters;
  int frame = 0;

  explicit Arena(int count) {
    engine.Scenes().ContentRoot(VORLANE_SOURCE_DIR "/content");
    engine.Module<engine::Resources>().ContentRoot(VORLANE_SOURCE_DIR "/content");
    if (!engine.Scenes().LoadScene("KitArena")) return;
    // The smallest square grid that holds the count: 50 gives a side of 8 with 4.5 m between
    // neighbours, 500 a side of 23 with about 1.6 m. Kinds alternate with i, so neighbours in a
    // row are foes.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
      const int row = i / side;
      const glm::vec3 at{-18.0f + 36.0f * static_cast<float>(i % side) / static_cast<float>(side), 0,
                         -18.0f + 36.0f * static_cast<float>(row) / static_cast<float>(side)};
      auto* fighter = engine.Templates().Instantiate(i % 2 == 0 ? "Kit/Hero" : "Kit/Zombie", at,
                                                     glm::quat(1, 0, 0, 0), nullptr);
      if (fighter == nullptr) continue;
      // Nobody dies within the measurement.
      if (auto* stats = fighter->GetComponent<CharacterStatus>()) stats->HPregen = 1000000;
      fighters.emplace_back(fighter->GetComponent<CharacterSystem>());
    }
    for (int i = 0, warm = bench::Smoke() ? 2 : 30; i < warm; ++i) Frame();
  }
  void Frame() {
    // Everyone attacks in the same frame, so the load comes in peaks. The 30 warm-up frames leave
    // the counter at a multiple of 15, which makes the first measured frame a peak.
    if (frame++ % 15 == 0) {
      for (auto& fighter : fighters)
        if (CharacterSystem* f = fighter.Get()) f->Attack();
    }
    engine.Step(1.0f / 30.0f);
  }
};

void KitFrame(benchmark::State& state) {
  Arena arena(static_cast<int>(state.range(0)));
  for (auto _ : state) arena.Frame();
  state.counters["fighters"] = static_cast<double>(arena.fighters.size());
}
// A fixed count makes Google Benchmark append /iterations:120 to the name, and main refers to the
// results by that full name.
BENCHMARK(KitFrame)->Arg(50)->Arg(500)->Iterations(bench::Iterations(120))->Unit(benchmark::kMicrosecond);

struct Reach {
  bench::BenchServices services;
  engine::Engine engine;
  CharacterAttack* attack = nullptr;

  explicit Reach(int count) {
    auto* attacker = engine.CreateObject("attacker");
    auto* stats = attacker->AddComponent<CharacterStatus>();
    stats->PrimaryWeaponDistance = 3;
    attack = attacker->AddComponent<CharacterAttack>();
    for (int i = 0; i < count; ++i) {
      auto* target = engine.CreateObject("target");
      target->Tag("Enemy");
      // Angles run from -1 rad to just under 1 rad around +z, at 2 m and so within the weapon
      // distance of 3. With 10 targets they are -1, -0.8 and so on up to 0.8.
      const float angle = 2.0f * static_cast<float>(i) / static_cast<float>(count) - 1.0f;
      target->transform().Position({2 * std::sin(angle), 0, 2 * std::cos(angle)});
      target->AddComponent<engine::SphereCollider>()->radius = 0.3f;
      target->AddComponent<CharacterStatus>()->HP = 1000000000;
    }
    engine.Step(0.02f);
  }
};

void MeleeHit(benchmark::State& state) {
  Reach reach(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    reach.attack->StartDamage();
    reach.attack->DoDamage();
  }
  state.counters["hit"] = static_cast<double>(reach.attack->listObjHitted.size());
}
BENCHMARK(MeleeHit)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"a kit frame of 500 fighters / of 50", "KitFrame/500/iterations:120", "KitFrame/50/iterations:120",
        12},
       {"a melee hit among 100 colliders / among 10", "MeleeHit/100", "MeleeHit/10", 12}});
}
