/*
 * Holds the player's running values in memory and mirrors changes to them into the stored
 * preferences. The main numbers are kept as enciphered text: each getter deciphers and parses,
 * each setter formats and enciphers, and neither touches the preferences. The Load methods fill
 * memory from storage, while the Save and Change methods update memory and storage and, where one
 * exists, the open window or HUD. Lists are stored as one joined text that is rewritten whole
 * after a change.
 */
#include "startup/state/GameManager.h"

#include <sys/random.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "analytics/DevToDevVorlane.h"
#include "building/file/BuildingCollection.h"
#include "crafting/CraftingWindowStandard.h"
#include "crafting/InventoryWindow.h"
#include "engine/SceneManager.h"
#include "hud/Status.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "platform/Services.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"
#include "quests/Raider.h"
#include "startup/prefs/Crypt.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/JoinedText.h"

ENGINE_REGISTER(GameManager);

using Tessaro::Inventory::InventoryWindow;

namespace {

// A random GUID's text: 32 lowercase hexadecimal digits in groups of 8-4-4-4-12.
std::string NewGuidText() {
  unsigned char bytes[16] = {};
  std::size_t filled = 0;
  while (filled < sizeof bytes) {
    // getrandom may deliver fewer bytes than asked, so the loop continues behind those already
    // filled. After a failure the remaining bytes stay zero.
    const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (got <= 0) break;  // the key only scrambles memory; a weaker one still works
    filled += static_cast<std::size_t>(got);
  }
  // Marks the text as a version 4 (random) GUID: the high half of this byte becomes 4, so 0xAB
  // turns into 0x4B.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  // The top two bits become binary 10, the standard GUID variant, so 0xFF turns into 0xBF.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  std::string text;
  char hex[3];
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    // Two digits and the terminating zero fill hex exactly.
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    text += hex;
  }
  return text;
}

// Towards zero, held inside int's range (NaN gives 0).
std::int32_t Truncate(float value) {
  // NaN must be caught first, because clamp would let it through and converting it to an integer
  // is undefined. The clamp does the same for large values: 2147483647 becomes 2147483648 as a
  // float and is held at 2147483520.
  if (std::isnan(value)) return 0;
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  return static_cast<std::int32_t>(std::clamp(value, -2147483648.0f, kMax));
}

// In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t RoundHalfEven(float value) { return Truncate(std::nearbyint(value)); }

platform::Services& Services() { return platform::Current(); }

// Name and coin value of each entry's database item (an unknown ID keeps them empty).
void FillFromDatabase(std::vector<Tessaro::Inventory::ItemsLooting>& items) {
  const Velkin::Pallimor::ItemDatabase* database = Velkin::Pallimor::ItemManager::Database();
  if (database == nullptr) return;
  for (auto& entry : items) {
    // A negative ID would become a large unsigned number in the cast below, so it is left out.
    if (entry.ID < 0) continue;
    if (const auto& item = database->Item(static_cast<std::uint32_t>(entry.ID))) {
      entry.name = item->name();
      entry.coins = item->Coins();
    }
  }
}

// The overload is picked by the field's type, which keeps a float field with SetFloat and an
// integer field with SetInt. LoadPlayerValues has to read the key with the same type.
void KeepAndWrite(float& field, float value, std::string_view key) {
  field = value;
  GP_PlayerPrefs::SetFloat(key, value);
}

void KeepAndWrite(std::int32_t& field, std::int32_t value, std::string_view key) {
  field = value;
  GP_PlayerPrefs::SetInt(key, value);
}

}  // namespace

