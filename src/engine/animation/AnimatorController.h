#pragma once
// An animator's definition: parameters, states (each a clip with a tag and a speed) and
// transitions on parameters. Definitions are data, read from <content>/resources/<path>.controller.json:
//
//   {"parameters": [{"name": "State", "type": "int", "default": 0},
//                   {"name": "Attack", "type": "trigger"}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "tag": "Idle", "length": 1, "loop": true, "speed": 1,
//                "events": [{"time": 0.5, "function": "IdleCompleted"}]}],
//    "transitions": [{"from": "Idle", "to": "Hit", "duration": 0.1, "exitTime": 0.9,
//                     "conditions": [{"parameter": "Attack", "mode": "if"}]}]}
//
// Parameter types: "bool", "int", "float", "trigger". Condition modes: "if", "ifNot" (bools
// and triggers), "greater", "less" (numbers), "equals", "notEqual" (ints), each against
// "threshold". "from": "*" is any state (never to the state already playing). "exitTime" (a share of the
// source state) is optional. The first state is the default when "defaultState" is absent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // bools and triggers: non-zero is set
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorStateDefinition {
  AnimationClip clip;  // the state's name is its clip's
  std::string tag;
  float speed = 1;
};

struct AnimatorTransition {
  int32_t from = -1;  // -1: any state
  int32_t to = 0;
  float duration = 0;  // seconds
  std::optional<float> exitTime;
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorStateDefinition> states;
  std::vector<AnimatorTransition> transitions;
  int32_t defaultState = 0;

  int32_t FindState(std::string_view state) const;
  int32_t FindStateByHash(int32_t hash) const;
  const AnimatorParameter* FindParameter(std::string_view parameter) const;

  // Null (with the reason in `error`) for a malformed definition.
  static std::shared_ptr<const AnimatorController> Parse(const Json& document, std::string name,
                                                         std::string& error);
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// The hash by which states and tags are named in code (FNV-1a of the UTF-8 name, as int32).
int32_t AnimatorHash(std::string_view name);

}  // namespace engine
