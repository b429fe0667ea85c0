#pragma once
// What an animator tells of a state it plays.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  std::string tag;
  int32_t shortNameHash = 0;
  int32_t tagHash = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;
  // Time over length; goes past 1 for a state that does not loop, counts loops for one that does.
  float normalizedTime = 0;

  bool IsName(std::string_view state) const { return name == state; }
  bool IsTag(std::string_view t) const { return tag == t; }
};

}  // namespace engine
