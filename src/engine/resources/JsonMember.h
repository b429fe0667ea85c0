#pragma once
// Reading one member of a JSON object from data that may be wrong: the fallback when the member
// is missing or of another type, never an exception.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Json.h"

namespace engine {

template <class T>
T JsonMember(const Json& j, std::string_view key, T fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->template get<std::string>() : fallback;
  } else if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->template get<bool>() : fallback;
  } else {
    static_assert(std::is_arithmetic_v<T>);
    return it->is_number() ? it->template get<T>() : fallback;
  }
}

}  // namespace engine
