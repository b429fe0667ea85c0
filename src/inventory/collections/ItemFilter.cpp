/*
 * Decides whether one item passes one filter: restrictionType picks the property to read, and
 * filterType picks how Compare holds it against the stored value. An item without a category or
 * rarity fails such a filter, even under NotEqual.
 */
#include "inventory/collections/ItemFilter.h"

#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {
namespace {

// Needs only == and < from T; a weight of 5 passes GreatherThan 3 because 3 < 5.
template <class T>
bool Compare(ItemFilter::FilterType type, const T& actual, const T& expected) {
  switch (type) {
    case ItemFilter::FilterType::Equal: return actual == expected;
    case ItemFilter::FilterType::NotEqual: return !(actual == expected);
    case ItemFilter::FilterType::GreatherThan: return expected < actual;
    case ItemFilter::FilterType::LessThan: return actual < expected;
  }
  return false;
}

}  // namespace

bool ItemFilter::IsItemAbidingFilter(const InventoryItemBase& item) const {
  switch (restrictionType) {
    case RestrictionType::Category:
      return item.category() && Compare(filterType, item.category()->ID, categoryValue);
    case RestrictionType::Rarity: return item.rarity() && Compare(filterType, item.rarity()->ID, rarityValue);
    case RestrictionType::Stat: {
      const StatDecorator* found = nullptr;
      for (const auto& decorator : item.stats()) {
        if (statDefinitionValue && decorator.stat() &&
            decorator.stat()->statName() == statDefinitionValue->statName()) {
          found = &decorator;
          break;
        }
      }
      // These two ask only whether the item has the stat, whatever its value. The ordering types
      // compare the value and fail when the stat is absent.
      if (filterType == FilterType::Equal || filterType == FilterType::NotEqual) {
        return Compare(filterType, found != nullptr, true);
      }
      return found != nullptr && Compare(filterType, found->floatValue(), floatValue);
    }
    case RestrictionType::Text: return Compare(filterType, std::string(item.ClassName()), stringValue);
    case RestrictionType::Flag: return Compare(filterType, item.isStorable(), boolValue);
    case RestrictionType::Number: return Compare(filterType, item.weight(), floatValue);
  }
  return false;
}

}  // namespace Velkin::Pallimor
