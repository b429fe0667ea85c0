#pragma once
// The typed arguments of calls between peers: text, whole number, float, bool, vector, rotation.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

using NetValue = std::variant<std::string, int32_t, float, bool, glm::vec3, glm::quat>;

// The order of NetValue's alternatives; the wire carries these numbers.
enum class NetType : uint8_t { Text = 0, Int = 1, Float = 2, Bool = 3, Vector = 4, Rotation = 5 };

inline NetType TypeOf(const NetValue& value) { return static_cast<NetType>(value.index()); }

template <class V>
constexpr NetType NetTypeOf() {
  if constexpr (std::is_same_v<V, std::string>) return NetType::Text;
  else if constexpr (std::is_same_v<V, int32_t>) return NetType::Int;
  else if constexpr (std::is_same_v<V, float>) return NetType::Float;
  else if constexpr (std::is_same_v<V, bool>) return NetType::Bool;
  else if constexpr (std::is_same_v<V, glm::vec3>) return NetType::Vector;
  else {
    static_assert(std::is_same_v<V, glm::quat>,
                  "a call between peers takes text, int, float, bool, vector or rotation");
    return NetType::Rotation;
  }
}

// "text", "int", "float", "bool", "vector" or "rotation".
std::string_view NetTypeName(NetType type);

// Whether a received value may reach a component: every number finite, a rotation not zero.
bool Usable(const NetValue& value);

using NetArgs = std::vector<NetValue>;

}  // namespace engine
