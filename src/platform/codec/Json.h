#pragma once
// JSON with member order kept (nlohmann ordered_json). Stored and downloaded text is untrusted:
// malformed UTF-8 is replaced by U+FFFD on the way in and out, and a parse failure answers
// nothing instead of throwing.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace platform::codec {

std::optional<engine::Json> ParseJson(std::string_view text);

// Compact unless `indent` is given (spaces per level).
std::string WriteJson(const engine::Json& value, int indent = -1);

}  // namespace platform::codec
