// The player's attacks: the press that swings at once or walks to the enemy, the hit and shot
// frames with the melee factor and the sneak bonus, the weapon's wear with the pocket swap, and
// the weapon switch that sets reach, damage, attack speed, kind and the animation type pair.
#include <charconv>
#include <cmath>

#include "crafting/InventoryWindow.h"
#include "engine/Engine.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationService.h"
#include "engine/physics/PhysicsWorld.h"
#include "hud/Status.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/Stat.h"
#include "player/IWeapon.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"

namespace {

using State = BaseMovementController::CharacterState;
using Velkin::Pallimor::InventoryManager;

IWeapon* WeaponOf(const engine::Ref<engine::GameObject>& model) {
  return model ? model->GetComponent<IWeapon>() : nullptr;
}

// An empty reference and a character without a movement controller both count as not dead, so
// callers must test the reference themselves.
bool IsDead(const engine::Ref<BaseCharacterController>& character) {
  BaseMovementController* mover = character ? character->MovementController() : nullptr;
  return mover != nullptr && mover->State == State::Dead;
}

// One decimal integer, whole; anything else is no number.
std::optional<int32_t> WholeNumber(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that is not part of the number: "6a" reads 6 but leaves
  // the end short, and is rejected.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// Turns the weapon type text into a pair: "3-2" gives {3, 2}, "6" gives {6, 0}, "-1" gives {-1,
// 0}. Malformed text such as "3-", and empty text, give {-1, 0}, which OnWeaponSwitch handles as
// unarmed.
PlayerMainCharacterController::WeaponTypePair PlayerMainCharacterController::ParseWeaponType(
    std::string_view text) {
  const auto hyphen = text.find('-');
  // A leading hyphen is the sign of a single number, not the separator.
  if (hyphen == std::string_view::npos || hyphen == 0) {
    if (auto first = WholeNumber(text)) return {*first, 0};
    return {-1, 0};
  }
  const auto first = WholeNumber(text.substr(0, hyphen));
  const auto second = WholeNumber(text.substr(hyphen + 1));
  if (!first || !second) return {-1, 0};
  return {*first, *second};
}

// Settles one attack request in a fixed order: refuse it, end a held interaction, swing at nothing
// without a live target, strike a target in reach with a clear line, or else walk towards it. Key
// presses pass disableAuto as true; AutoRoutine passes false and calls again on later frames.
void PlayerMainCharacterController::Attack(bool attackFlag, bool disableAuto) {
  PlayerMovementController* mover = movementController.Get();
  if (mover == nullptr) return;
  if (IsArriving() || mover->State == State::Dead || mover->State == State::Attacking) {
    // During a swing a manual press or release request is only noted in AttackFlag; in auto mode
    // it is ignored.
    if (mover->State == State::Attacking && !AutoFlag) AttackFlag = attackFlag;
    return;
  }
  // The walk's arrival connection goes with the flag, so reaching the old interaction target
  // cannot trigger anything after the attack took over.
  if (IsMovingToInteract) {
    IsMovingToInteract = false;
    interactArrival_.Disconnect();
  }
  // DisableAuto clears AutoFlag, so the same call then goes on as a manual attack. It also clears
  // AttackFlag, which is why the flag is set only after this line.
  if (AutoFlag && disableAuto) DisableAuto();
  if (mover->State == State::Interacting) {
    InteractionFlag = false;  // the press ends a held interaction
    return;
  }
  if (!AutoFlag) {
    AttackFlag = attackFlag;
  } else if (mover->isSneaking) {
    mover->Sneak();
  }
  StopMover();
  if (currentWeaponGO) currentWeaponGO->SetActive(true);
  if (!enemyTarget || IsDead(enemyTargetCharacterController)) {
    mover->Attack(nullptr, false);
    return;
  }
  const glm::vec3 here = transform().Position();
  const glm::vec3 there = enemyTarget->transform().Position();
  const float distance = engine::math::Distance(here, there);
  if (distance < currentWeaponRange) {
    auto hit = engine().Module<engine::PhysicsWorld>().Raycast(
        here + engine::math::kUp * kAttackRayHeight, engine::math::Normalize(there - here),
        currentWeaponRange, engine::LayerMask::kAll, engine::QueryTriggers::Ignore);
    // Being in reach is not enough. The strike needs a ray that hits nothing, or whose hit lies
    // beyond the target: with the target at 1.2, a hit at 1.3 is ignored and one at 0.8 sends the
    // player walking.
    if (!hit || hit->distance > distance) {
      if (navAgent) navAgent->obstacleAvoidanceType = engine::ObstacleAvoidance::LowQuality;
      AttackFlag = true;
      mover->Attack(enemyTarget.Get(), false);
      IsMovingToAttack = false;
      return;
    }
  }
  auto& navigation = engine().Module<engine::NavigationService>().navigation();
  // Centres the search 0.1 from the enemy on the player's side, so the walkable spot is sought on
  // the near side rather than at the enemy's own position.
  const glm::vec3 towardsPlayer = there + engine::math::Normalize(here - there) * 0.1f;
  const auto approach = navigation.SamplePosition(towardsPlayer, kApproachRadius);
  const float stopping = AttackStoppingDistance(currentWeaponRange);
  // No pending attack is recorded here: AutoRoutine calls Attack again on a later frame, which
  // strikes once the enemy is in reach.
  if (AutoFlag) {
    AttackFlag = false;
    if (approach) {
      if (navAgent) navAgent->obstacleAvoidanceType = engine::ObstacleAvoidance::None;
      mover->MoveTo(approach->position, stopping);
    }
    IsMovingToAttack = false;
    DelayedDisableAttackFlag = false;
    return;
  }
  if (approach && mover->MoveTo(approach->position, stopping)) {
    if (navAgent) navAgent->obstacleAvoidanceType = engine::ObstacleAvoidance::None;
    IsMovingToAttack = true;
    return;
  }
  // No walkable spot near the enemy, or the move was refused: the press still gives a swing,
  // without a target.
  mover->Attack(nullptr, false);
  IsMovingToAttack = false;
}

float PlayerMainCharacterController::AttackStoppingDistance(float reach) {
  return engine::math::Clamp(reach - 0.1f, 0.5f, 2.0f);
}

// A release during the walk to an enemy is put off: AttackFlag stays up until Hit or Shoot clears
// it, so a short tap still leads to one blow.
void PlayerMainCharacterController::StopAttack() {
  if (IsMovingToAttack) {
    DelayedDisableAttackFlag = true;
  } else {
    AttackFlag = false;
    DelayedDisableAttackFlag = false;
  }
}

// The melee factor applies to melee weapons only, and the triple sneak damage only while no enemy
// hunts the player. Weapon damage 10 with factor 1.25 is 12.5, rounded to 12 because halves go to
// the even number in the default rounding mode; the sneak blow is 37.5, rounded to 38.
int32_t PlayerMainCharacterController::HitDamage(bool sneaking) const {
  const float factor = currentWeaponType == WeaponKind::Melee ? meleeDamageMultiplayer : 1.0f;
  const float damage = factor * static_cast<float>(currentWeaponDamage);
  const bool unaware = sneaking && HuntingEnemiesCount() == 0;
  return static_cast<int32_t>(std::nearbyint(unaware ? damage * 3 : damage));
}

void PlayerMainCharacterController::Hit() {
  PlayerMovementController* mover = movementController.Get();
  if (mover == nullptr) return;
  _isSneakingAttack = false;
  // The blow ends the sneaking, so it is noted in _isSneakingAttack first-hand here: by the time
  // the damage is worked out, the mover no longer tells.
  if (mover->isSneaking) {
    mover->Sneak();
    _isSneakingAttack = true;
  }
  if (mover->State == State::Interacting && interactionObject) Stroke();
  enemyWasAttacked = false;
  if (mover->State == State::Attacking) {
    // The release that StopAttack put off takes effect now that the blow has come, whether or not
    // it finds a target.
    if (DelayedDisableAttackFlag) {
      DelayedDisableAttackFlag = false;
      AttackFlag = false;
    }
    if (enemyTarget && enemyTargetCharacterController && !IsDead(enemyTargetCharacterController)) {
      BaseCharacterController* target = enemyTargetCharacterController.Get();
      target->TakeDamage(HitDamage(_isSneakingAttack), DamageType::Hit);
      enemyWasAttacked = true;
      if (Status* hud = Status::Instance()) hud->ShowEnemyTargetStat(target);
      // Only a blow that found a living target wears the weapon; swings at nothing cost no
      // durability.
      WearWeapon();
    }
  }
  if (mover->State != State::Interacting) {
    if (IWeapon* weapon = WeaponOf(currentWeaponGO)) weapon->OnHit(enemyWasAttacked);
  }
}

void PlayerMainCharacterController::Shoot() {
  PlayerMovementController* mover = movementController.Get();
  if (mover == nullptr) return;
  if (mover->isSneaking) mover->Sneak();
  // Comes before the target checks, so the weapon answers a shot that finds nobody too.
  if (IWeapon* weapon = WeaponOf(currentWeaponGO)) weapon->OnHit(false);
  if (DelayedDisableAttackFlag) {
    DelayedDisableAttackFlag = false;
    AttackFlag = false;
  }
  if (mover->State != State::Attacking || !enemyTarget || !enemyTargetCharacterController) return;
  // The distance is measured again at the shot, since the enemy may have moved after Attack
  // accepted it; kShotTolerance forgives a small retreat. The damage is the plain weapon value,
  // without the melee factor or sneak bonus that HitDamage adds.
  const float distance = engine::math::Distance(transform().Position(), enemyTarget->transform().Position());
  if (distance > currentWeaponRange + kShotTolerance || IsDead(enemyTargetCharacterController)) return;
  BaseCharacterController* target = enemyTargetCharacterController.Get();
  target->TakeDamage(currentWeaponDamage, DamageType::Shoot);
  if (Status* hud = Status::Instance()) hud->ShowEnemyTargetStat(target);
  WearWeapon();
}

void PlayerMainCharacterController::WearWeapon() {
  if (!InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon)) return;
  ChangeDurabilityWeapon();
  Status* hud = Status::Instance();
  if (hud == nullptr) return;
  // Fetched again after the wear: the weapon may have broken and the pocket item may have taken
  // its place, and the HUD must show what is in the hand now.
  if (auto weapon = InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon)) {
    hud->UpdateWeaponDurability(weapon->DurabilityPercentage(), currentWeaponType, false);
  } else {
    hud->UpdateWeaponDurability(0, WeaponKind::Unarmed, true);
  }
}

