#pragma once
// A condition on a player stat for using an item or a blueprint.
#include <cstdint>
#include <memory>

#include "inventory/stats/StatDefinition.h"

namespace Velkin::Pallimor {

class InventoryPlayer;

enum class StatValueType : int32_t { CurrentValue = 0, Level = 1 };

class StatRequirement {
 public:
  enum class FilterType : int32_t { Equal = 0, NotEqual = 1, GreaterThanOrEqual = 2, LessThanOrEqual = 3 };

  // Equal and NotEqual compare with a float tolerance, the others exactly. A wearer without
  // the stat fails.
  bool CanUse(const InventoryPlayer* wearer) const;

  std::shared_ptr<StatDefinition> stat;
  float value = 0;
  StatValueType statValueType = StatValueType::CurrentValue;
  FilterType filterType = FilterType::GreaterThanOrEqual;
};

}  // namespace Velkin::Pallimor
