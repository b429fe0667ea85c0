#pragma once
// Scrambles short number texts held in memory: DES (ECB, PKCS#7) to Base64 and back, under an
// 8-byte key made of the password's first four characters and a fixed four-character piece
// (a setting). Not protection for anything stored or sent: nothing enciphered is ever stored.
//
// Also a Rijndael pair with 256-bit key and block (CBC, PKCS#7, Base64 key, IV and cipher
// text) for a web server's PHP counterpart; the game does not call it.
#include <optional>
#include <string>
#include <string_view>

namespace Tessaro {

class Crypt {
 public:
  // Nothing when the password has fewer than four characters.
  static std::optional<std::string> Encrypt(std::string_view decryptedString, std::string_view password);
  // Nothing also for text that is not Base64 or whose padding does not check out.
  static std::optional<std::string> Decrypt(std::string_view encryptedString, std::string_view password);

  // Nothing when key or iv is not Base64 of 32 bytes.
  static std::optional<std::string> EncryptPHP(std::string_view decryptedString, std::string_view key,
                                               std::string_view iv);
  // The plain text followed by zero characters up to the cipher text's length, as the PHP side
  // expects; nothing for a bad key, iv, length or padding.
  static std::optional<std::string> DecryptPHP(std::string_view encryptedString, std::string_view key,
                                               std::string_view iv);
  // A fresh random 256-bit key and IV, each as Base64.
  static void GenerateKeyIV(std::string& key, std::string& IV);

  // The fixed half of the DES key: four ASCII characters, kept with the installed services.
  // Any other piece is refused with a log line.
  static std::string KeyPiece();
  static void KeyPiece(std::string_view piece);
  static constexpr std::string_view kDefaultKeyPiece = "vRl4";
};

}  // namespace Tessaro