GameManager::GameManager() {
  // Level 0 grants nothing; the listed levels grant 3, every other level 1.
  _pointsArray.fill(1);
  // The highest level listed below is 88, so the table needs at least 89 entries. SaveLVL looks up
  // the points for a reached level here.
  _pointsArray[0] = 0;
  for (const int level : {2, 6, 10, 14, 16, 18, 22, 28, 32, 34, 40, 46, 52, 58, 64, 70, 76, 82, 88})
    _pointsArray[level] = 3;
  // These starting values equal the fallbacks in LoadPlayerValues; change both together, or a new
  // player's values will depend on whether loading has run.
  gold(25);
  HP(100);
  LVL(1);
  Experience(0);
  radiation(0);
  hunger(100);
  water(100);
  points(1);
  fuelMoto(0);
  fuelCrossCountryVehicle(0);
  fuelHangGlider(0);
}

void GameManager::Describe(engine::TypeDescription& t) {
  t.Field("costResetPoints", &GameManager::costResetPoints);
  t.Field("tankMoto", &GameManager::tankMoto);
  t.Field("tankCrossCountryVehicle", &GameManager::tankCrossCountryVehicle);
  t.Field("tankHangGlider", &GameManager::tankHangGlider);
  t.Field("traderDurability", &GameManager::traderDurability);
  t.Field("traderInterval", &GameManager::traderInterval);
  t.Field("tags", &GameManager::tags);
  t.Field("SecondsInFullDayInLocation", &GameManager::SecondsInFullDayInLocation);
  t.Field("SecondsInFullDayInMap", &GameManager::SecondsInFullDayInMap);
}

// Made at first use and kept until the program ends. Text enciphered with it cannot be counted on
// in a later run, which is why the preferences receive the plain numbers.
const std::string& GameManager::Key() {
  static const std::string key = NewGuidText();
  return key;
}

// ---- Loading

void GameManager::LoadCreationValues() {
  CollectDeadsData =
      GP_PlayerPrefs::HasKey("CollectDeadsData") ? GP_PlayerPrefs::GetInt("CollectDeadsData") : 1;
  // Taken once, so both date fallbacks below start from the same moment.
  const std::int32_t now = CurrentDate();
  // Without a stored value the trader date lies 86400 before now. The subtraction runs in 64 bits
  // because signed 32-bit overflow is undefined.
  traderDat =
      GP_PlayerPrefs::GetInt("TraderDat", static_cast<std::int32_t>(static_cast<std::int64_t>(now) - 86400));
  traderBlueprintID = GP_PlayerPrefs::GetInt("TraderBlueprintID", 0);
  _currentEnergy = GP_PlayerPrefs::GetFloat("CurrentEnergy", 100);
  _timeChangedEnergy = GP_PlayerPrefs::GetInt("TimeChangedEnergy", now);
  // Written only when absent, so later starts keep the first date.
  if (!GP_PlayerPrefs::HasKey("dateLiveInGame"))
    WriteTimestamp("dateLiveInGame", Services().Clock().LocalNow());
  travelTransportName = GP_PlayerPrefs::GetString("TravelTransportName", "");
  const std::int32_t transport =
      GP_PlayerPrefs::GetInt("TravelTransport", static_cast<std::int32_t>(Transport::None));
  // A stored number outside 0 to 2 becomes None; casting it unchecked could give a value that the
  // switches in GetFuel and GetTank do not handle.
  travelTransport = (transport >= 0 && transport <= 2) ? static_cast<Transport>(transport) : Transport::None;
}

