/*
 * Activate works once: its flag is never cleared, and the coroutine it starts ends by removing the
 * whole object.
 */
#include "locations/FallingObject.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

ENGINE_REGISTER(FallingObject);

void FallingObject::Describe(engine::TypeDescription& t) { t.Method("Activate", &FallingObject::Activate); }

void FallingObject::Activate() {
  if (active_) return;
  active_ = true;
  StartRoutine(Sink());
}

engine::Routine FallingObject::Sink() {
  co_await engine::WaitSeconds{kDelay};
  float passed = 0;
  while (passed < kDepth) {
    const float step = engine().Time().DeltaTime() * kSpeed;
    transform().Translate({0, -step, 0}, engine::Space::Self);
    // The depth is summed from the steps, so the last frame may overshoot kDepth by part of a
    // step.
    passed += step;
    co_await engine::NextFrame{};
  }
  engine::Remove(&gameObject());
}
