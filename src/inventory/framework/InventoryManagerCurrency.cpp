// The inventory manager's currency operations over the loot-to (and bank) collections.
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/currency/CollectionCurrencies.h"
#include "inventory/framework/InventoryManager.h"

namespace Velkin::Pallimor {

// Adds up the plain amounts found in the collections. One that has no entry for the currency adds
// nothing, so the result is 0 when none has it.
float InventoryManager::GetCurrencyCount(uint32_t currencyID, bool checkBank) {
  float total = 0;
  for (ItemCollectionBase* c : Collections(checkBank)) {
    if (CurrencyDecorator* d = CollectionCurrencies::GetCurrencyByID(*c, currencyID)) total += d->amount();
  }
  return total;
}

// The by-ID and by-decorator checks all end here. It sums what each currency-holding collection
// could give up and compares the total once, so the amount may be spread: parts of 30 and 25 cover
// 50 but not 60. Zero or less passes even with no collections.
bool InventoryManager::CanRemoveCurrency(uint32_t currencyID, float amount, bool allowConversions,
                                         bool checkBank) {
  if (amount <= 0) return true;
  float total = 0;
  for (ItemCollectionBase* c : Collections(checkBank)) {
    if (c->canContainCurrencies)
      total += CollectionCurrencies::CanRemoveCurrencyCount(*c, currencyID, allowConversions);
  }
  return amount <= total;
}

bool InventoryManager::CanRemoveCurrency(const CurrencyDecorator& decorator, bool allowConversions,
                                         bool checkBank) {
  // Tested before the currency pointer, so a decorator that costs nothing passes even without a
  // currency.
  if (decorator.amount() <= 0) return true;
  return decorator.currency &&
         CanRemoveCurrency(decorator.currency->ID, decorator.amount(), allowConversions, checkBank);
}

bool InventoryManager::CanRemoveCurrency(uint32_t currencyID, float amount, bool allowConversions) {
  return CanRemoveCurrency(currencyID, amount, allowConversions, false);
}

bool InventoryManager::CanRemoveCurrency(const CurrencyDefinition& currency, float amount,
                                         bool allowConversions) {
  if (amount <= 0) return true;
  return CanRemoveCurrency(currency.ID, amount, allowConversions, false);
}

// Room is summed as well, so one amount may be split: rooms of 40 and 25 accept 60.
bool InventoryManager::CanAddCurrency(uint32_t currencyID, float amount) {
  if (amount <= 0) return true;
  float room = 0;
  for (ItemCollectionBase* c : Collections(false)) {
    if (c->canContainCurrencies) room += CollectionCurrencies::CanAddCurrencyCount(*c, currencyID);
  }
  return room >= amount;
}

bool InventoryManager::CanAddCurrency(const CurrencyDecorator& decorator) {
  // Unlike the removal check, a missing currency is refused here even for a zero amount.
  return decorator.currency && CanAddCurrency(decorator.currency->ID, decorator.amount());
}

bool InventoryManager::AddCurrency(uint32_t currencyID, float amount) {
  // The total is tested before the first change, so an amount that doesn't fit leaves the
  // collections untouched.
  if (!CanAddCurrency(currencyID, amount)) return false;
  float left = amount;
  for (ItemCollectionBase* c : Collections(false)) {
    if (!c->canContainCurrencies) continue;
    const float room = CollectionCurrencies::CanAddCurrencyCount(*c, currencyID);
    // The collection that can take the whole rest ends the loop, and its result is the answer.
    // With 60 to add and rooms of 40 and 25, the first is filled with 40 and the second gets the
    // last 20.
    if (left <= room) return CollectionCurrencies::AddCurrency(*c, currencyID, left);
    CollectionCurrencies::AddCurrency(*c, currencyID, room);
    left -= room;
  }
  return false;
}

bool InventoryManager::AddCurrency(const CurrencyDefinition& currency, float amount) {
  return AddCurrency(currency.ID, amount);
}

bool InventoryManager::AddCurrency(const CurrencyDecorator& decorator, float multiplier) {
  return decorator.currency && AddCurrency(decorator.currency->ID, decorator.amount() * multiplier);
}

bool InventoryManager::RemoveCurrency(uint32_t currencyID, float amount) {
  if (!CanRemoveCurrency(currencyID, amount, kAllowConversions, kSkipBank)) return false;
  if (amount <= 0) return true;
  float left = amount;
  for (ItemCollectionBase* c : Collections(false)) {
    // Measured with conversions on, as in the check above and the removals below, so all three
    // count the same money. Taking 50 from parts of 30 and 25 empties the first and takes 20 from
    // the second.
    const float part = CollectionCurrencies::CanRemoveCurrencyCount(*c, currencyID, true);
    if (left <= part) return CollectionCurrencies::RemoveCurrency(*c, currencyID, left, true);
    if (part > 0) CollectionCurrencies::RemoveCurrency(*c, currencyID, part, true);
    left -= part;
  }
  return false;
}

bool InventoryManager::RemoveCurrency(const CurrencyDecorator& decorator, float multiplier) {
  // Looks at the decorator's own amount before the multiplier, so a free decorator succeeds even
  // without a currency.
  if (decorator.amount() <= 0) return true;
  return decorator.currency && RemoveCurrency(decorator.currency->ID, decorator.amount() * multiplier);
}

}  // namespace Velkin::Pallimor
