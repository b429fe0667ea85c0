/*
 * Hashes a byte range with nettle's init, update and digest steps, and spells the digest in
 * hexadecimal.
 */
#include "platform/codec/Md5.h"

#include <nettle/md5.h>

namespace platform::codec {

Bytes Md5(std::string_view bytes) {
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  Bytes digest(MD5_DIGEST_SIZE);
  md5_digest(&context, digest.size(), digest.data());
  return digest;
}

std::string Md5Hex(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const auto byte : Md5(bytes)) {
    // High half first; byte 0x0A becomes "0a", so leading zeros stay.
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

}  // namespace platform::codec
