#include "inventory/StatDefinition.h"

#include "inventory/Translate.h"

namespace Velkin::Pallimor {

std::string StatDefinition::statNameLocalize() const {
  return TranslateOr("StatsDefinition/Stat_" + _statName, _statName);
}

}  // namespace Velkin::Pallimor
