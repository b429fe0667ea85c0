#pragma once
// Input limits for modal windows and used triggers: each list is a stack of objects, the newest
// one limits input to itself and the objects below it in the tree. The lists belong to the
// current engine, so every scene test starts without limits.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace Velkin::General {

class InputManager {
 public:
  // Raised with whether a limit is in force after the change.
  static engine::Signal<bool>& OnUIInputLimitChanged();
  static engine::Signal<bool>& OnPlayerInputChanged();

  static void LimitUIInputTo(engine::GameObject* obj);
  static void RemoveUILimitInput(engine::GameObject* obj);
  // Drops every entry of `obj` from the list.
  static void ClearUIInputLimits(engine::GameObject* obj);
  static bool IsUIInputLimitedTo(engine::GameObject* obj);
  static engine::GameObject* GetLimitedUIInputObject();
  static bool CanReceiveUIInput(engine::GameObject* obj);

  static void LimitPlayerInputTo(engine::GameObject* obj);
  static void RemovePlayerLimitInput(engine::GameObject* obj);
  static void ClearPlayerInputLimits(engine::GameObject* obj);
  static bool IsPlayerInputLimitedTo(engine::GameObject* obj);
  static engine::GameObject* GetLimitedPlayerInputObject();
  static bool CanReceivePlayerInput(engine::GameObject* obj);

  // True when `obj` is present and active, and either no limit is given or `obj` is the limit
  // or lies below it.
  static bool CanReceiveInput(engine::GameObject* obj, engine::GameObject* limitObject);
};

}  // namespace Velkin::General
