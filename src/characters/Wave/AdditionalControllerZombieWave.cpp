/*
 * Steers a wave zombie by choosing, frame by frame, between hunting the player, marching along the
 * wave's vector and removing itself when it has strayed too far. OnFrame takes these decisions
 * after the base mover's own frame, from the distance to the player and the distance to the wave's
 * spawn point. Contacts run beside it: touching a destructible object starts CollideWithWall, and
 * the flags triggered, stoped and wallGM tell OnFrame when to end those blows and which speed to
 * use.
 */
#include "characters/Wave/AdditionalControllerZombieWave.h"

#include "building/manager/BuildingAssistant.h"
#include "building/objects/BuildingController.h"
#include "characters/DamageType.h"
#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/EnemyAudioController.h"
#include "characters/Wave/ZombieWaveControl.h"
#include "engine/Contact.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationService.h"
#include "inventory/database/CraftingBlueprint.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(AdditionalControllerZombieWave);

namespace {

using State = BaseMovementController::CharacterState;

constexpr std::string_view kDestructibleTag = "Destructible";

BaseMovementController* PlayerMover() {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  return player != nullptr ? player->MovementController() : nullptr;
}

}  // namespace

void AdditionalControllerZombieWave::Describe(engine::TypeDescription& t) {
  EnemyMovementController::Describe(t);
  t.Field("isPlayer", &AdditionalControllerZombieWave::isPlayer);
}

// Not the opposite of PlayerDead: without a player or his mover both answer false, so the zombie
// neither hunts nor takes him for dead.
bool AdditionalControllerZombieWave::PlayerAlive() const {
  BaseMovementController* mover = PlayerMover();
  return mover != nullptr && mover->State != State::Dead;
}

bool AdditionalControllerZombieWave::PlayerDead() const {
  BaseMovementController* mover = PlayerMover();
  return mover != nullptr && mover->State == State::Dead;
}

// Each zombie draws its own pace, used for both agent and animator. A draw of 0.7 gives a
// translateSpeed of 0.021 and one of 1.1 gives -0.007, so slower zombies get a small addition on
// the free march and the fastest a small deduction.
void AdditionalControllerZombieWave::OnBegin() {
  EnemyMovementController::OnBegin();
  enemyCharSsript = gameObject().GetComponent<EnemyCharacterController>();
  anim = animator;
  zmbScript = ZombieWaveControl::Find();
  if (!zmbScript) {
    platform::Current().Log().Warning("AdditionalControllerZombieWave: " + gameObject().Name() +
                                      " finds no wave controller on \"" +
                                      std::string(ZombieWaveControl::kObjectName) + "\"; it only hunts");
  }
  shouldReturnToStart = false;
  tmpSpeed = platform::Current().Random().Range(0.7f, 1.1f);
  translateSpeed = (1 - tmpSpeed) * 0.07f;
  if (navAgent) navAgent->speed = tmpSpeed;
  if (anim) anim->speed = tmpSpeed;
}

void AdditionalControllerZombieWave::OnFrame() {
  EnemyMovementController::OnFrame();
  // Checked before the wave is looked up, so that a zombie without a wave controller still dies.
  if (enemyCharSsript && enemyCharSsript->Health() <= 0) ChangeState(State::Dead);
  ZombieWaveControl* wave = zmbScript.Get();
  if (wave == nullptr || !wave->currentPos) return;
  const float d = distanceToPlayer;
  const bool alive = PlayerAlive();
  distanceToDestroy =
      engine::math::Distance(wave->currentPos->transform().Position(), transform().Position());
  const bool busy = State == State::Attacking || State == State::Dead;
  // MoveToPlayer is called only for a zombie that is beyond kLostDistance and not busy, and its
  // answer decides: if it succeeds the zombie stays, otherwise it is removed. The return matters
  // because the rest of the frame would go on steering a removed object.
  if (distanceToDestroy > kLostDistance && !busy && !MoveToPlayer(0.1f)) {
    DestroyEnemies();
    return;
  }
  if (d <= SearchRange && alive) {
    SetHunting(true);
    MoveToPlayer(0.1f);
  }
  // State is read again after MoveToPlayer, so a zombie in range that is still Idle marches on
  // instead of standing. Hunting goes off first because MovingZombies turns the zombie only while
  // isHunting is false.
  if (d <= SearchRange && State == State::Idle && alive) {
    SetHunting(false);
    MovingZombies(wave->tmpPointDirection);
  }
  if (State != State::Attacking && State != State::Dead && d > SearchRange) {
    SetHunting(false);
    MovingZombies(wave->tmpPointDirection);
    ChangeState(State::Moving);
  }
  if (PlayerDead() && State != State::Dead) {
    SetHunting(false);
    MovingZombies(wave->tmpPointDirection);
  }
  // wallGM turns empty when the wall object is gone, which ends the blows even if no contact exit
  // arrives.
  if (!triggered || !wallGM) StopWallRoutine();
  if (navAgent) navAgent->speed = stoped ? kWallSpeed : tmpSpeed;
}

