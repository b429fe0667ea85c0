#pragma once
// Reading one member of a JSON object from data that may be wrong: the fallback when the member
// is missing, of another type, or a number the target cannot hold (a fraction for a whole
// number, a value out of range); never an exception, never an unchecked conversion.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Json.h"

namespace engine {

// The number as T when T holds it exactly (whole numbers) or within range (floating point).
template <class T>
std::optional<T> JsonNumber(const Json& j) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if (!j.is_number()) return std::nullopt;
  if constexpr (std::is_integral_v<T>) {
    if (j.is_number_unsigned()) {
      const auto v = j.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
      return static_cast<T>(v);
    }
    if (j.is_number_integer()) {
      const auto v = j.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) return std::nullopt;
      } else {
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
      }
      return static_cast<T>(v);
    }
    // A float that is a whole number inside the range; the bounds are powers of two, exact in
    // a double, and the upper one is exclusive.
    const double v = j.get<double>();
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
    const double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (!std::isfinite(v) || v != std::trunc(v) || v < lowest || v >= above) return std::nullopt;
    return static_cast<T>(v);
  } else {
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
      return std::nullopt;
    return static_cast<T>(v);
  }
}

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
    return JsonNumber<T>(*it).value_or(fallback);
  }
}

}  // namespace engine
