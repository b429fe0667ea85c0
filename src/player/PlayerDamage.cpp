// The player's damage through armour and resistance, the armour, resistance and health stat
// handlers, death with the corpse box, and the revival the drone brings.
#include <cmath>

#include "characters/BaseMovementController.h"
#include "characters/Noise/NoiseController.h"
#include "characters/Ragdoll/RagdollDie.h"
#include "crafting/InventoryWindow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "hud/FloatingTextController.h"
#include "hud/Status.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/EquipmentName.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/Stat.h"
#include "inventory/triggers/BoxTrigger.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "startup/cloud/CloudSaveController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"

namespace {

using Velkin::Pallimor::InventoryManager;
using ItemPtr = std::shared_ptr<Velkin::Pallimor::InventoryItemBase>;

// The HUD state of one armour place: (percentage, false) while a piece is worn, (0, true) else.
void ShowArmour(EquipmentName place, const ItemPtr& item) {
  Status* status = Status::Instance();
  if (status == nullptr) return;
  const float value = item ? item->DurabilityPercentage() : 0.0f;
  const bool none = item == nullptr;
  switch (place) {
    case EquipmentName::Head: status->UpdateHeadDurability(value, none); break;
    case EquipmentName::Body: status->UpdateBodyDurability(value, none); break;
    case EquipmentName::Legs: status->UpdateLegsDurability(value, none); break;
    case EquipmentName::Boots: status->UpdateBootsDurability(value, none); break;
    default: break;
  }
}

// Costs the piece worn at this place one point of durability, then refreshes its HUD state; an
// empty place is skipped.
void Wear(EquipmentName place) {
  ItemPtr item = InventoryManager::GetCurrentEquippableItem(place);
  if (!item) return;
  item->ChangeDurability(-1);
  // A piece that broke is no longer worn.
  ShowArmour(place, InventoryManager::GetCurrentEquippableItem(place));
}

void SetShown(const engine::Ref<engine::GameObject>& model, bool shown) {
  if (model) model->SetActive(shown);
}

}  // namespace

// The share of physical damage that gets through. Armour 10 gives x of about 40.2 and a factor of
// 0.598. Armour 1 gives a negative x and is capped at 1, armour 100 would give about 0.1 and is
// held at 0.2, so a fifth always gets through. The test for armour above 0 keeps the logarithm off
// zero and negative values.
float PlayerMainCharacterController::ArmourFactor(int32_t armour) {
  const float x = armour > 0 ? 21.523f * std::log(static_cast<float>(armour)) - 9.3826f : 0.0f;
  const float factor = (100.0f - x) / 100.0f;
  return factor < 0.2f ? 0.2f : (factor > 1.0f ? 1.0f : factor);
}

