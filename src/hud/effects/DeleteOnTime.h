#pragma once
// Removes its object a given time after being asked (sparks and other short effects).
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

class DeleteOnTime : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void StartDelete(float timeOfLife);

 private:
  engine::Routine DeleteAfter(float seconds);
};