void GameManager::LoadPlayerValues() {
  // The plain setters are used here instead of the Save methods, so loading writes nothing back
  // and has no side effects such as the points SaveLVL grants.
  gold(GP_PlayerPrefs::GetFloat("Gold", 25));
  HP(GP_PlayerPrefs::GetFloat("HP", 100));
  // SaveLVL and SaveExperience store floats, so these two are read with GetFloat and rounded for
  // the integer setters.
  LVL(RoundHalfEven(GP_PlayerPrefs::GetFloat("LVL", 1)));
  Experience(RoundHalfEven(GP_PlayerPrefs::GetFloat("Experience", 0)));
  radiation(GP_PlayerPrefs::GetFloat("Radiation", 0));
  hunger(GP_PlayerPrefs::GetFloat("Hunger", 100));
  water(GP_PlayerPrefs::GetFloat("Water", 100));
  points(GP_PlayerPrefs::GetInt("Points", 1));
  fuelMoto(GP_PlayerPrefs::GetFloat("FuelMoto", 0));
  fuelCrossCountryVehicle(GP_PlayerPrefs::GetFloat("FuelCrossCountryVehicle", 0));
  fuelHangGlider(GP_PlayerPrefs::GetFloat("FuelHangGlider", 0));
  _reputation = GP_PlayerPrefs::GetInt("Reputation", 0);
  reputationShop = JoinedText::ReadIntPairs(GP_PlayerPrefs::GetString("ReputationShop", ""));
  damageColdWeapons = GP_PlayerPrefs::GetFloat("DamageColdWeapons", 0);
  damageColdWeaponsDate = GP_PlayerPrefs::GetInt("DamageColdWeaponsDate", 0);
  damageColdWeaponsIcon = GP_PlayerPrefs::GetInt("DamageColdWeaponsIcon", -1);
  resistanceDamage = GP_PlayerPrefs::GetFloat("ResistanceDamage", 0);
  resistanceDamageDate = GP_PlayerPrefs::GetInt("ResistanceDamageDate", 0);
  resistanceDamageIcon = GP_PlayerPrefs::GetInt("ResistanceDamageIcon", -1);
  blueprintPoints = JoinedText::ReadTextIntPairs(GP_PlayerPrefs::GetString("BlueprintPoints", ""));
  raiderItems = JoinedText::ReadLootEntries(GP_PlayerPrefs::GetString("RaiderItems", ""));
  // Names and coin values come from the current database, so they follow its data.
  if (!raiderItems.empty()) FillFromDatabase(raiderItems);

  // The time of day is a fraction of the day from 0 to 1; a stored 1.3 is held at 1. It must be
  // set before UpdateWorldTime runs.
  _currentTimeOfDay = std::clamp(GP_PlayerPrefs::GetFloat("LocalTime", 0.41f), 0.0f, 1.0f);
  UpdateWorldTime();
}

// ---- Enciphered numbers

std::string GameManager::Encipher(std::string_view plain) {
  // Key() always has four characters, so this cannot fail.
  return Tessaro::Crypt::Encrypt(plain, Key()).value_or(std::string());
}

// Text that does not decipher or does not parse reads as 0, so a caller cannot tell that from a
// real zero.
float GameManager::DecipherFloat(const std::string& held) const {
  const auto plain = Tessaro::Crypt::Decrypt(held, Key());
  return plain ? platform::culture::ParseFloat(*plain).value_or(0.0f) : 0.0f;
}

std::int32_t GameManager::DecipherInt(const std::string& held) const {
  const auto plain = Tessaro::Crypt::Decrypt(held, Key());
  return plain ? platform::culture::ParseInt32(*plain).value_or(0) : 0;
}

// The round-trip form: the general 7-digit form would change a value on its way through memory.
#define GAME_MANAGER_FLOAT(name, field)                            \
  float GameManager::name() const { return DecipherFloat(field); } \
  void GameManager::name(float value) { (field) = Encipher(platform::culture::FormatFloatRoundTrip(value)); }
// Both macros define a getter and a setter of the same name, told apart by the argument. The
// setter changes memory only; a caller that wants the value kept must also write the preference.
#define GAME_MANAGER_INT(name, field)                                   \
  std::int32_t GameManager::name() const { return DecipherInt(field); } \
  void GameManager::name(std::int32_t value) { (field) = Encipher(platform::culture::FormatInt(value)); }

GAME_MANAGER_FLOAT(gold, _goldcc)
GAME_MANAGER_FLOAT(HP, _HPcc)
GAME_MANAGER_INT(LVL, _LVL)
GAME_MANAGER_INT(Experience, _experience)
GAME_MANAGER_FLOAT(radiation, _radiationsec)
GAME_MANAGER_FLOAT(hunger, _hungersec)
GAME_MANAGER_FLOAT(water, _watersec)
GAME_MANAGER_INT(points, _pointssec)
GAME_MANAGER_FLOAT(fuelMoto, _fuelMotosec)
GAME_MANAGER_FLOAT(fuelCrossCountryVehicle, _fuelCrossCountryVehiclesec)
GAME_MANAGER_FLOAT(fuelHangGlider, _fuelHangGlidersec)

