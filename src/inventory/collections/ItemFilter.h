#pragma once
// One test of an item property. What each restriction compares:
//   Category: the item's category ID with categoryValue (Equal / NotEqual)
//   Stat:     the item's decorator of statDefinitionValue: present (Equal) or absent (NotEqual),
//             or its value above / below floatValue (GreatherThan / LessThan)
//   Rarity:   the item's rarity ID with rarityValue (Equal / NotEqual)
//   Text:     the item's class name with stringValue (Equal / NotEqual)
//   Flag:     the item's isStorable with boolValue (Equal / NotEqual)
//   Number:   the item's weight with floatValue (any filter type)
#include <cstdint>
#include <memory>
#include <string>

#include "inventory/stats/StatDefinition.h"

namespace Velkin::Pallimor {

class InventoryItemBase;

class ItemFilter {
 public:
  enum class RestrictionType : int32_t { Category = 0, Stat = 1, Rarity = 2, Text = 3, Flag = 4, Number = 5 };
  enum class FilterType : int32_t { Equal = 0, NotEqual = 1, GreatherThan = 2, LessThan = 3 };

  bool IsItemAbidingFilter(const InventoryItemBase& item) const;

  RestrictionType restrictionType = RestrictionType::Category;
  FilterType filterType = FilterType::Equal;
  uint32_t categoryValue = 0;
  std::shared_ptr<StatDefinition> statDefinitionValue;
  uint32_t rarityValue = 0;
  std::string stringValue;
  bool boolValue = false;
  float floatValue = 0;
};

}  // namespace Velkin::Pallimor
