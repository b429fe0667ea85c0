#pragma once
// Vector texts of the ragdoll description: "(x, y, z)", each component in the general form with
// at most four significant digits and a point as decimal separator.
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace Ragdoll {

class MathHelper {
 public:
  // Every blank and both parentheses are dropped, the rest split at the commas. A component that
  // is missing or does not read as a number is 0, so a damaged description cannot stop a build.
  static glm::vec3 FromString(std::string_view value);
  static std::string ToString(const glm::vec3& value);
  // One number in the four-digit general form ("0.9877", "1.235E+04").
  static std::string FormatG4(float value);
};

}  // namespace Ragdoll
