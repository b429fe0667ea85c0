/*
 * Walks the database's definitions in order and adds a fresh live stat for each enabled one; null
 * entries or no database add nothing.
 */
#include "inventory/stats/StatsProvider.h"

#include "inventory/database/ItemDatabase.h"
#include "inventory/stats/StatsCollection.h"

namespace Velkin::Pallimor {

void StatsProvider::Provide(StatsCollection& stats) const {
  if (!database_) return;
  for (const auto& definition : database_->statDefinitions) {
    if (definition && definition->_enabled)
      stats.Add(definition->category(), std::make_unique<Stat>(definition));
  }
}

}  // namespace Velkin::Pallimor