#undef GAME_MANAGER_FLOAT
#undef GAME_MANAGER_INT

// ---- Plain numbers

void GameManager::Reputation(std::int32_t value) {
  // The limited value is also the one stored: -5 is held and written as 0.
  _reputation = std::max(value, 0);
  GP_PlayerPrefs::SetInt("Reputation", _reputation);
}

// There is no copy in memory; each call reads the preference, and a player without one has 1.
std::int32_t GameManager::reanimator() const { return GP_PlayerPrefs::GetInt("Reanimator", 1); }

void GameManager::reanimator(std::int32_t value) { GP_PlayerPrefs::SetInt("Reanimator", value); }

// ---- Save and Change operations

void GameManager::SaveGold(float value) {
  // The Save methods for the player's values share this order: memory, preference, then the
  // inventory window if there is one.
  gold(value);
  GP_PlayerPrefs::SetFloat("Gold", value);
  if (auto* window = InventoryWindow::Instance()) window->SetGold(value);
}

void GameManager::SaveHP(float value, bool fireEvents) {
  // Health and radiation share a scale of 100: with radiation 30, a health of 80 is cut to 70. The
  // check uses the radiation held now, so when both change, save radiation first.
  if (radiation() + value > 100) value = 100 - radiation();
  HP(value);
  GP_PlayerPrefs::SetFloat("HP", value);
  if (auto* window = InventoryWindow::Instance()) window->SetHP(value, fireEvents);
}

void GameManager::SaveRadiation(float value, bool fireEvents) {
  radiation(value);
  GP_PlayerPrefs::SetFloat("Radiation", value);
  if (auto* window = InventoryWindow::Instance()) window->SetRadiation(value, fireEvents);
}

void GameManager::SaveHunger(float value, bool fireEvents) {
  hunger(value);
  GP_PlayerPrefs::SetFloat("Hunger", value);
  if (auto* window = InventoryWindow::Instance()) window->SetHunger(value, fireEvents);
}

void GameManager::SaveWater(float value, bool fireEvents) {
  water(value);
  GP_PlayerPrefs::SetFloat("Water", value);
  if (auto* window = InventoryWindow::Instance()) window->SetWater(value, fireEvents);
}

void GameManager::SaveExperience(float experience, bool fireEvents) {
  // Memory holds the whole number, while the preference and the window get the float as passed.
  Experience(Truncate(experience));
  GP_PlayerPrefs::SetFloat("Experience", experience);
  if (auto* window = InventoryWindow::Instance()) window->SetExperience(experience, fireEvents);
}

void GameManager::AddExperience(std::int32_t deltaExp) {
  // This method only adds; a negative amount is ignored without a message.
  if (deltaExp < 0) return;
  std::int64_t gain = deltaExp;
  // Until ExperienceTime() is reached the gain counts twice, so 50 becomes 100. The 64-bit type
  // keeps both the doubling and the sum below from overflowing.
  if (Services().Clock().LocalNow() < ExperienceTime()) gain *= 2;
  const std::int64_t total =
      std::min<std::int64_t>(Experience() + gain, std::numeric_limits<std::int32_t>::max());
  // SaveExperience sets the same value again through a float, which above 16777216 cannot hold
  // every whole number.
  Experience(static_cast<std::int32_t>(total));
  SaveExperience(static_cast<float>(Experience()), true);
  // The HUD shows the gain after doubling, not the amount passed in.
  if (auto* hud = Status::Instance()) {
    hud->AddExpInfo(
        static_cast<std::int32_t>(std::min<std::int64_t>(gain, std::numeric_limits<std::int32_t>::max())));
  }
}

