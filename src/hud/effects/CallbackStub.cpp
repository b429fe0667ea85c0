#include "hud/effects/CallbackStub.h"

#include "engine/TypeRegistry.h"

void CallbackStub::Describe(engine::TypeDescription& t) {
  t.Method("IdleCompleted", &CallbackStub::IdleCompleted);
  t.Method("FootL", &CallbackStub::FootL);
  t.Method("FootR", &CallbackStub::FootR);
}

ENGINE_REGISTER(CallbackStub);
