/*
 * Looks up conversions and builds the display text of an amount. ConvertTo relies on ConversionTo,
 * which compares currencies by ID and lets the first match win.
 */
#include "inventory/currency/CurrencyDefinition.h"

#include "inventory/framework/VelkinLogger.h"
#include "platform/culture/FloatText.h"

namespace Velkin::Pallimor {

bool SameCurrency(const CurrencyDefinition* a, const CurrencyDefinition* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->ID == b->ID;
}

const CurrencyConversion* CurrencyDefinition::ConversionTo(uint32_t currencyID) const {
  for (const auto& conversion : currencyConversions) {
    // A conversion whose target no longer exists locks to null and is skipped. The pointer
    // returned points into currencyConversions, so changing that list can invalidate it.
    if (auto target = conversion.currency.lock(); target && target->ID == currencyID) return &conversion;
  }
  return nullptr;
}

float CurrencyDefinition::ConvertTo(float amount, const CurrencyDefinition& target) const {
  if (const CurrencyConversion* conversion = ConversionTo(target.ID)) return amount * conversion->factor;
  General::VelkinLogger::LogWarning("Conversion not possible no conversion found with currencyID " +
                                    std::to_string(target.ID));
  return 0;
}

std::string CurrencyDefinition::ToString(float amount, float minimum, float maximum,
                                         const std::string& overrideFormat) const {
  const std::string& format = overrideFormat.empty() ? stringFormat : overrideFormat;
  const std::string& name = (amount >= -1.0f && amount <= 1.0f) ? singleName : pluralName;
  const std::string values[4] = {platform::culture::FormatFloat(amount),
                                 platform::culture::FormatFloat(minimum),
                                 platform::culture::FormatFloat(maximum), name};
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    // Just one digit from 0 to 3 between braces is replaced; other text such as {4} is copied as
    // it stands. Inserted values are not scanned again.
    if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
        format[i + 1] <= '3') {
      out += values[format[i + 1] - '0'];
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}

}  // namespace Velkin::Pallimor
