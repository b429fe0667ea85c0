/*
 * Looks up database entries by position or by name and builds the enumeration name of an item.
 * Lookups that find nothing give null.
 */
#include "inventory/database/ItemDatabase.h"

namespace Velkin::Pallimor {
namespace {

// Item returns a reference, so its null answer needs an object that outlives the call.
const std::shared_ptr<InventoryItemBase> kNoEntry;

void RemoveAll(std::string& text, std::string_view what) {
  // The search resumes where the text was cut, since the rest has moved up to that place.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at))
    text.erase(at, what.size());
}

}  // namespace

const std::shared_ptr<InventoryItemBase>& ItemDatabase::Item(uint32_t id) const {
  return id < items.size() ? items[id] : kNoEntry;
}

const std::shared_ptr<InventoryItemBase>& ItemDatabase::Item(ItemName name) const {
  const auto index = static_cast<int32_t>(name);
  // Negative values are turned away before the cast to unsigned.
  return index < 0 ? kNoEntry : Item(static_cast<uint32_t>(index));
}

std::shared_ptr<StatDefinition> ItemDatabase::FindStat(std::string_view statName) const {
  for (const auto& stat : statDefinitions) {
    if (stat && stat->statName() == statName) return stat;
  }
  return nullptr;
}

std::shared_ptr<ItemCategory> ItemDatabase::FindCategory(std::string_view name) const {
  for (const auto& category : categories) {
    if (category && category->name == name) return category;
  }
  return nullptr;
}

const CraftingCategory* ItemDatabase::Crafting(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= craftingCategories.size()) return nullptr;
  return craftingCategories[static_cast<size_t>(index)].get();
}

std::string ItemDatabase::EnumName(std::string_view categoryName, std::string_view itemName) {
  std::string category(categoryName);
  // Category "Cooked Food" becomes "CookedFood", then "Food"; with the item "Fish-Soup +1" the
  // result is "Food_FishSoup1".
  for (std::string_view word : {" ", "Cooked", "Mined", "Collective"}) RemoveAll(category, word);
  std::string name(itemName);
  for (std::string_view mark : {" ", "-", "+"}) RemoveAll(name, mark);
  return category + "_" + name;
}

}  // namespace Velkin::Pallimor
