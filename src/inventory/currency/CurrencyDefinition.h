#pragma once
// A currency of the database (the game names only gold), with its conversions into others and
// the automatic conversions a collection's amounts run when they change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inventory/currency/CurrencyConversion.h"

namespace Velkin::Pallimor {

struct CurrencyDefinition {
  // Amount × the factor of the first conversion into `target`; 0 and a warning without one.
  float ConvertTo(float amount, const CurrencyDefinition& target) const;
  // The format ({0} amount, {1} minimum, {2} maximum, {3} name) filled in; the single name for
  // amounts from -1 to 1.
  std::string ToString(float amount, float minimum, float maximum, const std::string& overrideFormat) const;
  // The first conversion into the currency with this ID, or null.
  const CurrencyConversion* ConversionTo(uint32_t currencyID) const;

  uint32_t ID = 0;
  std::string singleName;
  std::string pluralName;
  std::string description;
  std::string icon;  // resource name
  std::string stringFormat = "{0} {3}";
  std::vector<CurrencyConversion> currencyConversions;
  bool allowFractions = true;
  bool autoConvertOnMax = false;
  float autoConvertOnMaxAmount = 1000;
  std::weak_ptr<CurrencyDefinition> autoConvertOnMaxCurrency;
  bool autoConvertFractions = true;
  std::weak_ptr<CurrencyDefinition> autoConvertFractionsToCurrency;
};

// Both missing, or both present with the same ID.
bool SameCurrency(const CurrencyDefinition* a, const CurrencyDefinition* b);

}  // namespace Velkin::Pallimor
