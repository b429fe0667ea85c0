#pragma once
// The engine: owns every object, runs the frame loop, routines and delayed calls, and holds the
// scene manager and the templates. One engine is current at a time (tests make a fresh one each;
// peers of one test switch with UseEngine).
//
// A frame (Step) runs, in order: frame-start hooks (polling), pending OnBegins, fixed physics
// steps (OnPhysicsStep, the physics hook with contact events, routines waiting for a physics
// step), OnFrame, routines and delayed calls, the animation hook, OnLateFrame, OnDrawGui,
// end-of-frame routines, removals, frame-end hooks, then a requested scene load. Within a step
// components run by execution order, then creation order.
//
// Each component step has its own list holding only the components whose type overrides that
// step; routines waiting for a physics step or the end of the frame wait on lists of their own,
// so a step visits only what it runs.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentStep.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {

class SceneManager;
class Templates;

// A per-engine service of an engine module (the physics world, input, the audio mixer).
// Created on first use with the engine, destroyed after every object is gone.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
};

enum class Phase { FrameStart, PhysicsStep, Animate, Gui, FrameEnd };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine objects are created in; null when none exists.
  static Engine* Current();

  engine::Time& Time() { return time_; }
  const engine::Time& Time() const { return time_; }
  SceneManager& Scenes() { return *scenes_; }
  engine::Templates& Templates() { return *templates_; }

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A copy of `original` and its children with every described field; references inside the
  // copied tree point to the copies. Named original + "(Clone)". Null original gives null.
  GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
  // Removes at the end of the frame (or after `delaySeconds` of game time); handles read empty
  // at once. Null or already removed targets are ignored.
  void Remove(GameObject* object, float delaySeconds = 0);
  void Remove(Component* component, float delaySeconds = 0);
  void KeepAcrossScenes(GameObject& object);

  // One frame of `frameSeconds` (unscaled).
  void Step(float frameSeconds);
  void Pause(bool paused);
  // Calls OnQuit on every component and asks the program to stop; `reason` says why, for the
  // program to report (the first reason given is kept). Between frames, what was created and
  // has not begun yet begins first, so a scene that has just loaded has restored and set up its
  // state before it saves it.
  void Quit(std::string_view reason = {});
  bool QuitRequested() const { return quit_requested_; }
  const std::string& QuitReason() const { return quit_reason_; }
  bool InFrame() const { return in_frame_; }

  // Object queries.
  const std::vector<GameObject*>& Roots() const { return roots_; }
  GameObject* FindByInstanceId(uint64_t id) const;
  size_t ObjectCount() const { return objects_.size(); }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  // Visits objects depth first in hierarchy order.
  void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true) const;

  // While held (while a scene or template loads), new objects get no lifecycle calls; releasing
  // the last hold runs OnCreate/OnActivate for them in creation order.
  void HoldLifecycle() { ++hold_; }
  void ReleaseLifecycle();
  bool Holding() const { return hold_ > 0; }

  using HookId = uint64_t;
  HookId AddHook(Phase phase, std::function<void()> hook);
  void RemoveHook(HookId id);

  // The module of type T (constructed as T(Engine&)), created on first use.
  template <class T>
  T& Module();
  // Null when the module was never used.
  template <class T>
  T* FindModule() const;

  // How many components a step's list holds (begun components whose type overrides the step).
  size_t StepListSize(ComponentStep step) const { return steps_[static_cast<size_t>(step)].size(); }

  // Single-instance services of this engine, by type.
  Component* InstanceOf(std::type_index type) const;
  void SetInstance(std::type_index type, Component* component);

  // Removes every object now (OnDeactivate, OnRemove); the engine stays usable.
  void Clear();
  // Removes every top-level object not kept across scenes, now. Outside a frame their memory
  // lasts until the end of the next frame, since the caller may be one of them (a button pressed
  // by a test or the program between frames whose handler opened another scene).
  void RemoveSceneObjects();
  void MarkLevelLoaded() { time_.level_load_time_ = time_.time_; }

  // Used by GameObject and Component.
  void Attached(Component& component);
  void RefreshActive(GameObject& object);
  void EnabledChanged(Component& component);
  void Reparented(GameObject& object, GameObject* oldParent);
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutinesOf(const Component& owner);
  void ScheduleInvoke(Component& owner, std::string_view method, float delay, float repeat);
  void CancelInvokes(const Component& owner, std::string_view method);  // empty: all
  bool IsInvoking(const Component& owner, std::string_view method) const;
  void BeginWait(RoutineRun& run, std::coroutine_handle<> h, WaitKind kind, double seconds,
                 std::function<bool()> predicate);

 private:
  struct Invocation {
    Ref<Component> target;
    std::string method;
    double due = 0;
    float repeat = 0;
    int64_t frame_mark = 0;
    bool cancelled = false;
  };
  struct DelayedRemoval {
    Ref<Object> target;
    bool is_object = true;
    double due = 0;
  };
  struct Hook {
    HookId id;
    Phase phase;
    std::function<void()> fn;
  };

  void Awaken(Component& c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void ActivateHeld(GameObject& object);
  void MarkTreeRemoved(GameObject& object);
  void DestroyTree(GameObject& object);
  void DestroyComponentNow(Component& c);
  // Frees the tree's memory; a root freed goes into `freedRoots`, for the caller to take out of
  // the roots.
  void FreeTree(GameObject& object, std::unordered_set<const GameObject*>& freedRoots);
  void ProcessRemovals();
  void RunPendingBegins();
  void MergeListed();
  void CompactListed();
  void RebuildStepLists();
  void RunPhysicsSteps();
  void RunRoutines();
  void RunInvokes();
  void RunEndOfFrame();
  void RunHooks(Phase phase);
  void Resume(const std::shared_ptr<RoutineRun>& run);
  void Stop(RoutineRun& run);
  // A run has stopped or ended: its owner counts one running routine less.
  static void Retire(RoutineRun& run);
  // Resumes the runs of `waiters` still waiting for `kind`, in the order they were started.
  void ResumeWaiting(std::vector<std::shared_ptr<RoutineRun>>& waiters, WaitKind kind);
  static void Cancel(Invocation& invocation);
  bool Ready(const RoutineRun& run) const;
  void CompactRuns();
  template <class F>
  void ForEachListed(ComponentStep step, F&& call);
  void ForEachCreatedOnActive(const std::function<void(Component&)>& call);

  engine::Time time_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<engine::Templates> templates_;
  Engine* previous_ = nullptr;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::unordered_map<uint64_t, GameObject*> by_id_;

  // Every begun component with a step to run, in step order; each step's list is the part of it
  // whose type overrides the step.
  std::vector<Component*> listed_;
  std::array<std::vector<Component*>, kComponentStepCount> steps_;
  uint64_t step_list_rebuilds_ = 0;
  std::vector<Component*> to_list_;
  bool listed_dirty_ = false;
  std::vector<Ref<Component>> pending_begins_;

  // Removed targets keep their memory until the end of the frame; these hold what to free.
  std::vector<GameObject*> doomed_objects_;
  std::vector<Component*> doomed_components_;
  // Removed between frames while code of theirs may still run: freed at the next frame's end.
  std::vector<std::unique_ptr<GameObject>> resting_objects_;
  std::vector<std::unique_ptr<Component>> resting_components_;
  bool rest_removed_ = false;
  std::vector<DelayedRemoval> delayed_removals_;

  std::vector<std::shared_ptr<RoutineRun>> runs_;
  std::vector<std::shared_ptr<RoutineRun>> physics_waiters_;
  std::vector<std::shared_ptr<RoutineRun>> frame_end_waiters_;
  uint64_t next_run_id_ = 1;
  std::vector<Invocation> invocations_;

  std::vector<Hook> hooks_;
  HookId next_hook_id_ = 1;

  std::unordered_map<std::type_index, Ref<Component>> instances_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;

  std::vector<Ref<GameObject>> held_;
  int hold_ = 0;
  uint64_t next_sequence_ = 1;
  bool in_frame_ = false;
  bool quit_requested_ = false;
  std::string quit_reason_;
};

