/*
 * Drives an enemy frame by frame: OnFrame looks up the player and hands the frame to HauntPlayer
 * while he lives, or to AfterPlayerDeath once he is dead. HauntPlayer refreshes what the enemy
 * perceives, turns it, then picks a chase, a ranged attack or a close attack. Moves and attacks go
 * through ChangeState, which keeps nav agent, nav obstacle and animator in step with State.
 * SetHunting mirrors isHunting into a counter on the player, so death and removal both pass
 * through it.
 */
#include "characters/EnemyMovementController.h"

#include <cmath>

#include "characters/BaseCharacterController.h"
#include "characters/EnemyAudioController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "player/ResourceController.h"

ENGINE_REGISTER(EnemyMovementController);

namespace {

using State = BaseMovementController::CharacterState;

// Hands back the player dead or alive. The flag becomes true only when his movement controller
// exists and is in the Dead state.
PlayerMainCharacterController* LivingPlayer(bool& dead) {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  BaseMovementController* mover = player != nullptr ? player->MovementController() : nullptr;
  dead = mover != nullptr && mover->State == State::Dead;
  return player;
}

std::string PathResult(const engine::NavPath& path) {
  switch (path.status) {
    case engine::NavPathStatus::Complete: return "complete";
    case engine::NavPathStatus::Partial: return "partial";
    default: return "invalid";
  }
}

}  // namespace

void EnemyMovementController::Describe(engine::TypeDescription& t) {
  BaseMovementController::Describe(t);
  t.Field("ShootRange", &EnemyMovementController::ShootRange);
  t.Field("CloseAttackRange", &EnemyMovementController::CloseAttackRange);
  t.Field("shootCD", &EnemyMovementController::shootCD);
  t.Field("shouldReturnToStart", &EnemyMovementController::shouldReturnToStart);
  t.Method("Patrol", &EnemyMovementController::Patrol);
  t.Method("PerformAttack", &EnemyMovementController::PerformAttack);
  t.Method("Shoot", &EnemyMovementController::Shoot);
}

void EnemyMovementController::OnCreate() {
  BaseMovementController::OnCreate();
  enemyAudioController = gameObject().GetComponent<EnemyAudioController>();
  characterController = gameObject().GetComponent<BaseCharacterController>();
}

void EnemyMovementController::OnBegin() {
  Stop();
  if (animator) animator->SetBool(bMovingAnimatorHash, false);
}

void EnemyMovementController::OnRemove() {
  // A hunter that goes while hunting no longer counts.
  SetHunting(false);
}

// Only a real change gets past the first test, so each enemy adds at most one to the count. Two
// hunters make 2; when one dies the count drops to 1, and its later OnRemove changes nothing. With
// no player present the flag still flips, but nothing is counted.
void EnemyMovementController::SetHunting(bool hunting) {
  if (hunting == isHunting) return;
  isHunting = hunting;
  if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) {
    player->HuntingEnemiesCount(player->HuntingEnemiesCount() + (hunting ? 1 : -1));
  }
}

void EnemyMovementController::OnFrame() {
  BaseMovementController::OnFrame();
  // Before :: the compiler looks up types, not variables, so State::Dead reaches the enum through
  // the alias above although State alone is the field.
  if (State == State::Dead) return;
  bool playerDead = false;
  PlayerMainCharacterController* player = LivingPlayer(playerDead);
  if (player == nullptr) return;
  if (!playerDead) {
    if (PlayerMainCharacterController::IsArriving()) return;
    // HauntPlayer and UnawareStep read this distance without measuring it, so it has to be set
    // first.
    distanceToPlayer = engine::math::Distance(transform().Position(), player->transform().Position());
    HauntPlayer();
  } else {
    AfterPlayerDeath();
  }
}

void EnemyMovementController::AfterPlayerDeath() {
  SetHunting(false);
  if (State == State::Attacking && AnimatorInIdleState()) ChangeState(State::Idle);
  if (shouldReturnToStart && (State == State::Idle || State == State::Moving)) {
    // Without a character controller the start is the enemy's own position, so the distance is 0
    // and it stays idle.
    const glm::vec3 start = characterController ? characterController->StartPosition : transform().Position();
    if (engine::math::Distance(transform().Position(), start) > 0.5f) MoveTo(start, 0.3f);
    else ChangeState(State::Idle);
  } else {
    // An enemy whose attack animation still runs also lands here: it drops to Idle at once and can
    // start for home in the next frame.
    ChangeState(State::Idle);
  }
  CloseRangeAttack(false);
}

bool EnemyMovementController::AnimatorInIdleState() const {
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsTag(kIdleTag);
}

// Turns at once, unlike the gradual turn in HauntPlayer. A zero direction has no rotation, hence
// the length test.
void EnemyMovementController::FacePlayer() {
  if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) {
    const glm::vec3 look = player->transform().Position() - transform().Position();
    if (engine::math::SqrMagnitude(look) > 1e-12f) transform().Rotation(engine::math::LookRotation(look));
  }
}

