/*
 * Tests one player stat, by value or by level index, against a fixed number. A missing wearer,
 * definition or live stat fails every filter, NotEqual included.
 */
#include "inventory/stats/StatRequirement.h"

#include <algorithm>
#include <cmath>

#include "inventory/framework/InventoryPlayer.h"
#include "inventory/stats/Stat.h"

namespace Velkin::Pallimor {
namespace {

// The engine's float equality: within a few float steps of the larger magnitude.
bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  // Around 100 the tolerance is 0.0001. Near zero the fixed bound of about 0.00000095 takes over,
  // since a purely relative one would shrink to nothing.
  return std::fabs(b - a) < std::max(1e-6f * scale, 1.1920929e-7f * 8.0f);
}

}  // namespace

bool StatRequirement::CanUse(const InventoryPlayer* wearer) const {
  if (wearer == nullptr || !stat) return false;
  const Stat* live = wearer->stats.Get(*stat);
  if (live == nullptr) return false;
  const float current = statValueType == StatValueType::Level ? static_cast<float>(live->currentLevelIndex())
                                                              : live->currentValue();
  switch (filterType) {
    case FilterType::Equal: return Approximately(current, value);
    case FilterType::NotEqual: return !Approximately(current, value);
    case FilterType::GreaterThanOrEqual: return current >= value;
    case FilterType::LessThanOrEqual: return current <= value;
  }
  // Reached only when filterType holds a number outside the enum.
  return false;
}

}  // namespace Velkin::Pallimor
