#pragma once
// A state-machine animator driven by parameters. Each frame (the engine's animation step) it
// advances the current state by the scaled frame time times its speed, fires the clip events
// passed on every component of its object that has a method of that name, and takes the first
// transition whose conditions hold (transitions from any state first). Triggers are used up by
// the transition they start.
//
// The definition comes from a resource path ("controller" in documents) or is given in code.
// Deactivating the object, or disabling the animator, returns it to the default state when it
// comes back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator : public Component {
 public:
  static void Describe(TypeDescription& t);
  static int32_t StringToHash(std::string_view name) { return AnimatorHash(name); }

  float speed = 1;

  // The resource path of the definition; setting it loads it.
  const std::string& ControllerPath() const { return controller_path_; }
  void ControllerPath(std::string path);
  const AnimatorControllerPtr& Controller() const { return controller_; }
  void Controller(AnimatorControllerPtr controller);

  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int32_t value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  int32_t GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  // The same by name hash (StringToHash), for callers that keep hashes of their parameters.
  void SetBool(int32_t hash, bool value);
  void SetInteger(int32_t hash, int32_t value);
  void SetFloat(int32_t hash, float value);
  void SetTrigger(int32_t hash);
  void ResetTrigger(int32_t hash);
  bool GetBool(int32_t hash) const;
  int32_t GetInteger(int32_t hash) const;
  float GetFloat(int32_t hash) const;
  // Whether the definition has a parameter whose name has this hash.
  bool HasParameter(int32_t hash) const;

  // Starts the state at once at `normalizedTime`. Unknown states are ignored with a log line.
  void Play(std::string_view state, float normalizedTime = 0);
  void Play(int32_t stateHash, float normalizedTime = 0);
  // A transition of `seconds` into the state.
  void CrossFadeInFixedTime(std::string_view state, float seconds);
  // A transition lasting `normalizedDuration` of the current state's length.
  void CrossFade(std::string_view state, float normalizedDuration);

  // Layer 0 is the only layer.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer = 0) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layer = 0) const;
  bool IsInTransition(int32_t layer = 0) const;
  bool HasState(std::string_view state) const;

  // Advances by `deltaTime` seconds (before speed); the animation step calls it every frame.
  void Advance(float deltaTime);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  // The model under the animator was replaced: it starts again from its default state, keeping
  // its parameters (triggers cleared), as after a reactivation.
  void Rebind() { Reset(); }

 private:
  struct ParameterValue {
    AnimatorParameterType type;
    float value;
    int32_t hash;
  };
  ParameterValue* Parameter(std::string_view name, AnimatorParameterType type);
  const ParameterValue* Parameter(std::string_view name) const;
  ParameterValue* Parameter(int32_t hash, AnimatorParameterType type);
  const ParameterValue* Parameter(int32_t hash) const;
  ParameterValue* Checked(ParameterValue* p, std::string_view name, AnimatorParameterType type);
  void Reset();
  void Start(int32_t state, float seconds, float durationSeconds);
  bool Holds(const AnimatorCondition& condition) const;
  bool TryTransitions();
  // False when an event handler changed the animator (state, removal) and stepping must stop.
  bool Fire(int32_t state, float from, float to);
  AnimatorStateInfo Info(int32_t state, float time) const;

  std::string controller_path_;
  AnimatorControllerPtr controller_;
  std::vector<std::pair<std::string, ParameterValue>> parameters_;
  int32_t current_ = -1;
  float time_ = 0;
  int32_t next_ = -1;
  float next_time_ = 0;
  float transition_elapsed_ = 0;
  float transition_duration_ = 0;
  uint64_t generation_ = 0;  // bumped by every change of state
};

}  // namespace engine