// Walks in two ways, depending on the distance from the spawn point. At 60 units the zombie only
// turns and walks through Move; at 75 its position is also shifted directly, and the agent is
// switched off if the player is out of range. A zero vector gives neither a turn nor a shift.
void AdditionalControllerZombieWave::MovingZombies(const glm::vec3& tmpPointDirection) {
  const bool busy = State == State::Attacking || State == State::Dead;
  if (!engine::math::Equal(tmpPointDirection, engine::math::kZero) && !busy && !isHunting) {
    auto* service = engine().FindModule<engine::NavigationService>();
    const std::optional<engine::NavHit> hit =
        service != nullptr
            ? service->navigation().SamplePosition(tmpPointDirection, 1, engine::NavAreas::kAll)
            : std::nullopt;
    if (hit) {
      // The sampled point serves as a direction: the zombie turns to it and walks forward.
      Move(hit->position);
      ChangeState(State::Moving);
    } else if (platform::Installed()) {
      platform::DevLog("path invalid");
    }
  }
  if (distanceToDestroy > kFreeMarchDistance && State != State::Attacking && State != State::Dead) {
    if (distanceToPlayer > SearchRange && navAgent) navAgent->Enabled(false);
    // The vector is not normalised, so a longer one makes a faster march; the frame time keeps the
    // pace independent of the frame rate.
    transform().Position(transform().Position() +
                         tmpPointDirection * engine().Time().DeltaTime() * (MovingSpeed + translateSpeed));
    if (anim) anim->speed = tmpSpeed;
  }
}

// The old routine is stopped before a new one starts, so a zombie touching several walls in turn
// runs one series of blows. Here damage is what the zombie does to itself per blow: 5, or 10 when
// the object's name contains "Stakes" or "Trap". The building is looked for on the parent of the
// touched object.
void AdditionalControllerZombieWave::OnContactEnter(const engine::Contact& col) {
  engine::GameObject* other = col.other;
  if (other != nullptr && other->CompareTag(kDestructibleTag)) {
    triggered = true;
    stoped = true;
    wallGM = other;
    damage = 5;
    CloseRangeAttack(false);
    StopWallRoutine();
    if (State != State::Dead) {
      const std::string& name = other->Name();
      if (name.find("Stakes") != std::string::npos || name.find("Trap") != std::string::npos) damage = 10;
      engine::GameObject* parent = other->Parent();
      bc = parent != nullptr ? parent->GetComponent<BuildingController>() : nullptr;
      collideWithWall = StartRoutine(CollideWithWall());
    }
  } else {
    StopWallRoutine();
  }
  isPlayer = other != nullptr && other->CompareTag("Player");
}

void AdditionalControllerZombieWave::OnContactExit(const engine::Contact& col) {
  if (col.other != nullptr && col.other->CompareTag(kDestructibleTag)) {
    stoped = false;
    triggered = false;
    CloseRangeAttack(false);
    StopWallRoutine();
  }
  stoped = false;
}

// Clearing the handle makes repeated calls harmless, which OnFrame relies on while no wall is
// touched.
void AdditionalControllerZombieWave::StopWallRoutine() {
  if (collideWithWall) StopRoutine(collideWithWall);
  collideWithWall = {};
}

// The first blow falls a frame after the contact, then one every kWallHitPause seconds until
// StopWallRoutine ends the loop. The zombie takes its own damage with each blow, even when
// HitOnWall leaves the building unharmed.
engine::Routine AdditionalControllerZombieWave::CollideWithWall() {
  co_await engine::NextFrame{};
  while (true) {
    if (State != State::Dead && bc) {
      CloseRangeAttack(true);
      HitOnWall(bc.Get());
      if (EnemyCharacterController* own = enemyCharSsript.Get()) own->TakeDamage(damage, DamageType::Hit);
    }
    co_await engine::WaitSeconds{kWallHitPause};
  }
}

// Spares buildings without an item or blueprint, those that cannot be ruined and those with no
// durability left; the attack sound is played only for a blow that counts.
void AdditionalControllerZombieWave::HitOnWall(BuildingController* building) {
  if (building == nullptr || !building->buildingItem) return;
  const auto blueprint = building->buildingItem->BuildingInventoryItem();
  if (!blueprint || !blueprint->isCanBeRuined || building->buildingItem->durability <= 0) return;
  BuildingAssistant::BringDamageBuilding(building->buildingItem, kWallDamage);
  if (enemyAudioController) enemyAudioController->PlayAtack();
}

void AdditionalControllerZombieWave::DestroyEnemies() {
  if (navAgent) navAgent->Enabled(false);
  engine::Remove(&gameObject());
}
