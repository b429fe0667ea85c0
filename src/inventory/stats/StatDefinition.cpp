/*
 * Builds a stat's translation key and hands over its plain name as fallback.
 */
#include "inventory/stats/StatDefinition.h"

#include "inventory/items/Translate.h"

namespace Velkin::Pallimor {

std::string StatDefinition::statNameLocalize() const {
  return TranslateOr("StatsDefinition/Stat_" + _statName, _statName);
}

}  // namespace Velkin::Pallimor
