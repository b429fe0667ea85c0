/*
 * Drives objects and their components through creation, activation, per-frame steps and removal,
 * along with routines, delayed calls and hooks. Step fixes the order of a frame: pending begins,
 * physics, frame steps, routines, delayed calls, late and GUI steps, then removals. A component
 * that has begun waits in to_list_ until MergeListed puts it into listed_, from which one ordered
 * list per step is filtered. Remove without a delay marks its target at once, while
 * ProcessRemovals later runs the removal callbacks and gives up ownership. While the lifecycle is
 * held, new objects only collect in held_, and the last release wakes them.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Diagnostics.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "engine/Unlink.h"

namespace engine {
namespace {
// The engine that the free functions at the end and detail::BeginWait act on. Each place that
// replaces it keeps the old value and puts it back, so engines and UseEngine scopes must end in
// the reverse order of their start.
Engine* current_engine = nullptr;
}  // namespace

Engine::Engine()
    : scenes_(std::make_unique<SceneManager>(*this)), templates_(std::make_unique<engine::Templates>(*this)) {
  previous_ = current_engine;
  current_engine = this;
}

Engine::~Engine() {
  // Removal callbacks run in here, while the modules and the current engine are still in place.
  Clear();
  resting_components_.clear();
  resting_objects_.clear();
  runs_.clear();
  modules_.clear();  // objects may use modules until they are gone
  current_engine = previous_;
}

Engine* Engine::Current() { return current_engine; }

// Makes another engine current for a scope. Scopes nest, since each one restores what it found.
UseEngine::UseEngine(Engine& engine) : previous_(current_engine) { current_engine = &engine; }

UseEngine::~UseEngine() { current_engine = previous_; }

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  // The object's index in objects_, which lets FreeTree take it out without a search. It must
  // follow the object whenever that moves.
  raw->slot_ = objects_.size();
  objects_.push_back(std::move(object));
  by_id_.emplace(raw->InstanceId(), raw);
  // Every object starts as a root, even one with a parent: Reparented expects to find it in roots_
  // when the old parent is null.
  roots_.push_back(raw);
  // Marked held before it gets its parent, so that RefreshActive only updates flags and runs no
  // callbacks on it.
  if (hold_ > 0) {
    raw->held_ = true;
    held_.push_back(raw);
  }
  if (parent != nullptr) raw->SetParent(parent, false);
  return raw;
}

GameObject* Engine::FindByInstanceId(uint64_t id) const {
  // A removed object keeps its id entry until FreeTree, hence the check that it is alive.
  auto it = by_id_.find(id);
  return it == by_id_.end() || !it->second->IsAlive() ? nullptr : it->second;
}

// Walks parents before children and skips the whole subtree below an object that fails the test.
// The loops use indices and read the size again each time, so a visit may append objects, and
// those are then visited too.
void Engine::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.IsAlive() || (!includeInactive && !o.ActiveInHierarchy())) return;
    visit(o);
    for (size_t i = 0; i < o.Children().size(); ++i) walk(*o.Children()[i]);
  };
  for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

// The mark goes on the root because RemoveSceneObjects looks at roots alone; keeping a child
// therefore keeps its whole tree.
void Engine::KeepAcrossScenes(GameObject& object) { object.Root()->kept_ = true; }

void Engine::Attached(Component& c) {
  // Attachment order breaks ties between equal execution orders in MergeListed.
  c.sequence_ = next_sequence_++;
  GameObject& o = c.gameObject();
  if (o.held_ || hold_ > 0) {
    if (!o.held_) {
      // A component added to a live object while loading still waits for the release.
      held_.push_back(&o);
      o.held_ = true;
    }
    return;
  }
  if (o.ActiveInHierarchy()) Awaken(c);
}

// Runs OnCreate once, on the first time the object is active, even when the component is disabled.
// The state is tested again afterwards because OnCreate may remove or disable its own component or
// switch the object off.
void Engine::Awaken(Component& c) {
  if (!c.IsAlive()) return;
  if (!c.created_) {
    c.created_ = true;
    c.OnCreate();
  }
  if (c.IsAlive() && c.enabled_ && c.gameObject().ActiveInHierarchy()) ActivateComponent(c);
}

void Engine::ActivateComponent(Component& c) {
  if (c.activated_) return;
  // Set before the callback, so that a nested call from OnActivate returns at the test above.
  c.activated_ = true;
  c.OnActivate();
  // OnBegin does not run here but in RunPendingBegins. pending_begin_ keeps a component that is
  // switched off and on again before then from being queued twice.
  if (!c.begun_ && !c.pending_begin_ && c.IsAlive()) {
    c.pending_begin_ = true;
    pending_begins_.emplace_back(&c);
  }
}

void Engine::DeactivateComponent(Component& c) {
  if (!c.activated_) return;
  c.activated_ = false;
  c.OnDeactivate();
}

// Recomputes the effective active flag from the object's own flag and its parent's, then passes
// the change down. An object that is itself active under an inactive parent comes out inactive.
void Engine::RefreshActive(GameObject& o) {
  GameObject* parent = o.Parent();
  bool active = o.active_self_ && (parent == nullptr || parent->active_in_hierarchy_);
  // Held objects get their flags but no callbacks; ActivateHeld makes up for those on release.
  if (o.held_) {
    o.active_in_hierarchy_ = active;
    for (size_t i = 0; i < o.children_.size(); ++i) RefreshActive(*o.children_[i]);
    return;
  }
  // The children's flags depend on this one and on their own, so an unchanged result ends the walk
  // here.
  if (active == o.active_in_hierarchy_) return;
  o.active_in_hierarchy_ = active;
  if (active) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      if (!o.active_in_hierarchy_) break;  // a step switched it off again
      Awaken(*o.components_[i]);
    }
  } else {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (c.created_) DeactivateComponent(c);
      // Deactivating the object stops its routines. Disabling just the component, through
      // EnabledChanged, leaves them running.
      StopRoutinesOf(c);
    }
  }
  for (size_t i = 0; i < o.children_.size(); ++i) RefreshActive(*o.children_[i]);
}

void Engine::EnabledChanged(Component& c) {
  // Nothing is lost by returning here: Awaken reads enabled_ itself when the object becomes active
  // or is released.
  if (!c.created_ || !c.gameObject().ActiveInHierarchy() || c.gameObject().held_) return;
  if (c.enabled_) ActivateComponent(c);
  else DeactivateComponent(c);
}

// Keeps roots_ equal to the objects without a parent. An object that becomes a root goes to the
// end, so it is visited after the existing roots.
void Engine::Reparented(GameObject& o, GameObject* oldParent) {
  if (oldParent == nullptr) Unlink(roots_, &o);
  if (o.parent_ == nullptr) roots_.push_back(&o);
  RefreshActive(o);
}

void Engine::ActivateHeld(GameObject& o) {
  if (!o.held_) return;
  // Cleared before any callback, so that changes made from OnCreate take the normal path through
  // RefreshActive. It also makes a second visit, from the object's own entry in the held list,
  // return at once.
  o.held_ = false;
  GameObject* parent = o.Parent();
  o.active_in_hierarchy_ = o.active_self_ && (parent == nullptr || parent->active_in_hierarchy_);
  if (o.IsAlive() && o.active_in_hierarchy_) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      if (!o.active_in_hierarchy_) break;
      Awaken(*o.components_[i]);
    }
  }
  for (size_t i = 0; i < o.children_.size(); ++i) ActivateHeld(*o.children_[i]);
}

// Holds nest: with two in force the first release only lowers the count, and the second wakes the
// objects.
void Engine::ReleaseLifecycle() {
  if (hold_ == 0) return;
  if (--hold_ > 0) return;
  std::vector<Ref<GameObject>> held;
  // Swapped out first, because callbacks below may start a new hold and add to held_ while this
  // list is being walked.
  held.swap(held_);
  for (auto& ref : held) {
    if (GameObject* o = ref.Get()) {
      // Parents first: a held child waits for its held parent.
      GameObject* top = o;
      while (top->Parent() != nullptr && top->Parent()->held_) top = top->Parent();
      ActivateHeld(*top);
    }
  }
}

GameObject* Engine::Instantiate(const GameObject* original, GameObject* parent) {
  if (!Alive(original)) return nullptr;
  return templates_->Clone(*original, parent);
}

// ---------------------------------------------------------------- removal

void Engine::Remove(GameObject* object, float delaySeconds) {
  if (!Alive(object)) return;
  if (delaySeconds > 0) {
    // Due by scaled time, so a delay of 2 asked for at time 10 falls due at 12 and stands still
    // while the time scale is 0. The Ref lets Step notice that the target went away earlier.
    delayed_removals_.push_back({Ref<Object>(object), true, time_.time_ + delaySeconds});
    return;
  }
  if (object->removal_queued_) return;
  // The whole tree stops counting as alive right away, though its OnRemove calls and its memory
  // wait for ProcessRemovals.
  MarkTreeRemoved(*object);
  doomed_objects_.push_back(object);
}

void Engine::Remove(Component* component, float delaySeconds) {
  if (!Alive(component)) return;
  if (delaySeconds > 0) {
    delayed_removals_.push_back({Ref<Object>(component), false, time_.time_ + delaySeconds});
    return;
  }
  if (component->removal_queued_) return;
  component->removal_queued_ = true;
  component->MarkRemoved();
  doomed_components_.push_back(component);
}

// Components are marked along with their objects: removal_queued_ is what makes ForEachListed skip
// them and CompactListed drop them.
void Engine::MarkTreeRemoved(GameObject& o) {
  o.removal_queued_ = true;
  o.MarkRemoved();
  for (auto& c : o.components_) {
    c->removal_queued_ = true;
    c->MarkRemoved();
  }
  for (GameObject* child : o.children_) MarkTreeRemoved(*child);
}

void Engine::DestroyComponentNow(Component& c) {
  // A component may be reached twice, once for itself and once through its object's tree; this
  // lets the callbacks run a single time.
  if (c.destroyed_) return;
  c.destroyed_ = true;
  StopRoutinesOf(c);
  CancelInvokes(c, {});
  // A component that never had OnCreate gets neither OnDeactivate nor OnRemove.
  if (c.created_) {
    DeactivateComponent(c);
    c.OnRemove();
  }
  if (c.listed_) listed_dirty_ = true;
}

void Engine::DestroyTree(GameObject& o) {
  // Lifecycle first, children before parents, then the memory.
  for (size_t i = 0; i < o.children_.size(); ++i) DestroyTree(*o.children_[i]);
  for (size_t i = 0; i < o.components_.size(); ++i) DestroyComponentNow(*o.components_[i]);
}

// Takes an object and everything below it out of the engine's tables and gives up ownership.
// DestroyTree must have run on it first, since no callbacks happen here.
void Engine::FreeTree(GameObject& o, std::unordered_set<const GameObject*>& freedRoots) {
  if (o.parent_ != nullptr) {
    Unlink(o.parent_->children_, &o);
    o.parent_ = nullptr;
  } else {
    // Taken out of the roots all at once by the caller: one by one would be quadratic.
    freedRoots.insert(&o);
  }
  // Free children first; they unlink themselves from this object.
  while (!o.children_.empty()) FreeTree(*o.children_.back(), freedRoots);
  for (auto& c : o.components_) std::erase(to_list_, c.get());
  by_id_.erase(o.InstanceId());
  // Read only now, because freeing the children may have moved this object. With slots A, B, C, D,
  // freeing B swaps D into slot 1, sets D's slot_ to 1 and drops the last entry.
  size_t slot = o.slot_;
  if (slot + 1 != objects_.size()) {
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->slot_ = slot;
  }
  // While rest_removed_ is set the memory is kept until the end of the next Step or the engine's
  // destruction.
  if (rest_removed_) resting_objects_.push_back(std::move(objects_.back()));
  objects_.pop_back();
}

// Must run before the marked components are freed, as listed_ and the step lists hold plain
// pointers.
void Engine::CompactListed() {
  std::erase_if(listed_, [](Component* c) { return c->removal_queued_; });
  listed_dirty_ = false;
  RebuildStepLists();
}

void Engine::RebuildStepLists() {
  // Filtered from the one ordered list, so each step keeps exactly its order.
  ++step_list_rebuilds_;
  for (auto& list : steps_) list.clear();
  for (Component* c : listed_) {
    // A component without type information goes into every step list. One whose mask has the Frame
    // and DrawGui bits goes into those two and costs nothing in the other steps.
    const StepMask steps = c->type_ != nullptr ? c->type_->steps : kAllSteps;
    for (size_t step = 0; step < kComponentStepCount; ++step) {
      if ((steps & StepBit(static_cast<ComponentStep>(step))) != 0) steps_[step].push_back(c);
    }
  }
}

void Engine::ProcessRemovals() {
  // Removal steps may remove more; repeat until nothing is left (bounded by what exists).
  for (int round = 0; round < 64 && (!doomed_objects_.empty() || !doomed_components_.empty()); ++round) {
    std::vector<Component*> components;
    // Swapped out, so that removals asked for by the callbacks collect for the next round instead
    // of changing the list being walked.
    components.swap(doomed_components_);
    for (Component* c : components) DestroyComponentNow(*c);
    if (listed_dirty_) CompactListed();
    for (Component* c : components) {
      std::erase(to_list_, c);
      auto& list = c->owner_->components_;
      auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
      if (it == list.end()) continue;
      if (rest_removed_) resting_components_.push_back(std::move(*it));
      list.erase(it);
    }
    std::vector<GameObject*> objects;
    objects.swap(doomed_objects_);
    std::vector<uint64_t> ids;
    // Every doomed tree gets its callbacks before any is freed, so an OnRemove can still reach the
    // other objects of this round.
    for (GameObject* o : objects) {
      ids.push_back(o->InstanceId());
      DestroyTree(*o);
    }
    if (listed_dirty_) CompactListed();
    std::unordered_set<const GameObject*> freedRoots;
    for (uint64_t id : ids) {
      // A parent freed earlier in this round already took this one with it.
      auto it = by_id_.find(id);
      if (it != by_id_.end()) FreeTree(*it->second, freedRoots);
    }
    if (!freedRoots.empty())
      std::erase_if(roots_, [&](const GameObject* root) { return freedRoots.count(root) != 0; });
  }
}

void Engine::Clear() {
  // Iterates over a copy of the roots. An object that was already queued is entered a second time
  // without harm: destroyed_ holds back repeated callbacks, and its id is no longer found once it
  // is freed.
  for (GameObject* root : std::vector<GameObject*>(roots_)) {
    if (root->IsAlive()) MarkTreeRemoved(*root);
    doomed_objects_.push_back(root);
  }
  ProcessRemovals();
  pending_begins_.clear();
  instances_.clear();
}

void Engine::RemoveSceneObjects() {
  for (GameObject* root : std::vector<GameObject*>(roots_)) {
    if (root->kept_) continue;
    if (root->IsAlive()) MarkTreeRemoved(*root);
    doomed_objects_.push_back(root);
  }
  // Outside a frame the removed memory is put to rest rather than freed, so pointers to it stay
  // readable until the next Step ends. Within a frame it is freed in ProcessRemovals.
  rest_removed_ = !in_frame_;
  ProcessRemovals();
  rest_removed_ = false;
}

// ---------------------------------------------------------------- frame

template <class F>
void Engine::ForEachListed(ComponentStep step, F&& call) {
  // The list does not change during a step: additions wait in to_list_, removals are deferred.
  // activated_ means created, enabled and active; both flags live in the component itself so a
  // step touches one cache line per component.
  // Held in locals, so the calls (opaque to the compiler) do not make it read the list again;
  // read again only when a step removed everything at once (Clear), which compacts the lists.
  const std::vector<Component*>& list = steps_[static_cast<size_t>(step)];
  Component* const* first = list.data();
  size_t count = list.size();
  const uint64_t rebuilds = step_list_rebuilds_;
  for (size_t i = 0; i < count; ++i) {
    Component* c = first[i];
    // Tested right before each call, so a component switched off or removed by an earlier one in
    // the same step is already skipped.
    if (!c->activated_ || c->removal_queued_) continue;
    call(*c);
    // The position i is kept. After a Clear the new count is 0 and the loop ends.
    if (step_list_rebuilds_ != rebuilds) [[unlikely]] {
      first = list.data();
      count = list.size();
    }
  }
}

void Engine::RunPendingBegins() {
  // OnBegin may create objects whose OnBegin runs in the same pass.
  for (int round = 0; round < 16 && !pending_begins_.empty(); ++round) {
    std::vector<Ref<Component>> pending;
    pending.swap(pending_begins_);
    for (auto& ref : pending) {
      Component* c = ref.Get();
      if (c == nullptr) continue;
      // Cleared before the test below, or a component that is inactive now could not be queued
      // again by ActivateComponent.
      c->pending_begin_ = false;
      if (c->begun_ || !c->IsActiveAndEnabled()) continue;  // re-queued when it activates again
      c->begun_ = true;
      c->OnBegin();
      // A type that overrides no step has nothing to run in one.
      if (!c->listed_ && (c->type_ == nullptr || c->type_->steps != 0)) {
        c->listed_ = true;
        to_list_.push_back(c);
      }
    }
  }
  // Done after all the OnBegin calls, so no component gets a step before its own OnBegin.
  MergeListed();
}

// Sorts the additions alone and merges them into listed_, which must already be in the same order.
// With entries written as order/sequence, 0/1 and 5/2 joined by 0/4 and -1/3 give -1/3, 0/1, 0/4,
// 5/2.
void Engine::MergeListed() {
  if (to_list_.empty()) return;
  auto order = [](const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->sequence_ < b->sequence_;
  };
  std::sort(to_list_.begin(), to_list_.end(), order);
  size_t middle = listed_.size();
  listed_.insert(listed_.end(), to_list_.begin(), to_list_.end());
  to_list_.clear();
  std::inplace_merge(listed_.begin(), listed_.begin() + static_cast<std::ptrdiff_t>(middle), listed_.end(),
                     order);
  RebuildStepLists();
}

void Engine::RunPhysicsSteps() {
  int steps = 0;
  // Runs as many fixed steps as fit into the elapsed time and carries the rest over. If the step
  // were 0.02, fixed time 1.00 and time 1.05 would run steps for 1.02 and 1.04 and leave 0.01. The
  // small tolerance keeps rounding from delaying a step that is exactly due.
  while (time_.fixed_time_ + engine::Time::kFixedDeltaTime <= time_.time_ + 1e-9 && steps < 20) {
    ++steps;
    time_.fixed_time_ += engine::Time::kFixedDeltaTime;
    time_.in_physics_step_ = true;
    ForEachListed(ComponentStep::PhysicsStep, [](Component& c) { c.OnPhysicsStep(); });
    RunHooks(Phase::PhysicsStep);
    time_.in_physics_step_ = false;
    ResumeWaiting(physics_waiters_, WaitKind::PhysicsStep);
  }
  if (steps == 20) time_.fixed_time_ = time_.time_;  // drop the backlog rather than spiral
}

void Engine::Step(float frameSeconds) {
  // Callbacks that use the free functions, and routines that begin a wait, must reach this engine
  // even if another one was current.
  UseEngine use(*this);
  if (frameSeconds < 0) frameSeconds = 0;
  in_frame_ = true;
  ++time_.frame_count_;
  time_.unscaled_delta_time_ = frameSeconds;
  // The cap comes before the scale: if the maximum were 0.1, a frame of 0.5 at scale 2 would
  // advance scaled time by 0.2. Unscaled time takes the full 0.5.
  time_.delta_time_ = std::min(frameSeconds, engine::Time::kMaximumDeltaTime) * time_.time_scale_;
  time_.unscaled_time_ += frameSeconds;
  time_.time_ += time_.delta_time_;

  RunHooks(Phase::FrameStart);
  // Before physics, so that objects made since the last frame have begun when their first step
  // comes.
  RunPendingBegins();
  RunPhysicsSteps();
  ForEachListed(ComponentStep::Frame, [](Component& c) { c.OnFrame(); });
  RunRoutines();
  RunInvokes();
  RunHooks(Phase::Animate);
  ForEachListed(ComponentStep::LateFrame, [](Component& c) { c.OnLateFrame(); });
  RunHooks(Phase::Gui);
  ForEachListed(ComponentStep::DrawGui, [](Component& c) { c.OnDrawGui(); });
  RunEndOfFrame();

  for (size_t i = 0; i < delayed_removals_.size(); ++i) {
    auto& d = delayed_removals_[i];
    if (d.due > time_.time_) continue;
    Object* target = d.target.Get();
    // Emptying the reference marks the entry as handled, and the erase after the loop drops it.
    d.target.Reset();
    if (target == nullptr) continue;
    if (d.is_object) Remove(static_cast<GameObject*>(target));
    else Remove(static_cast<Component*>(target));
  }
  std::erase_if(delayed_removals_, [](const DelayedRemoval& d) { return !d.target; });
  // Removals queued during the steps above are carried out here, when no step list is being
  // walked.
  ProcessRemovals();
  resting_components_.clear();
  resting_objects_.clear();
  CompactRuns();
  RunHooks(Phase::FrameEnd);
  // Cleared before AfterFrame, so a RemoveSceneObjects call made from there counts as outside the
  // frame and rests its memory.
  in_frame_ = false;
  scenes_->AfterFrame();
}

void Engine::ForEachCreatedOnActive(const std::function<void(Component&)>& call) {
  // The targets are collected first, because the calls may create or remove objects. One removed
  // by an earlier call yields null from its Ref and is passed over.
  std::vector<Ref<Component>> targets;
  ForEachObject(
      [&](GameObject& o) {
        for (auto& c : o.components_) {
          if (c->IsAlive() && c->created_) targets.emplace_back(c.get());
        }
      },
      false);
  for (auto& ref : targets) {
    if (Component* c = ref.Get()) call(*c);
  }
}

void Engine::Pause(bool paused) {
  ForEachCreatedOnActive([paused](Component& c) { c.OnPause(paused); });
}

void Engine::Quit(std::string_view reason) {
  if (quit_requested_) return;
  // Set before the callbacks, so a Quit from within OnQuit returns at once and the first reason
  // stands.
  quit_requested_ = true;
  quit_reason_ = std::string(reason);
  // A stop right after a scene load would otherwise save a scene whose OnBegin never ran.
  if (!in_frame_) RunPendingBegins();
  ForEachCreatedOnActive([](Component& c) { c.OnQuit(); });
}

// ---------------------------------------------------------------- hooks and instances

Engine::HookId Engine::AddHook(Phase phase, std::function<void()> hook) {
  HookId id = next_hook_id_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

// Empties the hook rather than erasing it, since RunHooks may be walking hooks_ by index; the
// entry goes at the end of the next RunHooks.
void Engine::RemoveHook(HookId id) {
  for (auto& h : hooks_) {
    if (h.id == id) h.fn = nullptr;
  }
}

void Engine::RunHooks(Phase phase) {
  // The size is read again on each turn, so a hook added for the phase now running is called in
  // this same pass.
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    auto fn = hooks_[i].fn;  // a hook may add hooks
    fn();
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

Component* Engine::InstanceOf(std::type_index type) const {
  auto it = instances_.find(type);
  return it == instances_.end() ? nullptr : it->second.Get();
}

void Engine::SetInstance(std::type_index type, Component* component) {
  if (component == nullptr) instances_.erase(type);
  else instances_[type] = component;
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  if (!owner.IsAlive() || !owner.gameObject().ActiveInHierarchy()) {
    Report(LogLevel::Warning, "routine not started: object '" + owner.gameObject().Name() + "' is inactive");
    return {};
  }
  auto run = std::make_shared<RoutineRun>();
  run->id = next_run_id_++;
  run->owner = owner.Control();
  // Pairs with the increment below: Retire takes the run off its owner's count once, when it stops
  // or finishes.
  run->counted = true;
  ++owner.running_routines_;
  run->root = routine.Release();
  run->root.promise().run = run.get();
  run->current = run->root;
  runs_.push_back(run);
  // Runs the routine up to its first wait before returning, so the handle may already refer to a
  // finished run.
  Resume(run);
  return RoutineHandle(run);
}

void Engine::BeginWait(RoutineRun& run, std::coroutine_handle<> h, WaitKind kind, double seconds,
                       std::function<bool()> predicate) {
  // The coroutine to continue may differ from root, which stays the one that is destroyed at the
  // end.
  run.current = h;
  run.wait = kind;
  run.frame_mark = time_.frame_count_;
  run.predicate = std::move(predicate);
  run.awaited.reset();
  // Times are stored as absolute: waiting 0.5 at time 10 sets until to 10.5. Physics and
  // end-of-frame waits go into their own lists, as Ready does not report them.
  if (kind == WaitKind::ScaledTime) run.until = time_.time_ + seconds;
  else if (kind == WaitKind::RealTime) run.until = time_.unscaled_time_ + seconds;
  else if (kind == WaitKind::PhysicsStep) physics_waiters_.push_back(run.shared_from_this());
  else if (kind == WaitKind::EndOfFrame) frame_end_waiters_.push_back(run.shared_from_this());
}

void detail::BeginWait(RoutineRun& run, std::coroutine_handle<> h, WaitKind kind, double seconds,
                       std::function<bool()> predicate) {
  Engine* e = Engine::Current();
  if (e != nullptr) e->BeginWait(run, h, kind, seconds, std::move(predicate));
}

void Engine::Resume(const std::shared_ptr<RoutineRun>& run) {
  if (run->stopped || run->done || !run->root) return;
  if (!(run->owner && run->owner->alive)) {
    Stop(*run);
    return;
  }
  run->running = true;
  // A routine that suspends without naming a new wait stays at None, which Ready never reports as
  // ready.
  run->wait = WaitKind::None;
  run->current.resume();
  run->running = false;
  // The coroutine is suspended again here, so its frame can be destroyed, including when Stop was
  // called from inside it and had to leave that to this place.
  if (run->stopped || run->done) {
    Retire(*run);
    if (run->root) run->root.destroy();
    run->root = {};
    run->done = true;
  }
}

void Engine::Stop(RoutineRun& run) {
  Retire(run);
  run.stopped = true;
  if (run.running) return;  // destroyed once it suspends
  if (run.root) run.root.destroy();
  run.root = {};
}

void Engine::StopRoutine(const RoutineHandle& handle) {
  if (auto run = handle.Lock()) Stop(*run);
}

void Engine::Retire(RoutineRun& run) {
  // Stop and Resume may both retire the same run; the flag keeps the owner's count from dropping
  // twice.
  if (!run.counted) return;
  run.counted = false;
  // The owner's memory outlives its routines' ends: removal stops them before it frees it.
  if (run.owner && run.owner->target != nullptr) {
    auto* owner = static_cast<Component*>(run.owner->target);
    if (owner->running_routines_ > 0) --owner->running_routines_;
  }
}

void Engine::ResumeWaiting(std::vector<std::shared_ptr<RoutineRun>>& waiters, WaitKind kind) {
  if (waiters.empty()) return;
  // Those that begin waiting while these resume wait for the next time.
  std::vector<std::shared_ptr<RoutineRun>> waiting;
  waiting.swap(waiters);
  // An entry may be out of date, for a run that was stopped or has since begun another kind of
  // wait.
  std::erase_if(waiting, [kind](const std::shared_ptr<RoutineRun>& run) {
    return run->wait != kind || run->stopped || run->done;
  });
  // Started earlier resumes earlier, as the runs lie in the engine's list.
  std::sort(waiting.begin(), waiting.end(),
            [](const std::shared_ptr<RoutineRun>& a, const std::shared_ptr<RoutineRun>& b) {
              return a->id < b->id;
            });
  // Sorting has put repeated entries next to each other: ids 7, 3, 7 become 3, 7, 7 and then 3, 7,
  // so a run resumes once per call.
  waiting.erase(std::unique(waiting.begin(), waiting.end()), waiting.end());
  for (auto& run : waiting) Resume(run);
}

void Engine::StopRoutinesOf(const Component& owner) {
  if (owner.running_routines_ == 0) return;
  for (size_t i = 0; i < runs_.size(); ++i) {
    auto& run = runs_[i];
    if (run->owner && run->owner->target == &owner && !run->stopped && !run->done) Stop(*run);
  }
}

bool Engine::Ready(const RoutineRun& run) const {
  // A wait begun in frame 10 is ready in frame 11 at the earliest, even one of zero seconds.
  const bool later_frame = time_.frame_count_ > run.frame_mark;
  switch (run.wait) {
    case WaitKind::NextFrame: return later_frame;
    case WaitKind::ScaledTime: return later_frame && time_.time_ + 1e-9 >= run.until;
    case WaitKind::RealTime: return later_frame && time_.unscaled_time_ + 1e-9 >= run.until;
    case WaitKind::Predicate: return later_frame && (!run.predicate || run.predicate());
    // Has no later-frame condition: if the awaited routine ends earlier in the same pass, the
    // waiting one goes on in that pass.
    case WaitKind::Routine: {
      auto awaited = run.awaited.lock();
      return !awaited || awaited->done || awaited->stopped;
    }
    case WaitKind::None:
    case WaitKind::PhysicsStep:
    case WaitKind::EndOfFrame: return false;
  }
  return false;
}

void Engine::RunRoutines() {
  const size_t count = runs_.size();  // routines started in this pass wait for the next
  for (size_t i = 0; i < count && i < runs_.size(); ++i) {
    // A copy of the pointer, because resuming may start routines and reallocate runs_.
    std::shared_ptr<RoutineRun> run = runs_[i];
    if (run->stopped || run->done) continue;
    if (!(run->owner && run->owner->alive)) {
      Stop(*run);
      continue;
    }
    if (Ready(*run)) Resume(run);
  }
}

void Engine::RunEndOfFrame() { ResumeWaiting(frame_end_waiters_, WaitKind::EndOfFrame); }

void Engine::CompactRuns() {
  // A stopped run whose coroutine is still executing or not yet destroyed is kept until Resume has
  // finished with it.
  std::erase_if(runs_, [](const std::shared_ptr<RoutineRun>& run) {
    return (run->done || run->stopped) && !run->running && !run->root;
  });
}

// ---------------------------------------------------------------- delayed calls

void Engine::ScheduleInvoke(Component& owner, std::string_view method, float delay, float repeat) {
  if (!owner.IsAlive()) return;
  if (!owner.HasMethod(method)) {
    Report(LogLevel::Warning, "Trying to Invoke method: " + owner.Type().name + "." + std::string(method) +
                                  " couldn't be called.");
    return;
  }
  // A negative delay counts as zero, and the frame mark still holds the first call back to a later
  // frame. A repeat of zero or less means a single call.
  invocations_.push_back({Ref<Component>(&owner), std::string(method), time_.time_ + std::max(0.0f, delay),
                          repeat, time_.frame_count_, false});
  ++owner.pending_invokes_;
}

void Engine::Cancel(Invocation& invocation) {
  if (invocation.cancelled) return;
  // Marked and not erased, as RunInvokes may be in the middle of the list; it erases the marked
  // entries at its end.
  invocation.cancelled = true;
  // A removed target is never asked again, so only a live one needs its count.
  if (Component* target = invocation.target.Get(); target != nullptr && target->pending_invokes_ > 0)
    --target->pending_invokes_;
}

// An empty method name matches all of the owner's delayed calls.
void Engine::CancelInvokes(const Component& owner, std::string_view method) {
  if (owner.pending_invokes_ == 0) return;
  for (auto& inv : invocations_) {
    if (inv.target.Get() == &owner && (method.empty() || inv.method == method)) Cancel(inv);
  }
}

bool Engine::IsInvoking(const Component& owner, std::string_view method) const {
  if (owner.pending_invokes_ == 0) return false;
  for (const auto& inv : invocations_) {
    if (!inv.cancelled && inv.target.Get() == &owner && (method.empty() || inv.method == method)) return true;
  }
  return false;
}

void Engine::RunInvokes() {
  const size_t count = invocations_.size();
  for (size_t i = 0; i < count && i < invocations_.size(); ++i) {
    if (invocations_[i].cancelled) continue;
    Component* target = invocations_[i].target.Get();
    if (target == nullptr) {
      Cancel(invocations_[i]);
      continue;
    }
    if (time_.frame_count_ <= invocations_[i].frame_mark || time_.time_ + 1e-9 < invocations_[i].due)
      continue;
    // Copied because the call may add invocations and move the list's storage.
    std::string method = invocations_[i].method;
    // The next time is set before the call, so that the method can cancel its own repetition. It
    // counts from the old due time, not from now: due 1.0 with repeat 0.5, reached at 2.2, gives
    // one call and a due time of 1.5, and later frames catch up one call each.
    if (invocations_[i].repeat > 0) invocations_[i].due += invocations_[i].repeat;
    else Cancel(invocations_[i]);
    target->CallMethod(method);  // may schedule or cancel invocations
  }
  std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled; });
}

// ---------------------------------------------------------------- shorthands

void Remove(GameObject* object, float delaySeconds) {
  // Without a current engine the request does nothing.
  if (Engine* e = Engine::Current()) e->Remove(object, delaySeconds);
}
void Remove(Component* component, float delaySeconds) {
  if (Engine* e = Engine::Current()) e->Remove(component, delaySeconds);
}
GameObject* Instantiate(const GameObject* original, GameObject* parent) {
  Engine* e = Engine::Current();
  return e ? e->Instantiate(original, parent) : nullptr;
}
// Uses the object's own engine, so it works whichever engine is current.
void KeepAcrossScenes(GameObject& object) { object.engine().KeepAcrossScenes(object); }

}  // namespace engine
