#pragma once
// The Rijndael block cipher with block and key sizes of 16, 24 or 32 bytes each (AES is the
// 16-byte block). Written here because no library offers the 32-byte block.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/codec/Bytes.h"

namespace platform::codec {

class Rijndael {
 public:
  // Sizes in bytes: 16, 24 or 32. Returns false (and leaves the cipher unusable) otherwise.
  bool SetKey(const Bytes& key, std::size_t blockSize);
  std::size_t BlockSize() const { return 4 * nb_; }

  // One block each, in place; `state` holds BlockSize() bytes.
  void EncryptBlock(std::uint8_t* state) const;
  void DecryptBlock(std::uint8_t* state) const;

 private:
  void AddRoundKey(std::uint8_t* state, int round) const;
  void ShiftRows(std::uint8_t* state, bool inverse) const;

  int nb_ = 0;  // block size in 32-bit columns
  int nr_ = 0;  // rounds
  std::vector<std::array<std::uint8_t, 4>> schedule_;
};

}  // namespace platform::codec
