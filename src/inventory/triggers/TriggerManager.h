#pragma once
// Keeps the one trigger in use. The active trigger belongs to the current engine, so every
// scene test starts without one.
#include "engine/Signal.h"
#include "inventory/framework/ManagerBase.h"

namespace Velkin::General {

class TriggerBase;

class TriggerManager : public ManagerBase<TriggerManager> {
 public:
  static TriggerBase* currentActiveTrigger();
  // Raises OnCurrentTriggerChanged(previous, new) when the trigger differs from the previous one.
  static void currentActiveTrigger(TriggerBase* trigger);
  // Whether `trigger` is the active one, answerable while that trigger is being removed.
  static bool IsActive(const TriggerBase* trigger);
  static engine::Signal<TriggerBase*, TriggerBase*>& OnCurrentTriggerChanged();
};

}  // namespace Velkin::General
