/*
 * Owns a group's decorators and links each to the group, which is what lets an amount reach the
 * other currencies and the change event. Lookups walk the list in order, so the first decorator
 * with a given ID is the one found. ConversionChain works out exchange rates for the decorators'
 * refills and removal limits.
 */
#include "inventory/currency/CurrencyDecoratorCollection.h"

#include <algorithm>

#include "inventory/database/ItemManager.h"

namespace Velkin::Pallimor {

CurrencyDecoratorCollection::CurrencyDecoratorCollection(bool loadAllCurrencies) {
  if (!loadAllCurrencies) return;
  ItemManager* manager = ItemManager::instance();
  // Without a manager or database the group starts empty.
  if (manager == nullptr || !manager->database) return;
  for (const auto& currency : manager->database->currencies) {
    if (currency) AddCurrency(std::make_unique<CurrencyDecorator>(currency, 0.0f));
  }
}

CurrencyDecoratorCollection::CurrencyDecoratorCollection(
    const std::vector<std::shared_ptr<CurrencyDefinition>>& currencies) {
  for (const auto& currency : currencies) {
    if (currency) AddCurrency(std::make_unique<CurrencyDecorator>(currency, 0.0f));
  }
}

void CurrencyDecoratorCollection::AddCurrency(std::unique_ptr<CurrencyDecorator> decorator) {
  if (!decorator) return;
  decorator->parentGroup = this;
  decorators.push_back(std::move(decorator));
}

bool CurrencyDecoratorCollection::RemoveCurrency(const CurrencyDecorator& decorator) {
  // Matches by address, so a copy is not found. The erase destroys the decorator, which leaves the
  // caller's reference dangling.
  auto it = std::find_if(decorators.begin(), decorators.end(),
                         [&](const auto& d) { return d.get() == &decorator; });
  if (it == decorators.end()) return false;
  decorators.erase(it);
  return true;
}

CurrencyDecorator* CurrencyDecoratorCollection::GetCurrency(const CurrencyDefinition& currency) {
  return Find(currency.ID);
}

CurrencyDecorator* CurrencyDecoratorCollection::Find(uint32_t currencyID) {
  for (auto& d : decorators) {
    if (d->currency && d->currency->ID == currencyID) return d.get();
  }
  return nullptr;
}

bool CurrencyDecoratorCollection::AllEmpty() const {
  return std::none_of(decorators.begin(), decorators.end(), [](const auto& d) { return d->amount() > 0; });
}

// Walks from start to a currency that converts into it, then to one that converts into that,
// dividing the factor at each step. With two steps of 100 the factors are 1, 0.01 and 0.0001.
std::vector<std::pair<const CurrencyDefinition*, double>> CurrencyDecoratorCollection::ConversionChain(
    const CurrencyDefinition& start) const {
  std::vector<std::pair<const CurrencyDefinition*, double>> chain{{&start, 1.0}};
  auto inChain = [&](uint32_t id) {
    return std::any_of(chain.begin(), chain.end(), [&](const auto& c) { return c.first->ID == id; });
  };
  const CurrencyDefinition* current = &start;
  double factor = 1.0;
  for (;;) {
    const CurrencyDefinition* next = nullptr;
    float step = 0;
    for (const auto& d : decorators) {
      // Skipping currencies already in the chain ends the walk even when conversions form a loop.
      if (!d->currency || inChain(d->currency->ID)) continue;
      const CurrencyConversion* conversion = d->currency->ConversionTo(current->ID);
      if (conversion == nullptr || !conversion->useInAutoConversion || conversion->factor == 0) continue;
      next = d->currency.get();
      step = conversion->factor;
      // The first match in list order is taken; other branches are not followed.
      break;
    }
    if (next == nullptr) break;
    factor /= step;
    chain.emplace_back(next, factor);
    current = next;
  }
  return chain;
}

}  // namespace Velkin::Pallimor