// Reduces the damage in steps, each rounded to a whole number: armour first, for physical types
// only, then resistance for all types. Damage 20 with armour 10 and resistance 0.25 becomes 11.96,
// so 12, then 0.75 of that, so 9. Returns the reduced damage, or 0 when the gas mask takes it.
int32_t PlayerMainCharacterController::TakeDamage(int32_t damage, DamageType type) {
  // The mask stops gas completely for one point of its durability. The early return also skips the
  // hurt sound, the damage signal and the wear of the other pieces.
  if (type == DamageType::ToxicGas && isGasMaskEquiped) {
    if (ItemPtr head = InventoryManager::GetCurrentEquippableItem(EquipmentName::Head)) {
      head->ChangeDurability(-1);
      ShowArmour(EquipmentName::Head, InventoryManager::GetCurrentEquippableItem(EquipmentName::Head));
    }
    return 0;
  }
  if (audioSource && !audioSource->IsPlaying() && Audio.CharacterHit) {
    audioSource->PlayOneShot(Audio.CharacterHit, 0.3f);
  }
  OnDamageTaken().Emit();
  if (type != DamageType::Radiation && platform::Installed()) {
    platform::Current().Events().TriggerEvent("PlayerDamageTaken");
  }
  const bool physical = type == DamageType::Hit || type == DamageType::Shoot || type == DamageType::None;
  if (physical) {
    calculatedDamage =
        static_cast<int32_t>(std::nearbyint(static_cast<float>(damage) * ArmourFactor(currentArmorValue)));
    if (calculatedDamage < _health && animator) animator->SetTrigger(tOnHitAnimatorHash);
  } else {
    calculatedDamage = damage;
  }
  if (extraResistance > 0) {
    calculatedDamage =
        static_cast<int32_t>(std::nearbyint((1.0f - extraResistance) * static_cast<float>(calculatedDamage)));
  }
  GameManager* manager = GameManager::Instance();
  // The manager's stored health is the starting point when there is a manager, so it overrides a
  // differing _health. The result goes into the field before SaveHP, because saving can come back
  // through StatHPChanged.
  const int32_t before = manager != nullptr ? static_cast<int32_t>(manager->HP()) : _health;
  _health = before - calculatedDamage;
  if (manager != nullptr) manager->SaveHP(static_cast<float>(_health), true);
  if (physical) {
    // Wear comes after the damage is worked out, so a piece that breaks on this blow has still
    // protected against it. Each of the four places loses a point, however small the damage.
    for (EquipmentName place :
         {EquipmentName::Head, EquipmentName::Body, EquipmentName::Legs, EquipmentName::Boots}) {
      Wear(place);
    }
  }
  // A dead player can still lose health here, but does not die a second time.
  BaseMovementController* mover = MovementController();
  if (_health <= 0 && (mover == nullptr || mover->State != BaseMovementController::CharacterState::Dead))
    Die();
  return calculatedDamage;
}

void PlayerMainCharacterController::SetStartHealth() {
  if (GameManager* manager = GameManager::Instance()) _health = static_cast<int32_t>(manager->HP());
}

// Treats a change of the armour stat as a change of clothes and refreshes all four places, not
// only the body. A worn body piece hides the Body model and shows Arms and Head, an empty place
// does the reverse; Legs and Feet show only while nothing is worn there.
void PlayerMainCharacterController::StatDefChanged(Velkin::Pallimor::Stat* stat) {
  if (stat == nullptr) return;
  if (ItemPtr body = InventoryManager::GetCurrentEquippableItem(EquipmentName::Body)) {
    heroSpolightIntensity = 5;
    ShowArmour(EquipmentName::Body, body);
    SetShown(Body, false);
    SetShown(Arms, true);
    SetShown(Head, true);
  } else {
    heroSpolightIntensity = 3;
    SetShown(Body, true);
    SetShown(Arms, false);
    SetShown(Head, false);
    ShowArmour(EquipmentName::Body, nullptr);
  }
  ItemPtr head = InventoryManager::GetCurrentEquippableItem(EquipmentName::Head);
  ShowArmour(EquipmentName::Head, head);
  // TakeDamage reads this stored flag rather than the worn item, so putting the mask on or taking
  // it off counts only once this handler has run.
  isGasMaskEquiped = head && head->ID() == static_cast<uint32_t>(gasMaskID);
  ItemPtr legs = InventoryManager::GetCurrentEquippableItem(EquipmentName::Legs);
  ShowArmour(EquipmentName::Legs, legs);
  SetShown(Legs, legs == nullptr);
  ItemPtr boots = InventoryManager::GetCurrentEquippableItem(EquipmentName::Boots);
  ShowArmour(EquipmentName::Boots, boots);
  SetShown(Feet, boots == nullptr);
  currentArmorValue = static_cast<int32_t>(std::nearbyint(stat->currentValue()));
}

// Percent to fraction: 25 becomes 0.25, and TakeDamage then lets 0.75 of the damage through.
void PlayerMainCharacterController::StatResistanceChanged(Velkin::Pallimor::Stat* stat) {
  if (stat != nullptr) extraResistance = stat->currentValue() / 100.0f;
}

