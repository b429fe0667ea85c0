#pragma once
// The live stats of a player, grouped by category name, and the application of item stat
// effects to them: wearing applies an item's decorators with multiplier 1 and taking it off
// with -1, so the two cancel; eating applies them once.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Signal.h"
#include "inventory/stats/Stat.h"
#include "inventory/stats/StatDecorator.h"

namespace Velkin::Pallimor {

class IStatsProvider;

class StatsCollection {
 public:
  using StatList = std::vector<std::unique_ptr<Stat>>;

  StatsCollection() = default;
  StatsCollection(const StatsCollection&) = delete;
  StatsCollection& operator=(const StatsCollection&) = delete;

  Stat* Get(std::string_view category, std::string_view name) const;
  Stat* Get(const StatDefinition& stat) const;
  const StatList* GetCategory(std::string_view category) const;
  bool ContainsCategory(std::string_view category) const;
  bool ContainsStat(std::string_view category, std::string_view name) const;
  Stat& Add(std::string category, std::unique_ptr<Stat> stat);
  bool Remove(std::string_view category, std::string_view name);
  void Clear();
  // Rebuilds every stat from the data providers.
  void Prepare();

  void Set(const StatDecorator& decorator, float multiplier = 1, bool fireEvents = true);
  void SetAll(const std::vector<StatDecorator>& decorators, float multiplier = 1, bool fireEvents = true);

  auto begin() const { return _stats.begin(); }
  auto end() const { return _stats.end(); }

  engine::Signal<Stat&> OnStatValueChanged;
  engine::Signal<Stat&> OnStatLevelChanged;

  std::vector<std::shared_ptr<IStatsProvider>> dataProviders;

 private:
  std::map<std::string, StatList, std::less<>> _stats;
};

}  // namespace Velkin::Pallimor
