#pragma once
// Reading record members from stored JSON: a member that is missing or of the wrong kind leaves
// the field as it was, so old or damaged values load with defaults instead of failing.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Json.h"
#include "engine/resources/JsonMember.h"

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

// Numbers a field cannot hold (out of range, beyond float's range, a fraction for a whole number)
// are refused rather than converted: they keep the field's default.
template <class N>
concept Number = std::is_arithmetic_v<N> && !std::is_same_v<N, bool>;

template <Number N>
void Read(const engine::Json& object, std::string_view name, N& out) {
  const engine::Json* m = Member(object, name);
  if (m == nullptr) return;
  if (auto v = engine::JsonNumber<N>(*m)) out = *v;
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
