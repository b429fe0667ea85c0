#pragma once
#include <nlohmann/json.hpp>

namespace engine {
// Ordered, because stored documents keep their member order.
using Json = nlohmann::ordered_json;
}  // namespace engine
