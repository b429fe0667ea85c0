/*
 * Keeps the decorator's value as text and converts it anew on each read or write, so no parsed
 * number is cached; CanDoDecrease compares that number with the player's live stat.
 */
#include "inventory/stats/StatDecorator.h"

#include "inventory/framework/InventoryPlayer.h"
#include "inventory/stats/Stat.h"
#include "platform/culture/BoolText.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"

namespace Velkin::Pallimor {

float StatDecorator::floatValue() const { return platform::culture::ParseFloat(value).value_or(0.0f); }
void StatDecorator::floatValue(float v) { value = platform::culture::FormatFloat(v); }

int32_t StatDecorator::intValue() const { return platform::culture::ParseInt32(value).value_or(0); }
void StatDecorator::intValue(int32_t v) { value = platform::culture::FormatInt(v); }

bool StatDecorator::boolValue() const { return platform::culture::ParseBool(value).value_or(false); }
void StatDecorator::boolValue(bool v) { value = platform::culture::FormatBool(v); }

bool StatDecorator::isSingleValue() const { return platform::culture::ParseFloat(value).has_value(); }

// Text that does not parse counts as 0 here. The live side is the clamped currentValue(): "50"
// passes with 50 left and fails with 49.5. A null player or an unset stat gives false.
bool StatDecorator::CanDoDecrease(const InventoryPlayer* player) const {
  if (player == nullptr || !_stat) return false;
  const Stat* live = player->stats.Get(*_stat);
  return live != nullptr && live->currentValue() >= floatValue();
}

}  // namespace Velkin::Pallimor
