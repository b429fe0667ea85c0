#include "hud/UIWeaponDurabilityController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

ENGINE_REGISTER(UIWeaponDurabilityController);

void UIWeaponDurabilityController::Describe(engine::TypeDescription& t) {
  t.Field("unarmedIcon", &UIWeaponDurabilityController::unarmedIcon);
  t.Field("meleeIcon", &UIWeaponDurabilityController::meleeIcon);
  t.Field("rangeIcon", &UIWeaponDurabilityController::rangeIcon);
}

void UIWeaponDurabilityController::Show(WeaponType type, bool setNone) {
  shown = type;
  none = setNone;
  auto set = [&](const engine::Ref<engine::GameObject>& icon, WeaponType kind) {
    if (icon) icon->SetActive(!setNone && type == kind);
  };
  set(unarmedIcon, WeaponType::Unarmed);
  set(meleeIcon, WeaponType::Melee);
  set(rangeIcon, WeaponType::Range);
}