void EnemyMovementController::HauntPlayer() {
  const float dt = engine().Time().DeltaTime();
  // Runs on below zero and is reset only by a ranged attack. It starts at 0, so the first one
  // needs no wait.
  shootCDTimer -= dt;
  // The animator decides when an attack is over: State stays Attacking until layer 0 is in a state
  // tagged Idle.
  if (State == State::Attacking && AnimatorInIdleState()) ChangeState(State::Idle);

  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  const glm::vec3 position = transform().Position();
  const glm::vec3 playerPosition = player->transform().Position();
  // Cleared each frame, because beyond SearchRange neither is computed and old values would
  // linger.
  _playerIsSneaking = false;
  _visible = false;
  if (PlayerMovementController* playerMover = PlayerMovementController::Instance();
      playerMover != nullptr && distanceToPlayer <= SearchRange) {
    _playerIsSneaking = playerMover->isSneaking;
    _visible = engine::math::Angle(transform().Forward(), playerPosition - position) <= kViewAngle;
  }

  if (UnawareStep()) return;

  // Facing: along the path, or at the player while hunting without one.
  bool turn = false;
  if (navAgent && navAgent->HasPath()) {
    const std::vector<glm::vec3>& corners = navAgent->Path().corners;
    if (!corners.empty()) {
      // With two or more corners the enemy looks at the second one; a single corner is used as it
      // is.
      const glm::vec3 target = corners.size() > 1 ? corners[1] : corners[0];
      if (engine::math::SqrMagnitude(target - position) > 1e-12f) {
        newRotation = engine::math::LookRotation(target - position);
        turn = true;
      }
    }
  } else if (isHunting && engine::math::SqrMagnitude(playerPosition - position) > 1e-12f) {
    newRotation = engine::math::LookRotation(playerPosition - position);
    turn = true;
  }
  // Covers a share of the remaining angle: with a TurnSpeed of 5 and a frame of 0.02 seconds, a
  // tenth of it.
  if (turn) transform().Rotation(engine::math::Slerp(transform().Rotation(), newRotation, dt * TurnSpeed));

  // The two states differ exactly at the boundary: at 1.25 an idle enemy does not set off, while a
  // moving one keeps walking until it is closer.
  if ((distanceToPlayer > CloseAttackRange && State == State::Idle) ||
      (State == State::Moving && distanceToPlayer >= CloseAttackRange)) {
    // A failed chase leaves before HeroSpotted, so a player who cannot be reached does not start a
    // hunt this way.
    if (!MoveToPlayer(0.1f)) return;
    if (animator) animator->SetBool(bCloseRangeAttackLoopAnimatorHash, false);
  } else if (shootCDTimer <= 0 && distanceToPlayer < ShootRange && distanceToPlayer > ShootRange * 0.5f &&
             [&] {
               // As the last operand of the condition, this ray is cast only once cooldown and
               // distance have passed. Without a navigation service there is no shot.
               auto* service = engine().FindModule<engine::NavigationService>();
               if (service == nullptr) return false;
               engine::NavHit hit;
               const bool blocked =
                   service->navigation().Raycast(position, playerPosition, engine::NavAreas::kWalkable, hit);
               return !blocked && hit.distance <= ShootRange;
             }()) {
    ChangeState(State::Attacking);
    shootCDTimer = shootCD;
    FacePlayer();
    LongRangeAttack();
  } else if (distanceToPlayer <= CloseAttackRange && [&] {
               const glm::vec3 origin = position + glm::vec3(0, kCloseAttackRayHeight, 0);
               auto hit = engine().Module<engine::PhysicsWorld>().Raycast(
                   origin, playerPosition - origin, CloseAttackRange, engine::LayerMask::kAll,
                   engine::QueryTriggers::Ignore);
               // Something hit beyond the player does not block. At a distance of 1, a hit at 0.6
               // stops the attack and one at 1.1 does not.
               return !hit || hit->distance > distanceToPlayer;
             }()) {
    ChangeState(State::Attacking);
    FacePlayer();
    CloseRangeAttack(true);
  } else {
    if (animator) animator->SetBool(bCloseRangeAttackLoopAnimatorHash, false);
    return;
  }
  // Reached after a chase step or an attack. HeroSpotted zeroes the damage totals, so without this
  // test they would be wiped in each such frame of the hunt.
  if (!isHunting) HeroSpotted();
}

// A sneaking player 6 units away goes unnoticed at 60 degrees off the view axis but is noticed at
// 20. Distance matters only before the hunt: a hunting enemy is never unaware, however far the
// player gets.
bool EnemyMovementController::UnawareStep() {
  if (isHunting || (distanceToPlayer <= SearchRange && !(_playerIsSneaking && !_visible))) return false;
  if (State == State::Idle && characterController) MoveTo(characterController->StartPosition, 0.3f);
  return true;
}

