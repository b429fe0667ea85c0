#include "platform/codec/Json.h"

#include "platform/text/Utf8.h"

namespace platform::codec {

std::optional<Json> ParseJson(std::string_view text) {
  const std::string clean = text::ReplaceInvalidUtf8(text);
  Json value = Json::parse(clean, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string WriteJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform::codec
