#pragma once
// A row of smoking pipes: while the player is near, one pipe after another puffs for 2..3 s
// (its smoke, its collider and its damage zone on), then rests 5..15 s before the next one.
// Leaving switches every pipe off at once.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
}  // namespace engine
class SmokeDamage;

class SmokePipeEffect : public engine::Component {
 public:
  static constexpr float kPuffMin = 2, kPuffMax = 3;
  static constexpr float kRestMin = 5, kRestMax = 15;

  static void Describe(engine::TypeDescription& t);

  // The collider and damage zone of each pipe, at the pipe's index (empty where it has none).
  void OnCreate() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;

  engine::Routine ShowSmoke();

  bool isShow = false;
  std::vector<engine::Ref<engine::ParticleSystem>> smokeList;
  std::vector<engine::Ref<engine::BoxCollider>> boxCollider;
  std::vector<engine::Ref<SmokeDamage>> smokeDamages;

 private:
  void SwitchPipe(size_t index, bool on);
  void StopCycle();

  engine::RoutineHandle showCoroutine_;
};
