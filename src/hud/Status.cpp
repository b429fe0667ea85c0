/*
 * Runs the in-game HUD: it shows the player's stats, gold, target and equipment, and turns button
 * presses into calls on the player, the windows and the store. OnCreate wires buttons and
 * counters; OnBegin then finds the inventory player and subscribes to its stats and currencies,
 * running the handlers once so the display starts filled. Later changes arrive as events or as
 * direct calls such as SetPocket. On death, SaveAfterDeath and ShowDeathPopup do the bookkeeping
 * and the popup, whose ways out are ReanimateStart and LoadHomeLocationAfterDeath. Singletons may
 * be absent, so their pointers are checked before use.
 */
#include "hud/Status.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "analytics/DevToDevVorlane.h"
#include "building/manager/BuildingAssistant.h"
#include "building/windows/UIAssistant.h"
#include "characters/BaseCharacterController.h"
#include "characters/BaseMovementController.h"
#include "crafting/InventoryWindow.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/localisation/LocalisationParams.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/AudioSettings.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/items/EquipmentName.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/Translate.h"
#include "inventory/stats/Stat.h"
#include "inventory/stats/StatsCollection.h"
#include "inventory/windows/UIWindow.h"
#include "locations/LocationSaverLoader.h"
#include "locations/LocationSettings.h"
#include "platform/Services.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"
#include "player/CameraController.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "quests/Quest.h"
#include "quests/RadioMessage.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "store/DailyTasks.h"
#include "store/Store.h"

ENGINE_REGISTER(Status);

namespace {

using Velkin::Pallimor::Stat;

// Removes each "(Clone)" marker, so "Wolf(Clone)(Clone)" becomes "Wolf". The search starts again
// from the front after an erase, which also catches a marker formed by the two joined ends.
std::string WithoutClone(std::string name) {
  static const std::string kClone = "(Clone)";
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  return name;
}

// The scenes whose arrival asks the player to look round.
bool IsEventScene(std::string_view scene) {
  // The second name starts with the Cyrillic letter U+0421, not a Latin C. It has to stay that way
  // to match the scene's name; typed with a Latin letter it would compare unequal.
  return scene == "HumanitarianAid" || scene == "\u0421arAccident" || scene == "PlaneCrash";
}

// Follows manager, current player and inventory player, and gives null as soon as one link is
// absent. Callers therefore need a single check.
Velkin::Pallimor::InventoryPlayer* CurrentInventoryPlayer() {
  auto* players = Velkin::General::PlayerManager::instance();
  Velkin::General::Player* player = players ? players->currentPlayer() : nullptr;
  return player ? player->inventoryPlayer() : nullptr;
}

// The window a collection sits in: on its object or above it.
Velkin::General::UI::UIWindow* WindowOf(engine::Component* collection) {
  return collection ? collection->gameObject().GetComponentInParent<Velkin::General::UI::UIWindow>()
                    : nullptr;
}

std::string LocName() { return GP_PlayerPrefs::GetString("LocName", ""); }

// A text of the death popup, found by its object's name anywhere below the popup.
engine::Text* PopupText(engine::GameObject* popup, std::string_view name) {
  // The popup is optional, so a null one simply has no texts. If several texts share the name, the
  // first in the engine's search order is returned.
  if (popup == nullptr) return nullptr;
  for (auto* text : popup->GetComponentsInChildren<engine::Text>(true))
    if (text->gameObject().Name() == name) return text;
  return nullptr;
}

}  // namespace

