#pragma once
// Base of every character controller: the player, enemies, animals, survivors, raiders and
// turrets. It holds health and the start position, caches the agent, obstacle and animator,
// raises OnDeath, joins the scene registry (never the player) and, from the routine its
// subclasses start, keeps the length of the navigation path to the player.
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <string>

#include "characters/DamageType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "engine/navigation/NavPath.h"

namespace engine {
class Animator;
class NavAgent;
class NavObstacle;
}  // namespace engine

class BaseMovementController;
class ResourceController;

class BaseCharacterController : public engine::Component {
 public:
  // The distance of a character without a complete path to the player.
  static constexpr float kNoPath = std::numeric_limits<float>::max();
  // Seconds between two distance steps, except for hunting movers planning through their agent.
  static constexpr float kDistanceStep = 0.13f;

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnBegin() override;

  virtual std::string Name();
  virtual void Name(const std::string& name);
  // The mover on the same object, looked up on first use.
  virtual BaseMovementController* MovementController();
  // The damage actually dealt.
  virtual int32_t TakeDamage(int32_t damage, DamageType tDamage);
  virtual void Die();
  virtual void SetStartHealth() {}
  // Attack steps called by animation events.
  virtual void Shoot() {}
  virtual void Hit() {}

  int32_t Health() const { return _health; }
  void Health(int32_t value) { _health = value; }
  // Restores health before the first frame; the start health is then not applied.
  void SetHealth(int32_t value);
  ResourceController* GetResourceController();
  // The last path found by the distance routine; none before its first step.
  const engine::NavPath* PathToPlayer() const { return _pathToPlayer ? &*_pathToPlayer : nullptr; }
  void OnDeathEvent() { OnDeath.Emit(); }
  // Keeps DistanceToPlayer and PathToPlayer until the character is dead.
  engine::Routine CalculateDistanceToPlayer();
  bool IsAnimatorContainsHash(int32_t parameterHash) const;

  glm::vec3 StartPosition{0};  // zero: not yet known
  engine::Ref<engine::NavAgent> navAgent;
  engine::Ref<engine::NavObstacle> navObstacle;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::NavAgent> pathAgent;
  // Raised when the character dies, while it is still listed in the scene registry.
  engine::Signal<> OnDeath;
  bool startUpdateHealth = true;
  int32_t StartHealth = 100;
  int32_t TotalDealtDamage = 0;
  int32_t TotalDealtPassedDamage = 0;
  int32_t TakenDamageFromHit = 0;
  float DistanceToPlayer = 0;
  int32_t currHP = 0;

 protected:
  engine::Ref<ResourceController> _resourceController;
  engine::Ref<BaseMovementController> _movementController;
  int32_t _health = 0;
  std::optional<engine::NavPath> _pathToPlayer;

 private:
  // Movers that plan through a hidden agent while idle: exact types only, never subclasses.
  bool IsTrackedMover();
  void CreatePathAgent();
  bool IsHunting();
  void TakePath(const engine::NavPath& path);
};
