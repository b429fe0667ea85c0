#pragma once
// A hostile human in a location: it wears a body model and gear drawn from the lists of its
// template, fights the player with the drawn weapon, takes less damage the more armour it wears,
// falls as a ragdoll and leaves its gear in its loot box. The draws are indexes into the lists,
// so a saved bot comes back the same.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/Survivors/SurvivorEquip.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "player/PlayerMovementController.h"

class IWeapon;
class RagdollDie;
class SurvivorMovementController;
class SurvivorPartsHolder;
namespace Velkin::Pallimor {
class BoxTrigger;
class InventoryItemBase;
}  // namespace Velkin::Pallimor

class SurvivorCharacterController : public EnemyCharacterController {
 public:
  using WeaponType = PlayerMovementController::DoubleIntType;
  using ItemPtr = std::shared_ptr<Velkin::Pallimor::InventoryItemBase>;

  // Bare hands: what a bot without a weapon item fights with.
  static constexpr float kBareHandsRange = 1.0f;
  static constexpr float kBareHandsSpeed = 0.8f;
  static constexpr int32_t kBareHandsDamage = 9;
  // An item's attack speed stat runs this much faster than the bot's animation.
  static constexpr float kAttackSpeedDivider = 1.5f;
  static constexpr std::string_view kKilledPlayerKey = "PlayerKilledBot";

  // What a weapon item's stats say; a stat the item lacks leaves the bot's value as it is.
  struct WeaponStats {
    std::string type;
    std::optional<float> range;
    std::optional<int32_t> damage;
    std::optional<float> speed;
  };

  static void Describe(engine::TypeDescription& t);

  // The share of a hit that gets through armour: full up to 1, falling with ln(armour) to 0.2.
  static float ArmorFactor(int32_t armor);
  // "a-b" gives (a, b), "a" gives (a, 0), anything else (-1, 0).
  static WeaponType ParseWeaponType(std::string_view text);
  // The index of the chosen candidate. A restored index (0 or more) is taken without a roll; an
  // index out of the list, or a draw no candidate passes, gives -1 (nothing worn).
  static int32_t DrawCandidate(std::vector<SurvivorEquip>& candidates, int32_t index);
  // The wear of a new gear item: round(max x (1 - durability/100)) + a draw in -delta..delta-1,
  // never below 0 and, for items that wear, below their limit.
  static int32_t StartWear(int32_t maxDurability, const SurvivorEquip& candidate);
  // The weapon stats an item carries, by the inventory window's stat definitions.
  static WeaponStats ReadWeaponStats(const Velkin::Pallimor::InventoryItemBase& item);

  // The enemy start, then the body model and the gear.
  void OnBegin() override;
  int32_t TakeDamage(int32_t damage, DamageType tDamage) override;
  // The enemy death, then the ragdoll.
  void Die() override;
  // A uniform draw from trunc(0.7 x StartHealth) up to StartHealth - 1.
  void SetStartHealth() override;
  // Animation events: a melee hit and a shot on the player.
  void Hit() override;
  void Shoot() override;
  void Aim();
  void Relax();
  void IdleCompleted();
  void OnStepFoot() {}

  // The four armour slots, then the weapon, then the loot box takes what the bot wears.
  void GenerateEquip();
  // One armour slot: the draw (or the restored index), the item, its wear, its defence, and the
  // body parts it hides.
  void GetRandomItem(std::vector<SurvivorEquip>& candidates, int32_t& index, uint32_t& id);
  // Range, damage and speed of bare hands, with the animator's weapon values.
  void UseBareHands();
  // The weapon stats an item gives; the speed stat is slowed to the bot's animation.
  void UseWeaponStats(const WeaponStats& stats);
  void UseWeaponStats(std::string_view weaponType, float range, int32_t damage, float speedStat);

  std::vector<std::string> SurvivorVariant;  // body model templates
  std::vector<SurvivorEquip> HeadItems, BodyItems, LegsItems, BootsItems, WeaponItems;
  engine::Ref<RagdollDie> rDie;

  uint32_t HeadID = 0, BodyID = 0, LegsID = 0, BootsID = 0, WeaponID = 0;
  int32_t randomHeadNum = -1, randomBodyNum = -1, randomLegsNum = -1, randomBootsNum = -1;
  int32_t randomWeaponNum = -1, randomAppearanceNum = -1;

  float currentWeaponRange = 0;
  int32_t currentWeaponDamage = 0;
  float currentAttackSpeed = 0;
  engine::Ref<SurvivorMovementController> survivorMovement;
  engine::Ref<engine::GameObject> appearanceGO;
  engine::Ref<SurvivorPartsHolder> partsHolder;
  engine::Ref<Velkin::Pallimor::BoxTrigger> lootBox;
  std::vector<ItemPtr> items;  // the gear this bot wears, the same items its loot box offers
  engine::Ref<engine::GameObject> weaponGO;

 private:
  void PutOnAppearance();
  void GenerateWeapon();
  // The database copy of a candidate's item and its model under `mount`; null without one.
  ItemPtr MakeGear(const SurvivorEquip& candidate, engine::GameObject& mount, bool weapon);
  void HidePartsUnder(const ItemPtr& item);
  void ApplyWeaponToAnimator(const WeaponType& type);
  // The blow on the player both attacks share; `melee` stamps a killing hit.
  void Strike(bool melee);
  IWeapon* Weapon() const;
  float DistanceTo(const engine::GameObject& other) const;
};