// Binds the names used in scene data and by method lookups to the members. The strings are
// independent of the C++ names, so renaming a member leaves its data valid only while its string
// stays the same.
void Status::Describe(engine::TypeDescription& t) {
  t.Field("sliderHp", &Status::sliderHp);
  t.Field("textHp", &Status::textHp);
  t.Field("textReanimator", &Status::textReanimator);
  t.Field("enemyCurrent", &Status::enemyCurrent);
  t.Field("enemyName", &Status::enemyName);
  t.Field("sliderHpEnemy", &Status::sliderHpEnemy);
  t.Field("textHpEnemy", &Status::textHpEnemy);
  t.Field("moneyText", &Status::moneyText);
  t.Field("ExperienceSlider", &Status::ExperienceSlider);
  t.Field("LVLText", &Status::LVLText);
  t.Field("ResearchPoints", &Status::ResearchPoints);
  t.Field("ResearchPointsbackground", &Status::ResearchPointsbackground);
  t.Field("AttackButton", &Status::AttackButton);
  t.Field("DurabilityGO", &Status::DurabilityGO);
  t.Field("DurabilityIcon", &Status::DurabilityIcon);
  t.Field("AttackIcon", &Status::AttackIcon);
  t.Field("InteractionButton", &Status::InteractionButton);
  t.Field("InteractIcon", &Status::InteractIcon);
  t.Field("iconInteractDefault", &Status::iconInteractDefault);
  t.Field("iconInteractBackDefault", &Status::iconInteractBackDefault);
  t.Field("PocketButton", &Status::PocketButton);
  t.Field("PocketIcon", &Status::PocketIcon);
  t.Field("PocketCount", &Status::PocketCount);
  t.Field("iconButtonBackDefault", &Status::iconButtonBackDefault);
  t.Field("BagButton", &Status::BagButton);
  t.Field("AutoButton", &Status::AutoButton);
  t.Field("SneakButton", &Status::SneakButton);
  t.Field("ShopButton", &Status::ShopButton);
  t.Field("ShopCounter", &Status::ShopCounter);
  t.Field("QuestButton", &Status::QuestButton);
  t.Field("QuestCounterAll", &Status::QuestCounterAll);
  t.Field("QuestCounter", &Status::QuestCounter);
  t.Field("TasksCounter", &Status::TasksCounter);
  t.Field("BlueprintsButton", &Status::BlueprintsButton);
  t.Field("SettingsBtn", &Status::SettingsBtn);
  t.Field("SettingsPanel", &Status::SettingsPanel);
  t.Field("RulesButton", &Status::RulesButton);
  t.Field("radioMessage", &Status::radioMessage);
  t.Field("NoiseBar", &Status::NoiseBar);
  t.Field("WeaponDurability", &Status::WeaponDurability);
  t.Field("HeadArmor", &Status::HeadArmor);
  t.Field("BodyArmor", &Status::BodyArmor);
  t.Field("LegsArmor", &Status::LegsArmor);
  t.Field("BootsArmor", &Status::BootsArmor);
  t.Field("deathPopUp", &Status::deathPopUp);
  t.Field("spawnPointDrone", &Status::spawnPointDrone);
  t.Method("ReanimateStart", &Status::ReanimateStart);
  t.Method("LoadHomeLocationAfterDeath", &Status::LoadHomeLocationAfterDeath);
  t.Method("OnInteract", &Status::OnInteract);
  t.Method("OnAttack", &Status::OnAttack);
  t.Method("AttackOne", &Status::AttackOne);
  t.Method("MiningOne", &Status::MiningOne);
  t.Method("OnAuto", &Status::OnAuto);
  t.Method("OnSneak", &Status::OnSneak);
  t.Method("OnPocketUse", &Status::OnPocketUse);
  t.Method("OnStore", &Status::OnStore);
  t.Method("OnQuest", &Status::OnQuest);
  t.Method("OnCrafting", &Status::OnCrafting);
  t.Method("OnRulesWnd", &Status::OnRulesWnd);
  t.Method("OpenBagWnd", &Status::OpenBagWnd);
  t.Method("OpenSettingsWnd", &Status::OpenSettingsWnd);
  t.Method("CurrencyGoldChange", &Status::CurrencyGoldChange);
  t.Method("OnSetCountBlueprints", &Status::OnSetCountBlueprints);
  t.Method("HideBuildingMode", &Status::HideBuildingMode);
  // The members for messages and hints are described separately and join the same description
  // here.
  DescribeMessagesAndHints(t);
}

// ---- Life cycle

void Status::OnCreate() {
  // Starts ten minutes in the past, so a time span measured from the last message is already 600
  // seconds long before any message has been shown.
  lastMsgTime = platform::Current().Clock().UtcNow() - std::chrono::seconds(600);
  // A second HUD's object goes at the end of the frame; its creation still runs.
  ClaimInstance(false);
  PlayerPrefsX::SetBool("FlagTraining", true);

  if (AttackButton) {
    auto* trigger = AttackButton->gameObject().GetComponent<engine::EventTrigger>();
    // A trigger already on the button is reused, so listeners set up elsewhere on it stay; one is
    // added only when the button has none.
    if (trigger == nullptr) trigger = AttackButton->gameObject().AddComponent<engine::EventTrigger>();
    statConnections_.emplace_back(
        trigger->Add(engine::EventTriggerType::PointerDown,
                     [this](engine::PointerEventData& e) { OnAttackButtonDown(e); }));
    statConnections_.emplace_back(trigger->Add(engine::EventTriggerType::PointerUp,
                                               [this](engine::PointerEventData& e) { OnAttackButtonUp(e); }));
  }
  if (InteractionButton) {
    // The interaction button has a click handler as well as press and release handlers, so one
    // full tap runs OnInteract in addition to OnInteractionButtonDown and OnInteractionButtonUp.
    WireButton(InteractionButton, &Status::OnInteract);
    auto* trigger = InteractionButton->gameObject().GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = InteractionButton->gameObject().AddComponent<engine::EventTrigger>();
    statConnections_.emplace_back(
        trigger->Add(engine::EventTriggerType::PointerDown,
                     [this](engine::PointerEventData& e) { OnInteractionButtonDown(e); }));
    statConnections_.emplace_back(
        trigger->Add(engine::EventTriggerType::PointerUp,
                     [this](engine::PointerEventData& e) { OnInteractionButtonUp(e); }));
  }
  WireButton(AutoButton, &Status::OnAuto);
  WireButton(SneakButton, &Status::OnSneak);
  WireButton(PocketButton, &Status::OnPocketUse);

  // Kept for StatLVLChanged, which writes the level as a parameter of the localised label instead
  // of setting its text. Without this component that handler does nothing.
  if (LVLText) localizationParamsManager = LVLText->gameObject().GetComponent<engine::LocalisationParams>();

  GameManager* manager = GameManager::Instance();
  WireButton(ShopButton, &Status::OnStore);
  if (ShopCounter && manager)
    manager->UpdateCounter(GP_PlayerPrefs::GetInt("MailsCount", kFirstMails), ShopCounter.Get());

  WireButton(QuestButton, &Status::OnQuest);
  Quest* quests = Quest::Instance();
  // When no Quest instance is set, a Quest component on the HUD's own object is used; with
  // neither, the number of quests counts as 0.
  if (quests == nullptr) quests = gameObject().GetComponent<Quest>();
  const std::int32_t numberQuests = quests ? quests->NumberQuests() : 0;
  DailyTasks* daily = DailyTasks::Instance();
  const std::int32_t numberTasks = daily ? daily->NumberTasks() : 0;
  if (manager) {
    // The overall badge shows the sum and the other two their own share: 3 quests and 2 daily
    // tasks give 5, 3 and 2.
    if (QuestCounterAll) manager->UpdateCounter(numberQuests + numberTasks, QuestCounterAll.Get());
    if (QuestCounter) manager->UpdateCounter(numberQuests, QuestCounter.Get());
    if (TasksCounter) manager->UpdateCounter(numberTasks, TasksCounter.Get());
  }

  WireButton(BlueprintsButton, &Status::OnCrafting);
  WireButton(RulesButton, &Status::OnRulesWnd);

  // A first attempt at finding the two windows. If there is no inventory player yet, OnBegin tries
  // again for whichever window is still null.
  if (auto* player = CurrentInventoryPlayer()) {
    characterWnd = WindowOf(player->_characterUI.Get());
    if (!player->_inventoryCollections.empty())
      inventoryWnd = WindowOf(player->_inventoryCollections.front().Get());
  }

  // Shows the stored number of revives at once, on the HUD as well as in the death popup's help
  // text.
  if (manager) SetCountReanimator(manager->reanimator());
  CreateItemInfoShowPool();
  CreateEXPInfoShowPool();
}

