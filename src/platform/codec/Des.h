#pragma once
// DES in electronic-codebook mode with PKCS#7 padding to the 8-byte block. Only used to keep
// numbers scrambled in memory; it is not protection for anything stored or sent.
#include <optional>

#include "platform/codec/Bytes.h"

namespace platform::codec {

inline constexpr std::size_t kDesKeySize = 8;

// Nothing for a key that is not 8 bytes or is one of DES's weak keys.
std::optional<Bytes> DesEcbEncrypt(const Bytes& key, const Bytes& plain);
// Nothing also when the length is not whole blocks or the padding does not check out.
std::optional<Bytes> DesEcbDecrypt(const Bytes& key, const Bytes& cipher);

}  // namespace platform::codec
