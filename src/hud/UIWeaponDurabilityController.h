#pragma once
// The weapon icon of the HUD's durability row: its sprites follow the kind of weapon in hand
// (bare hands, melee or ranged); bare hands never turn red.
#include <cstdint>

#include "engine/TypeRegistry.h"
#include "engine/resources/Sprite.h"
#include "hud/UIArmorDurabilityController.h"

class UIWeaponDurabilityController : public UIArmorDurabilityController {
 public:
  enum class WeaponType : int32_t { Unarmed = 0, Melee = 1, Range = 2 };

  static void Describe(engine::TypeDescription& t);
  // Takes the kind first, then sets the state as an armour icon does with the kind's sprites.
  void SetWeaponState(float value, WeaponType weaponType, bool setNone);
  void ShowArmorState() override;

  engine::SpritePtr UnarmedSprite;
  engine::SpritePtr MeleeNormalState, MeleeRedState;
  engine::SpritePtr RangeNormalState, RangeRedState;
  // The kind last reported.
  WeaponType type = WeaponType::Unarmed;

 private:
  const engine::SpritePtr& NormalSprite() const;
  const engine::SpritePtr& RedSprite() const;
};
