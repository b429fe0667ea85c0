#pragma once
// Beside a broken object's usable trigger: when the trigger is used it names its recipe to the
// repair window and shows it; when the trigger is released it hides the window.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "inventory/triggers/ITriggerCallbacks.h"
#include "quests/RepairOptions.h"

namespace Tessaro::Inventory {

class RepairTrigger : public engine::Component, public Velkin::General::ITriggerCallbacks {
 public:
  static void Describe(engine::TypeDescription& t);

  bool OnTriggerUsed(Velkin::General::Player* player) override;
  bool OnTriggerUnUsed(Velkin::General::Player* player) override;

  RepairOptions repairOptions = RepairOptions::Wire7_Bolts10_Transistor5;
};

}  // namespace Tessaro::Inventory