void Status::OnBegin() {
  // Looked up again here, because everything below that subscribes to stats depends on this
  // pointer. It must be set before the SubscribeStat calls, which return without connecting while
  // it is null.
  inventoryPlayer = CurrentInventoryPlayer();
  if (inventoryPlayer && !characterWnd) characterWnd = WindowOf(inventoryPlayer->_characterUI.Get());
  if (inventoryPlayer && !inventoryWnd && !inventoryPlayer->_inventoryCollections.empty())
    inventoryWnd = WindowOf(inventoryPlayer->_inventoryCollections.front().Get());
  BackgroundMusicObject = engine::GameObject::Find("BackgroundMusic");
  if (BackgroundMusicObject) {
    // The audio source is remembered beyond this call: ShowDeathPopup mutes it and ReanimateStart
    // brings it back. With no "BackgroundMusic" object both leave the music alone.
    BgMusicAudio = BackgroundMusicObject->GetComponent<engine::AudioSource>();
    if (BgMusicAudio) {
      if (AudioSettings* audio = AudioSettings::Instance()) audio->SetMixerMusic(BgMusicAudio.Get());
    }
  }

  if (inventoryPlayer) {
    if (auto* window = Tessaro::Inventory::InventoryWindow::Instance()) {
      // The stat definitions come from the inventory window, the live values from the inventory
      // player, so both must exist. A definition that is null or that the player has no stat for
      // is passed over.
      SubscribeStat(window->statHP, &Status::StatHPChanged);
      SubscribeStat(window->statExperience, &Status::StatExpChanged);
      SubscribeStat(window->statLVL, &Status::StatLVLChanged);
      SubscribeStat(window->statHunger, &Status::StatHungerChanged);
      SubscribeStat(window->statWater, &Status::StatWaterChanged);
    }
  }
  // Research points are read from GameManager and not from a stat, so there is nothing to
  // subscribe to; the handler ignores its argument and null is fine.
  StatResearchPointChanged(nullptr);
  // Gold arrives as a currency of the loot-to collections.
  for (const auto& entry : Velkin::Pallimor::InventoryManager::GetLootToCollections()) {
    if (entry.collection == nullptr) continue;
    statConnections_.emplace_back(
        entry.collection->OnCurrencyChanged.Connect(*this, [this](float, auto&) { CurrencyGoldChange(); }));
  }
  // The connections above report only later changes, so the amount already owned is written once
  // here.
  CurrencyGoldChange();

  // No target is chosen at the start; the bar stays hidden until ShowEnemyTargetStat is given a
  // living enemy.
  if (sliderHpEnemy) sliderHpEnemy->gameObject().SetActive(false);

  if (IsEventScene(engine().Scenes().ActiveScene().name))
    AddQuestMessage(Velkin::Pallimor::TranslateTerm("EventShowMessage/Message_SeeWhatHere").value_or(""));

  UpDamageColdWeapons();
  UpResistanceDamage();
  CheckXpBooster();

  if (auto* analytics = DevToDevVorlane::Instance()) {
    // The location is filled in before the two reports below are made; OnRemove records the
    // location again, in location2, when the HUD goes.
    analytics->location1 = LocName();
    analytics->Progression();
    analytics->ChangeLocation();
  }
}

// These three connections last only while the HUD is active and are dropped in OnDeactivate. The
// ones in statConnections_ are made once, in OnCreate and OnBegin, and are not touched by
// switching the HUD off and on.
void Status::OnActivate() {
  if (SettingsBtn) settingsClick_ = SettingsBtn->onClick.AddListener(*this, [this] { OpenSettingsWnd(); });
  if (BagButton) bagClick_ = BagButton->onClick.AddListener(*this, [this] { OpenBagWnd(); });
  // The event hub belongs to the platform services, so without them this subscription is skipped
  // while the two buttons above still work.
  if (platform::Installed())
    blueprintsChanged_ =
        platform::Current().Events().StartListening("ChangeCountBlueprintsNotLearning", [this] {
          OnSetCountBlueprints();
          // Raised after each new level has granted its points and after blueprints are learned.
          StatResearchPointChanged(nullptr);
        });
}

void Status::OnDeactivate() {
  settingsClick_ = {};
  bagClick_ = {};
  blueprintsChanged_.Disconnect();
}

void Status::OnRemove() {
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->location2 = LocName();
  ReleaseInstance();
}