void EnemyMovementController::HeroSpotted() {
  SetHunting(true);
  if (characterController) {
    characterController->TotalDealtDamage = 0;
    characterController->TotalDealtPassedDamage = 0;
  }
}

// Returns true while a complete path is being followed. False means dead, already near enough, or
// no complete path; a partial path counts as none.
bool EnemyMovementController::MoveTo(const glm::vec3& position, float stopping) {
  if (State == State::Dead) return false;
  if (engine::math::Distance(transform().Position(), position) < stopping) return false;
  // Callers repeat the same target frame after frame, so a complete path to it is kept instead of
  // being calculated again.
  if (State == State::Moving && engine::math::Distance(moveToPosition, position) < 0.01f && navAgent &&
      navAgent->HasPath() && navAgent->PathStatus() == engine::NavPathStatus::Complete) {
    return true;
  }
  // Has to come before the mesh test, because entering Moving is what enables an agent that Idle
  // switched off.
  ChangeState(State::Moving);
  tmpPath = engine::NavPath{};
  const bool onMesh = navAgent && navAgent->IsOnNavMesh();
  const bool calculated = onMesh && navAgent->CalculatePath(position, tmpPath);
  if (calculated && tmpPath.status == engine::NavPathStatus::Complete) {
    // Aims a little inside the caller's distance, so that arriving also satisfies the nearness
    // test above: 0.3 becomes 0.2, and 0.15 is held at 0.1.
    FollowPath(tmpPath, position, std::max(stopping - 0.1f, 0.1f));
    return true;
  }
  if (platform::Installed()) {
    platform::DevLog("EnemyMovementController: " + gameObject().Name() + " cannot move: on mesh " +
                     (onMesh ? "yes" : "no") + ", path " +
                     (calculated ? PathResult(tmpPath) : "not calculated"));
  }
  ChangeState(State::Idle);
  return false;
}

bool EnemyMovementController::MoveToPlayer(float stopping) {
  if (State == State::Dead) return false;
  // As in MoveTo, the agent must be enabled before it is asked about the mesh; failure goes back
  // to Idle. The path is the character controller's, not calculated here.
  ChangeState(State::Moving);
  const engine::NavPath* path = characterController ? characterController->PathToPlayer() : nullptr;
  if (!navAgent || !navAgent->IsOnNavMesh() || path == nullptr ||
      path->status != engine::NavPathStatus::Complete || path->corners.empty()) {
    ChangeState(State::Idle);
    return false;
  }
  FollowPath(*path, path->corners.back(), stopping);
  return true;
}

void EnemyMovementController::ChangeState(CharacterState newState) {
  // Entering the current state again does nothing, so the Dead trigger and the stops below fire
  // once per change. OnFrame, MoveTo and MoveToPlayer return early for a dead enemy and so keep it
  // dead.
  if (newState == State) return;
  State = newState;
  switch (newState) {
    case State::Idle:
      Stop();
      if (animator) animator->SetBool(bMovingAnimatorHash, false);
      if (navObstacle) {
        // The agent goes off before the obstacle comes on, and Moving reverses this, so neither is
        // switched on while the other still is. Without an obstacle the agent stays enabled.
        if (navAgent) navAgent->Enabled(false);
        navObstacle->Enabled(true);
      }
      break;
    case State::Moving:
      if (navObstacle && navObstacle->Enabled()) navObstacle->Enabled(false);
      if (navAgent && !navAgent->Enabled()) navAgent->Enabled(true);
      if (animator) animator->SetBool(bMovingAnimatorHash, true);
      break;
    case State::Attacking:
      Stop();
      StopRemainingDistance();
      if (animator) animator->SetBool(bMovingAnimatorHash, false);
      break;
    case State::Dead:
      Stop();
      // Takes the enemy out of the player's count at death, without waiting for the object to be
      // removed.
      SetHunting(false);
      StopRemainingDistance();
      if (animator) animator->SetBool(bMovingAnimatorHash, false);
      CloseRangeAttack(false);
      if (navObstacle) navObstacle->Enabled(false);
      if (characterController) {
        if (ResourceController* marker = characterController->GetResourceController()) marker->Marked(false);
      }
      if (animator) animator->SetTrigger(tDeadAnimatorHash);
      break;
    default: break;
  }
}

void EnemyMovementController::LongRangeAttack() {
  if (animator) animator->SetTrigger(tLongRangeAttackAnimatorHash);
}

void EnemyMovementController::CloseRangeAttack(bool value) {
  if (animator) {
    // HauntPlayer may pass true in many frames running. The trigger fires only while the loop flag
    // is still off, so the flag must be set after this test.
    if (value && !animator->GetBool(bCloseRangeAttackLoopAnimatorHash)) {
      animator->SetTrigger(tCloseRangeAttackAnimatorHash);
    }
    animator->SetBool(bCloseRangeAttackLoopAnimatorHash, value);
  }
  if (!value && enemyAudioController) enemyAudioController->PlayRun();
}
