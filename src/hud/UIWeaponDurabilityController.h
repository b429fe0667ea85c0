#pragma once
// The HUD's weapon durability icon: which kind of weapon it shows (unarmed, melee or ranged),
// or none.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class UIWeaponDurabilityController : public engine::Component {
 public:
  enum class WeaponType : int32_t { Unarmed = 0, Melee = 1, Range = 2 };

  static void Describe(engine::TypeDescription& t);
  // Shows the kind's icon, or hides every icon with setNone.
  void Show(WeaponType type, bool setNone);

  // One icon object per kind, in the kinds' order.
  engine::Ref<engine::GameObject> unarmedIcon, meleeIcon, rangeIcon;
  WeaponType shown = WeaponType::Unarmed;
  bool none = true;
};
