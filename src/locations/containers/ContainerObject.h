#pragma once
// A searchable container in a location, over the box trigger on the same object: the first use
// searches it for its interaction time, after which it counts as searched and later uses open
// its box at once. The searched state lives in the box's FirstCheck, which the location save
// keeps, so a container searched on an earlier visit opens at once. So far the search without
// its progress panel; the panel, the bus hint and the preset fillings come with the containers.
#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "locations/InteractionObject.h"

namespace Velkin::General {
class TriggerBase;
}
namespace Velkin::Pallimor {
class BoxTrigger;
}

class ContainerObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);
  ContainerObject() { interactionType = InteractionType::Chest; }

  // Finds the trigger and the box; the box starts unsearched (a restored state overwrites it).
  void OnCreate() override;
  // Searches the first time, opens afterwards.
  void ApplyIteraction() override;
  void BrakeInteraction() override;

  // True once the container has been searched.
  bool IsCheked = false;
  bool isInteracting = false;
  engine::Ref<Velkin::General::TriggerBase> chestTrigger;
  engine::Ref<Velkin::Pallimor::BoxTrigger> boxTrigger;
  // Times the box was opened (for tests and tools).
  int32_t openings = 0;

 private:
  void Open();
  engine::Routine Search();
  engine::RoutineHandle searchRoutine_;
};