// Connects the handler to the player's stat for this definition and then calls it directly with
// the present value. Without that direct call the display would stay at its template values until
// the stat first changed.
void Status::SubscribeStat(const std::shared_ptr<Velkin::Pallimor::StatDefinition>& definition,
                           void (Status::*handler)(Stat*)) {
  if (!definition || !inventoryPlayer) return;
  Stat* stat = inventoryPlayer->stats.Get(*definition);
  if (stat == nullptr) return;
  statConnections_.emplace_back(
      stat->OnValueChanged.Connect(*this, [this, handler](Stat& s) { (this->*handler)(&s); }));
  (this->*handler)(stat);
}

// Connects a button to a member function without arguments. An unset button is skipped, so a HUD
// layout may leave out buttons it does not need.
void Status::WireButton(const engine::Ref<engine::Button>& button, void (Status::*handler)()) {
  if (!button) return;
  statConnections_.emplace_back(button->onClick.AddListener(*this, [this, handler] { (this->*handler)(); }));
}

// ---- The player's numbers

void Status::SetCountReanimator(std::int32_t count) {
  if (textReanimator) {
    // At zero the whole label is hidden and its old text left as it is; the text is rewritten
    // before it matters again, because a positive count sets both.
    textReanimator->gameObject().SetActive(count > 0);
    if (count > 0) textReanimator->text = platform::culture::FormatInt(count);
  }
  // The popup's help text names the same count, so it is refreshed even when the HUD has no label
  // of its own.
  UpdateCountDroneDeadPopUp();
}

void Status::StatHPChanged(Stat* stat) {
  if (stat == nullptr) return;
  // Health below zero is shown as zero, and so is the value kept in hpValue.
  const float shown = std::max(stat->currentValue(), 0.0f);
  const float maximum = stat->currentMaxValue();
  hpValue = shown;
  // A maximum of zero gives an empty bar instead of a division by zero. With 57.8 of 100 the bar
  // stands at 0.578 while the label, cut to whole numbers, reads "57/100".
  if (sliderHp) sliderHp->Value(maximum != 0 ? shown / maximum : 0.0f);
  if (textHp)
    textHp->text = platform::culture::FormatInt(static_cast<std::int64_t>(std::trunc(shown))) + "/" +
                   platform::culture::FormatInt(static_cast<std::int64_t>(std::trunc(maximum)));
}

// Raises the level when the experience reaches the level's price, then redraws the bar. The stat
// only signals the change; the numbers come from GameManager.
void Status::StatExpChanged(Stat* stat) {
  GameManager* manager = GameManager::Instance();
  if (stat == nullptr || manager == nullptr) return;
  const std::int64_t level = manager->LVL();
  if (manager->Experience() >= ExperienceToPass(level)) {
    // The sum is made in 64 bits and capped, so a level already at the largest 32-bit value stays
    // there instead of wrapping to a negative one.
    const auto newLevel = static_cast<std::int32_t>(std::min<std::int64_t>(level + 1, INT32_MAX));
    // The surplus is measured against the old level's price and carried over: 130 experience at a
    // price of 100 leaves 30. Both new values are computed before the first save, so the saves
    // cannot influence them.
    const auto rest = static_cast<std::int32_t>(manager->Experience() - ExperienceToPass(level));
    manager->SaveHP(100, true);
    manager->SaveLVL(static_cast<float>(newLevel), true);
    manager->SaveExperience(static_cast<float>(rest), true);
  }
  // Level and experience are read again after the saves, so the bar already refers to the new
  // level: 30 of a new price of 120 fills it to 0.25.
  if (ExperienceSlider)
    ExperienceSlider->Value(static_cast<float>(manager->Experience()) /
                            static_cast<float>(ExperienceToPass(manager->LVL())));
}

void Status::StatLVLChanged(Stat* stat) {
  GameManager* manager = GameManager::Instance();
  if (stat == nullptr || manager == nullptr || !localizationParamsManager) return;
  // The number shown is GameManager's level; the stat passed in is only checked for null.
  localizationParamsManager->SetParameterValue("levelNumber", platform::culture::FormatInt(manager->LVL()),
                                               false);
}

void Status::StatResearchPointChanged(Stat* /*stat*/) {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const std::int32_t points = manager->points();
  // With no points left the background is switched off and the text emptied, so no "0" is
  // displayed.
  if (ResearchPointsbackground) ResearchPointsbackground->Enabled(points > 0);
  if (ResearchPoints) ResearchPoints->text = points > 0 ? platform::culture::FormatInt(points) : "";
}

void Status::CurrencyGoldChange() {
  auto* window = Tessaro::Inventory::InventoryWindow::Instance();
  if (window == nullptr || !window->currencyGold || !moneyText) return;
  // The total is asked for by the currency's ID with the kSkipBank option, and not summed from the
  // amounts the change events carry. That is why the handlers can ignore their arguments.
  const float gold = Velkin::Pallimor::InventoryManager::GetCurrencyCount(
      window->currencyGold->ID, Velkin::Pallimor::InventoryManager::kSkipBank);
  moneyText->text = platform::culture::FormatFloat(gold);
}

void Status::OnSetCountBlueprints() {
  GameManager* manager = GameManager::Instance();
  if (!BlueprintsButton || manager == nullptr) return;
  const std::int32_t count = manager->GetCountBlueprintsNotLearning();
  // The searches below can return components on the button itself, which is not the badge. They
  // are told apart by object name, so a child named like the button would be skipped as well.
  const std::string& own = BlueprintsButton->gameObject().Name();
  for (auto* image : BlueprintsButton->gameObject().GetComponentsInChildren<engine::Image>(true)) {
    if (image->gameObject().Name() == own) continue;
    // Only the first image that is not the button's own is treated as the badge: shown for a count
    // of 3, hidden for 0. Further images keep their state.
    image->gameObject().SetActive(count != 0);
    break;
  }
  for (auto* label : BlueprintsButton->gameObject().GetComponentsInChildren<engine::Text>(false)) {
    if (label->gameObject().Name() == own) continue;
    label->text = platform::culture::FormatInt(count);
    break;
  }
}

