/*
 * Reads and writes a joint limit as a JSON object with three number members.
 */
#include "engine/physics/SoftJointLimit.h"

namespace engine {

bool FieldCodec<SoftJointLimit>::Read(const Json& j, SoftJointLimit& out, ReferenceResolver& r) {
  if (!j.is_object()) return false;
  // Starting from a copy of out lets absent members keep their current values, and a member that
  // fails to read leaves out untouched.
  SoftJointLimit limit = out;
  for (auto [member, value] : {std::pair{"limit", &limit.limit}, std::pair{"bounciness", &limit.bounciness},
                               std::pair{"contactDistance", &limit.contactDistance}}) {
    if (auto it = j.find(member); it != j.end() && !FieldCodec<float>::Read(*it, *value, r)) return false;
  }
  out = limit;
  return true;
}

Json FieldCodec<SoftJointLimit>::Write(const SoftJointLimit& limit, ReferenceResolver&) {
  return Json{
      {"limit", limit.limit}, {"bounciness", limit.bounciness}, {"contactDistance", limit.contactDistance}};
}

}  // namespace engine
