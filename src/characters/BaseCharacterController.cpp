/*
 * Gathers a character's components, places it at its start, lists it with the location unless it
 * is the player, and keeps a running distance to the player. That distance comes from
 * CalculateDistanceToPlayer, a routine that loops until the character is dead and leaves its
 * results in DistanceToPlayer and _pathToPlayer. Tracked movers plan through a hidden child agent
 * while not hunting; otherwise the navigation service is asked directly. OnCreate has to run
 * before the routine, because the choice between the two depends on navAgent.
 */
#include "characters/BaseCharacterController.h"

#include <typeinfo>

#include "characters/BaseMovementController.h"
#include "characters/EnemyMovementController.h"
#include "characters/Survivors/SurvivorMovementController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "locations/LocationSettings.h"
#include "player/PlayerMainCharacterController.h"
#include "player/ResourceController.h"

ENGINE_REGISTER(BaseCharacterController);

void BaseCharacterController::Describe(engine::TypeDescription& t) {
  t.Field("StartPosition", &BaseCharacterController::StartPosition);
  t.Field("StartHealth", &BaseCharacterController::StartHealth);
  t.Method("Hit", &BaseCharacterController::Hit);
  t.Method("Shoot", &BaseCharacterController::Shoot);
}

void BaseCharacterController::OnCreate() {
  navAgent = gameObject().GetComponent<engine::NavAgent>();
  navObstacle = gameObject().GetComponent<engine::NavObstacle>();
  animator = gameObject().GetComponent<engine::Animator>();
  // The movement controller turns the character, never the agent.
  if (navAgent) navAgent->updateRotation = false;
}

void BaseCharacterController::OnBegin() {
  // SetHealth clears this flag, so a health given before this point keeps SetStartHealth from
  // running.
  if (startUpdateHealth) SetStartHealth();
  // A zero StartPosition counts as unset: the character stays where it is and that place is
  // recorded. Any other value moves it there.
  if (engine::math::Equal(StartPosition, engine::math::kZero)) {
    StartPosition = transform().Position();
  } else {
    transform().Position(StartPosition);
  }
  auto* registry = LocationSettings::Instance();
  // The player derives from this class too, and the cast keeps it out of the enemy list.
  if (registry != nullptr && dynamic_cast<PlayerMainCharacterController*>(this) == nullptr) {
    registry->EnemyBaseControllers.emplace_back(this);
  }
}

std::string BaseCharacterController::Name() { return gameObject().Name(); }

void BaseCharacterController::Name(const std::string& name) { gameObject().Name(name); }

BaseMovementController* BaseCharacterController::MovementController() {
  // An empty reference is looked up again on the next call, so a controller added later is still
  // found.
  if (!_movementController) _movementController = gameObject().GetComponent<BaseMovementController>();
  return _movementController.Get();
}

// The damage type is ignored and no health is taken here; the number simply comes back.
int32_t BaseCharacterController::TakeDamage(int32_t damage, DamageType) { return damage; }

void BaseCharacterController::Die() { OnDeathEvent(); }

void BaseCharacterController::SetHealth(int32_t value) {
  _health = value;
  startUpdateHealth = false;
}

ResourceController* BaseCharacterController::GetResourceController() {
  if (!_resourceController) _resourceController = gameObject().GetComponent<ResourceController>();
  return _resourceController.Get();
}

bool BaseCharacterController::IsAnimatorContainsHash(int32_t parameterHash) const {
  return animator && animator->HasParameter(parameterHash);
}

bool BaseCharacterController::IsTrackedMover() {
  BaseMovementController* mover = MovementController();
  // Without an agent of its own there is nothing to size the hidden agent by: plan directly.
  if (mover == nullptr || !navAgent) return false;
  // Exact types only: the raiders' and other movers derived from these plan directly.
  return typeid(*mover) == typeid(EnemyMovementController) ||
         typeid(*mover) == typeid(SurvivorMovementController);
}

bool BaseCharacterController::IsHunting() {
  // A missing mover, or one of another kind, counts as not hunting.
  auto* enemy = dynamic_cast<EnemyMovementController*>(MovementController());
  return enemy != nullptr && enemy->isHunting;
}

