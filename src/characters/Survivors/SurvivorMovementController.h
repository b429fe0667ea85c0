#pragma once
// The survivor bot's mover: it goes for the player whenever a complete path exists (no search
// range), attacks within its weapon's reach when nothing stands between them, swings with the
// player's own swing set of its weapon type, and walks home while the player lies dead.
#include <cstdint>
#include <vector>

#include "characters/EnemyMovementController.h"
#include "engine/Ref.h"
#include "player/PlayerMovementController.h"

class SurvivorCharacterController;

class SurvivorMovementController : public EnemyMovementController {
 public:
  using WeaponType = PlayerMovementController::DoubleIntType;

  // The home walk while the player lies dead stops this close to the start.
  static constexpr float kHomeStopping = 0.3f;
  static constexpr float kChaseStopping = 0.3f;
  // Past its reach by this much an attack ends.
  static constexpr float kReachSlack = 0.25f;

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

  bool MoveTo(const glm::vec3& target, float stopping) override;
  bool MoveToPlayer(float stopping) override;
  void HauntPlayer() override;
  void ChangeState(CharacterState newState) override;
  void Die() override { ChangeState(CharacterState::Dead); }
  virtual void PerformAttack();

  // Animation events.
  void AttackCompleted();
  void Aim();
  void Aimed() { Aim(); }
  void Relax();

  // Nothing between the bot (from 1.25 above its feet) and the player within the weapon's reach,
  // or only something farther than `distance`.
  bool ClearShot(float distance);
  // Reach of the current weapon; 0 without the character.
  float Reach() const;

  engine::Ref<SurvivorCharacterController> survivorController;
  WeaponType currentWeaponType{-1, 0};
  bool attacking = false;
  std::vector<int32_t> attackVariations;
  bool aimed = false;

  int32_t bAttackingAnimatorHash = engine::Animator::StringToHash("Attacking");
  int32_t bAttackPrepareAnimatorHash = engine::Animator::StringToHash("AttackPrepare");
  int32_t tIdleChangeAnimatorHash = engine::Animator::StringToHash("IdleChangeTrigger");
  int32_t tAttack1AnimatorHash = engine::Animator::StringToHash("Attack1Trigger");

 protected:
  // Turns along the path, or at the player while hunting without one.
  void TurnAlongPath();

 private:
  void Halt();
  void WalkHome();
  bool PlayerDead() const;

  // The home walk listens for its arrival once, not once per frame.
  bool homeArrivalListening_ = false;
};
