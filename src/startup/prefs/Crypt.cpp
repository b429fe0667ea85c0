/*
 * Enciphers short texts in two independent ways, both ending in Base64. Encrypt and Decrypt build
 * a DES key in DesKey from the password and the shared key piece, so both calls need the same
 * password and the same piece. EncryptPHP and DecryptPHP chain 32-byte Rijndael blocks by hand,
 * with key and IV checked by PhpCipher and PhpIv. Bad input gives an empty optional; only a
 * failure of the system's random source throws.
 */
#include "startup/prefs/Crypt.h"

#include <sys/random.h>

#include <algorithm>
#include <stdexcept>

#include "platform/Services.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Des.h"
#include "platform/codec/Rijndael.h"
#include "platform/text/Utf16.h"

namespace Tessaro {
namespace {

constexpr std::size_t kPhpBlock = 32;

struct CryptSettings {
  std::string keyPiece{Crypt::kDefaultKeyPiece};
};

// ASCII bytes of the text's characters; anything else becomes "?" per UTF-16 unit.
std::string AsciiBytes(std::string_view text) {
  // Works on UTF-8 lead bytes and drops continuation bytes: "é" gives one "?", while a four-byte
  // emoji gives two, as it takes two UTF-16 units.
  std::string out;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) out += ch;
    else if (byte >= 0xF0) out += "??";
    else if (byte >= 0xC0) out += '?';
  }
  return out;
}

std::optional<platform::Bytes> DesKey(std::string_view password) {
  if (platform::text::Utf16Length(password) < 4) return std::nullopt;
  const std::string piece = Crypt::KeyPiece();
  const std::string key = AsciiBytes(platform::text::Utf16Substring(password, 0, 4)).substr(0, 4) + piece;
  if (key.size() != platform::codec::kDesKeySize) return std::nullopt;
  return platform::ToBytes(key);
}

std::optional<platform::codec::Rijndael> PhpCipher(std::string_view key) {
  const auto keyBytes = platform::codec::Base64Decode(key);
  if (!keyBytes || keyBytes->size() != kPhpBlock) return std::nullopt;
  platform::codec::Rijndael cipher;
  if (!cipher.SetKey(*keyBytes, kPhpBlock)) return std::nullopt;
  return cipher;
}

std::optional<platform::Bytes> PhpIv(std::string_view iv) {
  auto bytes = platform::codec::Base64Decode(iv);
  if (!bytes || bytes->size() != kPhpBlock) return std::nullopt;
  return bytes;
}

// Bytes read as ASCII: anything above 0x7F reads as "?".
std::string AsciiFromBytes(const platform::Bytes& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const std::uint8_t byte : bytes) out += byte < 0x80 ? static_cast<char>(byte) : '?';
  return out;
}

// getrandom may deliver fewer bytes than asked for, so the loop continues behind what is already
// filled.
platform::Bytes RandomBytes(std::size_t count) {
  platform::Bytes out(count);
  std::size_t filled = 0;
  while (filled < count) {
    const ssize_t got = getrandom(out.data() + filled, count - filled, 0);
    if (got <= 0) throw std::runtime_error("no system randomness for a cipher key");
    filled += static_cast<std::size_t>(got);
  }
  return out;
}

}  // namespace

// Falls back to the default while no services are installed, so the DES pair also works before
// start-up has finished.
std::string Crypt::KeyPiece() {
  if (!platform::Installed()) return std::string(kDefaultKeyPiece);
  return platform::Current().State<CryptSettings>().keyPiece;
}