// Each call grants the points of the given level, even if the level is unchanged, so call it once
// per level gained. Level 6 grants 3 points and level 7 grants 1.
void GameManager::SaveLVL(float lvl, bool fireEvents) {
  LVL(Truncate(lvl));
  GP_PlayerPrefs::SetFloat("LVL", lvl);
  if (auto* window = InventoryWindow::Instance()) window->SetLVL(lvl, fireEvents);
  const std::int32_t level = LVL();
  // A level below 0 is not in the table and grants nothing.
  if (level >= static_cast<std::int32_t>(_pointsArray.size())) ChangePoints(1);
  else if (level >= 0) ChangePoints(_pointsArray[static_cast<std::size_t>(level)]);
  // Sent after level and points are updated, so listeners that read them see the new values.
  Services().Events().TriggerEvent("ChangeCountBlueprintsNotLearning");
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->LevelUp(lvl);
}

void GameManager::ChangePoints(std::int32_t pointsAddOrSub) {
  // Summed in 64 bits and then limited: 5 points with -8 give 0, and a large sum stops at the
  // int32 maximum.
  const std::int64_t sum = static_cast<std::int64_t>(points()) + pointsAddOrSub;
  points(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max())));
  GP_PlayerPrefs::SetInt("Points", points());
}

// Differs from the reanimator setter in also refreshing the count on the HUD.
void GameManager::SaveReanimator(std::int32_t count) {
  GP_PlayerPrefs::SetInt("Reanimator", count);
  if (auto* hud = Status::Instance()) hud->SetCountReanimator(count);
}

void GameManager::ChangeFuel(Transport vehicle, float fuelAddOrSub) {
  const float tank = GetTank(vehicle);
  // Fuel stays between empty and full: 8 in a tank of 10 with 5 added gives 10. The max keeps the
  // upper bound from falling below the lower one, for which clamp is undefined.
  const float fuel = std::clamp(GetFuel(vehicle) + fuelAddOrSub, 0.0f, std::max(tank, 0.0f));
  switch (vehicle) {
    case Transport::Moto:
      fuelMoto(fuel);
      GP_PlayerPrefs::SetFloat("FuelMoto", fuel);
      break;
    case Transport::CrossCountryVehicle:
      fuelCrossCountryVehicle(fuel);
      GP_PlayerPrefs::SetFloat("FuelCrossCountryVehicle", fuel);
      break;
    case Transport::HangGlider:
      fuelHangGlider(fuel);
      GP_PlayerPrefs::SetFloat("FuelHangGlider", fuel);
      break;
    // None has no tank, so nothing is changed or stored.
    case Transport::None: break;
  }
}

float GameManager::GetFuel(Transport vehicle) const {
  switch (vehicle) {
    case Transport::Moto: return fuelMoto();
    case Transport::CrossCountryVehicle: return fuelCrossCountryVehicle();
    case Transport::HangGlider: return fuelHangGlider();
    case Transport::None: break;
  }
  // Reached for None, which has no fuel.
  return 0;
}

float GameManager::GetTank(Transport vehicle) const {
  switch (vehicle) {
    case Transport::Moto: return tankMoto;
    case Transport::CrossCountryVehicle: return tankCrossCountryVehicle;
    case Transport::HangGlider: return tankHangGlider;
    case Transport::None: break;
  }
  return 0;
}

void GameManager::SaveTravelTransport(Transport transport, std::string_view name) {
  travelTransport = transport;
  travelTransportName = name;
  // Stored as the enum's number, so renumbering Transport would change what existing saves mean.
  GP_PlayerPrefs::SetInt("TravelTransport", static_cast<std::int32_t>(transport));
  GP_PlayerPrefs::SetString("TravelTransportName", name);
}

