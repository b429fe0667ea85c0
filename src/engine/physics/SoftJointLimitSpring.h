#pragma once
// The spring that pulls a joint back inside its limits: its strength and its damper.
//
// In documents: {"spring": 225, "damper": 10}, both optional.
#include "engine/FieldCodec.h"

namespace engine {

struct SoftJointLimitSpring {
  float spring = 0;
  float damper = 0;

  friend bool operator==(const SoftJointLimitSpring&, const SoftJointLimitSpring&) = default;
};

template <>
struct FieldCodec<SoftJointLimitSpring> {
  static bool Read(const Json& j, SoftJointLimitSpring& out, ReferenceResolver& r);
  static Json Write(const SoftJointLimitSpring& spring, ReferenceResolver& r);
};

}  // namespace engine
