#include "locations/ContainerObject.h"

#include "engine/Engine.h"

ENGINE_REGISTER(ContainerObject);

void ContainerObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("IsCheked", &ContainerObject::IsCheked);
}

void ContainerObject::ApplyIteraction() {
  if (IsCheked) {
    ++openings;
    return;
  }
  if (!searchRoutine_.IsRunning()) searchRoutine_ = StartRoutine(Search());
}

void ContainerObject::BrakeInteraction() {
  if (searchRoutine_.IsRunning()) StopRoutine(searchRoutine_);
}

engine::Routine ContainerObject::Search() {
  co_await engine::WaitSeconds{InteractionTime};
  IsCheked = true;
  ++openings;
}
