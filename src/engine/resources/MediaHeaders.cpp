#include "engine/resources/MediaHeaders.h"

namespace engine {
namespace {

uint32_t BigEndian32(std::string_view b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
         (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}
uint32_t LittleEndian32(std::string_view b, size_t at) {
  return uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8) |
         (uint32_t(uint8_t(b[at + 2])) << 16) | (uint32_t(uint8_t(b[at + 3])) << 24);
}

}  // namespace

std::optional<std::pair<int32_t, int32_t>> PngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
  if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
  return std::make_pair(static_cast<int32_t>(w), static_cast<int32_t>(h));
}

std::optional<float> WavLength(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  uint32_t byte_rate = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    uint32_t size = LittleEndian32(bytes, at + 4);
    size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) byte_rate = LittleEndian32(bytes, body + 8);
    if (id == "data") {
      if (byte_rate == 0) return std::nullopt;
      // A truncated file counts what it holds.
      uint64_t available = bytes.size() - body;
      uint64_t data = size < available ? size : available;
      return static_cast<float>(static_cast<double>(data) / byte_rate);
    }
    if (size > bytes.size() - body) return std::nullopt;
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace engine
