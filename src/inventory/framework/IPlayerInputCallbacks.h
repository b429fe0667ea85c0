#pragma once

namespace Velkin::General {

// Components of a player that follow whether player input is allowed.
class IPlayerInputCallbacks {
 public:
  virtual ~IPlayerInputCallbacks() = default;
  virtual void SetInputActive(bool active) = 0;
};

}  // namespace Velkin::General