void Crypt::KeyPiece(std::string_view piece) {
  const bool ascii =
      std::all_of(piece.begin(), piece.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
  if (piece.size() != 4 || !ascii) {
    // Another length would leave every later key unusable.
    platform::Current().Log().Error(
        "Crypt: the key piece must be four ASCII characters; kept the current one");
    return;
  }
  // Takes effect for later calls only; text enciphered under the former piece can no longer be
  // read with the new one.
  platform::Current().State<CryptSettings>().keyPiece = piece;
}

std::optional<std::string> Crypt::Encrypt(std::string_view decryptedString, std::string_view password) {
  const auto key = DesKey(password);
  if (!key) return std::nullopt;
  const auto cipher = platform::codec::DesEcbEncrypt(*key, platform::ToBytes(decryptedString));
  if (!cipher) return std::nullopt;
  return platform::codec::Base64Encode(*cipher);
}

std::optional<std::string> Crypt::Decrypt(std::string_view encryptedString, std::string_view password) {
  const auto key = DesKey(password);
  if (!key) return std::nullopt;
  const auto cipher = platform::codec::Base64Decode(encryptedString);
  if (!cipher) return std::nullopt;
  const auto plain = platform::codec::DesEcbDecrypt(*key, *cipher);
  if (!plain) return std::nullopt;
  return AsciiFromBytes(*plain);
}

std::optional<std::string> Crypt::EncryptPHP(std::string_view decryptedString, std::string_view key,
                                             std::string_view iv) {
  const auto cipher = PhpCipher(key);
  const auto chain = PhpIv(iv);
  if (!cipher || !chain) return std::nullopt;
  platform::Bytes data = platform::ToBytes(AsciiBytes(decryptedString));
  // Padding is always added, from 1 to 32 bytes each holding the count: 5 bytes of text get 27
  // bytes of value 27, and exactly 32 bytes get a whole extra block of value 32. This lets
  // DecryptPHP find the end without ambiguity.
  const std::size_t pad = kPhpBlock - data.size() % kPhpBlock;
  data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
  platform::Bytes previous = *chain;
  for (std::size_t offset = 0; offset < data.size(); offset += kPhpBlock) {
    // Each block is mixed with the cipher text before it, the first with the IV, so the blocks
    // have to be handled in order.
    for (std::size_t i = 0; i < kPhpBlock; ++i) data[offset + i] ^= previous[i];
    cipher->EncryptBlock(data.data() + offset);
    previous.assign(data.begin() + static_cast<std::ptrdiff_t>(offset),
                    data.begin() + static_cast<std::ptrdiff_t>(offset + kPhpBlock));
  }
  return platform::codec::Base64Encode(data);
}

std::optional<std::string> Crypt::DecryptPHP(std::string_view encryptedString, std::string_view key,
                                             std::string_view iv) {
  const auto cipher = PhpCipher(key);
  const auto chain = PhpIv(iv);
  auto data = platform::codec::Base64Decode(encryptedString);
  if (!cipher || !chain || !data || data->empty() || data->size() % kPhpBlock != 0) return std::nullopt;
  platform::Bytes previous = *chain;
  for (std::size_t offset = 0; offset < data->size(); offset += kPhpBlock) {
    // Decryption works in place, so the cipher block is copied first; the next block needs it for
    // its own mixing step.
    const platform::Bytes block(data->begin() + static_cast<std::ptrdiff_t>(offset),
                                data->begin() + static_cast<std::ptrdiff_t>(offset + kPhpBlock));
    cipher->DecryptBlock(data->data() + offset);
    for (std::size_t i = 0; i < kPhpBlock; ++i) (*data)[offset + i] ^= previous[i];
    previous = block;
  }
  const std::uint8_t pad = data->back();
  // The data is at least one block long, so a pad of at most 32 keeps the start index below from
  // dropping under zero.
  if (pad == 0 || pad > kPhpBlock) return std::nullopt;
  for (std::size_t i = data->size() - pad; i < data->size(); ++i) {
    if ((*data)[i] != pad) return std::nullopt;
  }
  const std::size_t length = data->size();
  // Cutting and growing again turns the padding into zero bytes while keeping the length: "hello"
  // comes back as 32 characters, five letters and 27 zeros. Callers that want the bare text must
  // stop at the first zero.
  data->resize(length - pad);
  data->resize(length, 0);
  return AsciiFromBytes(*data);
}

void Crypt::GenerateKeyIV(std::string& key, std::string& IV) {
  key = platform::codec::Base64Encode(RandomBytes(kPhpBlock));
  IV = platform::codec::Base64Encode(RandomBytes(kPhpBlock));
}

}  // namespace Tessaro
