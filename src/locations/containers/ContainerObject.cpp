#include "locations/containers/ContainerObject.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "inventory/triggers/BoxTrigger.h"
#include "inventory/triggers/TriggerBase.h"

ENGINE_REGISTER(ContainerObject);

void ContainerObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("IsCheked", &ContainerObject::IsCheked);
}

void ContainerObject::OnCreate() {
  chestTrigger = gameObject().GetComponent<Velkin::General::TriggerBase>();
  boxTrigger = gameObject().GetComponent<Velkin::Pallimor::BoxTrigger>();
  if (auto* box = boxTrigger.Get()) box->FirstCheck(true);
}

void ContainerObject::ApplyIteraction() {
  if (!IsCheked) {
    if (auto* box = boxTrigger.Get()) IsCheked = !box->FirstCheck();
  }
  if (InteractionTime == 0 || IsCheked) {
    Open();
    return;
  }
  if (!searchRoutine_.IsRunning()) searchRoutine_ = StartRoutine(Search());
}

void ContainerObject::BrakeInteraction() {
  isInteracting = false;
  if (searchRoutine_.IsRunning()) StopRoutine(searchRoutine_);
}

void ContainerObject::Open() {
  ++openings;
  if (auto* trigger = chestTrigger.Get()) trigger->Use();
}

engine::Routine ContainerObject::Search() {
  isInteracting = true;
  co_await engine::WaitSeconds{InteractionTime};
  isInteracting = false;
  IsCheked = true;
  if (auto* box = boxTrigger.Get()) box->FirstCheck(false);
  Open();
}
