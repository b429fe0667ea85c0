/*
 * Assembles PNG bytes by hand: the signature, then chunks that each carry their own length and
 * checksum. MakePng builds the uncompressed rows, deflates them with zlib and wraps the result
 * between the header and end chunks, while PngHeader stops after the header chunk and so holds no
 * pixels.
 */
#include "support/TestPng.h"

#include <zlib.h>

#include <vector>

namespace vorlane::testing {
namespace {
// Appends the number with its highest byte first, as PNG requires: 258 becomes 00 00 01 02.
void Put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}
// The length counts only the data, while the checksum covers the four type letters and the data.
void Chunk(std::string& out, const char* type, const std::string& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  Put32(out, static_cast<std::uint32_t>(
                 crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}
std::string Ihdr(std::uint32_t width, std::uint32_t height) {
  std::string ihdr;
  Put32(ihdr, width);
  Put32(ihdr, height);
  // The explicit length 5 keeps the zero bytes, at which a plain C string would end.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
  return ihdr;
}
const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
}  // namespace

std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string out = kSignature;
  Chunk(out, "IHDR", Ihdr(width, height));
  return out;
}

std::string MakePng(std::uint32_t width, std::uint32_t height, std::uint8_t r, std::uint8_t g,
                    std::uint8_t b) {
  // Each row takes 1 + 3 * width bytes, so a 2 x 2 picture has 14 bytes before compression.
  std::string raw;
  for (std::uint32_t y = 0; y < height; ++y) {
    raw += '\0';  // no filter
    for (std::uint32_t x = 0; x < width; ++x) {
      raw += static_cast<char>(r);
      raw += static_cast<char>(g);
      raw += static_cast<char>(b);
    }
  }
  // Starts as the worst-case size for the buffer; compress() then overwrites it with the bytes
  // really written, and only those go into IDAT.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<Bytef> packed(size);
  compress(packed.data(), &size, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
  std::string out = kSignature;
  Chunk(out, "IHDR", Ihdr(width, height));
  Chunk(out, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), size));
  Chunk(out, "IEND", "");
  return out;
}

}  // namespace vorlane::testing