// ---- Target bar and icons

void Status::ShowEnemyTargetStat(BaseCharacterController* enemy) {
  if (!sliderHpEnemy) return;
  BaseMovementController* mover = enemy ? enemy->MovementController() : nullptr;
  // Null means that no target is selected, and a dead target is treated the same way. An enemy
  // without a movement controller has no state to ask for and counts as alive.
  if (enemy == nullptr || (mover && mover->State == BaseMovementController::CharacterState::Dead)) {
    sliderHpEnemy->gameObject().SetActive(false);
    return;
  }
  sliderHpEnemy->gameObject().SetActive(true);
  if (enemyName) enemyName->text = WithoutClone(enemy->Name());
  const float full = static_cast<float>(enemy->StartHealth);
  // 30 health left of a starting 120 fills the bar to 0.25; a starting health of zero gives an
  // empty bar instead of a division by zero.
  sliderHpEnemy->Value(full != 0 ? static_cast<float>(enemy->Health()) / full : 0.0f);
  if (textHpEnemy)
    textHpEnemy->text = std::to_string(enemy->Health()) + "/" + std::to_string(enemy->StartHealth);
}

bool Status::IsEnemyTargetVisible() const {
  // Asks for the bar object's own active flag, the one ShowEnemyTargetStat sets. Without a bar the
  // answer is false.
  return sliderHpEnemy && sliderHpEnemy->gameObject().ActiveSelf();
}

void Status::SetWeaponIcon(const engine::SpritePtr& iconSprite, bool durability) {
  if (!AttackIcon) return;
  if (DurabilityGO) DurabilityGO->SetActive(durability);
  AttackIcon->sprite = iconSprite;
  // With no sprite the image is made fully transparent, since an image without one would otherwise
  // be drawn as a plain white rectangle. A later sprite restores full opacity.
  AttackIcon->color = iconSprite ? glm::vec4{1, 1, 1, 1} : glm::vec4{1, 1, 1, 0};
}

void Status::SetInteractionIcon(const engine::SpritePtr& iconSprite) {
  if (!InteractIcon) return;
  if (iconSprite) {
    InteractIcon->Enabled(true);
    InteractIcon->sprite = iconSprite;
  } else {
    // Null stands for "nothing special to interact with" and brings back the default icon. The
    // button's background returns to its default in both cases.
    InteractIcon->sprite = iconInteractDefault;
  }
  if (InteractionButton) {
    if (auto* back = InteractionButton->gameObject().GetComponent<engine::Image>())
      back->sprite = iconInteractBackDefault;
  }
}

void Status::SetPocket(const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item,
                       std::uint32_t count) {
  // The badge is the image on the parent object of the count label, so moving the label in the
  // layout changes which image is switched here.
  engine::Image* badge = nullptr;
  if (PocketCount && PocketCount->gameObject().Parent())
    badge = PocketCount->gameObject().Parent()->GetComponent<engine::Image>();
  engine::Image* back = PocketButton ? PocketButton->gameObject().GetComponent<engine::Image>() : nullptr;
  // No item empties the pocket: icon and badge are switched off and the number is cleared, but the
  // button itself stays where it is. The count argument plays no part in this case.
  if (!item) {
    if (!PocketButton) return;
    if (PocketIcon) PocketIcon->Enabled(false);
    if (back) back->sprite = iconButtonBackDefault;
    if (badge) badge->Enabled(false);
    if (PocketCount) PocketCount->text.clear();
    return;
  }
  if (PocketButton) PocketButton->gameObject().SetActive(true);
  if (PocketIcon) {
    PocketIcon->sprite = item->icon();
    if (PocketIcon->sprite) {
      PocketIcon->Enabled(true);
      if (back) back->sprite = iconButtonBackDefault;
    }
  }
  // A single item needs no number: a count of 1 hides the badge and empties the text, while 5
  // shows the badge with "5".
  if (badge) badge->Enabled(count > 1);
  if (PocketCount) PocketCount->text = count > 1 ? platform::culture::FormatInt(count) : "";
}

// ---- Buttons that drive the player

void Status::OnAttackButtonDown(engine::PointerEventData&) {
  // The attack begins on the press and not on the completed click; OnAttackButtonUp ends it, so
  // the two handlers have to stay wired as a pair.
  if (auto* player = PlayerMainCharacterController::Instance()) player->Attack(true, true);
}

void Status::OnAttackButtonUp(engine::PointerEventData&) {
  if (auto* player = PlayerMainCharacterController::Instance()) player->StopAttack();
}

void Status::OnInteractionButtonDown(engine::PointerEventData&) {
  if (auto* player = PlayerMainCharacterController::Instance()) player->Interact();
}

void Status::OnInteractionButtonUp(engine::PointerEventData&) {
  if (auto* player = PlayerMainCharacterController::Instance()) player->StopInteract();
}

void Status::OnAuto() {
  auto* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  player->Auto();
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->SearchObjectsStart();
}

void Status::OnSneak() {
  if (auto* player = PlayerMainCharacterController::Instance()) player->Sneak();
}

