/*
 * Drives the survivor bot frame by frame: it measures the distance to the player, then turns and
 * picks between chase, attack and idle. An attack, once begun, is carried on or ended by animation
 * events, which call back into AttackCompleted, Aim and Relax. The attacking flag ties the two
 * sides together, since neither move method starts a walk while it is set. ChangeState does the
 * switching between navigation agent and obstacle and the clean-up on leaving a walk, so state
 * changes should go through it and not by writing State.
 */
#include "characters/Survivors/SurvivorMovementController.h"

#include <algorithm>
#include <limits>

#include "characters/Survivors/SurvivorCharacterController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "player/ResourceController.h"

ENGINE_REGISTER(SurvivorMovementController);

namespace {

using State = BaseMovementController::CharacterState;

// Without installed platform services the draw gives min, so the bot then uses the first swing of
// its set.
int32_t DrawMoverInt(int32_t min, int32_t max) {
  return platform::Installed() ? platform::Current().Random().Range(min, max) : min;
}

}  // namespace

void SurvivorMovementController::Describe(engine::TypeDescription& t) {
  EnemyMovementController::Describe(t);
  t.Method("PerformAttack", &SurvivorMovementController::PerformAttack);
  t.Method("AttackCompleted", &SurvivorMovementController::AttackCompleted);
  t.Method("Aim", &SurvivorMovementController::Aim);
  t.Method("Aimed", &SurvivorMovementController::Aimed);
  t.Method("Relax", &SurvivorMovementController::Relax);
}

void SurvivorMovementController::OnCreate() {
  EnemyMovementController::OnCreate();
  survivorController = gameObject().GetComponent<SurvivorCharacterController>();
}

// Only drops leftover movement and sets the animator; State is left as it is.
void SurvivorMovementController::OnBegin() {
  Halt();
  if (animator) {
    animator->SetBool(bMovingAnimatorHash, false);
    animator->SetFloat(fVelocityZAnimatorHash, 1);
  }
}

// A missing player or mover counts as not dead, so the bot does not walk home for want of a
// player.
bool SurvivorMovementController::PlayerDead() const {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  BaseMovementController* mover = player != nullptr ? player->MovementController() : nullptr;
  return mover != nullptr && mover->State == State::Dead;
}

void SurvivorMovementController::OnFrame() {
  // The enemy's frame step is replaced, not extended: only the base mover's step runs first.
  BaseMovementController::OnFrame();  // NOLINT(bugprone-parent-virtual-call)
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  const bool playerDead = PlayerDead();
  if (State != State::Dead && !playerDead && !PlayerMainCharacterController::IsArriving()) {
    distanceToPlayer = engine::math::Distance(transform().Position(), player->transform().Position());
    HauntPlayer();
  }
  // An attack still running is left to finish first, because MoveTo refuses while attacking is
  // set.
  if (playerDead && !attacking) WalkHome();
}

void SurvivorMovementController::WalkHome() {
  const glm::vec3 home = survivorController ? survivorController->StartPosition : transform().Position();
  // This runs every frame while the player is dead. MoveTo gives false once the bot is within
  // kHomeStopping of home, so no further listener is added there.
  if (!MoveTo(home, kHomeStopping) || homeArrivalListening_) return;
  homeArrivalListening_ = true;
  // The handle is shared with the callback so that the callback can disconnect itself when it
  // runs; the flag is cleared with it so that a later walk can listen again.
  auto connection = std::make_shared<engine::Connection>();
  *connection = OnDestinationReached.Connect(*this, [this, connection] {
    connection->Disconnect();
    homeArrivalListening_ = false;
    if (animator) animator->SetTrigger(tIdleChangeAnimatorHash);
    ChangeState(State::Idle);
  });
}

float SurvivorMovementController::Reach() const {
  return survivorController ? survivorController->currentWeaponRange : 0.0f;
}