void PlayerMainCharacterController::ChangeDurabilityWeapon() {
  auto weapon = InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon);
  if (!weapon) return;
  weapon->ChangeDurability(-1);
  // Broken means gone from the hand; an item that never wears (limit 0) holds for good.
  if (InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon) == weapon) return;
  SwapPocketIntoHand();
}

// Moves the item in skillbar slot 0 into the character slot whose first accepted type has the same
// name as the item's own type. If several slots match, the last one is taken. When a collection, a
// type or a matching slot is missing, nothing moves.
void PlayerMainCharacterController::SwapPocketIntoHand() {
  auto pocket = std::dynamic_pointer_cast<Velkin::Pallimor::EquippableInventoryItem>(
      InventoryManager::GetCurrentSkillbarItem());
  if (!pocket || !pocket->_equipmentType || !iPlayer || !iPlayer->_characterUI ||
      !iPlayer->_skillbarCollection)
    return;
  Velkin::Pallimor::CharacterUI& character = *iPlayer->_characterUI;
  std::optional<uint32_t> slot;
  for (uint32_t i = 0; i < character.equippableSlots().size(); ++i) {
    const auto& types = character.equippableSlots()[i]._equipmentTypes;
    if (!types.empty() && types.front() && types.front()->name == pocket->_equipmentType->name) slot = i;
  }
  if (!slot) return;
  auto* into = Velkin::Pallimor::ItemCollectionBase::FindByName(character.collectionName);
  if (into == nullptr) return;
  iPlayer->_skillbarCollection->SwapOrMerge(0, into, *slot, true);
}

