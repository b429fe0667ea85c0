#pragma once
// A collection's currencies: one decorator per currency of the item database, in its order.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Signal.h"
#include "inventory/currency/CurrencyDecorator.h"

namespace Velkin::Pallimor {

class CurrencyDecoratorCollection {
 public:
  // With loadAllCurrencies, one decorator at 0 per currency of the scene's item database.
  explicit CurrencyDecoratorCollection(bool loadAllCurrencies = true);
  explicit CurrencyDecoratorCollection(const std::vector<std::shared_ptr<CurrencyDefinition>>& currencies);
  CurrencyDecoratorCollection(const CurrencyDecoratorCollection&) = delete;
  CurrencyDecoratorCollection& operator=(const CurrencyDecoratorCollection&) = delete;

  // Makes this group the decorator's parent and appends it.
  void AddCurrency(std::unique_ptr<CurrencyDecorator> decorator);
  // Whether it was in the list.
  bool RemoveCurrency(const CurrencyDecorator& decorator);
  CurrencyDecorator* GetCurrency(const CurrencyDefinition& currency);
  // The decorator of that currency, or null.
  CurrencyDecorator* Find(uint32_t currencyID);
  // Every amount is at most 0.
  bool AllEmpty() const;

  // The currencies worth something in `start`, each with how many of its units one unit of
  // `start` is worth: one currency per step, following one line of automatic conversions.
  std::vector<std::pair<const CurrencyDefinition*, double>> ConversionChain(
      const CurrencyDefinition& start) const;

  std::vector<std::unique_ptr<CurrencyDecorator>> decorators;
  engine::Signal<float, CurrencyDecorator&> OnCurrencyChanged;
};

}  // namespace Velkin::Pallimor
