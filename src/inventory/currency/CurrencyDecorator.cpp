/*
 * Stores an amount of a currency and, inside a group, balances it against the group's other
 * currencies. The setter writes the amount, refills a negative one, converts up at the maximum,
 * converts fractions, then raises the event. Each step changes its own _amount directly and the
 * other decorator through that one's setter, so a change can run on through several currencies,
 * and a per-thread depth count stops endless runs.
 */
#include "inventory/currency/CurrencyDecorator.h"

#include <cmath>
#include <limits>

#include "inventory/currency/CurrencyDecoratorCollection.h"
#include "inventory/framework/VelkinLogger.h"

namespace Velkin::Pallimor {

namespace {

// Conversions set up in a loop (two currencies converting into each other on their maximum)
// would set amounts forever; past this depth an amount is stored without converting further.
constexpr int kMaxConversionDepth = 64;

// Lowers the depth on every way out of the setter's block, exceptions included.
struct DepthGuard {
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  int& depth_;
};

// Shared by the decorators of a thread, because one run of conversions passes through the setters
// of several.
int& ConversionDepth() {
  static thread_local int depth = 0;
  return depth;
}

}  // namespace

void CurrencyDecorator::amount(float value) {
  const float old = _amount;
  _amount = value;
  if (parentGroup != nullptr && currency) {
    DepthGuard guard{ConversionDepth()};
    if (ConversionDepth() > kMaxConversionDepth) {
      General::VelkinLogger::LogError("Currency conversions of " + currency->pluralName +
                                      " run in a loop; the amount is kept without converting.");
    } else {
      if (_amount < 0) Refill();
      TryAutoConvertCurrency();
      TryAutoConvertFractions();
    }
  }
  // Compares with the amount left after the conversions, so a change that they cancel raises
  // nothing. Decorators changed on the way have raised their own events by now.
  if (_amount != old && parentGroup != nullptr) parentGroup->OnCurrencyChanged.Emit(old, *this);
}

// First looks for one currency on the conversion chain that can pay the whole shortfall, then
// falls back to one that converts directly into this currency. With neither, the amount stays
// negative.
void CurrencyDecorator::Refill() {
  auto chain = parentGroup->ConversionChain(*currency);
  for (auto& other : parentGroup->decorators) {
    if (other.get() == this || !other->currency) continue;
    for (const auto& [definition, factor] : chain) {
      if (definition->ID != other->currency->ID || definition->ID == currency->ID) continue;
      const float needed = static_cast<float>(std::fabs(static_cast<double>(_amount) * factor));
      if (other->_amount >= needed) {
        // Zeroed before the other amount is set, because that setter may credit this decorator. At
        // 100 to 1, a shortfall of 50 takes 0.5 from 3; the 0.5 left over from 2.5 can come back
        // as 50 here, which zeroing afterwards would wipe out.
        _amount = 0;
        other->amount(other->_amount - needed);
        return;
      }
    }
  }
  for (auto& other : parentGroup->decorators) {
    if (other.get() == this || !other->currency) continue;
    const CurrencyConversion* conversion = other->currency->ConversionTo(currency->ID);
    if (conversion == nullptr || !conversion->useInAutoConversion || conversion->factor == 0) continue;
    const float shortfall = std::fabs(_amount);
    _amount = 0;
    // May push the other currency below zero; its own setter then tries to refill it from further
    // currencies.
    other->amount(other->_amount - shortfall / conversion->factor);
    return;
  }
}

bool CurrencyDecorator::LeadsBackOnMax(const CurrencyDefinition& target) const {
  const CurrencyDefinition* next = &target;
  std::shared_ptr<CurrencyDefinition> held;
  // The step limit ends loops among other currencies that never reach this one; held keeps the
  // definition behind next alive.
  for (size_t steps = 0; next != nullptr && steps <= parentGroup->decorators.size(); ++steps) {
    if (next->ID == currency->ID) return true;
    if (!next->autoConvertOnMax) return false;
    held = next->autoConvertOnMaxCurrency.lock();
    next = held.get();
  }
  return false;
}

void CurrencyDecorator::TryAutoConvertCurrency() {
  if (!currency->autoConvertOnMax || !(currency->autoConvertOnMaxAmount > 0)) return;
  if (_amount < currency->autoConvertOnMaxAmount) return;
  const auto targetCurrency = currency->autoConvertOnMaxCurrency.lock();
  CurrencyDecorator* target = targetCurrency ? parentGroup->Find(targetCurrency->ID) : nullptr;
  if (target == nullptr) {
    General::VelkinLogger::LogWarning("Can't convert currency, container doesn't accept currency type.");
    return;
  }
  const CurrencyConversion* conversion = currency->ConversionTo(target->currency->ID);
  if (conversion == nullptr) {
    General::VelkinLogger::LogError("Can't convert to this type, conversion is not set in conversion list.");
    return;
  }
  if (LeadsBackOnMax(*target->currency)) {
    General::VelkinLogger::LogError("Can't convert " + currency->pluralName +
                                    " on its maximum: the conversions on maximum lead back to it.");
    return;
  }
  // With a threshold of 1000 and a factor of 0.01, 2500 gives n = 2: 500 stay here and the target
  // gains 20.
  const float n = std::floor(_amount / currency->autoConvertOnMaxAmount);
  _amount -= n * currency->autoConvertOnMaxAmount;
  target->amount(target->_amount + n * currency->autoConvertOnMaxAmount * conversion->factor);
}

void CurrencyDecorator::TryAutoConvertFractions() {
  if (!currency->autoConvertFractions) return;
  // Rounding to four decimals drops float noise: 2.50004 gives 0.5. fmod keeps the sign, so a
  // negative amount has no fraction to convert.
  const double fraction = std::nearbyint(std::fmod(static_cast<double>(_amount), 1.0) * 10000.0) / 10000.0;
  if (fraction <= 0.00001) return;
  const auto targetCurrency = currency->autoConvertFractionsToCurrency.lock();
  CurrencyDecorator* target = targetCurrency ? parentGroup->Find(targetCurrency->ID) : nullptr;
  if (target == nullptr) {
    General::VelkinLogger::LogWarning("Can't convert fractions, container doesn't accept currency type.");
    return;
  }
  const CurrencyConversion* conversion = currency->ConversionTo(target->currency->ID);
  if (conversion == nullptr) {
    General::VelkinLogger::LogError("Can't convert to this type, conversion is not set in conversion list.");
    return;
  }
  _amount = std::floor(_amount);
  target->amount(static_cast<float>(static_cast<double>(target->_amount) + fraction * conversion->factor));
}

float CurrencyDecorator::CanAddCount() const { return std::numeric_limits<float>::max() - _amount; }

float CurrencyDecorator::CanRemoveCount(bool allowConversions) const {
  if (!allowConversions || !currency) return _amount;
  if (parentGroup == nullptr) {
    General::VelkinLogger::LogWarning(
        "Can't convert currency because this lookup is not in a container. (can't grab other currency "
        "amounts)");
    return _amount;
  }
  float total = _amount;
  for (const auto& [definition, factor] : parentGroup->ConversionChain(*currency)) {
    if (definition->ID == currency->ID || factor == 0) continue;
    // The factor is units of the other currency per unit of this one, so 2 units at 0.01 add 200.
    if (CurrencyDecorator* other = parentGroup->Find(definition->ID)) {
      total += static_cast<float>(other->_amount / factor);
    }
  }
  return total;
}

std::string CurrencyDecorator::ToString(float multiplier, const std::string& overrideFormat) const {
  if (!currency) return "";
  return currency->ToString(_amount * multiplier, std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::max(), overrideFormat);
}

}  // namespace Velkin::Pallimor
