#pragma once
// Gives one live stat for every enabled stat definition of an item database, under its category.
#include <memory>

#include "inventory/stats/IStatsProvider.h"

namespace Velkin::Pallimor {

class ItemDatabase;

class StatsProvider final : public IStatsProvider {
 public:
  explicit StatsProvider(std::shared_ptr<const ItemDatabase> database) : database_(std::move(database)) {}
  void Provide(StatsCollection& stats) const override;

 private:
  std::shared_ptr<const ItemDatabase> database_;
};

}  // namespace Velkin::Pallimor
