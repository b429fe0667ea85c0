/*
 * Runs a state machine over the clips of a controller: one current state, at most one next state
 * being faded to, and a list of parameters that conditions read. Advance moves the times, fires
 * events, finishes a fade and then looks for a new transition. Start and Reset are where states
 * are switched from outside that flow, and both raise generation_, by which Fire notices that an
 * event handler has changed the state under it. An index of -1 in current_ or next_ means none.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

void Animator::Describe(TypeDescription& t) {
  t.Field("speed", &Animator::speed);
  t.Field("controller", &Animator::controller_path_);
  t.Names("controller", ResourceKind::AnimatorController);
}
ENGINE_REGISTER(Animator);

void Animator::OnCreate() {
  engine().Module<AnimationSystem>();
  // A controller assigned earlier from code takes precedence over the path.
  if (!controller_ && !controller_path_.empty()) ControllerPath(controller_path_);
}

// Every activation begins in the default state at time 0, since Reset runs on both sides;
// parameters other than triggers keep their values.
void Animator::OnActivate() {
  Reset();
  engine().Module<AnimationSystem>().Join(*this);
}
void Animator::OnDeactivate() {
  Reset();
  if (auto* system = engine().FindModule<AnimationSystem>()) system->Leave(*this);
}

void Animator::ControllerPath(std::string path) {
  controller_path_ = std::move(path);
  Controller(engine().Module<AnimationSystem>().LoadController(controller_path_));
}

// Parameters are rebuilt from the new definition, so values set before this call are lost and
// pointers to them become invalid. The hash of each name is computed once here for the lookups by
// hash.
void Animator::Controller(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  parameters_.clear();
  if (controller_) {
    for (const auto& p : controller_->parameters) {
      parameters_.push_back({p.name, {p.type, p.defaultValue, AnimatorHash(p.name)}});
    }
  }
  Reset();
}

void Animator::Reset() {
  ++generation_;
  current_ = controller_ ? controller_->defaultState : -1;
  time_ = 0;
  next_ = -1;
  next_time_ = transition_elapsed_ = transition_duration_ = 0;
  // Only triggers are cleared; bools, integers and floats survive a reset.
  for (auto& [name, p] : parameters_) {
    if (p.type == AnimatorParameterType::Trigger) p.value = 0;
  }
}

// Shared by the setters by name and by hash: an unknown parameter or one of another type gives a
// warning and null, and the setter then does nothing. The getters bypass it.
Animator::ParameterValue* Animator::Checked(ParameterValue* p, std::string_view name,
                                            AnimatorParameterType type) {
  if (p == nullptr) {
    Report(LogLevel::Warning,
           "animator on '" + gameObject().Name() + "': no parameter '" + std::string(name) + "'");
    return nullptr;
  }
  if (p->type != type) {
    Report(LogLevel::Warning, "animator on '" + gameObject().Name() + "': parameter '" + std::string(name) +
                                  "' has another type");
    return nullptr;
  }
  return p;
}

Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType type) {
  // Reuses the const search; casting the const away is sound because this method is itself not
  // const.
  return Checked(const_cast<ParameterValue*>(std::as_const(*this).Parameter(name)), name, type);
}

const Animator::ParameterValue* Animator::Parameter(std::string_view name) const {
  for (const auto& [n, p] : parameters_) {
    if (n == name) return &p;
  }
  return nullptr;
}

Animator::ParameterValue* Animator::Parameter(int32_t hash, AnimatorParameterType type) {
  return Checked(const_cast<ParameterValue*>(std::as_const(*this).Parameter(hash)),
                 "hash " + std::to_string(hash), type);
}

const Animator::ParameterValue* Animator::Parameter(int32_t hash) const {
  for (const auto& [n, p] : parameters_) {
    if (p.hash == hash) return &p;
  }
  return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (auto* p = Parameter(name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
// All types share one float value. A float holds whole numbers exactly up to 16777216, and larger
// ones may be rounded.
void Animator::SetInteger(std::string_view name, int32_t value) {
  if (auto* p = Parameter(name, AnimatorParameterType::Int)) p->value = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (auto* p = Parameter(name, AnimatorParameterType::Float)) p->value = value;
}
// The trigger stays set until a transition that tests it is taken, or until ResetTrigger, Reset or
// a new controller clears it.
void Animator::SetTrigger(std::string_view name) {
  if (auto* p = Parameter(name, AnimatorParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto* p = Parameter(name, AnimatorParameterType::Trigger)) p->value = 0;
}
// The getters do not check the type and give no warning: a float of 0.5 reads as true here and as
// 0 from GetInteger, and an unknown name gives false or zero.
bool Animator::GetBool(std::string_view name) const {
  const auto* p = Parameter(name);
  return p && p->value != 0;
}
int32_t Animator::GetInteger(std::string_view name) const {
  const auto* p = Parameter(name);
  return p ? static_cast<int32_t>(p->value) : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const auto* p = Parameter(name);
  return p ? p->value : 0.0f;
}

void Animator::SetBool(int32_t hash, bool value) {
  if (auto* p = Parameter(hash, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(int32_t hash, int32_t value) {
  if (auto* p = Parameter(hash, AnimatorParameterType::Int)) p->value = static_cast<float>(value);
}
void Animator::SetFloat(int32_t hash, float value) {
  if (auto* p = Parameter(hash, AnimatorParameterType::Float)) p->value = value;
}
void Animator::SetTrigger(int32_t hash) {
  if (auto* p = Parameter(hash, AnimatorParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(int32_t hash) {
  if (auto* p = Parameter(hash, AnimatorParameterType::Trigger)) p->value = 0;
}
bool Animator::GetBool(int32_t hash) const {
  const auto* p = Parameter(hash);
  return p && p->value != 0;
}
int32_t Animator::GetInteger(int32_t hash) const {
  const auto* p = Parameter(hash);
  return p ? static_cast<int32_t>(p->value) : 0;
}
float Animator::GetFloat(int32_t hash) const {
  const auto* p = Parameter(hash);
  return p ? p->value : 0.0f;
}
bool Animator::HasParameter(int32_t hash) const { return Parameter(hash) != nullptr; }

bool Animator::HasState(std::string_view state) const {
  return controller_ && controller_->FindState(state) >= 0;
}

// Expects a valid state index, which the callers look up first. Without a duration, or with no
// current state to fade from, the switch is immediate. Otherwise the current state goes on playing
// beside the next one, and a call during a fade replaces the next state and restarts the fade
// clock.
void Animator::Start(int32_t state, float seconds, float durationSeconds) {
  ++generation_;
  if (durationSeconds <= 0 || current_ < 0) {
    current_ = state;
    time_ = seconds;
    next_ = -1;
    transition_elapsed_ = transition_duration_ = 0;
    return;
  }
  next_ = state;
  next_time_ = seconds;
  transition_elapsed_ = 0;
  transition_duration_ = durationSeconds;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  int32_t index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Report(LogLevel::Warning,
           "animator on '" + gameObject().Name() + "': no state '" + std::string(state) + "'");
    return;
  }
  // The position is a share of the clip: 0.5 on a clip of 2 seconds starts at 1 second. Duration 0
  // makes it an immediate switch.
  Start(index, normalizedTime * controller_->states[index].clip.length, 0);
}

void Animator::Play(int32_t stateHash, float normalizedTime) {
  int32_t index = controller_ ? controller_->FindStateByHash(stateHash) : -1;
  if (index < 0) {
    Report(LogLevel::Warning,
           "animator on '" + gameObject().Name() + "': no state with hash " + std::to_string(stateHash));
    return;
  }
  Start(index, normalizedTime * controller_->states[index].clip.length, 0);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
  int32_t index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Report(LogLevel::Warning,
           "animator on '" + gameObject().Name() + "': no state '" + std::string(state) + "'");
    return;
  }
  Start(index, 0, seconds);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
  // The duration is a share of the current state's clip, not the target's: 0.25 with a current
  // clip of 2 seconds fades for 0.5 seconds. With no current state the length is 0, which ends in
  // an immediate switch.
  float length = current_ >= 0 ? controller_->states[current_].clip.length : 0;
  CrossFadeInFixedTime(state, normalizedDuration * length);
}

AnimatorStateInfo Animator::Info(int32_t state, float time) const {
  AnimatorStateInfo info;
  if (!controller_ || state < 0) return info;
  const auto& s = controller_->states[state];
  info.name = s.clip.name;
  info.tag = s.tag;
  info.shortNameHash = AnimatorHash(s.clip.name);
  info.tagHash = AnimatorHash(s.tag);
  info.length = s.clip.length;
  info.speed = s.speed;
  info.loop = s.clip.loop;
  // Not wrapped for loops: 5 seconds into a looping clip of 2 seconds gives 2.5. A clip without
  // length counts as finished.
  info.normalizedTime = s.clip.length > 0 ? time / s.clip.length : 1.0f;
  return info;
}

// The layer argument is ignored, here and in the two methods below.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t) const { return Info(current_, time_); }
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t) const { return Info(next_, next_time_); }
bool Animator::IsInTransition(int32_t) const { return next_ >= 0; }

bool Animator::Holds(const AnimatorCondition& c) const {
  const ParameterValue* p = Parameter(c.parameter);
  // An unknown parameter fails every mode, including IfNot and NotEqual.
  if (p == nullptr) return false;
  switch (c.mode) {
    case AnimatorConditionMode::If: return p->value != 0;
    case AnimatorConditionMode::IfNot: return p->value == 0;
    case AnimatorConditionMode::Greater: return p->value > c.threshold;
    case AnimatorConditionMode::Less: return p->value < c.threshold;
    // Both sides are rounded to whole numbers, so a value of 2.4 equals a threshold of 2.
    case AnimatorConditionMode::Equals: return std::nearbyint(p->value) == std::nearbyint(c.threshold);
    case AnimatorConditionMode::NotEqual: return std::nearbyint(p->value) != std::nearbyint(c.threshold);
  }
  return false;
}

bool Animator::TryTransitions() {
  // No transition is considered during a fade, so a fade can only be cut short by a call from
  // outside.
  if (next_ >= 0 || current_ < 0) return false;
  const auto& state = controller_->states[current_];
  float normalized = state.clip.length > 0 ? time_ / state.clip.length : 1.0f;
  // The first pass takes transitions from any state, the second those from the current one, so the
  // former win. Within a pass the first match in the controller's order is taken.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : controller_->transitions) {
      bool any = t.from < 0;
      if ((pass == 0) != any) continue;
      if (!any && t.from != current_) continue;
      // Otherwise an any-state transition whose conditions stay true would restart its own target
      // again and again.
      if (any && t.to == current_) continue;
      // An exit time of 0.75 on a clip of 2 seconds opens at 1.5 seconds and stays open in later
      // loops, because the time is not wrapped.
      if (t.exitTime && normalized < *t.exitTime) continue;
      bool holds = true;
      for (const auto& c : t.conditions) holds = holds && Holds(c);
      if (!holds) continue;
      // Triggers are used up only by the transition that is taken; one that failed on another
      // condition leaves them set for a later step.
      for (const auto& c : t.conditions) {
        for (auto& [n, p] : parameters_) {
          if (n == c.parameter && p.type == AnimatorParameterType::Trigger) p.value = 0;
        }
      }
      Start(t.to, 0, t.duration);
      return true;
    }
  }
  return false;
}

// Sends the events between two times and returns false once a handler has destroyed or deactivated
// the animator or switched its state. The caller must then stop at once, since its indexes and
// times may no longer apply.
bool Animator::Fire(int32_t state, float from, float to) {
  const uint64_t generation = generation_;
  bool intact = true;
  controller_->states[state].clip.EventsBetween(from, to, [&](const AnimationEvent& e) {
    if (!gameObject().SendMessage(e.functionName, e.parameter)) {
      Report(LogLevel::Warning,
             "animation event '" + e.functionName + "' on '" + gameObject().Name() + "' has no receiver");
    }
    intact = IsAlive() && IsActiveAndEnabled() && generation == generation_;
    return intact;
  });
  return intact;
}

void Animator::Advance(float deltaTime) {
  if (!controller_ || current_ < 0 || !IsActiveAndEnabled()) return;
  const float dt = deltaTime * speed;
  const auto& states = controller_->states;

  float from = time_;
  // Moved on before the events fire, so a handler that reads the state info sees the new time.
  time_ += dt * states[current_].speed;
  if (!Fire(current_, from, time_)) return;

  if (next_ >= 0) {
    float next_from = next_time_;
    next_time_ += dt * states[next_].speed;
    if (!Fire(next_, next_from, next_time_)) return;
    // Counts real progress in either direction, so a fade also ends at negative speed. With a
    // duration of 0.5 and steps of 0.25 it ends on the second step.
    transition_elapsed_ += std::abs(dt);
    if (transition_elapsed_ >= transition_duration_) {
      current_ = next_;
      // The next state keeps the time it reached during the fade, so its clip goes on without a
      // jump.
      time_ = next_time_;
      next_ = -1;
      ++generation_;
    }
  }
  // Runs after a fade has finished, so the state just entered can start its own transition in the
  // same step, at most one per step.
  TryTransitions();
}

}  // namespace engine
