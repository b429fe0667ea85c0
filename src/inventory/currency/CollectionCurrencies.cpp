/*
 * Checks and changes the currency amounts of a collection passed in by the caller, and holds no
 * state of its own. Operations look up the decorator by currency ID, and adding and removing first
 * ask the matching limit check. Changes go through the decorator's amount setter, so automatic
 * conversions and the change event follow from there.
 */
#include "inventory/currency/CollectionCurrencies.h"

#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/VelkinLogger.h"

namespace Velkin::Pallimor {

CurrencyDecorator* CollectionCurrencies::GetCurrency(ItemCollectionBase& c,
                                                     const CurrencyDefinition& currency) {
  return GetCurrencyByID(c, currency.ID);
}

CurrencyDecorator* CollectionCurrencies::GetCurrencyByID(ItemCollectionBase& c, uint32_t currencyID) {
  return c.currenciesGroup ? c.currenciesGroup->Find(currencyID) : nullptr;
}

// Room is 0 both when the collection takes no currency and when it has no decorator for this one,
// so a positive amount fails in either case.
float CollectionCurrencies::CanAddCurrencyCount(ItemCollectionBase& c, uint32_t currencyID) {
  if (!c.canContainCurrencies) return 0;
  CurrencyDecorator* d = GetCurrencyByID(c, currencyID);
  return d == nullptr ? 0 : d->CanAddCount();
}

bool CollectionCurrencies::CanAddCurrency(ItemCollectionBase& c, uint32_t currencyID, float amount) {
  return amount <= CanAddCurrencyCount(c, currencyID);
}

float CollectionCurrencies::CanRemoveCurrencyCount(ItemCollectionBase& c, uint32_t currencyID,
                                                   bool allowConversions) {
  CurrencyDecorator* d = GetCurrencyByID(c, currencyID);
  return d == nullptr ? 0 : d->CanRemoveCount(allowConversions);
}

bool CollectionCurrencies::CanRemoveCurrency(ItemCollectionBase& c, uint32_t currencyID, float amount,
                                             bool allowConversions) {
  if (!c.canContainCurrencies) return false;
  return amount <= CanRemoveCurrencyCount(c, currencyID, allowConversions);
}

bool CollectionCurrencies::AddCurrency(ItemCollectionBase& c, uint32_t currencyID, float amount) {
  // The negated comparison refuses a NaN amount too.
  if (!(amount <= CanAddCurrencyCount(c, currencyID))) return false;
  CurrencyDecorator* d = GetCurrencyByID(c, currencyID);
  if (d == nullptr) {
    General::VelkinLogger::LogVerbose("Can't add that currency to this colleciton...");
    return false;
  }
  d->amount(d->amount() + amount);
  return true;
}

bool CollectionCurrencies::AddCurrency(ItemCollectionBase& c, const CurrencyDecorator& decorator) {
  // Nothing to add counts as success, even when the decorator has no currency.
  if (decorator.amount() <= 0) return true;
  return decorator.currency && AddCurrency(c, decorator.currency->ID, decorator.amount());
}

bool CollectionCurrencies::RemoveCurrency(ItemCollectionBase& c, uint32_t currencyID, float amount,
                                          bool allowConversions) {
  if (!CanRemoveCurrency(c, currencyID, amount, allowConversions)) return false;
  CurrencyDecorator* d = GetCurrencyByID(c, currencyID);
  if (d == nullptr) {
    General::VelkinLogger::LogVerbose("Can't remove that currency from this colleciton...");
    return false;
  }
  // May pass a negative value: holding 3 and removing 5 with conversions sets -2, and the setter
  // then takes the missing 2 from other currencies.
  d->amount(d->amount() - amount);
  return true;
}

bool CollectionCurrencies::RemoveCurrency(ItemCollectionBase& c, const CurrencyDecorator& decorator,
                                          bool allowConversions) {
  if (decorator.amount() <= 0) return true;
  return decorator.currency &&
         RemoveCurrency(c, decorator.currency->ID, decorator.amount(), allowConversions);
}

bool CollectionCurrencies::SetCurrencyAmount(ItemCollectionBase& c, uint32_t currencyID, float amount) {
  // No limit is checked here, and the setter may convert, so the amount held afterwards can differ
  // from the one passed.
  CurrencyDecorator* d = c.canContainCurrencies ? GetCurrencyByID(c, currencyID) : nullptr;
  if (d == nullptr) return false;
  d->amount(amount);
  return true;
}

}  // namespace Velkin::Pallimor
