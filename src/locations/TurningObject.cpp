/*
 * Scales each frame's turn by the frame time, so speed is independent of frame rate: 90 degrees
 * per second over 0.02 s gives 1.8.
 */
#include "locations/TurningObject.h"

#include "engine/Engine.h"

ENGINE_REGISTER(TurningObject);

void TurningObject::Describe(engine::TypeDescription& t) { t.Field("rotation", &TurningObject::rotation); }

void TurningObject::OnActivate() { _rot = transform().LocalRotation(); }

void TurningObject::OnFrame() {
  transform().Rotate(rotation * engine().Time().DeltaTime(), engine::Space::Self);
}

void TurningObject::OnDeactivate() { transform().LocalRotation(_rot); }
