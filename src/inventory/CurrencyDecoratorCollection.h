#pragma once
// The currencies a collection holds, one decorator per currency.
#include <memory>
#include <vector>

#include "engine/Signal.h"
#include "inventory/CurrencyDecorator.h"

namespace Velkin::Pallimor {

class CurrencyDecoratorCollection {
 public:
  CurrencyDecoratorCollection() = default;
  // One decorator at amount 0 for each currency.
  explicit CurrencyDecoratorCollection(const std::vector<std::shared_ptr<CurrencyDefinition>>& currencies);

  // The decorator of that currency, or null.
  CurrencyDecorator* Find(uint32_t currencyID);
  // Adds (or, negative, removes) an amount and raises OnCurrencyChanged(amount before, decorator).
  void Change(const std::shared_ptr<CurrencyDefinition>& currency, float delta);
  // Every amount is at most 0.
  bool AllEmpty() const;

  std::vector<std::unique_ptr<CurrencyDecorator>> decorators;
  engine::Signal<float, CurrencyDecorator&> OnCurrencyChanged;
};

}  // namespace Velkin::Pallimor
