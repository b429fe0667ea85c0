#pragma once
// The analytics wrapper: one operation per game event, each reported to the analytics service,
// the install-attribution service and the social network's event log, in that order. The
// events' names, keys and value kinds are data (AnalyticsEvents.h); `Send` reads a row. Null
// until its object exists; every caller skips its call then. It sits on the first scene's kept
// object beside `AnalyticsSettings`, which gives it the analytics credentials.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvents.h"
#include "engine/SingleInstance.h"
#include "platform/social/ServiceParams.h"

class DevToDevVorlane : public engine::SingleInstance<DevToDevVorlane> {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnBegin() override;
  void OnRemove() override;

  // The social SDK's completion callback: the app activation once it is ready.
  void InitCallback();
  // The social SDK's screens cover (false) or uncover (true) the game.
  void OnVisibility(bool gameShown);

  // "Map" on the world map, else `location1`, or "Home" when that is empty.
  std::string GetLocation() const;
  std::string GetLocationVisited() const;
  std::string GetLocationLeft() const;

  // The one-time tutorial steps; each reports once and then stays silent for good.
  void TutorialName();
  void TutorialMove();
  void TutorialItem();
  void TutorialBuilding();
  void TutorialCrafing();  // so spelled, like its stored flag
  void TutorialBag();
  void TutorialMap();

  // Launch and the user agreement.
  virtual void AppLaunch(const std::string& way);
  virtual void OpenLicenseAgreement();
  virtual void LicenseAgreement(const std::string& decision);
  // Level and progression. The level comes as the stored float and is reported whole.
  virtual void LevelUp(float level);
  virtual void Progression();
  // Travel.
  virtual void MapOpen();
  virtual void ChangeLocation();
  virtual void RunTap(std::int32_t price);
  // Gathering and fights.
  virtual void GetObject(const std::string& itemName, bool check);
  virtual void SearchObjectsStart();
  virtual void Fight(const std::string& enemyName, int damageOverall, int damageResist,
                     const std::string& outcome);
  // Inventory.
  virtual void BackpackOpen();
  virtual void ChooseItem(const std::string& itemName);
  virtual void TakeStock(const std::string& itemName, int amount, const std::string& result);
  virtual void HoldOverStock(const std::string& itemName, int amount, const std::string& holder);
  virtual void SeparateItem(const std::string& itemName, std::int32_t parts);
  virtual void DropItems(const std::string& itemName);
  virtual void OpenDealBox(const std::string& givenItem);
  // Building, always at "Home".
  virtual void BuildingMenuOpen();
  virtual void BuildingItemSelect(const std::string& itemName);
  virtual void FurnitureItemSelect(const std::string& itemName);
  // For "Furniture" the piece remembered by the last FurnitureItemSelect replaces `itemName`.
  virtual void PlacingBuildingItem(const std::string& type, const std::string& itemName);
  // Crafting and skill points.
  virtual void BlueprintsOpen();
  virtual void SelectItemForCraft(const std::string& section, const std::string& item);
  virtual void CraftButtonTap(const std::string& section, const std::string& itemName,
                              const std::string& result);
  virtual void ResetButtonTap(const std::string& decision);
  // Quests, trade and raiders.
  virtual void QuestMenuOpen(std::int32_t number);
  virtual void NewQuest(const std::string& questLocation, const std::string& questItem);
  virtual void QuestComplete(const std::string& questLocation, const std::string& questItem);
  virtual void Deal(const std::string& receivedItems);
  virtual void Raiders(const std::string& decision);
  // Death and revival.
  virtual void Death(const std::string& aliveTime);
  virtual void ResurrectTap();
  virtual void ReanimateTap();
  // Menus.
  virtual void SettingsOpen();
  virtual void RulesTap();
  virtual void ExitTap(const std::string& decision);
  // The store, mail, wheel, energy refill, offers and social pages.
  virtual void InAppPurchase(const std::string& purchaseId, const std::string& purchaseType,
                             std::int32_t purchaseAmount, std::int32_t purchasePrice,
                             const std::string& purchaseCurrency);
  virtual void Purchase(const std::string& type, const std::string& packName, std::int32_t number);
  virtual void ShopOpen(const std::string& source);
  virtual void SelectPaidItem(const std::string& packName, const std::string& type);
  virtual void TakingMailedItems(const std::string& itemName, bool check, std::int32_t number);
  virtual void WatchVideo();
  virtual void WheelSpinStart();
  virtual void WheelSpinStop(const std::string& itemName);
  virtual void ReplenishEnergyForRunning(const std::string& decision);
  virtual void ShowSpecialOffer(const std::string& name);
  virtual void BuySpecialOffer(const std::string& name);
  // `network` ("FB blog tap", "Vk blog tap") is the event's name, behind "af_" and "fb_".
  virtual void BlogTap(const std::string& network);

  // Reports one event by its row: the level read first, the row's tutorial step next, then the
  // three services. `args` feed the row's Text, Int and Composed keys in order.
  void Send(analytics::EventId id, std::initializer_list<platform::ServiceValue> args);

  std::string location1;  // the location entered last ("" at home)
  std::string location2;  // the location left last
  std::string mapWay = "Enter";
  std::int32_t mapWayPrice = 0;
  std::int32_t runPrice = 0;
  std::string furnitureItem;
  // The analytics credential pairs, from the settings beside it; in memory only.
  std::string androidAppId, androidAppSecret;
  std::string iosAppId, iosAppSecret;
  // The attribution values of the event being sent; empty between events.
  platform::ServiceParams af_eventValue;

 private:
  enum class Phase { Analytics, Attribution, Social };
  struct Prepared {
    const analytics::EventRow* row;
    std::int32_t level;
    std::vector<platform::ServiceValue> args;
    std::string network;  // BlogTap's event name
  };
  Prepared Prepare(analytics::EventId id, std::vector<platform::ServiceValue> args);
  platform::ServiceParams Values(const Prepared& event, Phase phase) const;
  void SendAnalytics(const Prepared& event);
  void SendAttribution(const Prepared& event);
  void SendSocial(const Prepared& event);
  void AddAttributionValue(const std::string& key, std::string value);
  void Tutorial(std::int32_t step);
};