template <class T>
T& Engine::Module() {
  static_assert(std::is_base_of_v<EngineModule, T>);
  auto it = modules_.find(std::type_index(typeid(T)));
  if (it == modules_.end()) {
    it = modules_.emplace(std::type_index(typeid(T)), std::make_unique<T>(*this)).first;
  }
  return static_cast<T&>(*it->second);
}

template <class T>
T* Engine::FindModule() const {
  auto it = modules_.find(std::type_index(typeid(T)));
  return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
}

// Makes `engine` current until the scope ends, for several engines in one process (the peers of
// a test). Step makes its engine current while it runs.
class UseEngine {
 public:
  explicit UseEngine(Engine& engine);
  ~UseEngine();
  UseEngine(const UseEngine&) = delete;
  UseEngine& operator=(const UseEngine&) = delete;

 private:
  Engine* previous_;
};

// Shorthands on the current engine.
void Remove(GameObject* object, float delaySeconds = 0);
void Remove(Component* component, float delaySeconds = 0);
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
void KeepAcrossScenes(GameObject& object);

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  ForEachObject(
      [&](GameObject& o) {
        for (const auto& c : o.AllComponents()) {
          if (!c->IsAlive()) continue;
          if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
      },
      includeInactive);
  return found;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  Engine* e = Engine::Current();
  return e ? e->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  Engine* e = Engine::Current();
  return e ? e->FindObjectOfType<T>(includeInactive) : nullptr;
}

}  // namespace engine
