/*
 * Turns a loosely typed call argument into the parameter type asked for, giving an empty, false or
 * zero value when the held type does not fit.
 */
#pragma once
// The one optional argument of a call by name (animation events, button wiring, messages).
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using MethodArg = std::variant<std::monostate, bool, int32_t, float, std::string>;

template <class V>
V ConvertArg(const MethodArg& arg) {
  if constexpr (std::is_same_v<V, std::string>) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    return {};
  } else if constexpr (std::is_same_v<V, bool>) {
    if (auto* b = std::get_if<bool>(&arg)) return *b;
    if (auto* i = std::get_if<int32_t>(&arg)) return *i != 0;
    return false;
  } else {
    static_assert(std::is_arithmetic_v<V> || std::is_enum_v<V>);
    if (auto* i = std::get_if<int32_t>(&arg)) return static_cast<V>(*i);
    // For an integer V the cast drops the fraction, so 2.9f arrives as 2; text is never parsed.
    if (auto* f = std::get_if<float>(&arg)) return static_cast<V>(*f);
    if (auto* b = std::get_if<bool>(&arg)) return static_cast<V>(*b ? 1 : 0);
    return V{};
  }
}

}  // namespace engine