bool SurvivorMovementController::ClearShot(float distance) {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return false;
  const glm::vec3 origin = transform().Position() + glm::vec3(0, kCloseAttackRayHeight, 0);
  // The ray is only as long as the weapon's reach, and trigger volumes do not block it.
  auto hit = engine().Module<engine::PhysicsWorld>().Raycast(origin, player->transform().Position() - origin,
                                                             Reach(), engine::LayerMask::kAll,
                                                             engine::QueryTriggers::Ignore);
  return !hit || hit->distance > distance;
}

void SurvivorMovementController::TurnAlongPath() {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  const glm::vec3 position = transform().Position();
  std::optional<glm::vec3> look;
  if (navAgent && navAgent->HasPath() && !navAgent->Path().corners.empty()) {
    const std::vector<glm::vec3>& corners = navAgent->Path().corners;
    // The second corner is faced when there is one; the first serves only a path with a single
    // corner.
    look = (corners.size() > 1 ? corners[1] : corners[0]) - position;
  } else if (isHunting) {
    look = player->transform().Position() - position;
  }
  if (look) TurnTowards(*look, engine().Time().DeltaTime() * TurnSpeed);
}

void SurvivorMovementController::HauntPlayer() {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  TurnAlongPath();
  const float reach = Reach();
  // Chasing starts from Idle or Moving only. A bot still in Attacking whose player has stepped
  // away falls to the last branch, turns Idle once its attack is over, and chases on the next
  // frame.
  if (distanceToPlayer > reach && (State == State::Idle || State == State::Moving)) {
    if (!MoveToPlayer(kChaseStopping)) return;
  } else if (distanceToPlayer <= reach && ClearShot(distanceToPlayer)) {
    FacePlayer();
    if (!attacking) PerformAttack();
  } else {
    if (!attacking) ChangeState(State::Idle);
    return;
  }
  // Reached only after a walk has started or the player is in reach with a clear shot, so a player
  // without a complete path to him is not reported as spotted.
  if (!isHunting) HeroSpotted();
}

void SurvivorMovementController::PerformAttack() {
  // Entering Attacking halts the walk; the state then stays Attacking between blows, even after
  // the attacking flag is cleared.
  ChangeState(State::Attacking);
  // Already Attacking the state change does nothing, yet an attack runs again.
  attacking = true;
  if (!animator) return;
  animator->SetBool(bAttackingAnimatorHash, true);
  if (aimed) return;  // a raised gun keeps firing without a new trigger
  int32_t trigger = tAttack1AnimatorHash;
  // Cleared first so that swings of an earlier weapon type are not reused; with no set for the
  // current type the plain Attack1 trigger stays.
  attackVariations.clear();
  if (PlayerMovementController* playerMover = PlayerMovementController::Instance()) {
    auto found = playerMover->AvailableAttackAnimations.find(currentWeaponType);
    if (found != playerMover->AvailableAttackAnimations.end()) attackVariations = found->second;
  }
  if (!attackVariations.empty()) {
    // The upper bound is the list size, and the clamp below keeps the index inside the list: with
    // 3 swings a draw of 3 would become 2.
    const int32_t pick = DrawMoverInt(0, static_cast<int32_t>(attackVariations.size()));
    trigger = attackVariations[static_cast<size_t>(
        std::clamp(pick, 0, static_cast<int32_t>(attackVariations.size()) - 1))];
  }
  animator->SetTrigger(trigger);
}

void SurvivorMovementController::AttackCompleted() {
  // A dead bot's animation may still run (no ragdoll): it attacks no more.
  if (State == State::Dead) return;
  // The slack keeps a player at the edge of the reach from breaking the series: with a reach of
  // 1.0 the attack repeats up to 1.25. PlayerDead is asked first because the distance is no longer
  // refreshed once the player is dead.
  if (!PlayerDead() && distanceToPlayer <= Reach() + kReachSlack && ClearShot(distanceToPlayer)) {
    PerformAttack();
    return;
  }
  aimed = false;
  attacking = false;
  if (animator) {
    animator->SetBool(bAttackingAnimatorHash, false);
    animator->SetBool(bAttackPrepareAnimatorHash, false);
  }
}

