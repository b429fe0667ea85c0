#pragma once
// The HUD of a location or the home, on the canvas object named "Canvas": reached through
// Status::Instance(), which is null in scenes without a HUD ("Init", "MainMenu",
// "IntermediateScene"); callers skip it then. The first HUD of a scene stays the instance; the
// next scene's HUD takes over once the old one is removed with its scene.
// It shows the player's numbers, the badges, the target bar and the action icons, and its
// buttons drive the player and open the store, quests, blueprints, bag and settings. The message
// queues and hints live in their own files.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "engine/resources/Sprite.h"
#include "hud/FloatingTextMy.h"
#include "hud/StateHero.h"
#include "hud/UIWeaponDurabilityController.h"
#include "platform/Subscription.h"
#include "platform/time/DateTime.h"
#include "platform/time/TickSpan.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class LocalisationParams;
class Slider;
class Text;
struct PointerEventData;
}  // namespace engine
class BaseCharacterController;
class RadioMessage;
namespace Velkin::Pallimor {
class InventoryItemBase;
class InventoryPlayer;
class Stat;
class StatDefinition;
}  // namespace Velkin::Pallimor
namespace Velkin::General::UI {
class UIWindow;
}

class Status : public engine::SingleInstance<Status> {
 public:
  // What the store badge shows before the store ever ran: its two first free-food mails.
  static constexpr std::int32_t kFirstMails = 2;

  static void Describe(engine::TypeDescription& t);
  // The fields and methods of the queues, line, hints and buffs, for Describe.
  static void DescribeMessagesAndHints(engine::TypeDescription& t);
  void OnCreate() override;
  void OnBegin() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnRemove() override;

  // The experience that passes level `level`.
  static std::int64_t ExperienceToPass(std::int64_t level) { return level * 100 + 400; }

  // Shows the revive count; hidden at 0 or less.
  void SetCountReanimator(std::int32_t count);
  // The target bar for the enemy; hidden without one or for a dead one.
  void ShowEnemyTargetStat(BaseCharacterController* enemy);
  bool IsEnemyTargetVisible() const;
  // The attack button's icon, white when set and clear without; the durability gauge shows
  // only with `durability`.
  void SetWeaponIcon(const engine::SpritePtr& iconSprite, bool durability);
  // The interaction button's icon; null gives the default icon.
  void SetInteractionIcon(const engine::SpritePtr& iconSprite);
  // The pocket button: the item's icon, and its count above 1; no item hides both.
  void SetPocket(const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item, std::uint32_t count);
  // Leaves the home's building mode, closing its windows and showing the HUD again.
  void HideBuildingMode();

  // Buttons that drive the player (nothing without one).
  void OnAttackButtonDown(engine::PointerEventData& pointerData);
  void OnAttackButtonUp(engine::PointerEventData& pointerData);
  void OnInteractionButtonDown(engine::PointerEventData& pointerData);
  void OnInteractionButtonUp(engine::PointerEventData& pointerData);
  void OnAuto();
  void OnSneak();
  // Uses the pocket item: equipment goes to its place, a bag only when the inventory keeps room.
  void OnPocketUse();
  // Window buttons.
  void OnStore();
  void OnQuest();
  void OnCrafting();
  void OnRulesWnd();
  void OpenBagWnd();
  void OpenSettingsWnd();
  // The interaction button's click and three old bindings: they do nothing.
  void OnInteract() {}
  void OnAttack() {}
  void AttackOne() {}
  void MiningOne() {}

  // Stat and event handlers; each skips a missing stat.
  void StatHPChanged(Velkin::Pallimor::Stat* stat);
  // Takes one level when the experience reaches the level's threshold; the saves it makes come
  // back here, so a gain worth several levels is taken one at a time.
  void StatExpChanged(Velkin::Pallimor::Stat* stat);
  void StatLVLChanged(Velkin::Pallimor::Stat* stat);
  void StatResearchPointChanged(Velkin::Pallimor::Stat* stat);
  void CurrencyGoldChange();
  void OnSetCountBlueprints();

  // The weapon durability fill (0..1) and the weapon icon of the durability row, or none.
  void UpdateWeaponDurability(float value, UIWeaponDurabilityController::WeaponType weaponType, bool setNone);
  // Armour icons of the durability row: the piece's share of durability left, or no piece when
  // setNone.
  void UpdateHeadDurability(float value, bool setNone);
  void UpdateBodyDurability(float value, bool setNone);
  void UpdateLegsDurability(float value, bool setNone);
  void UpdateBootsDurability(float value, bool setNone);
  // Hides the whole row while no icon is red; with one red, all five show.
  void UpdateAllArmor();
  // After the player's death: saves the containers, drops the carried collections, saves the
  // location, writes the life time on the popup, starts the next life, sets "Die" and reports.
  void SaveAfterDeath();
  // The life time as the popup shows it: "1 d 5 m 7 s", "2 h 0 m 0 s", "42 m 3 s" (units from
  // the terms "Death_Popup/…_Char"). A negative life (a clock set back) counts as 0.
  static std::string LifeTimeText(platform::TickSpan life);
  // The revival offer: the music falls silent, building mode ends and the player is moved to the
  // location's revival point when it has one.
  void ShowDeathPopup();
  // The popup's help text with the revive count.
  void UpdateCountDroneDeadPopUp();
  // The revival button: with no revive left the store opens on its medicine; otherwise the
  // drone "Drone/Drone" comes and one revive is spent. A drone that cannot be made spends
  // nothing and leaves the popup up.
  void ReanimateStart();
  // The return home: enemies gone, the found quest item dropped, full values, "Level01" loaded
  // directly with no difficulty. "Die" stays for the home's location saver.
  void LoadHomeLocationAfterDeath();

