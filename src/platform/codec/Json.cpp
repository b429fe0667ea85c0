/*
 * Reads and writes JSON text, repairing bad UTF-8 before the parser sees it.
 */
#include "platform/codec/Json.h"

#include "platform/text/Utf8.h"

namespace platform::codec {

std::optional<engine::Json> ParseJson(std::string_view text) {
  const std::string clean = text::ReplaceInvalidUtf8(text);
  engine::Json value = engine::Json::parse(clean, nullptr, /*allow_exceptions=*/false);
  // The text "null" is a valid value and passes; only a failed parse is discarded.
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string WriteJson(const engine::Json& value, int indent) {
  return value.dump(indent, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace platform::codec
