#pragma once
// The game-state manager: the player's numbers with their stored keys, the joined-text lists,
// the world clock, timestamps, energy, the trader window and the recent deaths.
//
// Saving rule: every Save…/Change… operation (and the Reputation, reanimator and Energy
// setters) changes memory and writes its key through GP_PlayerPrefs at once; the setters of the
// enciphered numbers change memory only. Eleven numbers live in memory only enciphered
// (Tessaro::Crypt under Key()); the store holds them plain.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "building/file/BuildingItem.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "inventory/loot/ItemsLooting.h"
#include "platform/time/DateTime.h"
#include "quests/RadioWave.h"
#include "startup/flow/SceneOptions.h"
#include "startup/state/DifficultyType.h"
#include "startup/state/Transport.h"
#include "startup/state/WorldTime.h"

namespace engine {
class AssetBundle;
class GameObject;
struct Scene;
}  // namespace engine

class GameManager : public engine::SingleInstance<GameManager> {
 public:
  GameManager();
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  // Pausing and resuming alike stamp "TimeLastSaveDevice" and flush the store.
  void OnPause(bool paused) override;
  // Stores "sysString", "LocalTime" and "TimeLastSaveDevice", then flushes the store.
  void OnQuit() override;
  void OnRemove() override;

  // ---- Scene switching and services
  // Saves the containers and the location, stores "NameNextScene" and opens the loading scene.
  void LoadScene(std::string_view sceneName);
  // Every active container saver saves, then the store is flushed.
  void SaveInventory();
  // Hides the inventory manager's windows that exist.
  void HideInventoryWindows();
  // Opens the store on the section's tab ("coins" 4, "medicine" 5, else 0), creating "StoreMain"
  // from "UI/StoreMain" the first time.
  void OpenStore(std::string_view sourse, std::string_view section);
  // A number badge: hidden for 0 or less, else the number on a white background.
  void UpdateCounter(std::int32_t number, engine::GameObject* counter);
  bool InternetAvailable() const { return IsInternetAvailable(); }
  static bool IsInternetAvailable();
  // The term's English text, or the key itself.
  std::string EnglishName(std::string_view key) const;
  // Marks every tutorial hint as done.
  void DisableHints();
  engine::Routine LoadTerrainAssetBundle(std::string path);
  // The home-cleared watch: subscribes to the home's enemies 8 s after "Level01" loads.
  engine::Routine DelayedSubscribe();
  void scanRemainEnemys();

  // The scenes taken from the "scenes" bundle.
  std::vector<SceneOptions> SceneOptionsList;
  std::shared_ptr<engine::AssetBundle> AssetBundleScenes;
  std::shared_ptr<engine::AssetBundle> AssetBundleTerrain;
  std::int32_t RedDeerCount = 0;

  // The cipher password of this run: a random GUID's text, made once per process.
  static const std::string& Key();
  static platform::DateTime UnixEpoch() { return platform::DateTime::UnixEpoch(); }

  // Loads of the creation step: trader, energy, "dateLiveInGame", transport, "CollectDeadsData".
  void LoadCreationValues();
  // Loads of the start step: the numbers and joined texts in their fixed order, then the time of day.
  void LoadPlayerValues();

  // ---- Enciphered numbers (setters change memory only)
  float gold() const;
  void gold(float value);
  float HP() const;
  void HP(float value);
  std::int32_t LVL() const;
  void LVL(std::int32_t value);
  std::int32_t Experience() const;
  void Experience(std::int32_t value);
  float radiation() const;
  void radiation(float value);
  float hunger() const;
  void hunger(float value);
  float water() const;
  void water(float value);
  std::int32_t points() const;
  void points(std::int32_t value);
  float fuelMoto() const;
  void fuelMoto(float value);
  float fuelCrossCountryVehicle() const;
  void fuelCrossCountryVehicle(float value);
  float fuelHangGlider() const;
  void fuelHangGlider(float value);

  // ---- Plain numbers written at once
  std::int32_t Reputation() const { return _reputation; }
  void Reputation(std::int32_t value);  // floored at 0
  // Read from the store on every call.
  std::int32_t reanimator() const;
  void reanimator(std::int32_t value);

  // ---- Save and Change operations
  void SaveGold(float value);
  void SaveHP(float value, bool fireEvents);
  void SaveRadiation(float value, bool fireEvents);
  void SaveHunger(float value, bool fireEvents);
  void SaveWater(float value, bool fireEvents);
  void SaveExperience(float experience, bool fireEvents);
  void AddExperience(std::int32_t deltaExp);
  void SaveLVL(float lvl, bool fireEvents);
  void ChangePoints(std::int32_t pointsAddOrSub);
  void SaveReanimator(std::int32_t count);
  void ChangeFuel(Transport vehicle, float fuelAddOrSub);
  float GetFuel(Transport vehicle) const;
  float GetTank(Transport vehicle) const;
  void SaveTravelTransport(Transport travelTransport, std::string_view travelTransportName);
  void SaveDamageColdWeapons(float value);
  void SaveDamageColdWeaponsDate(std::int32_t dat);
  void SaveDamageColdWeaponsIcon(std::int32_t id);
  void SaveResistanceDamage(float value);
  void SaveResistanceDamageDate(std::int32_t dat);
  void SaveResistanceDamageIcon(std::int32_t id);

