#pragma once
// A hostile human in a location: it takes less damage the more armour it wears, and its gear and
// look are indexes drawn into the lists of its template, so a saved bot comes back the same.
#include <cstdint>
#include <string_view>
#include <vector>

#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/Survivors/SurvivorEquip.h"
#include "player/PlayerMovementController.h"

class SurvivorCharacterController : public EnemyCharacterController {
 public:
  using WeaponType = PlayerMovementController::DoubleIntType;

  // Bare hands: what a bot without a weapon item fights with.
  static constexpr float kBareHandsRange = 1.0f;
  static constexpr float kBareHandsSpeed = 0.8f;
  static constexpr int32_t kBareHandsDamage = 9;
  // An item's attack speed stat runs this much faster than the bot's animation.
  static constexpr float kAttackSpeedDivider = 1.5f;

  static void Describe(engine::TypeDescription& t);

  // The share of a hit that gets through armour: full up to 1, falling with ln(armour) to 0.2.
  static float ArmorFactor(int32_t armor);
  // "a-b" gives (a, b), "a" gives (a, 0), anything else (-1, 0).
  static WeaponType ParseWeaponType(std::string_view text);
  // The index of the chosen candidate. A restored index (0 or more) is taken without a roll; an
  // index out of the list, or a draw no candidate passes, gives -1 (nothing worn).
  static int32_t DrawCandidate(std::vector<SurvivorEquip>& candidates, int32_t index);

  int32_t TakeDamage(int32_t damage, DamageType tDamage) override;
  // A uniform draw from trunc(0.7 x StartHealth) up to StartHealth - 1.
  void SetStartHealth() override;
  // Range, damage and speed of bare hands, with the animator's weapon values.
  void UseBareHands();
  // The weapon stats an item gives; the speed stat is slowed to the bot's animation.
  void UseWeaponStats(std::string_view weaponType, float range, int32_t damage, float speedStat);

  std::vector<std::string> SurvivorVariant;
  std::vector<SurvivorEquip> HeadItems, BodyItems, LegsItems, BootsItems, WeaponItems;

  uint32_t HeadID = 0, BodyID = 0, LegsID = 0, BootsID = 0, WeaponID = 0;
  int32_t randomHeadNum = -1, randomBodyNum = -1, randomLegsNum = -1, randomBootsNum = -1;
  int32_t randomWeaponNum = -1, randomAppearanceNum = -1;

  float currentWeaponRange = 0;
  int32_t currentWeaponDamage = 0;
  float currentAttackSpeed = 0;
  WeaponType currentWeaponType{-1, 0};

 private:
  void ApplyWeaponToAnimator();
};
