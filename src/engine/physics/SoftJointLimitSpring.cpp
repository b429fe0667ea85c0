/*
 * Reads and writes a joint's limit spring as a JSON object.
 */
#include "engine/physics/SoftJointLimitSpring.h"

namespace engine {

bool FieldCodec<SoftJointLimitSpring>::Read(const Json& j, SoftJointLimitSpring& out, ReferenceResolver& r) {
  if (!j.is_object()) return false;
  // Edits a copy and assigns it only after both members pass, so a bad damper cannot leave a new
  // spring value behind in out.
  SoftJointLimitSpring spring = out;
  for (auto [member, value] : {std::pair{"spring", &spring.spring}, std::pair{"damper", &spring.damper}}) {
    if (auto it = j.find(member); it != j.end() && !FieldCodec<float>::Read(*it, *value, r)) return false;
  }
  out = spring;
  return true;
}

Json FieldCodec<SoftJointLimitSpring>::Write(const SoftJointLimitSpring& spring, ReferenceResolver&) {
  return Json{{"spring", spring.spring}, {"damper", spring.damper}};
}

}  // namespace engine