  // ---- Joined-text lists
  void AddBlueprintPoints(std::int32_t id, std::int32_t points);
  void ClearBlueprintPoints();
  std::int32_t GetCountBlueprintsNotLearning() const;
  // Draws the eight slots from the items with a reputation price (nothing without the item database).
  void GenarateReputationShop();
  // The same draw over the given candidate item ids, in their order.
  void GenarateReputationShop(std::vector<std::int32_t> candidates);
  void RemoveItemReputationShop(std::int32_t itemID);
  bool RaiderLooting();
  void RaiderFinish();
  // The built items of the building file (read anew) whose blueprint builds furniture or an
  // assembled vehicle; items without a blueprint are left out.
  static std::vector<std::shared_ptr<BuildingItem>> GetBuiltFurniture();
  // The saved contents of every built furniture item, each marked with the item's unique name.
  static std::vector<Tessaro::Inventory::ItemsLooting> ItemsBuilding();
  void RadioMsg(Tessaro::Inventory::RadioWave msg, std::int32_t send);
  std::string GetRadioMsg() const;

  // ---- Clock and stamps
  // Whole seconds since 1970-01-01 UTC by the tamper-resistant clock (fraction dropped), held
  // at the ends of the 32-bit range outside it.
  static std::int32_t CurrentDate();
  std::int32_t GetCurrentDate() const { return CurrentDate(); }
  // The same from the clock's local now (UTC seconds plus the zone offset).
  static std::int32_t CurrentDateLocal();
  // A date-time as the decimal text of its 64-bit binary form.
  static void WriteTimestamp(std::string_view key, const platform::DateTime& time);
  static platform::DateTime ReadTimestamp(std::string_view key, const platform::DateTime& defaultValue);

  platform::DateTime dateLiveInGame();
  void dateLiveInGame(const platform::DateTime& value);
  // The end of the double-experience period.
  platform::DateTime ExperienceTime() const;
  void ExperienceTime(const platform::DateTime& value);
  std::int32_t TimeLastSaveOnDevice() const;
  void TimeLastSaveOnDevice(std::int32_t value);

  float CurrentTimeOfDay() const;
  void CurrentTimeOfDay(float value) { _currentTimeOfDay = value; }
  // One frame of the world clock in the given scene (it stands still in "MainMenu").
  void AdvanceTimeOfDay(float frameTime, std::string_view sceneName);
  void UpdateWorldTime();
  static float WorldTimeToInt(const WorldTime& time);

  // Computed on every read: stored energy plus one unit per 300 s since its stamp, 0..100.
  float Energy() const;
  std::int32_t EnergyInt() const;
  void Energy(float value);

  std::int32_t GetTrader(std::string_view name) const;
  void SaveTrader(std::string_view name, std::int32_t blueprintID);

  void SetDeadTime(const platform::DateTime& time);
  std::int32_t GetDiedStraight(std::int32_t minute) const;
  void StopCollectData();

  // ---- Plain values
  Transport travelTransport = Transport::None;
  std::string travelTransportName;
  std::int32_t traderDat = 0;
  std::int32_t traderBlueprintID = 0;
  float damageColdWeapons = 0;
  std::int32_t damageColdWeaponsDate = 0;
  std::int32_t damageColdWeaponsIcon = -1;
  float resistanceDamage = 0;
  std::int32_t resistanceDamageDate = 0;
  std::int32_t resistanceDamageIcon = -1;
  // Insertion-ordered: blueprint id text → points, and reputation-shop slot → item id.
  std::vector<std::pair<std::string, std::int32_t>> blueprintPoints;
  std::vector<std::pair<std::int32_t, std::int32_t>> reputationShop;
  std::vector<Tessaro::Inventory::ItemsLooting> raiderItems;

  // ---- Settings
  float costResetPoints = 5;
  float tankMoto = 64;
  float tankCrossCountryVehicle = 128;
  float tankHangGlider = 64;
  std::int32_t traderDurability = 43200;
  std::int32_t traderInterval = 86400;
  std::array<std::int32_t, 100> _pointsArray;
  std::vector<std::string> tags{"Enemy", "Resource", "DoorOpen"};
  std::string CurrentLocation;
  DifficultyType difficulty = DifficultyType::None;
  std::map<std::int32_t, std::int32_t> openCraftCategories;
  std::int32_t selectCraftBlueprint = -1;
  float positionYCraftScroll = 0;
  bool isFirstScreen = false;

  // ---- Clock fields
  WorldTime LocalTime;
  std::int32_t SecondsInFullDayInLocation = 1440;
  std::int32_t SecondsInFullDayInMap = 2880;
  static constexpr float timeOneEnergy = 300;
  std::int32_t CollectDeadsData = 1;
  std::map<std::int32_t, platform::DateTime> deadTime;
  std::int32_t deadCount = 0;

 private:
  float DecipherFloat(const std::string& held) const;
  std::int32_t DecipherInt(const std::string& held) const;
  static std::string Encipher(std::string_view plain);
  void WriteBlueprintPoints() const;
  void WriteReputationShop() const;
  void WriteRaiderItems() const;
  void OnSceneLoaded(const engine::Scene& scene);

  std::string _goldcc, _HPcc, _LVL, _experience, _radiationsec, _hungersec, _watersec, _pointssec;
  std::string _fuelMotosec, _fuelCrossCountryVehiclesec, _fuelHangGlidersec;
  std::int32_t _reputation = 0;

  float _currentTimeOfDay = 0.41f;
  float _currentEnergy = 100;
  std::int32_t _timeChangedEnergy = 0;
};
