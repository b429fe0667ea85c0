#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codec/Base64.h"
#include "startup/prefs/Crypt.h"
#include "platform/codec/Rijndael.h"
#include "support/PlatformTestServices.h"

namespace {

using Tessaro::Crypt;

platform::Bytes FromHex(std::string_view hex) {
  platform::Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

class CryptTest : public ::testing::Test {
 protected:
  platform::fakes::PlatformTestServices services;
};

TEST_F(CryptTest, every_number_text_deciphers_to_itself) {
  for (const std::string password : {"0a1b2c3d-aaaa-4bbb-8ccc-0123456789ab", "abcd", "ключ-пароль"}) {
    for (const std::string text : {"25", "37.5", "-0.001", "100", "2147483647", "1E+07", ""}) {
      const auto cipher = Crypt::Encrypt(text, password);
      ASSERT_TRUE(cipher) << password;
      EXPECT_EQ(Crypt::Decrypt(*cipher, password), text) << text << " under " << password;
    }
  }
}

TEST_F(CryptTest, only_the_first_four_characters_of_the_password_make_the_key) {
  EXPECT_EQ(Crypt::Encrypt("25", "abcd-one"), Crypt::Encrypt("25", "abcd-two"));
  EXPECT_NE(Crypt::Encrypt("25", "wxyz-one"), Crypt::Encrypt("25", "abcd-one"));
}

TEST_F(CryptTest, an_empty_text_enciphers_to_one_padding_block) {
  const auto cipher = Crypt::Encrypt("", "abcd");
  ASSERT_TRUE(cipher);
  EXPECT_EQ(cipher->size(), 12u);
  EXPECT_EQ(platform::codec::Base64Decode(*cipher)->size(), 8u);
}

TEST_F(CryptTest, the_fixed_key_piece_is_a_setting) {
  const auto before = Crypt::Encrypt("25", "abcd");
  Crypt::KeyPiece("zzzz");
  EXPECT_NE(Crypt::Encrypt("25", "abcd"), before);
  Crypt::KeyPiece(Crypt::kDefaultKeyPiece);
  EXPECT_EQ(Crypt::Encrypt("25", "abcd"), before);
  Crypt::KeyPiece("toolong");
  EXPECT_EQ(Crypt::KeyPiece(), Crypt::kDefaultKeyPiece) << "a piece that would break every key is refused";
}

TEST_F(CryptTest, bad_input_answers_nothing_instead_of_failing) {
  EXPECT_FALSE(Crypt::Encrypt("25", "abc")) << "password shorter than four characters";
  EXPECT_FALSE(Crypt::Decrypt("not base64!", "abcd"));
  EXPECT_FALSE(Crypt::Decrypt("AAAA", "abcd")) << "three bytes are not a whole block";
  const auto cipher = Crypt::Encrypt("37.5", "abcd");
  ASSERT_TRUE(cipher);
  const auto other = Crypt::Decrypt(*cipher, "wxyz");
  EXPECT_NE(other.value_or(""), "37.5") << "another key gives a padding error or other text";
}

// Published Rijndael vectors: FIPS-197 (AES, 16-byte block) and the Rijndael reference's
// 32-byte-block vector for the "pi" plaintext under the "e" key.
struct Vector {
  const char* name;
  std::size_t blockSize;
  const char* key;
  const char* plain;
  const char* cipher;
};

class RijndaelVectors : public ::testing::TestWithParam<Vector> {};

TEST_P(RijndaelVectors, enciphers_and_deciphers_the_published_block) {
  const Vector& v = GetParam();
  Tessaro::Rijndael cipher;
  ASSERT_TRUE(cipher.SetKey(FromHex(v.key), v.blockSize));
  platform::Bytes block = FromHex(v.plain);
  cipher.EncryptBlock(block.data());
  EXPECT_EQ(block, FromHex(v.cipher));
  cipher.DecryptBlock(block.data());
  EXPECT_EQ(block, FromHex(v.plain));
}

INSTANTIATE_TEST_SUITE_P(
    Rijndael, RijndaelVectors,
    ::testing::Values(
        Vector{"Aes128", 16, "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
               "69c4e0d86a7b0430d8cdb78070b4c55a"},
        Vector{"Aes192", 16, "000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
               "dda97ca4864cdfe06eaf70a0ec0d7191"},
        Vector{"Aes256", 16, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
               "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
        Vector{"Block256Key256", 32, "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
               "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
               "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RijndaelSizes, refuses_sizes_other_than_16_24_or_32_bytes) {
  Tessaro::Rijndael cipher;
  EXPECT_FALSE(cipher.SetKey(platform::Bytes(20), 32));
  EXPECT_FALSE(cipher.SetKey(platform::Bytes(32), 8));
}

TEST_F(CryptTest, the_php_pair_round_trips_and_pads_the_plain_text_with_zero_characters) {
  std::string key, iv;
  Crypt::GenerateKeyIV(key, iv);
  ASSERT_EQ(platform::codec::Base64Decode(key)->size(), 32u);
  ASSERT_EQ(platform::codec::Base64Decode(iv)->size(), 32u);
  std::string otherKey, otherIv;
  Crypt::GenerateKeyIV(otherKey, otherIv);
  EXPECT_NE(key, otherKey);

  const std::string plain = "user_id=42&name=abc";
  const auto cipher = Crypt::EncryptPHP(plain, key, iv);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(platform::codec::Base64Decode(*cipher)->size(), 32u);
  EXPECT_EQ(Crypt::DecryptPHP(*cipher, key, iv), plain + std::string(32 - plain.size(), '\0'));
  EXPECT_FALSE(Crypt::EncryptPHP(plain, "AAAA", iv)) << "a key that is not 32 bytes";
}

TEST_F(CryptTest, the_php_pair_chains_blocks) {
  const std::string key = platform::codec::Base64Encode(platform::Bytes(32, 7));
  const std::string iv = platform::codec::Base64Encode(platform::Bytes(32, 9));
  const std::string plain(64, 'a');  // two equal blocks and a padding block
  const auto cipher = platform::codec::Base64Decode(*Crypt::EncryptPHP(plain, key, iv));
  ASSERT_EQ(cipher->size(), 96u);
  EXPECT_FALSE(std::equal(cipher->begin(), cipher->begin() + 32, cipher->begin() + 32)) << "equal blocks differ in CBC";
}

}  // namespace