void GameManager::SaveDamageColdWeapons(float value) {
  // This method and the five after it store through KeepAndWrite; the key text must stay the same
  // as in LoadPlayerValues.
  KeepAndWrite(damageColdWeapons, value, "DamageColdWeapons");
}
void GameManager::SaveDamageColdWeaponsDate(std::int32_t dat) {
  KeepAndWrite(damageColdWeaponsDate, dat, "DamageColdWeaponsDate");
}
void GameManager::SaveDamageColdWeaponsIcon(std::int32_t id) {
  KeepAndWrite(damageColdWeaponsIcon, id, "DamageColdWeaponsIcon");
}
void GameManager::SaveResistanceDamage(float value) {
  KeepAndWrite(resistanceDamage, value, "ResistanceDamage");
}
void GameManager::SaveResistanceDamageDate(std::int32_t dat) {
  KeepAndWrite(resistanceDamageDate, dat, "ResistanceDamageDate");
}
void GameManager::SaveResistanceDamageIcon(std::int32_t id) {
  KeepAndWrite(resistanceDamageIcon, id, "ResistanceDamageIcon");
}

// ---- Joined-text lists

void GameManager::WriteBlueprintPoints() const {
  GP_PlayerPrefs::SetString("BlueprintPoints", JoinedText::WriteTextIntPairs(blueprintPoints));
}

void GameManager::WriteReputationShop() const {
  GP_PlayerPrefs::SetString("ReputationShop", JoinedText::WriteIntPairs(reputationShop));
}

void GameManager::WriteRaiderItems() const {
  GP_PlayerPrefs::SetString("RaiderItems", JoinedText::WriteLootEntries(raiderItems));
}

void GameManager::AddBlueprintPoints(std::int32_t id, std::int32_t pointsSpent) {
  // Entries are keyed by the id's text, so the lookup needs the same formatting that added them.
  const std::string key = platform::culture::FormatInt(id);
  // A second entry for one id would be read back as two; keep one, with the newest points.
  const auto found = std::find_if(blueprintPoints.begin(), blueprintPoints.end(),
                                  [&](const auto& entry) { return entry.first == key; });
  if (found != blueprintPoints.end()) found->second = pointsSpent;
  else blueprintPoints.emplace_back(key, pointsSpent);
  WriteBlueprintPoints();
}

void GameManager::ClearBlueprintPoints() {
  blueprintPoints.clear();
  // The empty list is written too, or the old entries would return at the next load.
  WriteBlueprintPoints();
}

std::int32_t GameManager::GetCountBlueprintsNotLearning() const {
  // Counted over the blueprint window's categories; 0 without an inventory manager or window.
  auto* manager = Velkin::Pallimor::InventoryManager::instance();
  Tessaro::Inventory::CraftingWindowStandard* window =
      manager != nullptr ? manager->craftingStandard.Get() : nullptr;
  return window != nullptr ? window->CountBlueprintsNotLearning() : 0;
}

void GameManager::GenarateReputationShop() {
  const Velkin::Pallimor::ItemDatabase* database = Velkin::Pallimor::ItemManager::Database();
  if (database == nullptr) return;  // keep the current shop rather than empty it
  std::vector<std::int32_t> candidates;
  // The position in the item table is the item's id. Gaps in the table and items without a
  // reputation price are not offered.
  for (std::size_t id = 0; id < database->items.size(); ++id) {
    const auto& item = database->items[id];
    if (item && item->ReputationCoins() > 0) candidates.push_back(static_cast<std::int32_t>(id));
  }
  GenarateReputationShop(std::move(candidates));
}

// Draws up to 8 entries without putting any back, so an item repeats only if the candidates do.
// Three candidates fill slots 0 to 2; none leaves the shop empty, and that is stored as well.
void GameManager::GenarateReputationShop(std::vector<std::int32_t> candidates) {
  reputationShop.clear();
  platform::Random& random = Services().Random();
  for (std::int32_t slot = 0; slot < 8 && !candidates.empty(); ++slot) {
    const auto count = static_cast<std::int32_t>(candidates.size());
    // The clamp keeps the index valid whatever Range returns: with 5 candidates it lies within 0
    // to 4.
    const std::int32_t drawn = std::clamp(random.Range(0, count), 0, count - 1);
    reputationShop.emplace_back(slot, candidates[static_cast<std::size_t>(drawn)]);
    // Erased only after its id was copied, since erasing shifts the later candidates down.
    candidates.erase(candidates.begin() + drawn);
  }
  WriteReputationShop();
}

