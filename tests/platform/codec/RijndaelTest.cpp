/*
 * Runs one known block through the cipher in both directions for several key and block sizes, and
 * checks sizes that key setup refuses. SetKey has to succeed before a block is processed, because
 * it fixes the key and the block length; EncryptBlock and DecryptBlock then receive only a bare
 * pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/codec/Rijndael.h"

namespace platform::codec {
namespace {

Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// Published Rijndael vectors: FIPS-197 (AES, 16-byte block) and the Rijndael reference's
// 32-byte-block vector for the "pi" plaintext under the "e" key.
struct Vector {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  std::size_t blockSize;
  const char* key;
  const char* plain;
  const char* cipher;
};

class RijndaelTest : public ::testing::TestWithParam<Vector> {};

TEST_P(RijndaelTest, enciphers_and_deciphers_the_published_block) {
  const Vector& v = GetParam();
  Rijndael cipher;
  ASSERT_TRUE(cipher.SetKey(FromHex(v.key), v.blockSize));
  Bytes block = FromHex(v.plain);
  // Works in place on blockSize bytes, so the buffer must be at least that long; the decryption
  // below starts from the cipher text this call leaves.
  cipher.EncryptBlock(block.data());
  EXPECT_EQ(block, FromHex(v.cipher));
  cipher.DecryptBlock(block.data());
  EXPECT_EQ(block, FromHex(v.plain));
}

INSTANTIATE_TEST_SUITE_P(
    Rijndael, RijndaelTest,
    ::testing::Values(Vector{"Aes128", 16, "000102030405060708090a0b0c0d0e0f",
                             "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
                      Vector{"Aes192", 16, "000102030405060708090a0b0c0d0e0f1011121314151617",
                             "00112233445566778899aabbccddeeff", "dda97ca4864cdfe06eaf70a0ec0d7191"},
                      Vector{"Aes256", 16, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
                             "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
                      Vector{"Block256Key256", 32,
                             "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
                             "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
                             "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RijndaelSizeTest, refuses_sizes_other_than_16_24_or_32_bytes) {
  Rijndael cipher;
  // Each call has one bad size: a 20-byte key with a valid block of 32, then a valid key with a
  // block of 8.
  EXPECT_FALSE(cipher.SetKey(Bytes(20), 32));
  EXPECT_FALSE(cipher.SetKey(Bytes(32), 8));
}

}  // namespace
}  // namespace platform::codec
