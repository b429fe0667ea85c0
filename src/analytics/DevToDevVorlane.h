#pragma once
// The analytics wrapper: one method per game event, each reported to the analytics service,
// the install-attribution service and the social network's event log. Null until its object
// exists; every caller skips its call then. The service ports come with the analytics work.
#include <string>

#include "engine/SingleInstance.h"

class DevToDevVorlane : public engine::SingleInstance<DevToDevVorlane> {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // A new player level.
  virtual void LevelUp(float level);
  // The item slots: "Hold over a stock" (into the holder "box") and "Take a stock" ("Ok" or
  // "Inventory is full").
  virtual void HoldOverStock(const std::string& itemName, int amount, const std::string& holder);
  virtual void TakeStock(const std::string& itemName, int amount, const std::string& result);
  // The energy refill popup of the world map: "Close" when it was closed.
  virtual void ReplenishEnergyForRunning(const std::string& decision);
  // An app launch; the game-state manager passes "ordinary".
  virtual void AppLaunch(const std::string& way);
  // The agreement popup was shown; the user's "Agree" or "Reject".
  virtual void OpenLicenseAgreement();
  virtual void LicenseAgreement(const std::string& decision);
  // "Exit" or "Cancel" from the exit confirmation.
  virtual void ExitTap(const std::string& decision);
  // Once only: the name step of the tutorial.
  virtual void TutorialName();
  // "Object got": the item's name and "Ok" (check true) or "Inventories is full".
  virtual void GetObject(const std::string& itemName, bool check);
  // A fight's end: "Victory" at the enemy's death, "Defeat" when its blow killed the player.
  virtual void Fight(const std::string& enemyName, int damageOverall, int damageResist,
                     const std::string& outcome);

  // "Move", "Change location", "Search objects start", "Blueprints open", "Backpack open",
  // "Settings open" and "Rules tap", each with the location and level.
  virtual void Progression();
  virtual void ChangeLocation();
  virtual void SearchObjectsStart();
  virtual void BlueprintsOpen();
  virtual void BackpackOpen();
  virtual void SettingsOpen();
  virtual void RulesTap();
  // "Death" with the life-time text as "Alive time", "Resurrect tap" (the return home from the
  // death popup) and "Reanimate tap" (a revive spent), each with the location and level.
  virtual void Death(const std::string& aliveTime);
  virtual void ResurrectTap();
  virtual void ReanimateTap();
  // Marks the building step of the tutorial and reports "Building menu open" at "Home".
  virtual void BuildingMenuOpen();
  // "Craft button tap": the result item's category and name, and "Ok", "No required items" or
  // "Reward collection is full".
  virtual void CraftButtonTap(const std::string& section, const std::string& itemName,
                              const std::string& result);
  // "Select item for craft": the blueprint window's category and the blueprint's name.
  virtual void SelectItemForCraft(const std::string& section, const std::string& item);
  // "Choose item": the item chosen in the inventory window.
  virtual void ChooseItem(const std::string& itemName);

  // The scene left and the scene visited, set by the main-menu launcher.
  std::string location1;
  std::string location2;
};