// The stat serves only by its name: the type text comes from the equipped weapon's own stat of
// that name, not from the argument's value. The steps depend on their order: close the running
// swing, read the weapon, fill gaps from the live stats, then let an unarmed result overwrite them
// all.
void PlayerMainCharacterController::OnWeaponSwitch(Velkin::Pallimor::Stat* stat) {
  if (stat == nullptr) return;
  PlayerMovementController* mover = movementController.Get();
  if (animator) animator->SetBool(bAttackPrepareAnimatorHash, false);
  attackPrepare = false;
  if (mover != nullptr && mover->State == State::Attacking) {
    // The switch may cut a swing off before its hit frame, so the hit is marked as done instead of
    // being left open.
    mover->hitPerformed = true;
    if (animator) animator->SetBool(bAttackingAnimatorHash, false);
  }
  ResetAttackTriggers();
  auto* window = Tessaro::Inventory::InventoryWindow::Instance();
  const auto weapon = InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon);
  std::string typeText;
  bool range = false, damage = false, speed = false;
  if (inventoryPlayer && weapon) {
    const auto named = [](const std::shared_ptr<Velkin::Pallimor::StatDefinition>& d,
                          const std::string& name) { return d && d->statName() == name; };
    for (const auto& decorator : weapon->stats()) {
      if (!decorator.stat()) continue;
      const std::string& name = decorator.stat()->statName();
      if (stat->definition && stat->definition->statName() == name) typeText = decorator.stringValue();
      if (window == nullptr) continue;
      if (named(window->statAttackRange, name)) {
        currentWeaponRange = decorator.floatValue();
        range = true;
      } else if (named(window->statAttack, name)) {
        currentWeaponDamage = decorator.intValue();
        damage = true;
      } else if (named(window->statSpeedAttack, name)) {
        SetAttackSpeed(decorator.floatValue());
        speed = true;
      }
    }
  }
  // What the weapon does not carry comes from the live stats.
  if (iPlayer && window != nullptr) {
    auto live =
        [this](const std::shared_ptr<Velkin::Pallimor::StatDefinition>& d) -> Velkin::Pallimor::Stat* {
      return d ? iPlayer->stats.Get(*d) : nullptr;
    };
    // The three flags record that a value was found, not what it was, so a weapon that carries a 0
    // keeps it and the live stat does not replace it.
    if (auto* s = live(window->statSpeedAttack); !speed && s) SetAttackSpeed(s->currentValue());
    if (auto* s = live(window->statAttackRange); !range && s) currentWeaponRange = s->currentValue();
    if (auto* s = live(window->statAttack); !damage && s)
      currentWeaponDamage = static_cast<int32_t>(s->currentValue());
  }
  prevFirstType = currentWeaponFirstType;
  prevSecondType = currentWeaponSecondType;
  const WeaponTypePair pair = ParseWeaponType(typeText);
  if (mover != nullptr) mover->SetWeapon(pair.first, pair.second, mover->State != State::Interacting);
  Status* hud = Status::Instance();
  if (pair.first != -1 && pair.first != 0 && weapon) {
    // First types 6 and 8 are ranged and the others melee: "6-1" gives Range, "3-2" gives Melee.
    // HitDamage relies on this choice for its factor.
    currentWeaponType = pair.first == 6 || pair.first == 8 ? WeaponKind::Range : WeaponKind::Melee;
    if (hud != nullptr) {
      hud->SetWeaponIcon(weapon->icon(), true);
      hud->UpdateWeaponDurability(weapon->DurabilityPercentage(), currentWeaponType, false);
    }
  } else {
    currentWeaponType = WeaponKind::Unarmed;
    if (hud != nullptr) {
      hud->SetWeaponIcon(NoWeaponSprite, false);
      hud->UpdateWeaponDurability(0, WeaponKind::Unarmed, true);
    }
    // These come last on purpose, replacing whatever the weapon or the live stats supplied above.
    currentWeaponGO = nullptr;
    currentWeaponRange = kUnarmedRange;
    currentWeaponDamage = kUnarmedDamage;
    SetAttackSpeed(kUnarmedAttackSpeed);
  }
  // Type 0 is stored as -1, so the field has a single value for unarmed, although SetWeapon above
  // received the 0 itself.
  currentWeaponFirstType = pair.first == 0 ? -1 : pair.first;
  currentWeaponSecondType = pair.second;
}

