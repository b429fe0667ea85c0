/*
 * Builds an item database from JSON text in one pass. Small helpers read one member each, check
 * its type and supply a fallback; a fault throws LoadError, which FromJson turns into the error
 * text of its result, so a half-filled database is not handed out. Reader fills the sections in a
 * fixed order, because items look up categories, rarities, stats, equipment types and currencies
 * by name, and blueprints look up items. An unknown item in a blueprint row or cell costs that
 * row's or cell's item and a warning, not the load.
 */
#include "inventory/database/ItemDatabaseLoader.h"

#include <array>
#include <cmath>

#include "engine/resources/FileRead.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/BagInventoryItem.h"
#include "inventory/items/ConsumableInventoryItem.h"
#include "inventory/items/CurrencyInventoryItem.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/items/UnusableInventoryItem.h"
#include "platform/codec/Json.h"

namespace Velkin::Pallimor {
namespace {

using engine::Json;

// Thrown by Fail and caught in FromJson, so it does not leave this source file.
struct LoadError {
  std::string message;
};

// Being noreturn, it lets functions such as MakeItem and Enumerator end in a call to it without a
// return value. The place comes first, as in: items[3] (Rope).stats[0]: no stat named "Luck".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw LoadError{where + ": " + what};
}

// An absent key and an explicit null are treated alike, so null in the file asks for the fallback.
// The pointer leads into the parsed document and is valid only as long as that lives.
const Json* Member(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string Text(const Json& object, const char* key, const std::string& where, std::string fallback = {}) {
  const Json* v = Member(object, key);
  if (v == nullptr) return fallback;
  // A value of the wrong type is an error and does not fall back, so a mistyped entry cannot pass
  // for an omitted one.
  if (!v->is_string()) Fail(where, std::string("\"") + key + "\" must be a text");
  return v->get<std::string>();
}

// Whole and Int read through this too: a double holds every 32-bit integer exactly, so they can
// test range and fraction afterwards without loss.
double Number(const Json& object, const char* key, const std::string& where, double fallback) {
  const Json* v = Member(object, key);
  if (v == nullptr) return fallback;
  if (!v->is_number()) Fail(where, std::string("\"") + key + "\" must be a number");
  const double d = v->get<double>();
  if (!std::isfinite(d)) Fail(where, std::string("\"") + key + "\" must be finite");
  return d;
}

float Float(const Json& object, const char* key, const std::string& where, float fallback) {
  return static_cast<float>(Number(object, key, where, fallback));
}

uint32_t Whole(const Json& object, const char* key, const std::string& where, uint32_t fallback) {
  const double d = Number(object, key, where, fallback);
  // The range is tested before the cast, because converting a double outside the target range is
  // undefined. 3.0 passes as 3, while 3.5 and -1 fail.
  if (d < 0 || d > 4294967295.0 || d != std::floor(d)) {
    Fail(where, std::string("\"") + key + "\" must be a whole number from 0");
  }
  return static_cast<uint32_t>(d);
}

int32_t Int(const Json& object, const char* key, const std::string& where, int32_t fallback) {
  const double d = Number(object, key, where, fallback);
  // The bounds are the full signed 32-bit range, so -1 is accepted here though Whole refuses it.
  if (d < -2147483648.0 || d > 2147483647.0 || d != std::floor(d)) {
    Fail(where, std::string("\"") + key + "\" must be a whole number");
  }
  return static_cast<int32_t>(d);
}

bool Flag(const Json& object, const char* key, const std::string& where, bool fallback) {
  const Json* v = Member(object, key);
  if (v == nullptr) return fallback;
  if (!v->is_boolean()) Fail(where, std::string("\"") + key + "\" must be true or false");
  return v->get<bool>();
}

const Json& Array(const Json& object, const char* key, const std::string& where) {
  // Static, so the reference returned for a missing key stays valid. Callers can loop over it at
  // once and simply do nothing.
  static const Json empty = Json::array();
  const Json* v = Member(object, key);
  if (v == nullptr) return empty;
  if (!v->is_array()) Fail(where, std::string("\"") + key + "\" must be an array");
  return *v;
}

// Returns the position of the text in the table, which callers cast to their enum. An empty text
// counts as omitted and gives the fallback; an unknown one fails, so a misspelling cannot turn
// into a default.
template <size_t N>
int32_t Enumerator(const Json& object, const char* key, const std::string& where,
                   const std::array<const char*, N>& names, int32_t fallback) {
  const std::string text = Text(object, key, where);
  if (text.empty()) return fallback;
  for (size_t i = 0; i < N; ++i) {
    if (text == names[i]) return static_cast<int32_t>(i);
  }
  Fail(where, std::string("\"") + key + "\" has no value \"" + text + "\"");
}

std::array<float, 4> Color(const Json& object, const char* key, const std::string& where) {
  // Components the file leaves out stay 1: [0.5, 0] gives 0.5, 0, 1, 1, and a missing key gives
  // four ones.
  std::array<float, 4> color{1, 1, 1, 1};
  const Json& values = Array(object, key, where);
  if (values.size() > 4) Fail(where, std::string("\"") + key + "\" holds at most 4 numbers");
  for (size_t i = 0; i < values.size(); ++i) {
    if (!values[i].is_number()) Fail(where, std::string("\"") + key + "\" must hold numbers");
    color[i] = values[i].get<float>();
  }
  return color;
}

std::string Entry(const char* array, size_t index) {
  return std::string(array) + "[" + std::to_string(index) + "]";
}

// The member pointer picks the text to compare, so one search serves rarities, currencies and
// equipment types. The first match wins; null means none, and each caller decides what that costs.
template <class T>
std::shared_ptr<T> ByName(const std::vector<std::shared_ptr<T>>& list, const std::string& name,
                          std::string T::*field) {
  for (const auto& entry : list) {
    if (entry && (*entry).*field == name) return entry;
  }
  return nullptr;
}

// The place of a text in these tables is the number cast to the enum, so their order must stay in
// step with the enum declarations. "Restore", for example, reads as 2.
constexpr std::array<const char*, 4> kActions{"Add", "AddExperience", "Restore", "Decrease"};
constexpr std::array<const char*, 2> kValueTypes{"CurrentValue", "Level"};
constexpr std::array<const char*, 4> kRequirementFilters{"Equal", "NotEqual", "GreaterThanOrEqual",
                                                         "LessThanOrEqual"};
constexpr std::array<const char*, 7> kConstructionTypes{
    "Floor",  "Construction", "Furniture", "VehicleCompleted", "FurnitureCompleted",
    "Ground", "GroundOrFloor"};

// Carries the document and the growing database through one load. The methods search the lists
// already filled in db_, so each section must be complete before another refers to it.
class Reader {
 public:
  explicit Reader(const Json& root) : root_(root) {}

  std::shared_ptr<ItemDatabase> Read() {
    if (!root_.is_object()) Fail("item database", "the document must be an object");
    db_ = std::make_shared<ItemDatabase>();
    ReadRarities();
    ReadCategories();
    ReadStats();
    ReadEquipmentTypes();
    ReadCurrencies();
    ReadItems();
    // Rows and cells look their items up in the finished list. Run before ReadItems, this would
    // not fail but drop each reference with a warning, leaving recipes without ingredients or
    // results.
    ReadCraftingCategories();
    return db_;
  }

 private:
  void ReadRarities() {
    const Json& list = Array(root_, "rarities", "item database");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = Entry("rarities", i);
      auto r = std::make_shared<ItemRarity>();
      // An omitted id becomes the position in the list, so the third rarity gets 2. The other
      // sections do likewise, apart from items, which must state theirs.
      r->ID = Whole(list[i], "id", where, static_cast<uint32_t>(i));
      r->name = Text(list[i], "name", where);
      const auto c = Color(list[i], "color", where);
      r->color = {c[0], c[1], c[2], c[3]};
      r->dropObject = Text(list[i], "dropObject", where);
      db_->rarities.push_back(r);
    }
  }

  void ReadCategories() {
    const Json& list = Array(root_, "categories", "item database");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = Entry("categories", i);
      auto c = std::make_shared<ItemCategory>();
      c->ID = Whole(list[i], "id", where, static_cast<uint32_t>(i));
      c->name = Text(list[i], "name", where);
      c->icon = Text(list[i], "icon", where);
      c->cooldownTime = Float(list[i], "cooldownTime", where, 0);
      db_->categories.push_back(c);
    }
  }

