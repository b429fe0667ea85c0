#pragma once
// A searchable container in a location: the first use searches it for its interaction time,
// after which it counts as searched and later uses open it at once. So far the search state;
// the box window and its loot come with the location's containers.
#include <cstdint>

#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "locations/InteractionObject.h"

class ContainerObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);
  ContainerObject() { interactionType = InteractionType::Chest; }

  // Searches the first time, opens afterwards.
  void ApplyIteraction() override;
  void BrakeInteraction() override;

  // True once the container has been searched.
  bool IsCheked = false;
  int32_t openings = 0;

 private:
  engine::Routine Search();
  engine::RoutineHandle searchRoutine_;
};
