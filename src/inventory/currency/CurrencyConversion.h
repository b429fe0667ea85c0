#pragma once
#include <memory>

namespace Velkin::Pallimor {

struct CurrencyDefinition;

// What one unit of the owning currency is worth in another: `factor` units of `currency`.
// With useInAutoConversion the conversion may refill a shortfall and counts toward what can
// be paid. Definitions refer to each other without owning (the database owns them), so two
// currencies converting into each other do not keep each other alive.
struct CurrencyConversion {
  float factor = 1;
  std::weak_ptr<CurrencyDefinition> currency;
  bool useInAutoConversion = false;
};

}  // namespace Velkin::Pallimor
