#pragma once
// The HUD of a location or the home: reached through Status::Instance(), which is null in
// scenes without a HUD ("Init", "MainMenu", "IntermediateScene"); callers skip it then.
// So far: the message queues, the enemy target bar, the interaction icon, the weapon and pocket
// buttons, the buttons of the player's actions, the tutorial hints, the armour durability states,
// and the death pop-up with the revival.
#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "engine/resources/Sprite.h"
#include "hud/StateHero.h"
#include "hud/UIWeaponDurabilityController.h"
#include "platform/time/DateTime.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine
class BaseCharacterController;
namespace Velkin::Pallimor {
class InventoryItemBase;
}

class Status : public engine::SingleInstance<Status> {
 public:
  // Seconds after which a shown hint hides itself and counts as seen.
  static constexpr float kHintSeconds = 30;

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // Queues the pop-up "+<amount> EXP".
  void AddExpInfo(std::int32_t amount);
  // Queues the text unchanged on the item pop-up queue.
  void AddMessage(const std::string& message);
  // Replaces the hero-state queue with this quest message; an empty one is ignored.
  void AddQuestMessage(const std::string& message);
  // A quest message at most once per 60 s (tamper-resistant clock); others are dropped.
  void AddZombyMessage(const std::string& message);
  // Empties the hero-state queue when flagAll; in both cases keeps only its quest entries.
  void StateHeroListClear(bool flagAll);
  // Shows the revive count; hidden at 0 or less.
  void SetCountReanimator(std::int32_t count);
  // The target bar for the enemy; hidden without one or for a dead one.
  void ShowEnemyTargetStat(BaseCharacterController* enemy);
  // The interaction button's icon; null gives the default icon.
  void SetInteractionIcon(const engine::SpritePtr& iconSprite);
  // Tutorial hints: shown, hidden by themselves after 30 s, recorded as seen when hidden.
  void EnableJoysticHint();
  void DisableJoysticHint();
  void EnableAutoHint();
  void DisableAutoHint();
  void EnableBuildingtHint();
  void DisableBuildingtHint();
  void EnableCraftHint();
  void DisableCraftHint();
  // The attack button's icon, white when set and clear without; the durability gauge shows
  // only with `durability`.
  void SetWeaponIcon(const engine::SpritePtr& sprite, bool durability);
  // The weapon durability fill (0..1) and the durability icon's weapon kind, or none.
  void UpdateWeaponDurability(float value, UIWeaponDurabilityController::WeaponType weaponType, bool setNone);
  // The pocket button: the item's icon, and its count above 1; no item hides both.
  void SetPocket(const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item, std::uint32_t count);
  // The buttons of the player's actions (wired by name in the scene).
  void OnAttackDown();
  void OnAttackUp();
  void OnInteractDown();
  void OnInteractUp();
  void OnSneak();
  void OnAuto();
  void OnPocketUse();
  // Armour durability icons: the piece's share of wear left, or no piece when setNone.
  void UpdateHeadDurability(float value, bool setNone);
  void UpdateBodyDurability(float value, bool setNone);
  void UpdateLegsDurability(float value, bool setNone);
  void UpdateBootsDurability(float value, bool setNone);
  // After the player's death: saves the containers, drops the carried collections, saves the
  // location and sets "Die".
  void SaveAfterDeath();
  // The revival offer; the player is moved to the location's revival point when it has one.
  void ShowDeathPopup();
  // The revival button: with no revive left the store opens; otherwise one is spent and the
  // drone "Drone/Drone" comes.
  void ReanimateStart();

  engine::Ref<engine::Text> enemyName;
  // Its object is the target bar's show/hide switch.
  engine::Ref<engine::Slider> sliderHpEnemy;
  engine::Ref<engine::Text> textHpEnemy;
  engine::Ref<engine::Button> InteractionButton;
  engine::Ref<engine::Image> InteractIcon;
  engine::SpritePtr iconInteractDefault;
  engine::SpritePtr iconInteractBackDefault;
  engine::Ref<engine::GameObject> JoysticTutorial;
  engine::Ref<engine::GameObject> AutoTutorial;
  engine::Ref<engine::GameObject> BuildingTutorial;
  engine::Ref<engine::GameObject> CraftTutorial;
  bool JoysticInvoke = false;
  bool AutoInvoke = false;
  bool BuildingInvoke = false;
  bool CraftInvoke = false;
  engine::Ref<engine::Image> AttackIcon;
  engine::Ref<engine::GameObject> WeaponDurability;
  engine::Ref<engine::Image> WeaponDurabilityFill;
  engine::Ref<UIWeaponDurabilityController> WeaponDurabilityIcon;
  engine::Ref<engine::Image> PocketIcon;
  engine::Ref<engine::Text> PocketCount;
  engine::Ref<engine::GameObject> deathPopUp;
  // Where the drone appears, relative to the player.
  glm::vec3 spawnPointDrone{10, 0, 10};

  // Pop-up texts waiting to be shown, oldest first.
  std::deque<std::string> AddItemInfoList;
  std::deque<std::string> EXPInfoList;
  std::deque<StateHero> StateHeroList;
  // The revive counter's text; empty while hidden.
  std::string countReanimatorText;
  // Armour durability icons: the share left per place (head, body, legs, boots), or -1 for no piece.
  float armourDurability[4] = {-1, -1, -1, -1};

 private:
  // When the last enemy-death message was shown; none yet.
  std::optional<platform::DateTime> lastZombyMessage_;
};
