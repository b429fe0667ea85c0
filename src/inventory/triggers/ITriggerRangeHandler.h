#pragma once
// Tells a trigger which players are within its use range.
#include <vector>

namespace Velkin::General {

class Player;

class ITriggerRangeHandler {
 public:
  virtual ~ITriggerRangeHandler() = default;
  virtual bool IsPlayerInRange(const Player* player) const = 0;
  virtual std::vector<Player*> GetPlayersInRange() const = 0;
};

}  // namespace Velkin::General