void GameManager::RemoveItemReputationShop(std::int32_t itemID) {
  // An entry is slot first, item second. The remaining slots keep their numbers: removing the item
  // in slot 1 of 0, 1, 2 leaves 0 and 2.
  const auto found = std::find_if(reputationShop.begin(), reputationShop.end(),
                                  [&](const auto& entry) { return entry.second == itemID; });
  if (found != reputationShop.end()) reputationShop.erase(found);
  WriteReputationShop();
}

bool GameManager::RaiderLooting() {
  // Loot from an earlier raid blocks a new one until RaiderFinish clears it. True therefore means
  // that this call took something.
  if (!raiderItems.empty()) return false;
  raiderItems = Tessaro::Inventory::Raider::Looting();
  // Stored at once, so the taken items are still known after a restart.
  WriteRaiderItems();
  return !raiderItems.empty();
}

void GameManager::RaiderFinish() {
  raiderItems.clear();
  // Clears the stored text along with the list, or the next load would bring the finished raid
  // back.
  GP_PlayerPrefs::SetString("RaiderItems", "");
}

std::vector<std::shared_ptr<BuildingItem>> GameManager::GetBuiltFurniture() {
  std::vector<std::shared_ptr<BuildingItem>> built;
  for (auto& item : BuildingCollection::Load().buildingItems) {
    // A building without an inventory item has no construction type to test and is left out.
    const auto blueprint = item->BuildingInventoryItem();
    if (blueprint && (blueprint->constructionType == ConstructionTypes::Furniture ||
                      blueprint->constructionType == ConstructionTypes::VehicleCompleted))
      built.push_back(std::move(item));
  }
  return built;
}

std::vector<Tessaro::Inventory::ItemsLooting> GameManager::ItemsBuilding() {
  std::vector<Tessaro::Inventory::ItemsLooting> items;
  for (const auto& item : GetBuiltFurniture()) {
    // Used without a null check because GetBuiltFurniture keeps only buildings that have a
    // blueprint.
    const auto blueprint = item->BuildingInventoryItem();
    for (auto saved : Tessaro::Inventory::ObjectSaverLoader::GetSaved(item->uniqueName, blueprint->isBox)) {
      // Each entry is tagged with the unique name of the piece it came from, since the result
      // joins the contents of all pieces in one list.
      saved.nameCointainer = item->uniqueName;
      items.push_back(std::move(saved));
    }
  }
  return items;
}

void GameManager::RadioMsg(Tessaro::Inventory::RadioWave msg, std::int32_t send) {
  // One character per radio message, '1' for set and '0' for cleared.
  std::string flags = GP_PlayerPrefs::GetString("RadioMsg", "0100011");
  const auto position = static_cast<std::int32_t>(msg);
  // Messages count from 1 and the text from 0. The lower bound is tested before the cast, and the
  // length test covers a stored text shorter than seven characters.
  if (position < 1 || position > 7 || static_cast<std::size_t>(position) > flags.size()) {
    Services().Log().Error("GameManager.RadioMsg: no radio flag " + std::to_string(position) + " in \"" +
                           flags + "\"");
    return;
  }
  // Message 3 with send 1 changes index 2, so "0100011" becomes "0110011". A send of 0 or less
  // clears the flag.
  flags[static_cast<std::size_t>(position - 1)] = send > 0 ? '1' : '0';
  GP_PlayerPrefs::SetString("RadioMsg", flags);
}

// The fallback must equal the one in RadioMsg, or the flags shown before the first change would
// differ from those it starts from.
std::string GameManager::GetRadioMsg() const { return GP_PlayerPrefs::GetString("RadioMsg", "0100011"); }
