#pragma once
// The hub of a kit character: movement and facing, the animation (a state machine with the
// integer "State", or clips by name), combo attack timing, the hit reaction and the calls that
// keep other peers' copies in step. Controllers only call its movement and attack operations.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "starterkit/character/core/AttackAnimation.h"

class CharacterStatus;
class CharacterAttack;
class CharacterInventory;
class CharacterSkillManager;
class CharacterMotor;

class CharacterSystem : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

  // "State" values of the state machine.
  static constexpr int32_t kIdle = 0;
  static constexpr int32_t kMoving = 1;
  static constexpr int32_t kAttacking = 2;
  static constexpr int32_t kHit = 3;
  static constexpr int32_t kDead = 5;

  engine::Ref<CharacterStatus> characterStatus;
  engine::Ref<CharacterAttack> characterAttack;
  engine::Ref<CharacterInventory> characterInventory;
  engine::Ref<CharacterSkillManager> characterSkill;
  engine::Ref<CharacterMotor> motor;
  float MoveMagnitude = 0.05f;
  float Speed = 1;
  float SpeedMultWhileAttack = 0.5f;
  float SpeedAttack = 0.5f;
  float speedAttack = 0;
  float TurnSpeed = 10;
  float SpeedJump = 20;  // jumping does nothing
  std::vector<std::string> TargetTag{"Enemy"};
  std::vector<std::string> TargetMiningTag{"Resource"};
  std::vector<AttackAnimation> AttackAnimations;
  std::vector<std::string> ComboAttackLists;
  int32_t ComboType = 0;
  std::string PoseHit = "Hit";
  std::string PoseIdle = "Idle";
  std::string PoseRun = "Run";
  bool IsHero = false;
  bool diddamaged = false;
  int32_t attackStep = 0;
  std::vector<std::string> comboList;
  bool hasComboList = false;  // split at least once
  int32_t attackStack = 0;
  float attackStackTimeTemp = 0;
  float speedMoveMult = 1;
  float frozetime = 0;
  bool hited = false;
  bool attacking = false;
  bool Mecanim = false;
  bool IsDead = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Animation> clipList;  // clip-list mode
  bool DontDestroy = true;
  glm::vec3 direction{0.0f};
  float magnitudeTemp = 0;
  float pushPower = 2;

  void Moving(const glm::vec3& dir, float mult);
  glm::vec3 moveDirection() const { return direction; }
  void moveDirection(const glm::vec3& v);
  void MoveToPosition(const glm::vec3& position, float speedMult, float magnitude);
  void MoveToPositionRotation(const glm::vec3& position, const glm::quat& newRotation, float speedMult,
                              float magnitude);
  void UpdateTransform(const glm::vec3& position, const glm::quat& rotation);
  void Attack();
  void Attacking(const glm::vec3& position, const glm::quat& rotation);
  void fightAnimation();
  void resetCombo();
  void GotHit(float time);
  void AnimationMove(float magnitude);
  void Jump() {}
  void OnNetworkLoadedLevel() {}
  void OnLevelFinishedLoading();

  // The combo entry at `step` as an index of AttackAnimations; none (and one log line per
  // character) for an entry that is not a whole number, none for one outside the attacks.
  std::optional<size_t> ComboIndex(size_t step);

 private:
  void TurnToward(const glm::vec3& d);
  void EndOfAttackChain(bool stopClips);
  void ClipListAttackStep();
  int32_t State() const;
  void State(int32_t value);
  bool combo_fault_logged_ = false;
};
