/*
 * Reads picture sizes and sound lengths from the headers of media files, without decoding the
 * media. SVG is searched as text, PNG has its size at fixed offsets, and JPEG and WAV are walked
 * block by block until the wanted one turns up. Lengths in the data are checked against the bytes
 * at hand before they are followed. Input that does not fit gives nothing rather than a guess.
 */
#include "engine/resources/MediaHeaders.h"

namespace engine {
namespace {

// The caller makes sure four bytes remain at `at`. Going through uint8_t first keeps a byte such
// as 0xFF from being sign-extended where char is signed. Bytes 00 00 01 00 give 256.
uint32_t BigEndian32(std::string_view b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
         (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}
// The same bytes 00 00 01 00 give 65536 in this order.
uint32_t LittleEndian32(std::string_view b, size_t at) {
  return uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8) |
         (uint32_t(uint8_t(b[at + 2])) << 16) | (uint32_t(uint8_t(b[at + 3])) << 24);
}

// The value of the attribute `name` in one tag's text; nothing when the tag lacks it.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name: after a space, followed by ="...".
    const size_t after = at + name.size();
    // Looking for width, this passes over the end of stroke-width, which has a '-' before it, and
    // goes on to the next match.
    if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t')) continue;
    if (after + 1 >= tag.size() || tag[after] != '=' || (tag[after + 1] != '"' && tag[after + 1] != '\''))
      continue;
    // The value ends at the same kind of quote that opened it, so the other kind may stand inside.
    const size_t end = tag.find(tag[after + 1], after + 2);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(after + 2, end - after - 2);
  }
  return std::nullopt;
}

// A length of a whole number of pixels from 1 to 65535 (a fraction is cut off).
std::optional<int32_t> Pixels(std::string_view text) {
  size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  // Five digits at most keep the sum below within int32_t, as 99999 is the largest it can reach.
  if (digits == 0 || digits > 5) return std::nullopt;
  std::string_view rest = text.substr(digits);
  if (!rest.empty() && rest.front() == '.') {
    rest.remove_prefix(1);
    while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') rest.remove_prefix(1);
  }
  // "12.7px" gives 12, while "100%" and "10em" are refused because they are not pixels.
  if (!rest.empty() && rest != "px") return std::nullopt;
  int32_t value = 0;
  for (size_t i = 0; i < digits; ++i) value = value * 10 + (text[i] - '0');
  if (value < 1 || value > 65535) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::pair<int32_t, int32_t>> SvgSize(std::string_view bytes) {
  const size_t open = bytes.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = bytes.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = bytes.substr(open + 4, close - open - 4);
  const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
  // The viewBox serves only when width or height is absent.
  if (width && height) {
    const auto w = Pixels(*width), h = Pixels(*height);
    if (w && h) return std::make_pair(*w, *h);
    return std::nullopt;
  }
  // "min-x min-y width height"
  const auto box = Attribute(tag, "viewBox");
  if (!box) return std::nullopt;
  std::string_view rest = *box;
  std::string_view parts[4];
  for (std::string_view& part : parts) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
    const size_t end = rest.find_first_of(" ,");
    // "0 0 24 12" fills the parts with 0, 0, 24 and 12. When the text runs out early, the
    // remaining parts are empty and Pixels refuses them.
    part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  }
  const auto w = Pixels(parts[2]), h = Pixels(parts[3]);
  if (!w || !h) return std::nullopt;
  return std::make_pair(*w, *h);
}

std::optional<std::pair<int32_t, int32_t>> PngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // The 24 bytes are the signature (8), the chunk's length (4) and type (4), then width and height
  // (4 each), so the reads below stay inside.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
  // The upper limit is the largest int32_t, so the casts keep the value.
  if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
  return std::make_pair(static_cast<int32_t>(w), static_cast<int32_t>(h));
}

std::optional<std::pair<int32_t, int32_t>> JpegSize(std::string_view bytes) {
  if (bytes.size() < 4 || uint8_t(bytes[0]) != 0xFF || uint8_t(bytes[1]) != 0xD8) return std::nullopt;
  size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (uint8_t(bytes[at]) != 0xFF) return std::nullopt;
    const uint8_t marker = uint8_t(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      // Moves one byte only, since the next 0xFF may be the one that starts the marker.
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame header before the data
    // The length counts its own two bytes but not the marker, so less than 2 is malformed.
    const size_t length = (size_t(uint8_t(bytes[at + 2])) << 8) | uint8_t(bytes[at + 3]);
    if (length < 2) return std::nullopt;
    // C4, C8 and CC lie within the range of frame markers but do not start a frame, so they are
    // skipped like other segments.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Length (2), precision (1), height (2) and width (2) make 7; with the marker that is 9
      // bytes from `at`. Height comes before width.
      if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
      const int32_t h = (int32_t(uint8_t(bytes[at + 5])) << 8) | uint8_t(bytes[at + 6]);
      const int32_t w = (int32_t(uint8_t(bytes[at + 7])) << 8) | uint8_t(bytes[at + 8]);
      if (w == 0 || h == 0) return std::nullopt;
      return std::make_pair(w, h);
    }
    // A segment at 2 with length 16 puts the next marker at 20.
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<float> WavLength(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  uint32_t byte_rate = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    uint32_t size = LittleEndian32(bytes, at + 4);
    size_t body = at + 8;
    // The byte rate stands 8 bytes into the format chunk. It must come before the data chunk, as
    // the length is worked out as soon as the data is met.
    if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) byte_rate = LittleEndian32(bytes, body + 8);
    if (id == "data") {
      if (byte_rate == 0) return std::nullopt;
      // A truncated file counts what it holds.
      uint64_t available = bytes.size() - body;
      uint64_t data = size < available ? size : available;
      // 176400 bytes at 88200 bytes a second give 2 seconds.
      return static_cast<float>(static_cast<double>(data) / byte_rate);
    }
    // Compared by subtraction, which cannot wrap because body is at most bytes.size() here.
    if (size > bytes.size() - body) return std::nullopt;
    // Chunks are padded to an even size, and the pad byte is not counted in size: a body at 20
    // with size 5 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace engine
