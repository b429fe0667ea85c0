#include "hud/Status.h"

#include <algorithm>
#include <chrono>

#include "analytics/DevToDevVorlane.h"
#include "characters/BaseCharacterController.h"
#include "characters/BaseMovementController.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "locations/LocationSaverLoader.h"
#include "locations/LocationSettings.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(Status);

namespace {

std::string WithoutClone(std::string name) {
  static const std::string kClone = "(Clone)";
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  return name;
}

}  // namespace

void Status::Describe(engine::TypeDescription& t) {
  t.Field("enemyName", &Status::enemyName);
  t.Field("sliderHpEnemy", &Status::sliderHpEnemy);
  t.Field("textHpEnemy", &Status::textHpEnemy);
  t.Field("InteractionButton", &Status::InteractionButton);
  t.Field("InteractIcon", &Status::InteractIcon);
  t.Field("iconInteractDefault", &Status::iconInteractDefault);
  t.Field("iconInteractBackDefault", &Status::iconInteractBackDefault);
  t.Field("deathPopUp", &Status::deathPopUp);
  t.Field("spawnPointDrone", &Status::spawnPointDrone);
  t.Method("ReanimateStart", &Status::ReanimateStart);
  t.Field("AttackIcon", &Status::AttackIcon);
  t.Field("WeaponDurability", &Status::WeaponDurability);
  t.Field("WeaponDurabilityFill", &Status::WeaponDurabilityFill);
  t.Field("WeaponDurabilityIcon", &Status::WeaponDurabilityIcon);
  t.Field("PocketIcon", &Status::PocketIcon);
  t.Field("PocketCount", &Status::PocketCount);
  t.Method("OnAttackDown", &Status::OnAttackDown);
  t.Method("OnAttackUp", &Status::OnAttackUp);
  t.Method("OnInteractDown", &Status::OnInteractDown);
  t.Method("OnInteractUp", &Status::OnInteractUp);
  t.Method("OnSneak", &Status::OnSneak);
  t.Method("OnAuto", &Status::OnAuto);
  t.Method("OnPocketUse", &Status::OnPocketUse);
  DescribeMessagesAndHints(t);
}

void Status::OnCreate() {
  lastMsgTime = platform::Current().Clock().UtcNow() - std::chrono::seconds(600);
  ClaimInstance(false);
  CreateItemInfoShowPool();
  CreateEXPInfoShowPool();
}

void Status::OnRemove() { ReleaseInstance(); }

void Status::SetCountReanimator(std::int32_t count) {
  countReanimatorText = count > 0 ? std::to_string(count) : "";
}

void Status::ShowEnemyTargetStat(BaseCharacterController* enemy) {
  if (!sliderHpEnemy) return;
  BaseMovementController* mover = enemy ? enemy->MovementController() : nullptr;
  if (enemy == nullptr || (mover && mover->State == BaseMovementController::CharacterState::Dead)) {
    sliderHpEnemy->gameObject().SetActive(false);
    return;
  }
  sliderHpEnemy->gameObject().SetActive(true);
  if (enemyName) enemyName->text = WithoutClone(enemy->Name());
  const float full = static_cast<float>(enemy->StartHealth);
  sliderHpEnemy->Value(full != 0 ? static_cast<float>(enemy->Health()) / full : 0.0f);
  if (textHpEnemy)
    textHpEnemy->text = std::to_string(enemy->Health()) + "/" + std::to_string(enemy->StartHealth);
}

void Status::SetInteractionIcon(const engine::SpritePtr& iconSprite) {
  if (!InteractIcon) return;
  if (iconSprite) {
    InteractIcon->Enabled(true);
    InteractIcon->sprite = iconSprite;
  } else {
    InteractIcon->sprite = iconInteractDefault;
  }
  if (InteractionButton) {
    if (auto* back = InteractionButton->gameObject().GetComponent<engine::Image>())
      back->sprite = iconInteractBackDefault;
  }
}

