#pragma once
// One limit of a joint's angle: the limit in degrees, how much it bounces back (0..1) and how
// far before the limit it starts to act.
//
// In documents: {"limit": -20, "bounciness": 0, "contactDistance": 0}, every member optional.
#include "engine/FieldCodec.h"

namespace engine {

struct SoftJointLimit {
  float limit = 0;
  float bounciness = 0;
  float contactDistance = 0;

  friend bool operator==(const SoftJointLimit&, const SoftJointLimit&) = default;
};

template <>
struct FieldCodec<SoftJointLimit> {
  static bool Read(const Json& j, SoftJointLimit& out, ReferenceResolver& r);
  static Json Write(const SoftJointLimit& limit, ReferenceResolver& r);
};

}  // namespace engine
