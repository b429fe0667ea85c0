/*
 * Keeps currency amounts and announces their changes. Change finds or creates the currency's
 * decorator, adjusts it and emits the signal.
 */
#include "inventory/CurrencyDecoratorCollection.h"

namespace Velkin::Pallimor {

CurrencyDecoratorCollection::CurrencyDecoratorCollection(
    const std::vector<std::shared_ptr<CurrencyDefinition>>& currencies) {
  for (const auto& currency : currencies) {
    // Null entries are skipped. The list should not repeat a currency, because Find stops at the
    // first decorator with an ID.
    if (currency) decorators.push_back(std::make_unique<CurrencyDecorator>(CurrencyDecorator{currency, 0}));
  }
}

CurrencyDecorator* CurrencyDecoratorCollection::Find(uint32_t currencyID) {
  for (auto& d : decorators) {
    if (d->currency && d->currency->ID == currencyID) return d.get();
  }
  return nullptr;
}

void CurrencyDecoratorCollection::Change(const std::shared_ptr<CurrencyDefinition>& currency, float delta) {
  if (!currency) return;
  CurrencyDecorator* decorator = Find(currency->ID);
  if (decorator == nullptr) {
    // Decorators are held by unique_ptr, so pointers from Find survive this growth of the vector.
    decorators.push_back(std::make_unique<CurrencyDecorator>(CurrencyDecorator{currency, 0}));
    decorator = decorators.back().get();
  }
  // Taking 3 from 10 emits 10 with a decorator already at 7; there is no floor at 0.
  const float before = decorator->amount;
  decorator->amount += delta;
  OnCurrencyChanged.Emit(before, *decorator);
}

bool CurrencyDecoratorCollection::AllEmpty() const {
  for (const auto& d : decorators) {
    if (d->amount > 0) return false;
  }
  return true;
}

}  // namespace Velkin::Pallimor
