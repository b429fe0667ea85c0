#pragma once
// A localised clock text: its "dateTime" parameter is now from the tamper-resistant clock,
// refreshed every second.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class LocalisationParams;
}

class TimeUpdate : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnActivate() override;
  void OnDeactivate() override;

  engine::Ref<engine::LocalisationParams> paramsManager;
  engine::RoutineHandle timeUpdater;

 private:
  engine::Routine UpdateTime();
};
