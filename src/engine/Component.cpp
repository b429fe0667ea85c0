/*
 * Lets a component act through its owner: transform, name and engine are reached by way of owner_,
 * so a component needs an owner before these calls are made. Routines and delayed calls are handed
 * to the engine with the component as their key, while calls by name are looked up in the type's
 * description.
 */
#include "engine/Component.h"

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void Component::OnFrame() {}
void Component::OnLateFrame() {}
void Component::OnPhysicsStep() {}
void Component::OnDrawGui() {}

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::Name() const { return owner_->Name(); }

void Component::Enabled(bool enabled) {
  // Setting the same value again sends the engine no second notice.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already changed here, so the engine sees the new state when it is told.
  if (IsAlive()) owner_->engine().EnabledChanged(*this);
}

// Without type information the answer is yes, so contacts are not withheld from such a component.
bool Component::HandlesContacts() const { return type_ == nullptr || type_->contacts; }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_->ActiveInHierarchy() && created_; }

RoutineHandle Component::StartRoutine(Routine routine) {
  return engine().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& handle) { engine().StopRoutine(handle); }
void Component::StopAllRoutines() { engine().StopRoutinesOf(*this); }

bool Component::HasMethod(std::string_view method) const {
  return type_ != nullptr && type_->description.FindMethod(method) != nullptr;
}

bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
  const MethodInfo* info = type_ ? type_->description.FindMethod(method) : nullptr;
  if (info == nullptr) {
    Report(LogLevel::Warning,
           "no method '" + std::string(method) + "' on " + (type_ ? type_->name : "component"));
    return false;
  }
  info->call(*this, arg);
  return true;
}

void Component::Invoke(std::string_view method, float delaySeconds) {
  // A repeat of 0 marks a single call; InvokeRepeating with 0 passes the same arguments.
  engine().ScheduleInvoke(*this, method, delaySeconds, 0);
}
void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
  engine().ScheduleInvoke(*this, method, delaySeconds, repeatSeconds);
}
void Component::CancelInvoke() { engine().CancelInvokes(*this, {}); }
void Component::CancelInvoke(std::string_view method) {
  // CancelInvoke() passes an empty name to mean every call, so a caller's empty name must not get
  // through.
  if (!method.empty()) engine().CancelInvokes(*this, method);
}
bool Component::IsInvoking(std::string_view method) const { return engine().IsInvoking(*this, method); }

}  // namespace engine
