/*
 * Checks two pairs of cipher calls by round trip, output size and refused input, without fixing
 * the exact cipher text. The password pair builds its key from the first four characters of the
 * password and a shared key piece. The PHP pair takes a key and an IV as Base64 text of 32 bytes
 * each. Encryption gives Base64 text in an optional, which stays empty when the input cannot be
 * used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codec/Base64.h"
#include "startup/prefs/Crypt.h"
#include "support/PlatformTestServices.h"

namespace {

using Tessaro::Crypt;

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
  // Eight bytes become 12 Base64 characters: three groups of four, the last one padded.
  EXPECT_EQ(cipher->size(), 12u);
  EXPECT_EQ(platform::codec::Base64Decode(*cipher)->size(), 8u);
}

TEST_F(CryptTest, the_fixed_key_piece_is_a_setting) {
  const auto before = Crypt::Encrypt("25", "abcd");
  Crypt::KeyPiece("zzzz");
  EXPECT_NE(Crypt::Encrypt("25", "abcd"), before);
  // The piece is static and outlives the test, so it is put back for later ones.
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
  // A wrong key may give no value at all, hence value_or() below instead of a dereference.
  const auto other = Crypt::Decrypt(*cipher, "wxyz");
  EXPECT_NE(other.value_or(""), "37.5") << "another key gives a padding error or other text";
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
  // The 19 characters are filled up to one 32-byte block, so 13 zero characters come back behind
  // the text and a caller has to strip them.
  EXPECT_EQ(Crypt::DecryptPHP(*cipher, key, iv), plain + std::string(32 - plain.size(), '\0'));
  EXPECT_FALSE(Crypt::EncryptPHP(plain, "AAAA", iv)) << "a key that is not 32 bytes";
}

TEST_F(CryptTest, the_php_pair_chains_blocks) {
  const std::string key = platform::codec::Base64Encode(platform::Bytes(32, 7));
  const std::string iv = platform::codec::Base64Encode(platform::Bytes(32, 9));
  const std::string plain(64, 'a');  // two equal blocks and a padding block
  const auto cipher = platform::codec::Base64Decode(*Crypt::EncryptPHP(plain, key, iv));
  // The text ends exactly on a block boundary and still gets a whole padding block: 64 + 32 = 96.
  ASSERT_EQ(cipher->size(), 96u);
  EXPECT_FALSE(std::equal(cipher->begin(), cipher->begin() + 32, cipher->begin() + 32))
      << "equal blocks differ in CBC";
}

}  // namespace
