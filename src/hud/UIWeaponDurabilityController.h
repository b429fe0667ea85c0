#pragma once
// The HUD's weapon durability icon. So far the kinds of weapon it tells apart; the icon itself
// comes with the HUD's durability row.
#include <cstdint>

#include "engine/Component.h"

class UIWeaponDurabilityController : public engine::Component {
 public:
  enum class WeaponType : int32_t { Unarmed = 0, Melee = 1, Range = 2 };
};
