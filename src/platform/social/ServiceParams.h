#pragma once
// What the game hands an outside service's SDK with an event: keys in the order added, each
// value a text or an integer. Each SDK says how it takes integers (analytics: integer
// parameters; attribution: texts only; social network: numbers).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using ServiceValue = std::variant<std::string, std::int32_t>;

struct ServiceParam {
  std::string key;
  ServiceValue value;
  friend bool operator==(const ServiceParam&, const ServiceParam&) = default;
};

using ServiceParams = std::vector<ServiceParam>;

}  // namespace platform
