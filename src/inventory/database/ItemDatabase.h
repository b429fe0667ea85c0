#pragma once
// The item database: every item (index = item ID = `ItemName` ordinal), rarities, categories,
// stat definitions, equipment types, crafting categories (index = `BlueprintCategory`) and
// currencies. Entries are read-only for the game; collections hold copies.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/currency/CurrencyDefinition.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/database/ItemCategory.h"
#include "inventory/items/EquipmentType.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/ItemName.h"
#include "inventory/items/ItemRarity.h"
#include "inventory/stats/StatDefinition.h"

namespace Velkin::Pallimor {

class ItemDatabase {
 public:
  // The entry with this ID; null (never an out-of-range read) for an ID outside the database.
  const std::shared_ptr<InventoryItemBase>& Item(uint32_t id) const;
  const std::shared_ptr<InventoryItemBase>& Item(ItemName name) const;
  std::shared_ptr<StatDefinition> FindStat(std::string_view statName) const;
  std::shared_ptr<ItemCategory> FindCategory(std::string_view name) const;
  // The crafting category at this index, or null.
  const CraftingCategory* Crafting(int32_t index) const;

  // The enumeration name an item gets: the category name without blanks and the words "Cooked",
  // "Mined" and "Collective", "_", then the item name without blanks, "-" and "+".
  static std::string EnumName(std::string_view categoryName, std::string_view itemName);

  std::vector<std::shared_ptr<InventoryItemBase>> items;
  std::vector<std::shared_ptr<ItemRarity>> rarities;
  std::vector<std::shared_ptr<ItemCategory>> categories;
  std::vector<std::shared_ptr<StatDefinition>> statDefinitions;
  std::vector<std::shared_ptr<EquipmentType>> equipmentTypes;
  std::vector<std::shared_ptr<CraftingCategory>> craftingCategories;
  std::vector<std::shared_ptr<CurrencyDefinition>> currencies;
};

}  // namespace Velkin::Pallimor
