/*
 * Turns the object a little each frame, by a step scaled with the frame time.
 */
#include "locations/props/Rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/Transform.h"

ENGINE_REGISTER(Rotate);

void Rotate::Describe(engine::TypeDescription& t) {
  t.Field("RotationSpeed", &Rotate::RotationSpeed);
  t.Field("Axis", &Rotate::Axis);
}

void Rotate::OnFrame() {
  if (glm::dot(Axis, Axis) == 0) return;  // no axis, no turn
  const float degrees = RotationSpeed * engine().Time().DeltaTime();
  engine::Transform& own = transform();
  // Multiplying on the right applies the step in the object's own space; 90 degrees per second
  // over a 0.02 s frame adds 1.8 degrees.
  own.LocalRotation(own.LocalRotation() * glm::angleAxis(glm::radians(degrees), glm::normalize(Axis)));
}
