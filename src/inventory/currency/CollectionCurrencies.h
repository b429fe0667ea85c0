#pragma once
// The currency operations of one collection, over its currency group. A collection whose
// canContainCurrencies is off takes no currency and gives none to removals; what it holds
// still counts.
#include <cstdint>

#include "inventory/currency/CurrencyDecorator.h"

namespace Velkin::Pallimor {

class ItemCollectionBase;

class CollectionCurrencies {
 public:
  static CurrencyDecorator* GetCurrency(ItemCollectionBase& c, const CurrencyDefinition& currency);
  static CurrencyDecorator* GetCurrencyByID(ItemCollectionBase& c, uint32_t currencyID);
  static float CanAddCurrencyCount(ItemCollectionBase& c, uint32_t currencyID);
  static bool CanAddCurrency(ItemCollectionBase& c, uint32_t currencyID, float amount);
  static float CanRemoveCurrencyCount(ItemCollectionBase& c, uint32_t currencyID,
                                      bool allowConversions = true);
  static bool CanRemoveCurrency(ItemCollectionBase& c, uint32_t currencyID, float amount,
                                bool allowConversions);
  static bool AddCurrency(ItemCollectionBase& c, uint32_t currencyID, float amount);
  static bool AddCurrency(ItemCollectionBase& c, const CurrencyDecorator& decorator);
  static bool RemoveCurrency(ItemCollectionBase& c, uint32_t currencyID, float amount, bool allowConversions);
  static bool RemoveCurrency(ItemCollectionBase& c, const CurrencyDecorator& decorator,
                             bool allowConversions);
  static bool SetCurrencyAmount(ItemCollectionBase& c, uint32_t currencyID, float amount);
};

}  // namespace Velkin::Pallimor