void PlayerMainCharacterController::StatHPChanged(Velkin::Pallimor::Stat* stat) {
  const int32_t v = stat != nullptr ? static_cast<int32_t>(stat->currentValue()) : _health;
  _health = v;
  const int32_t shown = currHP;
  // Set first: saving the health below changes the stat again, which comes back here.
  currHP = v;
  // An unchanged value ends the loop of save and stat change. A previous value of 0 updates the
  // fields only, so a rise from zero shows no floating text and saves nothing here.
  if (v == shown || shown == 0) return;
  BaseMovementController* mover = MovementController();
  const bool dead = mover != nullptr && mover->State == BaseMovementController::CharacterState::Dead;
  if (!dead) {
    const int32_t change = v - shown;
    // The sign is written by hand with a space: from 80 to 65 shows "- 15", from 80 to 90 shows "+
    // 10".
    FloatingTextController::CreateFloatingText(
        change < 0 ? "- " + std::to_string(-change) : "+ " + std::to_string(change), &transform());
  }
  if (GameManager* manager = GameManager::Instance()) manager->SaveHP(static_cast<float>(_health), true);
}

void PlayerMainCharacterController::Die() {
  BaseMovementController* mover = MovementController();
  // The laser calls this on a player who may already be dead.
  if (mover != nullptr && mover->State == BaseMovementController::CharacterState::Dead) return;
  GP_PlayerPrefs::SetInt("DieCounts", GP_PlayerPrefs::GetInt("DieCounts", 0) + 1);
  GameManager* manager = GameManager::Instance();
  if (manager != nullptr && manager->CollectDeadsData != 0) {
    manager->SetDeadTime(platform::Current().Device().LocalNow());
  }
  if (manager != nullptr && manager->GetDiedStraight(30) > 2) {
    GP_PlayerPrefs::SetInt("ShowOfferRevenge", GP_PlayerPrefs::GetInt("ShowOfferRevenge", 0) + 1);
  }
  DeselectAllObjects();
  if (Status* status = Status::Instance()) status->ShowEnemyTargetStat(nullptr);
  if (movementController)
    movementController->SetWeapon(currentWeaponFirstType, currentWeaponSecondType, false);
  if (currentWeaponGO) currentWeaponGO->SetActive(true);
  HideInteractionItems();
  DisableAuto();
  ResetAttackTriggers();
  if (animator) {
    animator->SetBool(bAttackingAnimatorHash, false);
    animator->SetBool(bInteractingAnimatorHash, false);
    animator->SetBool(bAttackPrepareAnimatorHash, false);
    animator->SetTrigger(BaseMovementController::tWeaponSwitchAnimatorHash);
  }
  _health = 0;
  if (movementController) movementController->IsDead(true);
  if (manager != nullptr) {
    // Kept in fields before the saved transport is cleared, so that Reanimate can put it back.
    currentTransport = manager->travelTransport;
    currentTransportName = manager->travelTransportName;
    manager->SaveTravelTransport(Transport::None, "");
    manager->HideInventoryWindows();
  }
  // The copies are taken before SaveAfterDeath runs, so the box holds what the player had at the
  // moment of death.
  SaveCorpse();
  if (Status* status = Status::Instance()) status->SaveAfterDeath();
  // Called by its name, so renaming DeathPopup means changing this string as well.
  Invoke("DeathPopup", kDeathPopupDelay);
  GP_PlayerPrefs::SetString("LocName", "");
  if (auto* ragdoll = gameObject().GetComponent<RagdollDie>()) ragdoll->EnableRagdoll();
  if (navAgent) navAgent->avoidancePriority = 0;
  // Saved last, after the corpse, the transport and LocName have been changed, so the save follows
  // all of them.
  CloudSaveController::SaveGame(true);
  OnDeathEvent();
}

void PlayerMainCharacterController::DeathPopup() {
  if (Status* status = Status::Instance()) status->ShowDeathPopup();
}

// Makes the box an item of its own, so the player's item is left alone. Stack size and durability
// are set explicitly and do not depend on what Clone carries over. A null item gives null.
ItemPtr PlayerMainCharacterController::CreateItemToSaveCorps(const ItemPtr& item) {
  if (!item) return nullptr;
  ItemPtr copy = item->Clone();
  copy->currentStackSize(item->currentStackSize());
  copy->durability(item->durability());
  return copy;
}

