/*
 * Stores the active trigger in a module of the current engine, as a handle to reach it and a bare
 * address to recognise it by. Both are written together, before listeners hear of the change.
 * Without a current engine, reads give null, writes do nothing and the signal returned is a
 * detached one.
 */
#include "inventory/triggers/TriggerManager.h"

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "inventory/triggers/TriggerBase.h"

namespace Velkin::General {
namespace {

struct ActiveTrigger final : engine::EngineModule {
  explicit ActiveTrigger(engine::Engine&) {}
  engine::Ref<TriggerBase> trigger;
  // Compared only, never followed: a trigger being removed reads empty through its handle.
  const TriggerBase* identity = nullptr;
  engine::Signal<TriggerBase*, TriggerBase*> changed;
};

ActiveTrigger* State() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? &e->Module<ActiveTrigger>() : nullptr;
}

}  // namespace

TriggerBase* TriggerManager::currentActiveTrigger() {
  ActiveTrigger* state = State();
  return state != nullptr ? state->trigger.Get() : nullptr;
}

void TriggerManager::currentActiveTrigger(TriggerBase* trigger) {
  ActiveTrigger* state = State();
  if (state == nullptr) return;
  // A trigger being removed reads as null here, so clearing it compares null with null and emits
  // nothing.
  TriggerBase* previous = state->trigger.Get();
  state->trigger = trigger;
  state->identity = trigger;
  if (previous != trigger) state->changed.Emit(previous, trigger);
}

bool TriggerManager::IsActive(const TriggerBase* trigger) {
  ActiveTrigger* state = State();
  if (state == nullptr || trigger == nullptr || state->identity != trigger) return false;
  // An empty handle with a live trigger at the same address is a newer object.
  return state->trigger.Get() == trigger || !trigger->IsAlive();
}

engine::Signal<TriggerBase*, TriggerBase*>& TriggerManager::OnCurrentTriggerChanged() {
  // Gives callers a valid reference when there is no engine; changes of the active trigger are not
  // emitted on it.
  static engine::Signal<TriggerBase*, TriggerBase*> detached;
  ActiveTrigger* state = State();
  return state != nullptr ? state->changed : detached;
}

}  // namespace Velkin::General

ENGINE_REGISTER_AS(Velkin::General::TriggerManager, "Velkin.General.TriggerManager");