// Uses the item in the current skillbar slot. Equipment that fits a character slot is put on, with
// extra rules for bags; anything else is simply used. A missing or dead player ends the call
// before anything changes.
void Status::OnPocketUse() {
  using Velkin::Pallimor::EquippableInventoryItem;
  using Velkin::Pallimor::InventoryManager;
  auto* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  if (auto* mover = player->movementController.Get(); mover && mover->IsDead()) return;
  platform::DevLog("Status.OnPocketUse");
  const auto item = InventoryManager::GetCurrentSkillbarItem();
  // Null when the pocket is empty or the item is not equipment; both cases then skip the slot
  // search and end at the plain use at the bottom.
  auto* equippable = dynamic_cast<EquippableInventoryItem*>(item.get());
  Velkin::Pallimor::InventoryPlayer* owner = CurrentInventoryPlayer();
  Velkin::Pallimor::CharacterUI* character = owner ? owner->_characterUI.Get() : nullptr;
  // Minus one means that no slot was found. It is a signed 64-bit value so that this marker cannot
  // collide with a slot index.
  std::int64_t slot = -1;
  if (equippable && equippable->equipmentType() && character) {
    for (const auto& place : character->equippableSlots()) {
      // A slot matches when the first of its equipment types has the same name as the item's type;
      // its other types are not compared. The loop runs to the end, so of several matching slots
      // the last one is taken.
      if (!place._equipmentTypes.empty() && place._equipmentTypes.front() &&
          place._equipmentTypes.front()->name == equippable->equipmentType()->name)
        slot = place.index;
    }
  }
  // A slot can be found only if the item is equipment and both the character and its owner exist,
  // which is why they are used below without further checks.
  if (slot >= 0) {
    // Equipment that adds no slots trades places with whatever is worn: skillbar slot 0 is swapped
    // with the found character slot. Both collections must be there, otherwise the item stays in
    // the pocket.
    if (equippable->extendBySlots == 0) {
      auto* characterCollection = Velkin::Pallimor::ItemCollectionBase::FindByName(character->collectionName);
      if (owner->_skillbarCollection && characterCollection)
        owner->_skillbarCollection->SwapOrMerge(0, characterCollection, static_cast<std::uint32_t>(slot),
                                                true);
    } else {
      const auto bagItem = InventoryManager::GetCurrentEquippableItem(EquipmentName::Bag);
      auto* bag = dynamic_cast<EquippableInventoryItem*>(bagItem.get());
      // With no bag worn, or a smaller one, the change cannot cost any slots, so the new bag is
      // put on without counting free space.
      if (bag == nullptr || bag->extendBySlots < equippable->extendBySlots) {
        item->Use();
      } else {
        // A smaller bag must leave room for everything the bigger one held.
        std::int64_t free = 0;
        for (const auto& entry : InventoryManager::GetLootToCollections())
          if (entry.collection) free += entry.collection->GetEmptySlotsCount();
        // Going from 20 extra slots to 12 loses 8, and the test asks for more than that: 9 free
        // slots pass, 8 do not. For bags of equal size the loss is 0, so one free slot is still
        // needed. If there is too little room the bag stays in the pocket.
        if (free > static_cast<std::int64_t>(bag->extendBySlots) - equippable->extendBySlots) item->Use();
      }
    }
    // Reached whether or not the item was moved or used, so the pocket is brought up to date in
    // all these cases.
    player->PocketChange();
    return;
  }
  if (item) item->Use();
  player->PocketChange();
}

// ---- Windows

void Status::OnStore() {
  // A store opened earlier is found by name and reused; the template is instantiated only when
  // there is none.
  engine::GameObject* store = engine::GameObject::Find("StoreMain");
  if (store == nullptr) {
    store = engine().Templates().Instantiate("UI/StoreMain");
    if (store == nullptr) {
      platform::Current().Log().Error("Status.OnStore: no template \"UI/StoreMain\"");
      return;
    }
    // The new object gets exactly the name that the search above looks for, so the next tap can
    // find it instead of creating a second store.
    store->Name("StoreMain");
    store->transform().LocalScale({1, 1, 1});
    store->transform().Position({0, 0, 0});
  }
  storeWnd = store;
  // The store component may sit anywhere below the object. If there is none, the object remains in
  // the scene and the problem is logged.
  if (auto* shop = store->GetComponentInChildren<Store>(true)) shop->OpenStore("Basket button");
  else platform::Current().Log().Error("Status.OnStore: \"StoreMain\" holds no store");
}

void Status::OnQuest() {
  if (auto* quests = Quest::Instance()) quests->OpenListWnd();
}

void Status::OnCrafting() {
  if (engine::GameObject* crafting = engine::GameObject::Find("CraftingStandardWindow")) {
    if (auto* window = crafting->GetComponent<Velkin::General::UI::UIWindow>()) window->Toggle();
  }
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->BlueprintsOpen();
  // Tapping the button fulfils the crafting hint, so a hint still showing is dismissed, even if no
  // crafting window was found.
  if (CraftTutorial && CraftTutorial->ActiveSelf()) DisableCraftHint();
}

void Status::OnRulesWnd() {
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->RulesTap();
}

void Status::OpenBagWnd() {
  // The character and inventory windows open together, and either may be null if OnCreate and
  // OnBegin could not find it.
  if (characterWnd) characterWnd->Show();
  if (inventoryWnd) inventoryWnd->Show();
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->BackpackOpen();
}

void Status::OpenSettingsWnd() {
  BuildingAssistant* building = BuildingAssistant::Instance();
  // Building mode is left before the settings panel opens, so the panel does not appear over the
  // building windows, grid and camera mode.
  if (UIAssistant::Instance() && building && building->isBuildingMode) HideBuildingMode();
  if (SettingsPanel) SettingsPanel->SetActive(true);
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->SettingsOpen();
}