  void ReadStats() {
    const Json& list = Array(root_, "statDefinitions", "item database");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = Entry("statDefinitions", i);
      const Json& j = list[i];
      auto s = std::make_shared<StatDefinition>();
      s->ID = Int(j, "id", where, static_cast<int32_t>(i));
      s->_statName = Text(j, "name", where);
      // Items and requirements refer to stats by name. Refusing an empty one here also makes Stat
      // fail when a reference leaves its stat out.
      if (s->_statName.empty()) Fail(where, "a stat needs a name");
      s->_category = Text(j, "category", where);
      s->_enabled = Flag(j, "enabled", where, true);
      s->_showInUI = Flag(j, "showInUI", where, true);
      s->_valueStringFormat = Text(j, "format", where);
      const auto c = Color(j, "color", where);
      s->_color = {c[0], c[1], c[2], c[3]};
      s->_icon = Text(j, "icon", where);
      s->_baseValue = Float(j, "baseValue", where, 0);
      s->_maxValue = Float(j, "maxValue", where, 100);
      s->_startLevel = Int(j, "startLevel", where, 0);
      s->_autoProgressLevels = Flag(j, "autoProgressLevels", where, true);
      const Json& levels = Array(j, "levels", where);
      for (size_t l = 0; l < levels.size(); ++l) {
        const std::string at = where + ".levels[" + std::to_string(l) + "]";
        // The values are passed by position, so the order here must follow the members of the
        // level record: the maximum first, then the experience.
        s->_levels.push_back(
            {Float(levels[l], "maxValue", at, 0), Float(levels[l], "experienceRequired", at, 0)});
      }
      db_->statDefinitions.push_back(s);
    }
  }

  void ReadEquipmentTypes() {
    const Json& list = Array(root_, "equipmentTypes", "item database");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = Entry("equipmentTypes", i);
      auto e = std::make_shared<EquipmentType>();
      e->ID = Whole(list[i], "id", where, static_cast<uint32_t>(i));
      e->name = Text(list[i], "name", where);
      db_->equipmentTypes.push_back(e);
    }
  }

  void ReadCurrencies() {
    const Json& list = Array(root_, "currencies", "item database");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = Entry("currencies", i);
      auto c = std::make_shared<CurrencyDefinition>();
      c->ID = Whole(list[i], "id", where, static_cast<uint32_t>(i));
      c->singleName = Text(list[i], "singleName", where);
      // Falls back to the singular name, which therefore has to be read first.
      c->pluralName = Text(list[i], "pluralName", where, c->singleName);
      c->icon = Text(list[i], "icon", where);
      db_->currencies.push_back(c);
    }
  }

  // For references that must resolve: unlike a plain FindStat it never returns null, so callers
  // store the result without a test.
  std::shared_ptr<StatDefinition> Stat(const Json& j, const char* key, const std::string& where) {
    const std::string name = Text(j, key, where);
    auto stat = db_->FindStat(name);
    if (!stat) Fail(where, "no stat named \"" + name + "\"");
    return stat;
  }

  // An absent key means no price, which differs from a price of amount 0. Once the object is there
  // its currency must be known, while an omitted amount reads as 0.
  std::optional<CurrencyDecorator> Price(const Json& j, const char* key, const std::string& where) {
    const Json* v = Member(j, key);
    if (v == nullptr) return std::nullopt;
    const std::string at = where + "." + key;
    if (!v->is_object()) Fail(at, "must be an object");
    const std::string currency = Text(*v, "currency", at);
    auto definition = ByName(db_->currencies, currency, &CurrencyDefinition::singleName);
    if (!definition) Fail(at, "no currency named \"" + currency + "\"");
    return CurrencyDecorator{definition, Float(*v, "amount", at, 0)};
  }

  // Picks the C++ class before any field is filled, since ReadSubclassFields later goes by the
  // object's real type. An omitted class gives the base item. A new item class needs a branch here
  // and, if it has fields of its own, one there too.
  static std::shared_ptr<InventoryItemBase> MakeItem(const std::string& kind, const std::string& where) {
    if (kind.empty() || kind == "InventoryItemBase") return std::make_shared<InventoryItemBase>();
    if (kind == "ConsumableInventoryItem") return std::make_shared<ConsumableInventoryItem>();
    if (kind == "UnusableInventoryItem") return std::make_shared<UnusableInventoryItem>();
    if (kind == "CurrencyInventoryItem") return std::make_shared<CurrencyInventoryItem>();
    if (kind == "EquippableInventoryItem") return std::make_shared<EquippableInventoryItem>();
    if (kind == "BagInventoryItem") return std::make_shared<BagInventoryItem>();
    Fail(where, "no item class \"" + kind + "\"");
  }

  void ReadItems() {
    const Json& list = Array(root_, "items", "item database");
    // ReadItem casts the position to ItemName and asks for its text, so no position may lie beyond
    // the last name. A shorter list is accepted.
    if (list.size() > static_cast<size_t>(kItemNameCount)) {
      Fail("item database", "holds " + std::to_string(list.size()) + " items, more than the " +
                                std::to_string(kItemNameCount) + " the game names");
    }
    // Appending in document order is what makes the index of an item equal its id.
    for (size_t i = 0; i < list.size(); ++i) db_->items.push_back(ReadItem(list[i], i));
  }

  // Checks the identity of an item first, then its fields. The name joins the place text early, so
  // that later messages show both position and name.
  std::shared_ptr<InventoryItemBase> ReadItem(const Json& j, size_t index) {
    std::string where = Entry("items", index);
    if (!j.is_object()) Fail(where, "must be an object");
    where += " (" + Text(j, "name", where) + ")";
    auto item = MakeItem(Text(j, "class", where), where);
    // The largest value stands for a missing id. It can never equal a position, as the list length
    // is limited, so the next test catches both a missing and a wrong id.
    const uint32_t id = Whole(j, "id", where, UINT32_MAX);
    if (id != index)
      Fail(where, "id " + (id == UINT32_MAX ? std::string("missing") : std::to_string(id)) +
                      " differs from its position " + std::to_string(index));
    item->_id = id;
    item->_name = Text(j, "name", where);
    item->_description = Text(j, "description", where);
    const std::string category = Text(j, "category", where);
    item->_category = db_->FindCategory(category);
    // A category is required: without a key the empty name is looked up, and finding none ends the
    // load.
    if (!item->_category) Fail(where, "no category named \"" + category + "\"");
    // Ties the file to the ItemName enumeration. An item "Fish Soup" of category "Cooked Food" at
    // position 12 yields "Food_FishSoup", which must be the text of ItemName 12. An entry inserted
    // in the middle of the list would shift the later ones and is caught here, before code asks
    // for one item and gets another.
    const std::string expected(ItemNameText(static_cast<ItemName>(index)));
    const std::string actual = ItemDatabase::EnumName(category, item->_name);
    if (actual != expected)
      Fail(where,
           "names \"" + actual + "\" where ItemName " + std::to_string(index) + " is \"" + expected + "\"");
    const std::string rarity = Text(j, "rarity", where);
    // A rarity may be left out and then stays null, but one that is named must exist.
    if (!rarity.empty()) {
      item->_rarity = ByName(db_->rarities, rarity, &ItemRarity::name);
      if (!item->_rarity) Fail(where, "no rarity named \"" + rarity + "\"");
    }
    item->_icon = Text(j, "icon", where);
    const Json& layout = Array(j, "layout", where);
    // An omitted or empty layout keeps the size the item class starts with. The order is columns,
    // then rows: [2, 1] is two wide and one high. Asking for unsigned numbers also refuses -1 and
    // 1.5.
    if (!layout.empty()) {
      if (layout.size() != 2 || !layout[0].is_number_unsigned() || !layout[1].is_number_unsigned()) {
        Fail(where, "\"layout\" must be [cols, rows]");
      }
      item->_layoutSizeCols = layout[0].get<uint32_t>();
      item->_layoutSizeRows = layout[1].get<uint32_t>();
    }
    item->_weight = Float(j, "weight", where, 0);
    item->_requiredLevel = Whole(j, "requiredLevel", where, 0);
    item->_maxStackSize = Whole(j, "maxStackSize", where, 1);
    // An omitted size already reads as 1, so this refuses just an explicit 0, with which a stack
    // could hold nothing.
    if (item->_maxStackSize == 0) Fail(where, "\"maxStackSize\" must be at least 1");
    item->_isDroppable = Flag(j, "droppable", where, true);
    item->_isSellable = Flag(j, "sellable", where, true);
    item->_isStorable = Flag(j, "storable", where, true);
    item->fuel = Flag(j, "fuel", where, false);
    item->_cooldownTime = Float(j, "cooldownTime", where, 0);
    item->_useCategoryCooldown = Flag(j, "useCategoryCooldown", where, true);
    item->_buyPrice = Price(j, "buyPrice", where);
    item->_sellPrice = Price(j, "sellPrice", where);
    const Json& stats = Array(j, "stats", where);
    for (size_t s = 0; s < stats.size(); ++s) {
      const std::string at = where + ".stats[" + std::to_string(s) + "]";
      StatDecorator decorator;
      decorator._stat = Stat(stats[s], "stat", at);
      // The value stays a text and is not parsed here: "5" in quotes is accepted, while a bare 5
      // fails the load.
      decorator.value = Text(stats[s], "value", at);
      decorator.isFactor = Flag(stats[s], "isFactor", at, false);
      // Without an action the effect is entry 0 of the table, "Add".
      decorator.actionEffect = static_cast<ActionEffect>(Enumerator(stats[s], "action", at, kActions, 0));
      item->_stats.push_back(std::move(decorator));
    }
    item->_usageRequirement = Requirements(j, where);
    ReadSubclassFields(*item, j, where);
    return item;
  }

  // Items and blueprints share this reader, as both keep their list under the same key; the place
  // text tells them apart in messages.
  std::vector<StatRequirement> Requirements(const Json& j, const std::string& where) {
    std::vector<StatRequirement> requirements;
    const Json& list = Array(j, "usageRequirement", where);
    for (size_t r = 0; r < list.size(); ++r) {
      const std::string at = where + ".usageRequirement[" + std::to_string(r) + "]";
      StatRequirement requirement;
      requirement.stat = Stat(list[r], "stat", at);
      requirement.value = Float(list[r], "value", at, 0);
      requirement.statValueType =
          static_cast<StatValueType>(Enumerator(list[r], "valueType", at, kValueTypes, 0));
      // The fallback 2 is "GreaterThanOrEqual". An entry with just a stat and the value 5
      // therefore becomes CurrentValue, GreaterThanOrEqual, 5.
      requirement.filterType =
          static_cast<StatRequirement::FilterType>(Enumerator(list[r], "filter", at, kRequirementFilters, 2));
      requirements.push_back(requirement);
    }
    return requirements;
  }

  // Tests the real class of the item and takes the first branch that fits, so a class derived from
  // another one tested here must come before it. An item that fits no branch keeps just the common
  // fields.
  void ReadSubclassFields(InventoryItemBase& item, const Json& j, const std::string& where) {
    if (auto* consumable = dynamic_cast<ConsumableInventoryItem*>(&item)) {
      const std::string sound = Text(j, "audioClipWhenUsed", where);
      if (!sound.empty()) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->path = sound;
        // Takes the part after the last slash: "sounds/eat.wav" gives "eat.wav". Without a slash
        // the search returns npos, and adding 1 wraps to 0, so the whole path becomes the name.
        clip->name = sound.substr(sound.find_last_of('/') + 1);
        consumable->audioClipWhenUsed =
            std::make_shared<General::AudioClipInfo>(General::AudioClipInfo{clip});
      }
    } else if (auto* currency = dynamic_cast<CurrencyInventoryItem*>(&item)) {
      // An omitted amount reads as 1, but the currency has no fallback and must be known.
      currency->_amount = Float(j, "amount", where, 1);
      const std::string name = Text(j, "currency", where);
      currency->_currency = ByName(db_->currencies, name, &CurrencyDefinition::singleName);
      if (!currency->_currency) Fail(where, "no currency named \"" + name + "\"");
    } else if (auto* equippable = dynamic_cast<EquippableInventoryItem*>(&item)) {
      equippable->extendBySlots = Whole(j, "extendBySlots", where, 0);
      equippable->playOnEquip = Text(j, "playOnEquip", where);
      equippable->equipVisually = Flag(j, "equipVisually", where, true);
      const std::string type = Text(j, "equipmentType", where);
      equippable->_equipmentType = ByName(db_->equipmentTypes, type, &EquipmentType::name);
      if (!equippable->_equipmentType) Fail(where, "no equipment type named \"" + type + "\"");
    } else if (auto* bag = dynamic_cast<BagInventoryItem*>(&item)) {
      // A bag without this key gets 4, where an equippable item gets 0.
      bag->extendBySlots = Whole(j, "extendBySlots", where, 4);
      bag->playOnEquip = Text(j, "playOnEquip", where);
    }
  }

  // An `ItemName` text or an item id; null outside the database.
  std::shared_ptr<InventoryItemBase> RowItem(const Json& ref) {
    // A text is resolved through the enumeration and a number is used as the id itself. A negative
    // or fractional number, any other type and a name whose position lies past the end of the list
    // all give null, and the caller logs it.
    if (ref.is_string()) {
      if (auto name = ParseItemName(ref.get<std::string>())) return db_->Item(*name);
    } else if (ref.is_number_unsigned()) {
      return db_->Item(ref.get<uint32_t>());
    }
    return nullptr;
  }

  // A row naming an item outside the database is dropped with a log line, never indexed.
  std::vector<ItemAmountRow> Rows(const Json& j, const char* key, const std::string& where) {
    std::vector<ItemAmountRow> rows;
    const Json& list = Array(j, key, where);
    for (size_t r = 0; r < list.size(); ++r) {
      const std::string at = where + "." + key + "[" + std::to_string(r) + "]";
      const Json* ref = Member(list[r], "item");
      std::shared_ptr<InventoryItemBase> item = ref != nullptr ? RowItem(*ref) : nullptr;
      if (!item) {
        General::VelkinLogger::LogWarning(at + ": skipped, its item " +
                                          (ref ? ref->dump() : std::string("is missing")) +
                                          " is not in the item database");
        continue;
      }
      // The amount is read only once the item is known, so a skipped row cannot fail the load over
      // its amount. In a kept row a wrong amount does fail it, and an omitted one reads as 1.
      rows.push_back({item, Whole(list[r], "amount", at, 1)});
    }
    return rows;
  }

  // Every field is assigned, so the fallbacks given here replace the initial values in
  // CraftingBlueprint. A default changed in the header has no effect on loaded blueprints until it
  // is changed here as well.
  std::shared_ptr<CraftingBlueprint> ReadBlueprint(const Json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "must be an object");
    auto b = std::make_shared<CraftingBlueprint>();
    b->constructionType =
        static_cast<ConstructionTypes>(Enumerator(j, "constructionType", where, kConstructionTypes, 0));
    b->row = Int(j, "row", where, 1);
    b->col = Int(j, "col", where, 1);
    b->isRotate = Flag(j, "isRotate", where, false);
    b->isLimitedCount = Flag(j, "isLimitedCount", where, false);
    b->maxCount = Int(j, "maxCount", where, 0);
    b->level = Int(j, "level", where, 1);
    b->needConstructionType =
        static_cast<ConstructionTypes>(Enumerator(j, "needConstructionType", where, kConstructionTypes, 0));
    b->needConstructionLevel = Int(j, "needConstructionLevel", where, 0);
    b->isCanImproved = Flag(j, "isCanImproved", where, false);
    b->improveName = Text(j, "improveName", where);
    b->isCanAssembled = Flag(j, "isCanAssembled", where, false);
    b->assembledName = Text(j, "assembledName", where);
    b->hint = Text(j, "hint", where);
    b->isBox = Flag(j, "isBox", where, false);
    // The key has no leading underscore, unlike the member it fills.
    b->_hintLocalize = Text(j, "hintLocalize", where);
    b->isCanBeRuined = Flag(j, "isCanBeRuined", where, false);
    b->isDefenceFurn = Flag(j, "isDefenceFurn", where, false);
    b->maxDurability = Float(j, "maxDurability", where, 200);
    // "_ID" and "ID" are two separate keys for two separate members, and neither stands in for the
    // other.
    b->_ID = Int(j, "_ID", where, 0);
    b->accessLevel = Int(j, "accessLevel", where, 1);
    b->accessPoints = Int(j, "accessPoints", where, 0);
    b->ID = Int(j, "ID", where, 0);
    b->useItemResultNameAndDescription = Flag(j, "useItemResultNameAndDescription", where, true);
    b->customName = Text(j, "customName", where);
    b->customDescription = Text(j, "customDescription", where);
    b->requiredItems = Rows(j, "requiredItems", where);
    b->usageRequirement = Requirements(j, where);
    b->playerLearnedBlueprint = Flag(j, "playerLearnedBlueprint", where, true);
    // Without the key the cost stays empty, which is not the same as a cost of 0.
    b->craftingCost = Price(j, "craftingCost", where);
    b->successChanceFactor = Float(j, "successChanceFactor", where, 1);
    b->resultItems = Rows(j, "resultItems", where);
    b->craftingTimeDuration = Float(j, "craftingTimeDuration", where, 0);
    b->craftingTimeSpeedupFactor = Float(j, "craftingTimeSpeedupFactor", where, 1);
    b->craftingTimeSpeedupMax = Float(j, "craftingTimeSpeedupMax", where, 1);
    b->blueprintLayouts = Layouts(j, where);
    return b;
  }

  // A cell naming an item outside the database stays as an empty cell (with a log line), so
  // the cells after it keep their places.
  std::vector<CraftingBlueprintLayout> Layouts(const Json& j, const std::string& where) {
    std::vector<CraftingBlueprintLayout> layouts;
    const Json& list = Array(j, "blueprintLayouts", where);
    for (size_t l = 0; l < list.size(); ++l) {
      const std::string at = where + ".blueprintLayouts[" + std::to_string(l) + "]";
      // Wrong structure ends the load, whereas an unknown item is tolerated: a missing row or cell
      // would shift the places of those behind it, an empty cell does not.
      if (!list[l].is_object()) Fail(at, "must be an object");
      CraftingBlueprintLayout layout;
      layout.ID = Int(list[l], "ID", at, 0);
      layout.enabled = Flag(list[l], "enabled", at, true);
      const Json& rows = Array(list[l], "rows", at);
      for (size_t r = 0; r < rows.size(); ++r) {
        const std::string rowAt = at + ".rows[" + std::to_string(r) + "]";
        if (!rows[r].is_object()) Fail(rowAt, "must be an object");
        CraftingBlueprintLayout::Row row;
        row.index = Int(rows[r], "index", rowAt, static_cast<int32_t>(r));
        const Json& columns = Array(rows[r], "columns", rowAt);
        for (size_t c = 0; c < columns.size(); ++c) {
          const std::string cellAt = rowAt + ".columns[" + std::to_string(c) + "]";
          if (!columns[c].is_object()) Fail(cellAt, "must be an object");
          CraftingBlueprintLayout::Cell cell;
          // Taken from the file as it stands, with 0 when omitted, while a row falls back to its
          // position. In a grid three cells wide, the second cell of the second row has the place
          // 1 * 3 + 1 = 4, and its index should say so.
          cell.index = Int(columns[c], "index", cellAt, 0);
          // Falls back to 0, not to 1 as in Rows, so a cell that names an item but no amount does
          // not count as an input.
          cell.amount = Int(columns[c], "amount", cellAt, 0);
          // A cell without this key is an ordinary gap in the pattern and is not logged.
          if (const Json* ref = Member(columns[c], "item")) {
            cell.item = RowItem(*ref);
            if (!cell.item) {
              General::VelkinLogger::LogWarning(cellAt + ": left empty, its item " + ref->dump() +
                                                " is not in the item database");
            }
          }
          row.columns.push_back(std::move(cell));
        }
        layout.rows.push_back(std::move(row));
      }
      layouts.push_back(std::move(layout));
    }
    return layouts;
  }

  // A clip record {"clip": resource path, "volume", "pitch", "loop"}; none when absent.
  General::AudioClipInfoPtr Clip(const Json& j, const char* key, const std::string& where, bool loop) {
    const Json* v = Member(j, key);
    // No record gives a null pointer, while a record without a path gives one whose clip is null
    // but whose volume, pitch and loop are set.
    if (v == nullptr) return nullptr;
    const std::string at = where + "." + key;
    if (!v->is_object()) Fail(at, "must be an object");
    General::AudioClipInfo info;
    const std::string path = Text(*v, "clip", at);
    if (!path.empty()) {
      // Just the path and the name are filled in; no sound is read while the database loads.
      auto clip = std::make_shared<engine::AudioClip>();
      clip->path = path;
      clip->name = path.substr(path.find_last_of('/') + 1);
      info.audioClip = clip;
    }
    info.volume = Float(*v, "volume", at, 1);
    info.pitch = Float(*v, "pitch", at, 1);
    info.loop = Flag(*v, "loop", at, loop);
    return std::make_shared<General::AudioClipInfo>(info);
  }

  // Reads the station groups with their blueprints nested inside, so a message can lead all the
  // way down, as in craftingCategories[1].blueprints[4].craftingCost.
  void ReadCraftingCategories() {
    const Json& list = Array(root_, "craftingCategories", "item database");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = Entry("craftingCategories", i);
      const Json& j = list[i];
      auto c = std::make_shared<CraftingCategory>();
      c->ID = Int(j, "id", where, static_cast<int32_t>(i));
      c->name = Text(j, "name", where);
      c->description = Text(j, "description", where);
      c->icon = Text(j, "icon", where);
      c->alsoScanBankForRequiredItems = Flag(j, "alsoScanBankForRequiredItems", where, false);
      c->rows = Whole(j, "rows", where, 3);
      c->cols = Whole(j, "cols", where, 3);
      // The last argument is the loop setting for a record that has none of its own. It is true
      // for the crafting sound alone.
      c->successAudioClip = Clip(j, "successAudioClip", where, false);
      c->craftingAudioClip = Clip(j, "craftingAudioClip", where, true);
      c->canceledAudioClip = Clip(j, "canceledAudioClip", where, false);
      c->failedAudioClip = Clip(j, "failedAudioClip", where, false);
      const Json& blueprints = Array(j, "blueprints", where);
      for (size_t b = 0; b < blueprints.size(); ++b) {
        c->blueprints.push_back(
            ReadBlueprint(blueprints[b], where + ".blueprints[" + std::to_string(b) + "]"));
      }
      // ItemDatabase::Crafting goes by this position and not by the ID, so the order of categories
      // in the file matters.
      db_->craftingCategories.push_back(c);
    }
  }

  // A reference, not a copy: the parsed document must outlive the reader.
  const Json& root_;
  std::shared_ptr<ItemDatabase> db_;
};

}  // namespace

// Reports both a parse failure and a LoadError through the result, with a null database in either
// case.
ItemDatabaseLoader::Result ItemDatabaseLoader::FromJson(std::string_view text) {
  auto root = platform::codec::ParseJson(text);
  if (!root) return {nullptr, "item database: not valid JSON"};
  try {
    // The document outlives the temporary reader, and the database holds its own copies of the
    // texts, so both can go once this returns.
    return {Reader(*root).Read(), {}};
  } catch (const LoadError& e) {
    return {nullptr, e.message};
  }
}

ItemDatabaseLoader::Result ItemDatabaseLoader::FromFile(const std::filesystem::path& file) {
  // The size limit for content files applies before any parsing.
  const engine::FileRead read = engine::ReadFile(file, engine::kMaxContentFileBytes);
  if (!read) return {nullptr, "item database: cannot read " + file.string() + ": " + read.error};
  Result result = FromJson(*read.bytes);
  // Puts the file name in front, so the message reads like ItemDatabase.json: items[3] (Rope): and
  // then the reason.
  if (!result) result.error = file.filename().string() + ": " + result.error;
  return result;
}

}  // namespace Velkin::Pallimor
