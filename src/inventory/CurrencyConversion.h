#pragma once
#include <memory>

namespace Velkin::Pallimor {

struct CurrencyDefinition;

// What one unit of the owning currency is worth in another: `factor` units of `currency`.
// With useInAutoConversion the conversion may refill a shortfall and counts toward what can
// be paid.
struct CurrencyConversion {
  float factor = 1;
  std::shared_ptr<CurrencyDefinition> currency;
  bool useInAutoConversion = false;
};

}  // namespace Velkin::Pallimor