void Status::SetWeaponIcon(const engine::SpritePtr& sprite, bool durability) {
  if (AttackIcon) {
    AttackIcon->sprite = sprite;
    AttackIcon->color = sprite ? glm::vec4{1, 1, 1, 1} : glm::vec4{1, 1, 1, 0};
  }
  if (WeaponDurability) WeaponDurability->SetActive(durability);
}

void Status::UpdateWeaponDurability(float value, UIWeaponDurabilityController::WeaponType weaponType,
                                    bool setNone) {
  if (WeaponDurabilityFill) WeaponDurabilityFill->FillAmount(value);
  if (WeaponDurabilityIcon) WeaponDurabilityIcon->Show(weaponType, setNone);
}

void Status::SetPocket(const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item,
                       std::uint32_t count) {
  if (PocketIcon) {
    PocketIcon->sprite = item ? item->icon() : nullptr;
    PocketIcon->Enabled(item != nullptr);
  }
  if (PocketCount) PocketCount->text = item && count > 1 ? std::to_string(count) : "";
}

void Status::OnAttackDown() {
  if (auto* player = PlayerMainCharacterController::Instance()) player->Attack(true, true);
}

void Status::OnAttackUp() {
  if (auto* player = PlayerMainCharacterController::Instance()) player->StopAttack();
}

void Status::OnInteractDown() {
  if (auto* player = PlayerMainCharacterController::Instance()) player->Interact();
}

void Status::OnInteractUp() {
  if (auto* player = PlayerMainCharacterController::Instance()) player->StopInteract();
}

void Status::OnSneak() {
  if (auto* player = PlayerMainCharacterController::Instance()) player->Sneak();
}

void Status::OnAuto() {
  auto* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  player->Auto();
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->SearchObjectsStart();
}

void Status::OnPocketUse() {
  auto* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  if (auto* mover = player->movementController.Get(); mover && mover->IsDead()) return;
  // Using an equippable pocket item wears it; anything else is eaten, drunk or applied.
  if (auto pocket = Velkin::Pallimor::InventoryManager::GetCurrentSkillbarItem()) pocket->Use();
  player->PocketChange();
}

void Status::UpdateHeadDurability(float value, bool setNone) { armourDurability[0] = setNone ? -1 : value; }
void Status::UpdateBodyDurability(float value, bool setNone) { armourDurability[1] = setNone ? -1 : value; }
void Status::UpdateLegsDurability(float value, bool setNone) { armourDurability[2] = setNone ? -1 : value; }
void Status::UpdateBootsDurability(float value, bool setNone) { armourDurability[3] = setNone ? -1 : value; }

void Status::SaveAfterDeath() {
  GameManager* manager = GameManager::Instance();
  if (manager != nullptr) manager->SaveInventory();
  LocationSaverLoader::DeleteInventory();
  if (LocationSaverLoader* saver = LocationSaverLoader::Instance()) saver->SaveLocation();
  PlayerPrefsX::SetBool("Die", true);
}

void Status::ShowDeathPopup() {
  if (deathPopUp) deathPopUp->SetActive(true);
  if (GameManager* manager = GameManager::Instance()) SetCountReanimator(manager->reanimator());
  LocationSettings* settings = LocationSettings::Instance();
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (settings != nullptr && settings->ReanimatePosition && player != nullptr) {
    player->transform().Position(settings->ReanimatePosition->transform().Position());
  }
}

void Status::ReanimateStart() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  if (manager->reanimator() <= 0) {
    manager->OpenStore("buy reanimator", "medicine");
    return;
  }
  manager->SaveReanimator(manager->reanimator() - 1);
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player != nullptr) {
    if (engine::GameObject* drone = engine().Templates().Instantiate("Drone/Drone")) {
      drone->transform().Position(player->transform().Position() + spawnPointDrone);
    }
  }
  if (deathPopUp) deathPopUp->SetActive(false);
}