// Fills the first BoxTrigger found among the player's children with copies of everything carried
// and worn, then names and shows it. Without such a box nothing is kept.
void PlayerMainCharacterController::SaveCorpse() {
  auto boxes = gameObject().GetComponentsInChildren<Velkin::Pallimor::BoxTrigger>(true);
  if (boxes.empty()) return;
  Velkin::Pallimor::BoxTrigger* box = boxes.front();
  std::vector<ItemPtr> copies;
  // Every carried stack, not only the first of each kind: the rest would be lost at death.
  for (const ItemPtr& item : InventoryManager::GetAllItemsInventory())
    copies.push_back(CreateItemToSaveCorps(item));
  for (EquipmentName place : {EquipmentName::Weapon, EquipmentName::Head, EquipmentName::Body,
                              EquipmentName::Legs, EquipmentName::Boots, EquipmentName::Bag}) {
    if (ItemPtr worn = InventoryManager::GetCurrentEquippableItem(place))
      copies.push_back(CreateItemToSaveCorps(worn));
  }
  if (ItemPtr pocket = InventoryManager::GetCurrentSkillbarItem())
    copies.push_back(CreateItemToSaveCorps(pocket));
  // The box only ever grows: with 14 copies a size of 10 becomes 14, with 6 copies it stays 10.
  // With no copies its contents are not touched.
  if (!copies.empty()) {
    // The box shows all of them, whatever its scene size.
    if (box->BoxSize < static_cast<int32_t>(copies.size()))
      box->BoxSize = static_cast<int32_t>(copies.size());
    box->items(copies);
  }
  GameManager* manager = GameManager::Instance();
  const int32_t date = manager != nullptr ? manager->GetCurrentDate() : 0;
  const int32_t number = platform::Current().Random().Range(0, 1000);
  // The parts are joined without a separator: date 120 and number 45 give "Corpse12045". The name
  // is set before the box is activated, so it is in place when the box appears.
  box->uniqueName("Corpse" + std::to_string(date) + std::to_string(number));
  box->gameObject().SetActive(true);
}

// Takes back what Die changed: transport, dead state, corpse box, ragdoll, avoidance priority and
// location name. It also fills health, hunger and water to 100 and clears radiation.
void PlayerMainCharacterController::Reanimate() {
  GameManager* manager = GameManager::Instance();
  if (manager != nullptr) {
    if (currentTransport != Transport::None)
      manager->SaveTravelTransport(currentTransport, currentTransportName);
    manager->SaveRadiation(0, true);
    // Done before IsDead(false): if this save reaches StatHPChanged, the player still counts as
    // dead there and no healing text pops up.
    manager->SaveHP(100, true);
    manager->SaveHunger(100, true);
    manager->SaveWater(100, true);
  }
  PlayerPrefsX::SetBool("Die", false);
  if (movementController) movementController->IsDead(false);
  if (animator) animator->SetTrigger(tIdleChangeAnimatorHash);
  for (auto* box : gameObject().GetComponentsInChildren<Velkin::Pallimor::BoxTrigger>(true)) {
    box->gameObject().SetActive(false);
  }
  if (auto* ragdoll = gameObject().GetComponent<RagdollDie>()) ragdoll->DisableRagdoll();
  if (navAgent) navAgent->avoidancePriority = 50;
  // Die emptied LocName; the name comes back from LocNameForeDie, or "Home" when none was stored.
  GP_PlayerPrefs::SetString("LocName", GP_PlayerPrefs::GetString("LocNameForeDie", "Home"));
  if (manager != nullptr) manager->SaveInventory();
  if (Noise::NoiseController* noise = Noise::NoiseController::Instance()) noise->ActivateHuntEnemies();
  // Written only when the key is missing, so a value already stored is not set back to 1.
  if (!GP_PlayerPrefs::HasKey("UseFirstReanimator")) GP_PlayerPrefs::SetInt("UseFirstReanimator", 1);
  CloudSaveController::SaveGame(true);
}
