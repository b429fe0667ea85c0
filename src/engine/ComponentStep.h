#pragma once
// The frame steps the engine runs over lists of components. A component is on a step's list
// only when its type overrides that step, so a step never visits a component it would not change.
#include <cstddef>
#include <cstdint>

namespace engine {

enum class ComponentStep : uint8_t { Frame, LateFrame, DrawGui, PhysicsStep };
inline constexpr size_t kComponentStepCount = 4;

using StepMask = uint8_t;
constexpr StepMask StepBit(ComponentStep step) {
  return static_cast<StepMask>(1u << static_cast<unsigned>(step));
}
inline constexpr StepMask kAllSteps = (1u << kComponentStepCount) - 1;

}  // namespace engine