void BaseCharacterController::CreatePathAgent() {
  engine::GameObject* object = engine::GameObject::Create("PathAgent");
  // Kept inactive until its size, type, parent and position are set, so the agent does not go live
  // half configured.
  object->SetActive(false);
  auto* agent = object->AddComponent<engine::NavAgent>();
  const glm::vec3 scale = transform().LocalScale();
  // The radius follows the character's local scale: 0.5 at an x scale of 2 gives 1. navAgent is
  // used unchecked, so IsTrackedMover must have returned true first.
  agent->radius = navAgent->radius * scale.x;
  agent->agentTypeID = navAgent->agentTypeID;
  agent->height = navAgent->height * scale.z;
  agent->updatePosition = true;
  agent->updateRotation = true;
  agent->obstacleAvoidanceType = engine::ObstacleAvoidance::None;
  navAgent->obstacleAvoidanceType = engine::ObstacleAvoidance::None;
  object->SetParent(&gameObject());
  object->transform().Position(transform().Position());
  pathAgent = agent;
  object->SetActive(true);
  if (agent->IsOnNavMesh()) agent->Stop();
}

void BaseCharacterController::TakePath(const engine::NavPath& path) {
  _pathToPlayer = path;
  // A partial path is still stored, but its length would not reach the player, so the distance
  // reads kNoPath.
  DistanceToPlayer = path.status == engine::NavPathStatus::Complete ? path.Length() : kNoPath;
}

engine::Routine BaseCharacterController::CalculateDistanceToPlayer() {
  _pathToPlayer = engine::NavPath{};
  DistanceToPlayer = kNoPath;
  // Decided once for the whole routine, while hunting is read again on each pass.
  const bool tracked = IsTrackedMover();
  if (tracked) CreatePathAgent();
  bool firstPass = true;
  while (true) {
    BaseMovementController* mover = MovementController();
    // Death ends the routine for good; the last path and distance stay as they were.
    if (mover != nullptr && mover->State == BaseMovementController::CharacterState::Dead) co_return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    const bool hunting = tracked && IsHunting();
    if (player != nullptr) {
      const glm::vec3 target = player->transform().Position();
      bool direct = !tracked;
      if (tracked && pathAgent) {
        // The flag is cleared only once the hidden agent stands on the mesh, so this first request
        // is tried again on later passes.
        if (firstPass && pathAgent->IsOnNavMesh()) {
          pathAgent->SetDestination(target);
          pathAgent->Stop();  // it only plans, it never walks
          firstPass = false;
        }
        // The last request is still being worked out, so the distance from an earlier pass stands
        // for now.
        if (pathAgent->PathPending()) {
          if (hunting) {
            navAgent->obstacleAvoidanceType = engine::ObstacleAvoidance::LowQuality;
            pathAgent->gameObject().SetActive(false);
          } else {
            navAgent->obstacleAvoidanceType = engine::ObstacleAvoidance::None;
          }
        } else if (!hunting) {
          // The path read here answers a request from an earlier pass, so the distance lags a
          // little. It must be read before the next SetDestination below, which starts a new
          // calculation.
          if (pathAgent->HasPath() && pathAgent->PathStatus() == engine::NavPathStatus::Complete) {
            TakePath(pathAgent->Path());
          } else {
            DistanceToPlayer = kNoPath;
          }
          pathAgent->gameObject().SetActive(true);
          // The hidden agent only plans, so it is brought back to the character before each
          // request; otherwise the path would start from an outdated place.
          pathAgent->transform().Position(transform().Position());
          navAgent->obstacleAvoidanceType = engine::ObstacleAvoidance::None;
          if (pathAgent->IsOnNavMesh()) pathAgent->SetDestination(target);
        } else {
          // A hunter needs a current distance, so the hidden agent is switched off and the path is
          // calculated within this same pass.
          pathAgent->gameObject().SetActive(false);
          direct = true;
        }
      } else if (tracked) {
        direct = true;  // the hidden agent is gone with its object
      }
      if (direct) {
        if (navAgent) navAgent->obstacleAvoidanceType = engine::ObstacleAvoidance::LowQuality;
        engine::NavPath path;
        auto& navigation = engine().Module<engine::NavigationService>().navigation();
        if (navigation.CalculatePath(transform().Position(), target, engine::NavAreas::kWalkable, path)) {
          TakePath(path);
        } else {
          // The failed result replaces the old path, so _pathToPlayer does not keep a route that
          // no longer matches the distance.
          _pathToPlayer = path;
          DistanceToPlayer = kNoPath;
        }
      }
    }
    // The wait lies outside the player check, so the loop yields even when there is no player. A
    // hunter updates every frame, the others once per kDistanceStep seconds.
    if (hunting) {
      co_await engine::NextFrame{};
    } else {
      co_await engine::WaitSeconds{kDistanceStep};
    }
  }
}
