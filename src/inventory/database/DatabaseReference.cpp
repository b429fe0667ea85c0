/*
 * Turns a value from a scene document into the shared entry of the item database it names. Each
 * lookup asks ItemManager for the database anew, so the answer depends on what is loaded at that
 * moment. A missing database, a value of the wrong JSON type and an unknown id or name all end
 * alike, in a warning that quotes the value and a null pointer.
 */
#include "inventory/database/DatabaseReference.h"

#include "inventory/currency/CurrencyDefinition.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/EquipmentType.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/StatDefinition.h"

namespace Velkin::Pallimor {

std::shared_ptr<InventoryItemBase> DatabaseReference::Item(const engine::Json& j) {
  const ItemDatabase* database = ItemManager::Database();
  if (j.is_number_integer()) {
    const int64_t id = j.get<int64_t>();
    // The id is the position in the list. It is compared while still signed, because -1 cast to
    // size_t would become a huge index.
    if (database != nullptr && id >= 0 && static_cast<size_t>(id) < database->items.size())
      return database->items[static_cast<size_t>(id)];
  }
  General::VelkinLogger::LogWarning("Scene names item " + j.dump() +
                                    ", which the item database does not hold");
  return nullptr;
}

std::shared_ptr<StatDefinition> DatabaseReference::Stat(const engine::Json& j) {
  const ItemDatabase* database = ItemManager::Database();
  if (database != nullptr && j.is_string()) {
    // A stat that is not found falls through to the same warning as a missing database.
    if (auto stat = database->FindStat(j.get<std::string>())) return stat;
  }
  General::VelkinLogger::LogWarning("Scene names stat " + j.dump() +
                                    ", which the item database does not hold");
  return nullptr;
}

std::shared_ptr<CurrencyDefinition> DatabaseReference::Currency(const engine::Json& j) {
  if (const ItemDatabase* database = ItemManager::Database()) {
    for (const auto& currency : database->currencies) {
      if (!currency) continue;
      // Unlike items, a currency is matched by its stored ID, not by its position. Both sides are
      // compared as 64-bit numbers, so a large value in the document cannot wrap round to a valid
      // ID.
      if (j.is_number_integer() && j.get<int64_t>() == static_cast<int64_t>(currency->ID)) return currency;
      if (j.is_string() && j.get<std::string>() == currency->singleName) return currency;
    }
  }
  General::VelkinLogger::LogWarning("Scene names currency " + j.dump() +
                                    ", which the item database does not hold");
  return nullptr;
}

std::shared_ptr<EquipmentType> DatabaseReference::Equipment(const engine::Json& j) {
  if (const ItemDatabase* database = ItemManager::Database(); database != nullptr && j.is_string()) {
    for (const auto& type : database->equipmentTypes) {
      // The comparison is exact, including case, and the first match wins.
      if (type && type->name == j.get<std::string>()) return type;
    }
  }
  General::VelkinLogger::LogWarning("Scene names equipment type " + j.dump() +
                                    ", which the item database does not hold");
  return nullptr;
}

std::shared_ptr<CraftingCategory> DatabaseReference::Category(const engine::Json& j) {
  if (const ItemDatabase* database = ItemManager::Database()) {
    for (const auto& category : database->craftingCategories) {
      if (!category) continue;
      // An integer is compared with the ID and a text with the name, so the text "7" finds a
      // category named 7, not the one with ID 7.
      if (j.is_number_integer() && j.get<int64_t>() == static_cast<int64_t>(category->ID)) return category;
      if (j.is_string() && j.get<std::string>() == category->name) return category;
    }
  }
  General::VelkinLogger::LogWarning("Scene names crafting category " + j.dump() +
                                    ", which the item database does not hold");
  return nullptr;
}

}  // namespace Velkin::Pallimor
