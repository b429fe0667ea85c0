#pragma once
// Reading record members from stored JSON: a member that is missing or of the wrong kind leaves
// the field as it was, so old or damaged values load with defaults instead of failing.
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace json_fields {

inline const engine::Json* Member(const engine::Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

inline void Read(const engine::Json& object, std::string_view name, std::string& out) {
  if (const engine::Json* m = Member(object, name); m && m->is_string()) out = m->get<std::string>();
}

inline void Read(const engine::Json& object, std::string_view name, bool& out) {
  if (const engine::Json* m = Member(object, name); m && m->is_boolean()) out = m->get<bool>();
}

// Beyond float's range a number would read as infinity, which no JSON text can hold again.
inline void Read(const engine::Json& object, std::string_view name, float& out) {
  const engine::Json* m = Member(object, name);
  if (m == nullptr || !m->is_number()) return;
  const double v = m->get<double>();
  if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) out = static_cast<float>(v);
}

// Whole numbers outside the field's range are refused rather than wrapped.
template <class I>
requires std::is_integral_v<I>
void Read(const engine::Json& object, std::string_view name, I& out) {
  const engine::Json* m = Member(object, name);
  if (m == nullptr || !m->is_number()) return;
  double v = m->get<double>();
  if (!std::isfinite(v) || v != std::trunc(v)) return;
  if (v < static_cast<double>(std::numeric_limits<I>::min()) ||
      v > static_cast<double>(std::numeric_limits<I>::max()))
    return;
  out = static_cast<I>(v);
}

inline void Read(const engine::Json& object, std::string_view name, glm::vec3& out) {
  const engine::Json* m = Member(object, name);
  if (m == nullptr || !m->is_object()) return;
  Read(*m, "x", out.x);
  Read(*m, "y", out.y);
  Read(*m, "z", out.z);
}

inline void Read(const engine::Json& object, std::string_view name, glm::quat& out) {
  const engine::Json* m = Member(object, name);
  if (m == nullptr || !m->is_object()) return;
  Read(*m, "x", out.x);
  Read(*m, "y", out.y);
  Read(*m, "z", out.z);
  Read(*m, "w", out.w);
}

inline engine::Json Write(const glm::vec3& v) { return engine::Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
inline engine::Json Write(const glm::quat& q) {
  return engine::Json{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
}

}  // namespace json_fields
