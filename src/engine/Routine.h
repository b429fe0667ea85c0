#pragma once
// Routines: multi-step work that waits between steps on the main loop, written as C++20
// coroutines returning engine::Routine and started by a component:
//
//   engine::Routine Blink() {
//     while (true) {
//       co_await engine::WaitSeconds{0.5f};
//       light->Enabled(!light->Enabled());
//     }
//   }
//   StartRoutine(Blink());
//
// A started routine runs at once up to its first wait. A routine may co_await another Routine
// (it runs nested, the caller resumes when it ends) or a RoutineHandle (waits for that routine).
// Routines stop when their owner's object goes inactive or is removed, or by StopRoutine.
//
// Never write a capturing lambda inside a co_await expression: GCC 12 builds its captures in
// one place and reads them from another (the captures are garbage, shared pointers are freed
// twice). Name it first:
//   auto done = [request] { return request->Done(); };
//   co_await engine::WaitUntil{done};
// scripts/check-sources refuses the pattern.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Object.h"

namespace engine {

class Engine;
struct RoutineRun;

enum class WaitKind { None, NextFrame, ScaledTime, RealTime, Predicate, PhysicsStep, EndOfFrame, Routine };

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it nested inside the awaiting one.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
      child.promise().run = parent.promise().run;
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() & { return NestedAwaiter{handle_}; }
  NestedAwaiter operator co_await() && { return NestedAwaiter{handle_}; }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// One running routine, from its start to its end.
struct RoutineRun : std::enable_shared_from_this<RoutineRun> {
  uint64_t id = 0;
  std::shared_ptr<ObjectControl> owner;  // the component that started it
  Routine::Handle root;
  std::coroutine_handle<> current;  // innermost suspended coroutine
  WaitKind wait = WaitKind::None;
  int64_t frame_mark = 0;
  double until = 0;
  std::function<bool()> predicate;
  std::weak_ptr<RoutineRun> awaited;
  bool running = false;
  bool stopped = false;
  bool done = false;
  bool counted = false;  // counted among its owner's running routines
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}
  bool IsRunning() const {
    auto run = run_.lock();
    return run && !run->done && !run->stopped;
  }
  std::shared_ptr<RoutineRun> Lock() const { return run_.lock(); }
  explicit operator bool() const { return IsRunning(); }

  // Waits until that routine ends.
  bool await_ready() const noexcept { return !IsRunning(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h);
  void await_resume() const noexcept {}

 private:
  std::weak_ptr<RoutineRun> run_;
};

namespace detail {
// Records what the current run waits for; defined in Engine.cpp.
void BeginWait(RoutineRun& run, std::coroutine_handle<> h, WaitKind kind, double seconds,
               std::function<bool()> predicate = {});
}  // namespace detail

template <class Derived>
struct WaitAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    static_cast<Derived*>(this)->Begin(*h.promise().run, h);
  }
  void await_resume() const noexcept {}
};

// Resumes in the routine step of the next frame.
struct NextFrame : WaitAwaiter<NextFrame> {
  void Begin(RoutineRun& run, std::coroutine_handle<> h) {
    detail::BeginWait(run, h, WaitKind::NextFrame, 0);
  }
};
// Waits this many seconds of scaled game time (at least one frame).
struct WaitSeconds : WaitAwaiter<WaitSeconds> {
  float seconds = 0;
  explicit WaitSeconds(float s) : seconds(s) {}
  void Begin(RoutineRun& run, std::coroutine_handle<> h) {
    detail::BeginWait(run, h, WaitKind::ScaledTime, seconds);
  }
};
// Waits this many seconds of unscaled time (unaffected by the time scale or a pause).
struct WaitRealtime : WaitAwaiter<WaitRealtime> {
  float seconds = 0;
  explicit WaitRealtime(float s) : seconds(s) {}
  void Begin(RoutineRun& run, std::coroutine_handle<> h) {
    detail::BeginWait(run, h, WaitKind::RealTime, seconds);
  }
};
// Checked once per frame, from the next frame on.
struct WaitUntil : WaitAwaiter<WaitUntil> {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  void Begin(RoutineRun& run, std::coroutine_handle<> h) {
    detail::BeginWait(run, h, WaitKind::Predicate, 0, std::move(predicate));
  }
};
// Resumes after the next fixed physics step.
struct WaitPhysicsStep : WaitAwaiter<WaitPhysicsStep> {
  void Begin(RoutineRun& run, std::coroutine_handle<> h) {
    detail::BeginWait(run, h, WaitKind::PhysicsStep, 0);
  }
};
// Resumes at the end of the current frame.
struct WaitEndOfFrame : WaitAwaiter<WaitEndOfFrame> {
  void Begin(RoutineRun& run, std::coroutine_handle<> h) {
    detail::BeginWait(run, h, WaitKind::EndOfFrame, 0);
  }
};

template <class P>
void RoutineHandle::await_suspend(std::coroutine_handle<P> h) {
  RoutineRun& run = *h.promise().run;
  detail::BeginWait(run, h, WaitKind::Routine, 0);
  run.awaited = run_;
}

}  // namespace engine
