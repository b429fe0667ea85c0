/*
 * Stores the latest shake request; a new one overwrites the strength and duration of the last.
 */
#include "starterkit/cameras/ShakeCamera.h"

ENGINE_REGISTER(ShakeCamera);

void ShakeCamera::Describe(engine::TypeDescription&) {}

void ShakeCamera::Shake(float strength, float seconds) {
  power = strength;
  duration = seconds;
}
