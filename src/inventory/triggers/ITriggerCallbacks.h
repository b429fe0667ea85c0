#pragma once
// Implemented by components on a trigger's object that react to its use; answering true stops
// the components after it from being asked.
namespace Velkin::General {

class Player;

class ITriggerCallbacks {
 public:
  virtual ~ITriggerCallbacks() = default;
  virtual bool OnTriggerUsed(Player* player) = 0;
  virtual bool OnTriggerUnUsed(Player* player) = 0;
};

}  // namespace Velkin::General