// Changes the field and the animator's parameter together, so the swing's playback speed does not
// drift from the stored value; set the speed through here.
void PlayerMainCharacterController::SetAttackSpeed(float speed) {
  currentAttackSpeed = speed;
  if (animator) animator->SetFloat(fAttackSpeedAnimatorHash, speed);
}

// The stat is a percentage on top of the base: 25 gives 1.25, and 0 gives 1, which leaves the
// damage as it is.
void PlayerMainCharacterController::StatMeleeDamageChanged(Velkin::Pallimor::Stat* stat) {
  if (stat != nullptr) meleeDamageMultiplayer = stat->currentValue() / 100 + 1;
}

// The fraction is dropped, not rounded: 12.9 becomes 12.
void PlayerMainCharacterController::StatAttackChanged(Velkin::Pallimor::Stat* stat) {
  if (stat != nullptr) currentWeaponDamage = static_cast<int32_t>(stat->currentValue());
}

void PlayerMainCharacterController::StatAttackSpeedChanged(Velkin::Pallimor::Stat* stat) {
  if (stat != nullptr) SetAttackSpeed(stat->currentValue());
}

// With a reach of zero or less the distance test in Attack could not pass, so 1.5 is used instead.
void PlayerMainCharacterController::StatAttackRangeChanged(Velkin::Pallimor::Stat* stat) {
  if (stat == nullptr) return;
  const float value = stat->currentValue();
  currentWeaponRange = value > 0 ? value : 1.5f;
}

void PlayerMainCharacterController::Aim() {
  if (IWeapon* weapon = WeaponOf(currentWeaponGO)) weapon->OnAim();
  if (animator) animator->SetBool(bAttackPrepareAnimatorHash, true);
  attackPrepare = true;
}

void PlayerMainCharacterController::Relax() {
  if (IWeapon* weapon = WeaponOf(currentWeaponGO)) weapon->OnRelax();
  attackPrepare = false;
  if (animator) animator->SetBool(bAttackPrepareAnimatorHash, false);
}

void PlayerMainCharacterController::HitAtEnemy() {
  if (IWeapon* weapon = WeaponOf(currentWeaponGO)) weapon->OnHit(false);
}
