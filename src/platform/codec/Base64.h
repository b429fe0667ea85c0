#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" fill, no line breaks).
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Bytes.h"

namespace platform::codec {

std::string Base64Encode(const Bytes& bytes);
std::string Base64Encode(std::string_view bytes);

// Strict: only the alphabet, a length that is a multiple of 4, at most two "=" at the very end
// and zero bits in the unused tail. Nothing for anything else.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace platform::codec
