#include "hud/effects/DeleteOnTime.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

void DeleteOnTime::Describe(engine::TypeDescription&) {}

void DeleteOnTime::StartDelete(float timeOfLife) { StartRoutine(DeleteAfter(timeOfLife)); }

engine::Routine DeleteOnTime::DeleteAfter(float seconds) {
  co_await engine::WaitSeconds{seconds};
  engine::Remove(&gameObject());
}

ENGINE_REGISTER(DeleteOnTime);