void SurvivorMovementController::Aim() {
  if (State == State::Dead) return;
  if (animator) animator->SetBool(bAttackPrepareAnimatorHash, true);
  aimed = true;
}

// Only a raised gun ends its attack here; a melee swing is left to AttackCompleted.
void SurvivorMovementController::Relax() {
  if (aimed) {
    attacking = false;
    if (animator) animator->SetBool(bAttackPrepareAnimatorHash, false);
  }
  aimed = false;
}

bool SurvivorMovementController::MoveTo(const glm::vec3& target, float stopping) {
  if (State == State::Dead || attacking) return false;
  if (engine::math::Distance(transform().Position(), target) < stopping) return false;
  // Moving is entered before the path is asked for, because Idle may have disabled the agent in
  // favour of the obstacle. Any failure below goes back to Idle and restores that.
  ChangeState(State::Moving);
  tmpPath = engine::NavPath{};
  if (!navAgent || !navAgent->IsOnNavMesh() || !navAgent->CalculatePath(target, tmpPath) ||
      tmpPath.status != engine::NavPathStatus::Complete) {
    ChangeState(State::Idle);
    return false;
  }
  // The agent is told to stop a little nearer than the caller's limit, so that the distance check
  // above is met on arrival: 1.0 becomes 0.8, and the result is never under 0.1.
  FollowPath(tmpPath, target, std::clamp(stopping - 0.2f, 0.1f, std::numeric_limits<float>::max()));
  return true;
}

bool SurvivorMovementController::MoveToPlayer(float stopping) {
  if (State == State::Dead || attacking) return false;
  ChangeState(State::Moving);
  // Uses the path the character supplies instead of computing one here; a partial path is refused
  // just like a missing one.
  const engine::NavPath* path = characterController ? characterController->PathToPlayer() : nullptr;
  if (!navAgent || !navAgent->IsOnNavMesh() || path == nullptr ||
      path->status != engine::NavPathStatus::Complete) {
    ChangeState(State::Idle);
    return false;
  }
  FollowPath(*path, path->corners.empty() ? moveToPosition : path->corners.back(), stopping);
  return true;
}

void SurvivorMovementController::Halt() {
  Stop();  // drops every arrival listener, the home walk's too
  homeArrivalListening_ = false;
}

// Asking for the current state does nothing, so the steps below run once per change and callers
// may ask every frame.
void SurvivorMovementController::ChangeState(CharacterState newState) {
  if (newState == State) return;
  State = newState;
  switch (newState) {
    case State::Idle:
      Halt();
      attacking = false;
      if (animator) animator->SetBool(bMovingAnimatorHash, false);
      // A standing bot becomes an obstacle for others. The agent goes off before the obstacle goes
      // on, and Moving reverses this order, so the two are not active together on one bot.
      if (navObstacle) {
        if (navAgent) navAgent->Enabled(false);
        navObstacle->Enabled(true);
      }
      break;
    case State::Moving:
      attacking = false;
      if (navObstacle) navObstacle->Enabled(false);
      if (navAgent) navAgent->Enabled(true);
      if (animator) animator->SetBool(bMovingAnimatorHash, true);
      break;
    case State::Attacking:
      Halt();
      attacking = true;
      StopRemainingDistance();
      if (animator) animator->SetBool(bMovingAnimatorHash, false);
      break;
    case State::Dead:
      // Halting also drops the home walk's listener, which would otherwise set a dead bot back to
      // Idle.
      Halt();
      attacking = false;
      SetHunting(false);
      StopRemainingDistance();
      if (animator) animator->SetBool(bMovingAnimatorHash, false);
      if (navObstacle) navObstacle->Enabled(false);
      if (characterController) {
        if (ResourceController* marker = characterController->GetResourceController()) marker->Marked(false);
      }
      break;
    default: break;
  }
}
