#pragma once

namespace Velkin::Pallimor {

class StatsCollection;

// A source of live stats for a stats collection's Prepare.
class IStatsProvider {
 public:
  virtual ~IStatsProvider() = default;
  virtual void Provide(StatsCollection& stats) const = 0;
};

}  // namespace Velkin::Pallimor