// Takes the game out of building mode: first the building state itself, then the camera, then the
// windows. The three parts are checked separately, so one that is absent does not keep the others
// from being reset.
void Status::HideBuildingMode() {
  if (BuildingAssistant* building = BuildingAssistant::Instance()) {
    building->ShowAllBuildigs();
    building->isBuildingMode = false;
    building->currentBuildingType.reset();
    building->ResetCurrentBuildingItem();
    building->HideSelectedIndicator();
    building->HideGrid();
  }
  if (CameraController* camera = CameraController::Instance()) camera->SetNormalMode();
  if (UIAssistant* broker = UIAssistant::Instance()) {
    broker->CloseConfirmBuildingWnd();
    broker->CloseManageBuildingWnd();
    broker->CloseManageFurnitureWnd();
    broker->CloseBuildingWnd();
    // The normal interface returns last, after the four building windows have been closed.
    broker->ShowUI();
  }
}

// ---- The durability row

void Status::UpdateWeaponDurability(float value, UIWeaponDurabilityController::WeaponType weaponType,
                                    bool setNone) {
  // This icon is separate from the durability row and takes the value as its fill, so it is
  // updated even when the row's weapon icon is missing.
  if (DurabilityIcon) DurabilityIcon->FillAmount(value);
  if (!WeaponDurability) return;
  WeaponDurability->SetWeaponState(value, weaponType, setNone);
  // The new weapon state can change whether the row as a whole is shown, so the row is judged
  // again after each update.
  UpdateAllArmor();
}

void Status::UpdateArmourIcon(std::size_t place, UIArmorDurabilityController* icon, float value,
                              bool setNone) {
  // The value is recorded before the icon is checked, so it is kept even in a layout without that
  // icon. Places are 0 head, 1 body, 2 legs and 3 boots, and -1 stands for nothing worn.
  armourDurability[place] = setNone ? -1 : value;
  if (icon == nullptr) return;
  icon->SetArmorState(value, setNone);
  UpdateAllArmor();
}

void Status::UpdateHeadDurability(float value, bool setNone) {
  UpdateArmourIcon(0, HeadArmor.Get(), value, setNone);
}
void Status::UpdateBodyDurability(float value, bool setNone) {
  UpdateArmourIcon(1, BodyArmor.Get(), value, setNone);
}
void Status::UpdateLegsDurability(float value, bool setNone) {
  UpdateArmourIcon(2, LegsArmor.Get(), value, setNone);
}
void Status::UpdateBootsDurability(float value, bool setNone) {
  UpdateArmourIcon(3, BootsArmor.Get(), value, setNone);
}

void Status::UpdateAllArmor() {
  // The row is judged only as a whole.
  if (!WeaponDurability || !HeadArmor || !BodyArmor || !LegsArmor || !BootsArmor) return;
  // Shows the row as soon as one of the five icons is red: a red helmet brings up the weapon and
  // the other armour too. Without any red, all five are set to the none state.
  UIArmorDurabilityController* const armour[] = {HeadArmor.Get(), BodyArmor.Get(), LegsArmor.Get(),
                                                 BootsArmor.Get()};
  using State = UIArmorDurabilityController::State;
  bool anyRed = WeaponDurability->state == State::Red;
  for (auto* icon : armour) anyRed = anyRed || icon->state == State::Red;
  if (!anyRed) {
    // The icons are set directly here. Going through UpdateWeaponDurability or UpdateArmourIcon
    // would call this method again without end, and the latter would also overwrite the values
    // kept in armourDurability.
    WeaponDurability->SetWeaponState(1, WeaponDurability->type, true);
    for (auto* icon : armour) icon->SetArmorState(1, true);
    return;
  }
  WeaponDurability->ShowArmorState();
  for (auto* icon : armour) icon->ShowArmorState();
}

// Saves the inventory and location after a death and reports how long the player lived. Without a
// GameManager the life time stays empty, but the location, the "Die" flag and the report are still
// handled.
void Status::SaveAfterDeath() {
  GameManager* manager = GameManager::Instance();
  if (manager != nullptr) manager->SaveInventory();
  LocationSaverLoader::DeleteInventory();
  if (LocationSaverLoader* saver = LocationSaverLoader::Instance()) saver->SaveLocation();
  std::string aliveTime;
  if (manager != nullptr) {
    // One reading of the clock serves both the length of this life and the start of the next, so
    // no time is lost between them.
    const platform::DateTime now = platform::Current().Clock().LocalNow();
    aliveTime = LifeTimeText(now - manager->dateLiveInGame());
    if (engine::Text* text = PopupText(deathPopUp.Get(), "aliverecTextTime")) text->text = aliveTime;
    // The start time moves only after the span has been taken from the old one; the other way
    // round, the life would come out as zero.
    manager->dateLiveInGame(now);
  }
  PlayerPrefsX::SetBool("Die", true);
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->Death(aliveTime);
}

