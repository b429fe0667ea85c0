#pragma once
// An amount of one currency: a price, a crafting cost, or what a collection holds. Inside a
// collection's group, setting the amount runs the automatic conversions (a shortfall refilled
// from other currencies, conversion up at a threshold, fractions converted down) and raises
// the group's OnCurrencyChanged(amount before, decorator). A copy belongs to no group.
#include <memory>
#include <string>

#include "inventory/currency/CurrencyDefinition.h"

namespace Velkin::Pallimor {

class CurrencyDecoratorCollection;

class CurrencyDecorator {
 public:
  CurrencyDecorator() = default;
  explicit CurrencyDecorator(std::shared_ptr<CurrencyDefinition> currency) : currency(std::move(currency)) {}
  // The start amount is stored as it is: no conversion, no event.
  CurrencyDecorator(std::shared_ptr<CurrencyDefinition> currency, float startAmount)
      : currency(std::move(currency)), _amount(startAmount) {}
  CurrencyDecorator(const CurrencyDecorator& other) : currency(other.currency), _amount(other._amount) {}
  CurrencyDecorator& operator=(const CurrencyDecorator& other) {
    if (this == &other) return *this;
    currency = other.currency;
    _amount = other._amount;
    return *this;
  }
  virtual ~CurrencyDecorator() = default;

  float amount() const { return _amount; }
  virtual void amount(float value);

  virtual float CanAddCount() const;
  virtual float CanRemoveCount(bool allowConversions) const;
  bool CanAdd(float value) const { return CanAddCount() >= value; }
  bool CanRemove(float value, bool allowConversions) const {
    return CanRemoveCount(allowConversions) >= value;
  }
  virtual std::string ToString(float multiplier, const std::string& overrideFormat) const;
  std::string ToString() const { return ToString(1, ""); }

  std::shared_ptr<CurrencyDefinition> currency;
  CurrencyDecoratorCollection* parentGroup = nullptr;  // the owning group, which outlives it
  float _amount = 0;

 protected:
  virtual void TryAutoConvertCurrency();
  virtual void TryAutoConvertFractions();
  // Whether converting on maximum into `target` would, following the targets' own conversions
  // on maximum, come back to this currency (amounts would be handed round for ever).
  bool LeadsBackOnMax(const CurrencyDefinition& target) const;
  // Pays this decorator's shortfall from the other currencies of the group.
  void Refill();
};

}  // namespace Velkin::Pallimor
