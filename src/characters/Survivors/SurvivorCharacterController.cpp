/*
 * Dresses, arms and fights with a human bot. At the start it picks a body model, then draws one
 * candidate per gear slot; each chosen item adds its armour, hides the body parts it covers and
 * goes into the loot box, while the weapon sets range, damage and speed. In a fight, Strike deals
 * the weapon's damage to the player, and TakeDamage lowers incoming damage by the summed armour.
 * The body has to come before the gear, because the gear uses its parts and weapon mount.
 */
#include "characters/Survivors/SurvivorCharacterController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "analytics/DevToDevVorlane.h"
#include "characters/BaseMovementController.h"
#include "characters/EnemyAudioController.h"
#include "characters/Ragdoll/RagdollDie.h"
#include "characters/Survivors/SurvivorMovementController.h"
#include "characters/Survivors/SurvivorPartsHolder.h"
#include "crafting/InventoryWindow.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"
#include "hud/FloatingTextController.h"
#include "inventory/database/ItemDatabase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/CharacterEquipmentHandler.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/items/ItemName.h"
#include "inventory/triggers/BoxTrigger.h"
#include "platform/Services.h"
#include "player/IWeapon.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(SurvivorCharacterController);

namespace {

using State = BaseMovementController::CharacterState;
using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::StatDefinition;

// However high the armour, a fifth of the damage gets through.
constexpr float kMinFactor = 0.2f;
// The idle animation has this many variants.
constexpr int32_t kIdleVariants = 5;

// Accepts only text that is a number to its last character. On "12a" it returns false although out
// already holds 12, so callers must drop out after a failure.
bool ParseInt(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Without services the draws return min, which makes the outcome fixed: a candidate with a Chance
// of 0 or more passes, and the first one passing is taken.
float DrawFloat(float min, float max) {
  return platform::Installed() ? platform::Current().Random().Range(min, max) : min;
}

// max itself is not drawn, so callers pass a count to get an index.
int32_t DrawInt(int32_t min, int32_t max) {
  return platform::Installed() ? platform::Current().Random().Range(min, max) : min;
}

void LogError(const std::string& line) {
  if (platform::Installed()) platform::Current().Log().Error(line);
}

bool Named(const std::shared_ptr<StatDefinition>& definition, const std::string& name) {
  return definition && definition->statName() == name;
}

void SetActive(const engine::Ref<engine::GameObject>& part, bool active) {
  if (part) part->SetActive(active);
}

void PutOnLayer(engine::GameObject& object, int32_t layer) {
  object.Layer(layer);
  for (engine::GameObject* child : object.Children()) PutOnLayer(*child, layer);
}

}  // namespace

void SurvivorCharacterController::Describe(engine::TypeDescription& t) {
  EnemyCharacterController::Describe(t);
  t.Field("SurvivorVariant", &SurvivorCharacterController::SurvivorVariant);
  t.Names("SurvivorVariant", engine::ResourceKind::Template);
  t.Field("HeadItems", &SurvivorCharacterController::HeadItems);
  t.Field("BodyItems", &SurvivorCharacterController::BodyItems);
  t.Field("LegsItems", &SurvivorCharacterController::LegsItems);
  t.Field("BootsItems", &SurvivorCharacterController::BootsItems);
  t.Field("WeaponItems", &SurvivorCharacterController::WeaponItems);
  t.Field("rDie", &SurvivorCharacterController::rDie);
  t.Field("HeadID", &SurvivorCharacterController::HeadID);
  t.Field("randomHeadNum", &SurvivorCharacterController::randomHeadNum);
  t.Field("BodyID", &SurvivorCharacterController::BodyID);
  t.Field("randomBodyNum", &SurvivorCharacterController::randomBodyNum);
  t.Field("LegsID", &SurvivorCharacterController::LegsID);
  t.Field("randomLegsNum", &SurvivorCharacterController::randomLegsNum);
  t.Field("BootsID", &SurvivorCharacterController::BootsID);
  t.Field("randomBootsNum", &SurvivorCharacterController::randomBootsNum);
  t.Field("WeaponID", &SurvivorCharacterController::WeaponID);
  t.Field("randomWeaponNum", &SurvivorCharacterController::randomWeaponNum);
  t.Field("randomAppearanceNum", &SurvivorCharacterController::randomAppearanceNum);
  t.Method("Shoot", &SurvivorCharacterController::Shoot);
  t.Method("Aim", &SurvivorCharacterController::Aim);
  t.Method("Relax", &SurvivorCharacterController::Relax);
  t.Method("IdleCompleted", &SurvivorCharacterController::IdleCompleted);
  // The four footstep names all lead to the same method.
  for (const char* step :
       {"OnStepFootLeft", "OnStepFootRight", "OnStepFootLeftSquat", "OnStepFootRightSquat"}) {
    t.Method(step, &SurvivorCharacterController::OnStepFoot);
  }
}

float SurvivorCharacterController::ArmorFactor(int32_t armor) {
  // ln of zero or less has no value: such armour stops nothing.
  const float x = armor > 0 ? 21.523f * std::log(static_cast<float>(armor)) - 9.3826f : 0.0f;
  return std::clamp((100.0f - x) / 100.0f, kMinFactor, 1.0f);
}

// "3" becomes {3, 0} and "3-2" becomes {3, 2}. Empty text, "3-" and "3-2-1" become {-1, 0}, the
// same pair that bare hands use.
SurvivorCharacterController::WeaponType SurvivorCharacterController::ParseWeaponType(std::string_view text) {
  const WeaponType none{-1, 0};
  const size_t dash = text.find('-');
  WeaponType type{0, 0};
  if (dash == std::string_view::npos) {
    return ParseInt(text, type.FirstType) ? type : none;
  }
  if (text.find('-', dash + 1) != std::string_view::npos) return none;
  if (!ParseInt(text.substr(0, dash), type.FirstType) || !ParseInt(text.substr(dash + 1), type.SecondType)) {
    return none;
  }
  return type;
}

// An index of 0 or more is a preset and is taken without a draw, or refused with -1 when it lies
// past the end. A negative index asks for a draw.
int32_t SurvivorCharacterController::DrawCandidate(std::vector<SurvivorEquip>& candidates, int32_t index) {
  const auto count = static_cast<int32_t>(candidates.size());
  if (index >= 0) return index < count ? index : -1;
  std::vector<int32_t> passing;
  for (int32_t i = 0; i < count; ++i) {
    candidates[static_cast<size_t>(i)].num = i;
    // Each candidate rolls against its own Chance in percent, so the chances need not add up to
    // 100. With 50 and 20 both may pass, and the draw below then picks between them evenly; if
    // none passes, the slot stays empty.
    if (DrawFloat(0.0f, 100.0f) <= candidates[static_cast<size_t>(i)].Chance) passing.push_back(i);
  }
  if (passing.empty()) return -1;
  const int32_t pick = DrawInt(0, static_cast<int32_t>(passing.size()));
  return passing[static_cast<size_t>(std::clamp(pick, 0, static_cast<int32_t>(passing.size()) - 1))];
}

// Wear counts up from 0, while the candidate's Durability is the percentage left. A maximum of 200
// at 75 percent is a wear of 50; a spread of 10 then moves it to 40 to 59, as the upper bound is
// not drawn.
int32_t SurvivorCharacterController::StartWear(int32_t maxDurability, const SurvivorEquip& candidate) {
  const float worn =
      static_cast<float>(maxDurability) * (1.0f - static_cast<float>(candidate.Durability) / 100.0f);
  const int32_t spread = std::max(candidate.DeltaDurability, 0);
  const int32_t wear = static_cast<int32_t>(std::nearbyint(worn)) + DrawInt(-spread, spread);
  // Born at its limit an item would leave the box the moment it is used: keep it one short.
  const int32_t highest = maxDurability > 0 ? maxDurability - 1 : std::max(wear, 0);
  return std::clamp(wear, 0, std::max(highest, 0));
}

// Stats are recognised by comparing their names with the definitions held by the inventory window.
// A stat the item lacks stays unset, and so does everything when there is no window;
// UseWeaponStats then keeps the current values.
SurvivorCharacterController::WeaponStats SurvivorCharacterController::ReadWeaponStats(
    const InventoryItemBase& item) {
  WeaponStats stats;
  const auto* window = Tessaro::Inventory::InventoryWindow::Instance();
  if (window == nullptr) return stats;
  for (const auto& decorator : item.stats()) {
    if (!decorator.stat()) continue;
    const std::string& name = decorator.stat()->statName();
    if (Named(window->statWeaponType, name)) stats.type = decorator.stringValue();
    else if (Named(window->statAttackRange, name)) stats.range = decorator.floatValue();
    else if (Named(window->statAttack, name)) stats.damage = decorator.intValue();
    else if (Named(window->statSpeedAttack, name)) stats.speed = decorator.floatValue();
  }
  return stats;
}

// The order matters: PutOnAppearance hands the ragdoll loader to rDie, and GenerateEquip needs the
// mover, the loot box and the new body's parts.
void SurvivorCharacterController::OnBegin() {
  EnemyCharacterController::OnBegin();
  survivorMovement = gameObject().GetComponent<SurvivorMovementController>();
  if (!survivorMovement)
    LogError("SurvivorCharacterController: " + gameObject().Name() + " has no survivor mover");
  if (LootContainer) lootBox = LootContainer->GetComponent<Velkin::Pallimor::BoxTrigger>();
  if (!rDie) rDie = gameObject().GetComponent<RagdollDie>();
  PutOnAppearance();
  GenerateEquip();
}

void SurvivorCharacterController::PutOnAppearance() {
  const auto variants = static_cast<int32_t>(SurvivorVariant.size());
  if (variants == 0) return;
  // The drawn number is written back to the field, so it shows which body was chosen. A preset
  // past the end is not redrawn: it is logged and leaves the bot without a model.
  if (randomAppearanceNum < 0) randomAppearanceNum = std::clamp(DrawInt(0, variants), 0, variants - 1);
  if (randomAppearanceNum >= variants) {
    LogError("SurvivorCharacterController: " + gameObject().Name() + " has no body model " +
             std::to_string(randomAppearanceNum));
    return;
  }
  appearanceGO =
      engine().Templates().Instantiate(SurvivorVariant[static_cast<size_t>(randomAppearanceNum)],
                                       transform().Position(), transform().Rotation(), &gameObject());
  if (!appearanceGO) return;
  partsHolder = appearanceGO->GetComponent<SurvivorPartsHolder>();
  // The body was added below an animator that already existed, so the animator has to bind again
  // to take in the new parts.
  if (animator) animator->Rebind();
  // The ragdoll must fit the chosen body, so its loader comes from that body's parts.
  if (rDie && partsHolder) rDie->loader = partsHolder->ragdollLoader;
}

void SurvivorCharacterController::GenerateEquip() {
  GetRandomItem(HeadItems, randomHeadNum, HeadID);
  GetRandomItem(BodyItems, randomBodyNum, BodyID);
  GetRandomItem(LegsItems, randomLegsNum, LegsID);
  GetRandomItem(BootsItems, randomBootsNum, BootsID);
  GenerateWeapon();
  // The box gets the whole list in one go, after all slots have added their items.
  if (!items.empty() && lootBox) lootBox->items(items);
}

// Returns null only when the name is unknown or the database has no such item. A missing model
// still returns the item, which then counts as loot and for its stats but isn't seen on the bot.
SurvivorCharacterController::ItemPtr SurvivorCharacterController::MakeGear(const SurvivorEquip& candidate,
                                                                           engine::GameObject& mount,
                                                                           bool weapon) {
  const std::optional<ItemName> name = ParseItemName(candidate.Prefab);
  const Velkin::Pallimor::ItemDatabase* database = Velkin::Pallimor::ItemManager::Database();
  const ItemPtr* entry =
      name && database != nullptr ? &database->Item(static_cast<uint32_t>(*name)) : nullptr;
  if (entry == nullptr || !*entry) {
    LogError("SurvivorCharacterController: " + gameObject().Name() + " wears no item \"" + candidate.Prefab +
             "\"");
    return nullptr;
  }
  // The wear is set on a clone, so the database's own entry keeps its durability.
  ItemPtr item = (*entry)->Clone();
  item->durability(StartWear(item->MaxDurability(), candidate));

  // Only the model stays: the item's own behaviour on its root object goes, a weapon's blows stay.
  const std::string model = std::string(Velkin::Pallimor::CharacterEquipmentHandler::kModelFolder) +
                            std::string(ItemNameText(*name));
  engine::Templates& templates = engine().Templates();
  if (!templates.Exists(model)) return item;
  engine::GameObject* copy =
      weapon ? templates.Instantiate(model, &mount)
             : templates.Instantiate(model, mount.transform().Position(), glm::quat(1, 0, 0, 0), &mount);
  if (copy == nullptr) return item;
  copy->SetActive(true);
  for (const auto& component : copy->AllComponents()) {
    // Weapon() looks for this component later to pass on hits, aiming and relaxing.
    if (weapon && dynamic_cast<IWeapon*>(component.get()) != nullptr) continue;
    engine::Remove(component.get());
  }
  if (weapon) {
    // Zero offset and identity rotation seat the weapon exactly on its mount.
    copy->transform().LocalPosition(glm::vec3(0));
    copy->transform().LocalRotation(glm::quat(1, 0, 0, 0));
    PutOnLayer(*copy, 0);
    weaponGO = copy;
  }
  return item;
}

// An empty candidate list leaves index and id as they were. Otherwise id is 0 unless an item is
// really put on; a candidate with an empty Prefab is a way to draw nothing.
void SurvivorCharacterController::GetRandomItem(std::vector<SurvivorEquip>& candidates, int32_t& index,
                                                uint32_t& id) {
  if (candidates.empty()) return;
  index = DrawCandidate(candidates, index);
  id = 0;
  if (index < 0) return;
  const SurvivorEquip& candidate = candidates[static_cast<size_t>(index)];
  if (candidate.Prefab.empty()) return;
  ItemPtr item = MakeGear(candidate, gameObject(), false);
  if (!item) return;
  id = item->ID();
  items.push_back(item);
  if (const auto* window = Tessaro::Inventory::InventoryWindow::Instance()) {
    for (const auto& decorator : item->stats()) {
      // Armour adds up over the slots, and TakeDamage turns the sum into one factor. Without an
      // inventory window the item adds none.
      if (decorator.stat() && Named(window->statDef, decorator.stat()->statName()))
        Armor += decorator.intValue();
    }
  }
  HidePartsUnder(item);
}

// Does nothing without a parts holder. A place other than the three below, such as headgear, hides
// no part.
void SurvivorCharacterController::HidePartsUnder(const ItemPtr& item) {
  const auto* worn = dynamic_cast<const Velkin::Pallimor::EquippableInventoryItem*>(item.get());
  if (worn == nullptr || !worn->equipmentType() || !partsHolder) return;
  const std::string& place = worn->equipmentType()->name;
  if (place == "Body") {
    SetActive(partsHolder->Body, false);
    // Body gear takes the place of the torso model only, so arms and head are switched on
    // explicitly.
    SetActive(partsHolder->Arms, true);
    SetActive(partsHolder->Head, true);
  } else if (place == "Legs") {
    SetActive(partsHolder->Legs, false);
  } else if (place == "Boots") {
    SetActive(partsHolder->Feet, false);
  }
}

void SurvivorCharacterController::GenerateWeapon() {
  // Without candidates the range, damage and speed already set stay in force; bare hands are used
  // only when a list exists but yields no weapon.
  if (WeaponItems.empty()) return;
  randomWeaponNum = DrawCandidate(WeaponItems, randomWeaponNum);
  if (randomWeaponNum < 0 || WeaponItems[static_cast<size_t>(randomWeaponNum)].Prefab.empty()) {
    UseBareHands();
    return;
  }
  // A body without a weapon mount carries the weapon on the bot's root object.
  engine::GameObject* mount = partsHolder && partsHolder->WeaponEquipTransform
                                  ? partsHolder->WeaponEquipTransform.Get()
                                  : &gameObject();
  ItemPtr item = MakeGear(WeaponItems[static_cast<size_t>(randomWeaponNum)], *mount, true);
  if (!item) {
    UseBareHands();
    return;
  }
  WeaponID = item->ID();
  items.push_back(item);
  UseWeaponStats(ReadWeaponStats(*item));
}

// Returns the damage after armour, or 0 for a dead bot. A hit of 25 against armour 10 is 25 *
// 0.598 = 14.96, rounded to 15. The damage type has no influence.
int32_t SurvivorCharacterController::TakeDamage(int32_t damage, DamageType /*tDamage*/) {
  if (IsDead()) return 0;
  if (bloodEffect) bloodEffect->Play();
  const auto taken = static_cast<int32_t>(std::nearbyint(static_cast<float>(damage) * ArmorFactor(Armor)));
  Health(Health() - taken);
  // The hurt sound belongs to hits the bot survives.
  if (Health() <= 0) {
    Die();
  } else if (enemyAudioController) {
    enemyAudioController->PlayTakeDamage();
  }
  FloatingTextController::CreateFloatingText(std::to_string(-taken), &transform());
  return taken;
}

void SurvivorCharacterController::Die() {
  // Keeps a second call from running the base class's death and the ragdoll again.
  if (IsDead()) return;
  EnemyCharacterController::Die();
  if (rDie) rDie->EnableRagdoll();
}

// Starts between 70 percent of StartHealth and one point below it: 100 gives 70 to 99.
void SurvivorCharacterController::SetStartHealth() {
  const auto low = static_cast<int32_t>(0.7f * static_cast<float>(StartHealth));
  Health(DrawInt(low, StartHealth));
}

void SurvivorCharacterController::UseBareHands() {
  WeaponID = 0;
  currentWeaponRange = kBareHandsRange;
  currentAttackSpeed = kBareHandsSpeed;
  currentWeaponDamage = kBareHandsDamage;
  if (animator) animator->SetFloat("AttackSpeed", currentAttackSpeed);
  ApplyWeaponToAnimator(WeaponType{-1, 0});
}

// Overwrites only the stats the item has. The speed is divided before it is stored, so
// currentAttackSpeed and the animator hold the same scaled value.
void SurvivorCharacterController::UseWeaponStats(const WeaponStats& stats) {
  if (stats.range) currentWeaponRange = *stats.range;
  if (stats.damage) currentWeaponDamage = *stats.damage;
  if (stats.speed) {
    currentAttackSpeed = *stats.speed / kAttackSpeedDivider;
    if (animator) animator->SetFloat("AttackSpeed", currentAttackSpeed);
  }
  ApplyWeaponToAnimator(ParseWeaponType(stats.type));
}

void SurvivorCharacterController::UseWeaponStats(std::string_view weaponType, float range, int32_t damage,
                                                 float speedStat) {
  UseWeaponStats(WeaponStats{std::string(weaponType), range, damage, speedStat});
}

// The mover and the animator must agree on the weapon, so both are set here from the same pair.
void SurvivorCharacterController::ApplyWeaponToAnimator(const WeaponType& type) {
  if (survivorMovement) survivorMovement->currentWeaponType = type;
  if (!animator) return;
  animator->SetInteger("Weapon", type.FirstType);
  animator->SetInteger("RightWeapon", type.SecondType);
}

// Null for bare hands, for a weapon without a model and for a model without an IWeapon component,
// so callers test the result.
IWeapon* SurvivorCharacterController::Weapon() const {
  if (!weaponGO) return nullptr;
  for (const auto& component : weaponGO->AllComponents()) {
    if (auto* weapon = dynamic_cast<IWeapon*>(component.get())) return weapon;
  }
  return nullptr;
}

float SurvivorCharacterController::DistanceTo(const engine::GameObject& other) const {
  return engine::math::Distance(transform().Position(), other.transform().Position());
}

void SurvivorCharacterController::Hit() { Strike(true); }

void SurvivorCharacterController::Shoot() { Strike(false); }

// Shared by both attack events. A shot beyond reach ends here without effect; a melee blow is
// dealt at whatever distance, and the reach only decides whether the attack goes on.
void SurvivorCharacterController::Strike(bool melee) {
  // A dead bot's animation may still run (no ragdoll): it hurts nobody.
  if (IsDead()) return;
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  BaseMovementController* playerMover = player->MovementController();
  // A dead player takes no further blows, so a player found dead after the damage below was killed
  // by this one and the defeat is reported once.
  if (playerMover == nullptr || playerMover->State == State::Dead) return;
  const float distance = DistanceTo(player->gameObject());
  const float reach = currentWeaponRange + SurvivorMovementController::kReachSlack;
  if (!melee && distance > reach) return;

  // Sums the damage dealt and the part the player let through. Both are updated before the kill
  // report, so the last blow is included.
  TotalDealtDamage += currentWeaponDamage;
  TotalDealtPassedDamage += player->TakeDamage(currentWeaponDamage, DamageType::None);
  const bool killed = playerMover->State == State::Dead;
  // Melee attacking stops when the player is dead, out of reach or without a clear line; otherwise
  // the animation carries on to the next blow.
  if (melee && animator &&
      (killed || distance > reach || (survivorMovement && !survivorMovement->ClearShot(distance)))) {
    animator->SetBool("Attacking", false);
  }
  if (killed) {
    if (DevToDevVorlane* analytics = DevToDevVorlane::Instance()) {
      analytics->Fight(LocalizationNameKey, TotalDealtDamage, TotalDealtPassedDamage, "Defeat");
    }
    // A kill by shooting leaves the stored time as it was.
    if (melee && platform::Installed()) {
      PlayerPrefsX::SetLong(kKilledPlayerKey,
                            platform::Current().Clock().UtcNow().ToBinary(platform::Current().Device()));
    }
  }
  if (IWeapon* weapon = Weapon()) weapon->OnHit(melee);
}

void SurvivorCharacterController::Aim() {
  if (IsDead()) return;
  if (IWeapon* weapon = Weapon()) weapon->OnAim();
}

// Unlike Aim this has no check for death, so a bot that died while aiming can still lower its
// weapon.
void SurvivorCharacterController::Relax() {
  if (IWeapon* weapon = Weapon()) weapon->OnRelax();
}

void SurvivorCharacterController::IdleCompleted() {
  BaseMovementController* mover = MovementController();
  // The animation may end after the bot has begun to move or fight; a new idle variant is then not
  // wanted.
  if (mover == nullptr || mover->State != State::Idle || !animator) return;
  // The variant, 0 to 4, is set before the trigger so that the transition already finds the new
  // number.
  animator->SetInteger("Idle", DrawInt(0, kIdleVariants));
  animator->SetTrigger("IdleChangeTrigger");
}