  // ---- Set in the scene, in the HUD's order.
  engine::Ref<engine::Slider> sliderHp;
  engine::Ref<engine::Text> textHp;
  engine::Ref<engine::Text> textReanimator;
  // The enemy the touch controller marks.
  engine::Ref<engine::GameObject> enemyCurrent;
  engine::Ref<engine::Text> enemyName;
  // Its object is the target bar's show/hide switch.
  engine::Ref<engine::Slider> sliderHpEnemy;
  engine::Ref<engine::Text> textHpEnemy;
  engine::Ref<engine::Text> moneyText;
  engine::Ref<engine::Slider> ExperienceSlider;
  // Its object carries the level label's parameters.
  engine::Ref<engine::Text> LVLText;
  engine::Ref<engine::LocalisationParams> localizationParamsManager;
  engine::Ref<engine::Text> ResearchPoints;
  engine::Ref<engine::Image> ResearchPointsbackground;
  engine::Ref<engine::Button> AttackButton;
  // The weapon durability gauge, its fill and the durability icon.
  engine::Ref<engine::GameObject> DurabilityGO;
  engine::Ref<engine::Image> DurabilityIcon;
  engine::Ref<engine::Image> AttackIcon;
  engine::Ref<engine::Button> InteractionButton;
  engine::Ref<engine::Image> InteractIcon;
  engine::SpritePtr iconInteractDefault;
  engine::SpritePtr iconInteractBackDefault;
  engine::Ref<engine::Button> PocketButton;
  engine::Ref<engine::Image> PocketIcon;
  // The image of its parent is the count badge.
  engine::Ref<engine::Text> PocketCount;
  engine::SpritePtr iconButtonBackDefault;
  engine::Ref<engine::Button> BagButton;
  engine::Ref<engine::Button> AutoButton;
  engine::Ref<engine::Button> SneakButton;
  engine::Ref<engine::Button> ShopButton;
  // Badges: a text whose parent carries the badge image.
  engine::Ref<engine::GameObject> ShopCounter;
  engine::Ref<engine::Button> QuestButton;
  engine::Ref<engine::GameObject> QuestCounterAll;
  engine::Ref<engine::GameObject> QuestCounter;
  engine::Ref<engine::GameObject> TasksCounter;
  // One image and one text among its children form the unlearned-blueprint badge.
  engine::Ref<engine::Button> BlueprintsButton;
  engine::Ref<engine::Button> SettingsBtn;
  engine::Ref<engine::GameObject> SettingsPanel;
  engine::Ref<engine::Button> RulesButton;
  engine::Ref<RadioMessage> radioMessage;
  // Noise 0..1, written by the noise controller.
  engine::Ref<engine::Slider> NoiseBar;
  // The durability row: the weapon icon and the four armour icons.
  engine::Ref<UIWeaponDurabilityController> WeaponDurability;
  engine::Ref<UIArmorDurabilityController> HeadArmor;
  engine::Ref<UIArmorDurabilityController> BodyArmor;
  engine::Ref<UIArmorDurabilityController> LegsArmor;
  engine::Ref<UIArmorDurabilityController> BootsArmor;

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

  // ---- Death and revival.
  engine::Ref<engine::GameObject> deathPopUp;
  // Where the drone appears, relative to the player.
  glm::vec3 spawnPointDrone{10, 0, 10};
  // The armour durability last reported per place (head, body, legs, boots), or -1 for no piece.
  float armourDurability[4] = {-1, -1, -1, -1};

  // ---- Found at run time.
  // The health value last shown.
  float hpValue = 0;

 private:
  void SubscribeStat(const std::shared_ptr<Velkin::Pallimor::StatDefinition>& definition,
                     void (Status::*handler)(Velkin::Pallimor::Stat*));
  void WireButton(const engine::Ref<engine::Button>& button, void (Status::*handler)());
  void UpdateArmourIcon(std::size_t place, UIArmorDurabilityController* icon, float value, bool setNone);

  engine::Ref<engine::GameObject> BackgroundMusicObject;
  engine::Ref<Velkin::Pallimor::InventoryPlayer> inventoryPlayer;
  engine::Ref<engine::GameObject> storeWnd;
  engine::Ref<Velkin::General::UI::UIWindow> characterWnd;
  engine::Ref<Velkin::General::UI::UIWindow> inventoryWnd;
  engine::Ref<engine::AudioSource> BgMusicAudio;

  std::vector<engine::ScopedConnection> statConnections_;
  // The settings and bag clicks, held while active.
  engine::ScopedConnection settingsClick_;
  engine::ScopedConnection bagClick_;
  platform::Subscription blueprintsChanged_;
};
