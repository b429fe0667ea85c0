#pragma once
// Whether the pointer rests on a trigger's object (set by the triggers' pointer handlers). It
// belongs to the current engine, so every scene test starts with it clear.
namespace Velkin::General {

class TriggerUtility {
 public:
  static bool mouseOnTrigger();
  static void mouseOnTrigger(bool value);
};

}  // namespace Velkin::General
