/*
 * Encrypts and decrypts byte strings with DES through nettle. Both directions first build a
 * context from the key and answer nothing when that fails; the padding that encryption adds is
 * what decryption checks and strips.
 */
#include "platform/codec/Des.h"

#include <nettle/des.h>

namespace platform::codec {
namespace {
std::optional<des_ctx> MakeContext(const Bytes& key) {
  if (key.size() != kDesKeySize) return std::nullopt;
  des_ctx context{};
  if (des_set_key(&context, key.data()) == 0) return std::nullopt;  // weak key
  return context;
}
}  // namespace

std::optional<Bytes> DesEcbEncrypt(const Bytes& key, const Bytes& plain) {
  auto context = MakeContext(key);
  if (!context) return std::nullopt;
  // Runs from 1 to 8: 8 plain bytes gain a whole block of eights, so the last byte is a count even
  // then.
  const std::size_t fill = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
  Bytes padded = plain;
  padded.insert(padded.end(), fill, static_cast<std::uint8_t>(fill));
  Bytes out(padded.size());
  des_encrypt(&*context, padded.size(), out.data(), padded.data());
  return out;
}

std::optional<Bytes> DesEcbDecrypt(const Bytes& key, const Bytes& cipher) {
  auto context = MakeContext(key);
  if (!context || cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
  Bytes out(cipher.size());
  des_decrypt(&*context, cipher.size(), out.data(), cipher.data());
  const std::size_t fill = out.back();
  // Must come before the loop, whose start index would wrap below zero for a fill larger than the
  // output.
  if (fill == 0 || fill > DES_BLOCK_SIZE) return std::nullopt;
  for (std::size_t i = out.size() - fill; i < out.size(); ++i) {
    if (out[i] != fill) return std::nullopt;
  }
  out.resize(out.size() - fill);
  return out;
}

}  // namespace platform::codec
