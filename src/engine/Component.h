#pragma once
// Base of everything the game puts on objects. The engine calls the lifecycle steps; only the
// most derived override of each step runs, and a subclass calls its base explicitly when it
// wants the base's step too.
//
// OnCreate runs once, when the object is first active (at a scene load, every object's OnCreate
// runs before any OnBegin). OnActivate/OnDeactivate follow the object's active state and the
// enabled flag. OnBegin runs once, before the first frame in which the component is active and
// enabled. OnFrame, OnLateFrame and OnPhysicsStep run only while active and enabled.
// OnPause and OnQuit reach every component of an active object. OnRemove runs when a created
// component is removed.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "engine/ComponentPool.h"
#include "engine/Contact.h"
#include "engine/MethodArg.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
struct TypeInfo;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  // Components live in the engine's component pool (see ComponentPool.h).
  static void* operator new(std::size_t size) { return detail::AllocateComponent(size); }
  static void operator delete(void* memory, std::size_t size) noexcept {
    detail::FreeComponent(memory, size);
  }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* memory, std::align_val_t align) noexcept {
    ::operator delete(memory, align);
  }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void Enabled(bool enabled);
  // Enabled and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Position in each lifecycle step; lower runs first, ties in creation order. Takes effect for
  // steps after the component's OnBegin.
  int ExecutionOrder() const { return execution_order_; }
  void ExecutionOrder(int order) { execution_order_ = order; }

  const TypeInfo& Type() const { return *type_; }
  // Whether the type overrides a contact step, so contact reports can pass over the others.
  bool HandlesContacts() const;

  // Routines owned by this component.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Calls by name, through the type's description.
  bool HasMethod(std::string_view method) const;
  bool CallMethod(std::string_view method, const MethodArg& arg = {});
  void Invoke(std::string_view method, float delaySeconds);
  void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  // Lifecycle steps.
  virtual void OnCreate() {}
  virtual void OnBegin() {}
  // The four frame steps are defined out of line: a step's list holds only types that override
  // them, and an inline empty base would tempt the compiler into testing for it on every call.
  virtual void OnFrame();
  virtual void OnLateFrame();
  virtual void OnPhysicsStep();
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnContactEnter(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactExit(const Contact&) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  virtual void OnRemove() {}
  virtual void OnDrawGui();

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  uint64_t sequence_ = 0;
  int execution_order_ = 0;
  // Bits of one byte: a step decides whether to run a component with a single load.
  bool enabled_ : 1 = true;
  bool created_ : 1 = false;
  bool begun_ : 1 = false;
  bool pending_begin_ : 1 = false;
  bool listed_ : 1 = false;  // in the engine's step lists
  bool removal_queued_ : 1 = false;
  bool destroyed_ : 1 = false;  // OnRemove ran
  bool activated_ : 1 = false;  // OnActivate ran without a matching OnDeactivate
  // Routines started here still running, and delayed calls not yet done or cancelled: stopping
  // and cancelling skip the engine's lists when there are none.
  uint32_t running_routines_ = 0;
  uint32_t pending_invokes_ = 0;
};

}  // namespace engine
