/*
 * Encrypts and decrypts single blocks with tables computed on first use. SetKey expands the key
 * into one four-byte word per column for the start and for each round; the block functions walk
 * that schedule forwards or backwards. The state lies column by column, with row r of column c at
 * 4 * c + r. A successful SetKey has to come first, and after it the block functions change only
 * the caller's buffer.
 */
#include "platform/codec/Rijndael.h"

#include <algorithm>

namespace platform::codec {
namespace {

// Doubles x in GF(2^8). A bit pushed out at the top is folded back in with 0x1b, so 0x40 becomes
// 0x80 and 0x80 becomes 0x1b.
std::uint8_t Xtime(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// XORs together the doublings of a that the bits of b select: for b = 9, a itself and a doubled
// three times.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  std::uint8_t result = 0;
  while (b != 0) {
    if (b & 1) result ^= a;
    a = Xtime(a);
    b >>= 1;
  }
  return result;
}

struct Boxes {
  std::array<std::uint8_t, 256> forward{};
  std::array<std::uint8_t, 256> inverse{};
  Boxes() {
    // Multiplicative inverse in GF(2^8), then the affine map.
    for (int x = 0; x < 256; ++x) {
      // Zero has no inverse and keeps 0, so it maps to 0x63.
      std::uint8_t inv = 0;
      if (x != 0) {
        for (int y = 1; y < 256; ++y) {
          if (Multiply(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 1) {
            inv = static_cast<std::uint8_t>(y);
            break;
          }
        }
      }
      std::uint8_t s = inv;
      std::uint8_t r = inv;
      for (int i = 0; i < 4; ++i) {
        // Rotates left, so s collects the inverse and its rotations by 1 to 4 bits. For x = 1 that
        // is 0x1f, and the final XOR gives 0x7c.
        r = static_cast<std::uint8_t>((r << 1) | (r >> 7));
        s ^= r;
      }
      s ^= 0x63;
      forward[x] = s;
      inverse[s] = static_cast<std::uint8_t>(x);
    }
  }
};

const Boxes& SBoxes() {
  static const Boxes boxes;
  return boxes;
}

// Row shifts per block size: 4 and 6 columns shift rows 1..3 by 1, 2, 3; 8 columns by 1, 3, 4.
int Shift(int nb, int row) {
  static constexpr int kShortShifts[4] = {0, 1, 2, 3};
  static constexpr int kLongShifts[4] = {0, 1, 3, 4};
  return nb == 8 ? kLongShifts[row] : kShortShifts[row];
}

}  // namespace

bool Rijndael::SetKey(const Bytes& key, std::size_t blockSize) {
  // Cleared first and set again only at the end, so a refused key leaves nothing of an earlier one
  // and BlockSize() answers 0.
  nb_ = nr_ = 0;
  schedule_.clear();
  const auto validSize = [](std::size_t n) { return n == 16 || n == 24 || n == 32; };
  if (!validSize(key.size()) || !validSize(blockSize)) return false;
  const int nk = static_cast<int>(key.size() / 4);
  const int nb = static_cast<int>(blockSize / 4);
  // The larger size decides: a 16-byte key with a 32-byte block gives 14 rounds and 8 * 15 = 120
  // words.
  const int nr = std::max(nk, nb) + 6;
  const auto& sbox = SBoxes().forward;

  const int words = nb * (nr + 1);
  schedule_.resize(words);
  for (int i = 0; i < nk; ++i) {
    for (int j = 0; j < 4; ++j) schedule_[i][j] = key[4 * i + j];
  }
  std::uint8_t rcon = 1;
  for (int i = nk; i < words; ++i) {
    std::array<std::uint8_t, 4> temp = schedule_[i - 1];
    if (i % nk == 0) {
      // The braces build a new array from the old temp before assigning it, so the one-byte
      // rotation reads no overwritten value.
      temp = {static_cast<std::uint8_t>(sbox[temp[1]] ^ rcon), sbox[temp[2]], sbox[temp[3]], sbox[temp[0]]};
      rcon = Xtime(rcon);
    } else if (nk > 6 && i % nk == 4) {
      // Reached only with 32-byte keys, which get an extra substitution halfway through each run
      // of eight words.
      for (auto& b : temp) b = sbox[b];
    }
    for (int j = 0; j < 4; ++j) schedule_[i][j] = schedule_[i - nk][j] ^ temp[j];
  }
  nb_ = nb;
  nr_ = nr;
  return true;
}

void Rijndael::AddRoundKey(std::uint8_t* state, int round) const {
  for (int c = 0; c < nb_; ++c) {
    for (int r = 0; r < 4; ++r) state[4 * c + r] ^= schedule_[round * nb_ + c][r];
  }
}

void Rijndael::ShiftRows(std::uint8_t* state, bool inverse) const {
  // Rows are read from a snapshot because their source columns may already be overwritten; 32
  // bytes is the largest block.
  std::array<std::uint8_t, 32> copy{};
  std::copy(state, state + 4 * nb_, copy.begin());
  for (int r = 1; r < 4; ++r) {
    const int shift = Shift(nb_, r);
    for (int c = 0; c < nb_; ++c) {
      // Adding nb_ keeps the remainder from going negative: with 4 columns and shift 1, column 0
      // reads column 3.
      const int from = inverse ? (c - shift + nb_) % nb_ : (c + shift) % nb_;
      state[4 * c + r] = copy[4 * from + r];
    }
  }
}

void Rijndael::EncryptBlock(std::uint8_t* state) const {
  const auto& sbox = SBoxes().forward;
  const int bytes = 4 * nb_;
  AddRoundKey(state, 0);
  for (int round = 1; round <= nr_; ++round) {
    for (int i = 0; i < bytes; ++i) state[i] = sbox[state[i]];
    ShiftRows(state, false);
    if (round != nr_) {
      for (int c = 0; c < nb_; ++c) {
        std::uint8_t* col = state + 4 * c;
        const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        // Each output byte takes its inputs times 2, 3, 1 and 1; Xtime(a1) ^ a1 is three times a1.
        // The last round skips this step.
        col[0] = static_cast<std::uint8_t>(Xtime(a0) ^ Xtime(a1) ^ a1 ^ a2 ^ a3);
        col[1] = static_cast<std::uint8_t>(a0 ^ Xtime(a1) ^ Xtime(a2) ^ a2 ^ a3);
        col[2] = static_cast<std::uint8_t>(a0 ^ a1 ^ Xtime(a2) ^ Xtime(a3) ^ a3);
        col[3] = static_cast<std::uint8_t>(Xtime(a0) ^ a0 ^ a1 ^ a2 ^ Xtime(a3));
      }
    }
    AddRoundKey(state, round);
  }
}

void Rijndael::DecryptBlock(std::uint8_t* state) const {
  const auto& inverseBox = SBoxes().inverse;
  const int bytes = 4 * nb_;
  AddRoundKey(state, nr_);
  for (int round = nr_ - 1; round >= 0; --round) {
    ShiftRows(state, true);
    for (int i = 0; i < bytes; ++i) state[i] = inverseBox[state[i]];
    // The round key comes off before the columns are unmixed, since encryption added it after
    // mixing them.
    AddRoundKey(state, round);
    if (round != 0) {
      for (int c = 0; c < nb_; ++c) {
        std::uint8_t* col = state + 4 * c;
        const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = Multiply(a0, 14) ^ Multiply(a1, 11) ^ Multiply(a2, 13) ^ Multiply(a3, 9);
        col[1] = Multiply(a0, 9) ^ Multiply(a1, 14) ^ Multiply(a2, 11) ^ Multiply(a3, 13);
        col[2] = Multiply(a0, 13) ^ Multiply(a1, 9) ^ Multiply(a2, 14) ^ Multiply(a3, 11);
        col[3] = Multiply(a0, 11) ^ Multiply(a1, 13) ^ Multiply(a2, 9) ^ Multiply(a3, 14);
      }
    }
  }
}

}  // namespace platform::codec
