#pragma once
#include <memory>

#include "inventory/CurrencyDefinition.h"

namespace Velkin::Pallimor {

// An amount of one currency: a price, a crafting cost, or what a collection holds.
struct CurrencyDecorator {
  std::shared_ptr<CurrencyDefinition> currency;
  float amount = 0;
};

}  // namespace Velkin::Pallimor
