#pragma once
// The HUD of a location or the home: reached through Status::Instance(), which is null in
// scenes without a HUD ("Init", "MainMenu", "IntermediateScene"); callers skip it then.
// So far: the message queues, the enemy target bar, the interaction icon, the weapon and pocket
// buttons, the buttons of the player's actions, the tutorial hints, the armour durability states,
// and the death pop-up with the revival.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "engine/resources/Sprite.h"
#include "hud/FloatingTextMy.h"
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
class Stat;
}  // namespace Velkin::Pallimor

class Status : public engine::SingleInstance<Status> {
 public:
  static void Describe(engine::TypeDescription& t);
  // The fields and methods of the queues, line, hints and buffs, for Describe.
  static void DescribeMessagesAndHints(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // Shows the revive count; hidden at 0 or less.
  void SetCountReanimator(std::int32_t count);
  // The target bar for the enemy; hidden without one or for a dead one.
  void ShowEnemyTargetStat(BaseCharacterController* enemy);
  // The interaction button's icon; null gives the default icon.
  void SetInteractionIcon(const engine::SpritePtr& iconSprite);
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
  engine::Ref<engine::Image> AttackIcon;
  engine::Ref<engine::GameObject> WeaponDurability;
  engine::Ref<engine::Image> WeaponDurabilityFill;
  engine::Ref<UIWeaponDurabilityController> WeaponDurabilityIcon;
  engine::Ref<engine::Image> PocketIcon;
  engine::Ref<engine::Text> PocketCount;
  engine::Ref<engine::GameObject> deathPopUp;
  // Where the drone appears, relative to the player.
  glm::vec3 spawnPointDrone{10, 0, 10};

  // ---- Message queues, hero-state line, hints, tinctures and the booster (their own files:
  // StatusMessages.cpp, StatusHints.cpp).
  // Seconds after which a shown hint hides itself and counts as seen.
  static constexpr float kHintSeconds = 30;
  // Rows in each pop-up pool, and the pace of the two pop-up queues.
  static constexpr std::size_t kPoolSize = 10;
  static constexpr float kItemInfoStep = 0.5f;
  static constexpr float kExpInfoStep = 1.0f;
  // How long a quest line and an empty line hold the hero-state line.
  static constexpr float kQuestLineSeconds = 10;
  static constexpr float kNoneLineSeconds = 5;
  // At or below this hunger (water) the hungry (thirsty) line is queued.
  static constexpr float kHungryLevel = 20;
  // Seconds between two zombie messages.
  static constexpr std::int64_t kZombyMessageSeconds = 60;

  // Runs the hero-state line, then the item pop-ups, then the experience pop-ups.
  void OnFrame() override;
  // Queues "+<itemCount> <itemName>" on the item pop-up queue.
  void AddItemInfo(const std::string& itemName, std::uint32_t itemCount);
  // Queues the text unchanged on the item pop-up queue.
  void AddMessage(const std::string& message);
  // Queues the pop-up "+<amount> EXP".
  void AddExpInfo(std::int32_t AddEXP);
  // Replaces the hero-state queue with this quest message and resets the line now shown; an
  // empty one is ignored.
  void AddQuestMessage(const std::string& message);
  // A quest message when more than 60 s (tamper-resistant clock) passed since the last one;
  // others are dropped.
  void AddZombyMessage(const std::string& message);
  // Empties the hero-state queue when flagAll; in both cases keeps only its quest entries.
  void StateHeroListClear(bool flagAll);
  // Queue a hungry (thirsty) line at 20 or less, drop it above.
  void StatHungerChanged(Velkin::Pallimor::Stat* stat);
  void StatWaterChanged(Velkin::Pallimor::Stat* stat);
  // The three per-frame steps.
  void StateHeroShow();
  void AddItemInfoShow();
  void EXPInfoShow();
  // Ten hidden rows of each pop-up template under its root; built once.
  void CreateItemInfoShowPool();
  void CreateEXPInfoShowPool();

  // Tutorial hints: shown, hidden by themselves after 30 s (scheduled once per scene),
  // recorded as seen when hidden.
  void EnableJoysticHint();
  void DisableJoysticHint();
  void EnableAutoHint();
  void DisableAutoHint();
  void EnableCraftHint();
  void DisableCraftHint();
  void EnableBuildingtHint();
  void DisableBuildingHint();
  // Refresh one buff slot from the stored end date (nothing once it has passed); both.
  void UpDamageColdWeapons();
  void UpResistanceDamage();
  void CheckTinctures();
  // Shows a buff slot with the potion's icon, bonus and time left (`parameter` is not used).
  void OnTincture(engine::GameObject* item, std::int32_t parameter, std::int32_t itemID, float time,
                  std::int32_t tinctureID);
  // Shows the double-experience countdown while its stored end lies ahead; the first run of an
  // installation moves that end to the current reckoning once.
  void CheckXpBooster();

  // Buff slots: 0 damage resistance, 1 melee damage (each carries a TinctureItem).
  engine::Ref<engine::GameObject> tinctureItem_0;
  engine::Ref<engine::GameObject> tinctureItem_1;
  // The double-experience countdown (carries an XpItem); hidden until needed.
  engine::Ref<engine::GameObject> xpBooster;
  engine::Ref<engine::GameObject> JoysticTutorial;
  engine::Ref<engine::GameObject> CraftTutorial;
  engine::Ref<engine::GameObject> BuildingTutorial;
  engine::Ref<engine::GameObject> AutoTutorial;
  engine::Ref<engine::Text> StateHeroText;
  engine::Ref<engine::Image> StateHeroIcon;
  engine::Ref<engine::Text> QuestMessageText;
  float StateHeroTimer = 0;
  // Seconds a hungry or thirsty line stays.
  float StateHeroTimeDef = 60;
  engine::SpritePtr SpriteHeroHungry;
  engine::SpritePtr SpriteHeroThirsty;
  // The queues below are in arrival order, oldest first.
  std::deque<StateHero> StateHeroList;
  // When the last zombie message was shown; creation minus 600 s, so the first one passes.
  platform::DateTime lastMsgTime;
  engine::Ref<engine::GameObject> AddItemInfoTemplate;
  engine::Ref<engine::GameObject> AddItemInfoRoot;
  std::deque<std::string> AddItemInfoList;
  float AddItemInfoTimer = 0;
  engine::Ref<engine::GameObject> EXPInfoTemplate;
  engine::Ref<engine::GameObject> EXPInfoRoot;
  std::deque<std::string> EXPInfoList;
  float EXPInfoTimer = 0;
  // The two pools of pop-up rows; a row is free while its object is hidden.
  std::vector<engine::Ref<FloatingTextMy>> ItemInfoShowPool;
  std::vector<engine::Ref<FloatingTextMy>> EXPInfoShowPool;
  // A hint's 30 s hide is already scheduled in this scene.
  bool JoysticInvoke = false;
  bool AutoInvoke = false;
  bool CraftInvoke = false;
  bool BuildingInvoke = false;

  // The revive counter's text; empty while hidden.
  std::string countReanimatorText;
  // Armour durability icons: the share left per place (head, body, legs, boots), or -1 for no piece.
  float armourDurability[4] = {-1, -1, -1, -1};
};