std::string Status::LifeTimeText(platform::TickSpan life) {
  using platform::culture::FormatInt;
  using Velkin::Pallimor::TranslateTerm;
  // Parts of a second are dropped, and a negative span, possible if the local clock was set back,
  // counts as zero and gives "0 m 0 s" with the fallback letters.
  const std::int64_t total =
      std::max<std::int64_t>(std::chrono::floor<std::chrono::seconds>(life).count(), 0);
  const std::int64_t days = total / 86400;
  // Whole hours less the full days. 93784 seconds are 1 day, 26 hours in all and so 2 left over, 3
  // minutes and 4 seconds: "1 d 2 h 3 m 4 s" with the fallback letters.
  const std::int64_t hours = total / 3600 % 24;
  std::string text;
  // Days and hours appear only when they are not zero, while minutes and seconds are always
  // written: exactly one day reads "1 d 0 m 0 s".
  if (days >= 1) text += FormatInt(days) + " " + TranslateTerm("Death_Popup/Day_Char").value_or("d") + " ";
  if (hours > 0) text += FormatInt(hours) + " " + TranslateTerm("Death_Popup/Hour_Char").value_or("h") + " ";
  text += FormatInt(total / 60 % 60) + " " + TranslateTerm("Death_Popup/Minute_Char").value_or("m") + " ";
  text += FormatInt(total % 60) + " " + TranslateTerm("Death_Popup/Second_Char").value_or("s");
  return text;
}

// Shows the popup, silences the music and moves the player to the scene's revival point. The popup
// is optional, and the remaining steps run without it.
void Status::ShowDeathPopup() {
  if (deathPopUp) {
    deathPopUp->SetActive(true);
    AudioSettings* audio = AudioSettings::Instance();
    if (auto* source = deathPopUp->GetComponent<engine::AudioSource>(); source && audio)
      audio->SetMixerSound(source);
  }
  // Only the volume is changed, so the source keeps its state and ReanimateStart can undo this by
  // setting the volume to 1.
  if (BgMusicAudio) BgMusicAudio->volume = 0;
  platform::DevLog("Status.ShowDeathPopup");
  UpdateCountDroneDeadPopUp();
  BuildingAssistant* building = BuildingAssistant::Instance();
  // A player can die while building; the mode is ended here so that its windows and camera do not
  // stay on behind the popup.
  if (UIAssistant::Instance() && building && building->isBuildingMode) HideBuildingMode();
  LocationSettings* settings = LocationSettings::Instance();
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (settings != nullptr && settings->ReanimatePosition && player != nullptr) {
    engine::NavAgent* agent = player->navAgent.Get();
    // The agent is switched off while the position is set, so it does not steer the player during
    // the jump, and is switched on again at the new place.
    if (agent) agent->Enabled(false);
    player->transform().Position(settings->ReanimatePosition->transform().Position());
    if (agent) agent->Enabled(true);
  }
}

void Status::UpdateCountDroneDeadPopUp() {
  engine::Text* help = PopupText(deathPopUp.Get(), "HelpTextReanimate");
  if (help == nullptr) return;
  GameManager* manager = GameManager::Instance();
  const std::string count = platform::culture::FormatInt(manager ? manager->reanimator() : 0);
  static constexpr std::string_view kPlaceholder = "{0}";
  // The placeholder doubles as the fallback text, so without a translation the label still shows
  // the bare count.
  std::string text = Velkin::Pallimor::TranslateOr("Death_Popup/HelpTextReanimate_Label", kPlaceholder);
  // Replaces each "{0}" in the text, so "Left: {0}" becomes "Left: 3". The search goes on behind
  // the inserted number, which means inserted text is never examined again and the loop must end.
  for (auto at = text.find(kPlaceholder); at != std::string::npos;
       at = text.find(kPlaceholder, at + count.size()))
    text.replace(at, kPlaceholder.size(), count);
  help->text = text;
}

// Spends one revive on a drone that is sent to the player. The popup closes only on success; with
// no revives left or no drone created it stays open and the count is unchanged.
void Status::ReanimateStart() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  if (manager->reanimator() <= 0) {
    // With no revives left the tap leads to the store instead.
    manager->OpenStore("buy reanimator", "medicine");
    return;
  }
  // The drone first: a revive is spent only on a drone that can come.
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  engine::GameObject* drone = nullptr;
  if (player != nullptr)
    drone = engine().Templates().Instantiate("Drone/Drone", player->transform().Position() + spawnPointDrone,
                                             glm::quat(1, 0, 0, 0), nullptr);
  if (drone == nullptr) {
    platform::Current().Log().Error(player == nullptr ? "Status.ReanimateStart: no player to revive"
                                                      : "Status.ReanimateStart: no template \"Drone/Drone\"");
    return;
  }
  manager->SaveReanimator(manager->reanimator() - 1);
  if (deathPopUp) deathPopUp->SetActive(false);
  // Undoes the muting done by ShowDeathPopup.
  if (BgMusicAudio) BgMusicAudio->volume = 1;
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->ReanimateTap();
}

// The way out of death without a revive: the enemies are removed, the quest is dropped, the
// player's values are reset and the home scene is loaded.
void Status::LoadHomeLocationAfterDeath() {
  for (engine::GameObject* enemy : engine::GameObject::FindAllWithTag("Enemy")) engine::Remove(enemy);
  Quest* quests = Quest::Instance();
  // As in OnCreate, a Quest on the HUD's own object stands in when no instance is set.
  if (quests == nullptr) quests = gameObject().GetComponent<Quest>();
  if (quests != nullptr) quests->QuestDelete();
  if (GameManager* manager = GameManager::Instance()) {
    // Radiation goes to 0 and health, hunger and water to 100, all before the scene is loaded, so
    // the home scene starts from the reset values.
    manager->SaveRadiation(0, true);
    manager->SaveHP(100, true);
    manager->SaveHunger(100, true);
    manager->SaveWater(100, true);
    // Names the same scene that is loaded below; the two must be changed together, or the recorded
    // location would differ from the one the player is in.
    manager->CurrentLocation = "Level01";
    manager->difficulty = DifficultyType::None;
  }
  // Not through the loading scene: the home opens at once.
  engine().Scenes().LoadScene("Level01");
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->ResurrectTap();
}
