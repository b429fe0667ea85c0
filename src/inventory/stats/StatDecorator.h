#pragma once
// A named stat effect or value carried by an item ("Durability" "50", "Damage" "12", a factor
// "1.25"). The value is text; the numeric readers answer 0 when it does not parse.
#include <cstdint>
#include <memory>
#include <string>

#include "inventory/items/ActionEffect.h"
#include "inventory/stats/StatDefinition.h"

namespace Velkin::Pallimor {

class InventoryPlayer;

class StatDecorator {
 public:
  const std::shared_ptr<StatDefinition>& stat() const { return _stat; }
  const std::string& stringValue() const { return value; }

  float floatValue() const;
  void floatValue(float v);
  int32_t intValue() const;
  void intValue(int32_t v);
  bool boolValue() const;
  void boolValue(bool v);
  // The value reads as one number.
  bool isSingleValue() const;

  // The player's live stat of this decorator's stat exists and is at least this value.
  bool CanDoDecrease(const InventoryPlayer* player) const;

  std::shared_ptr<StatDefinition> _stat;
  std::string value;
  bool isFactor = false;
  ActionEffect actionEffect = ActionEffect::Add;
};

}  // namespace Velkin::Pallimor
