#pragma once
// Sizes read from the headers of picture and sound files, without decoding them.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

// Width and height of a PNG file; nothing when the bytes are no PNG.
std::optional<std::pair<int32_t, int32_t>> PngSize(std::string_view bytes);
// Width and height of an SVG picture, from its root's width and height (whole pixels, "px" or
// no unit) or else its view box; nothing when the bytes are no SVG or name no usable size.
std::optional<std::pair<int32_t, int32_t>> SvgSize(std::string_view bytes);
// Width and height of a JPEG file (from its first frame header); nothing when the bytes are no
// JPEG or end before that header.
std::optional<std::pair<int32_t, int32_t>> JpegSize(std::string_view bytes);
// Length in seconds of a PCM WAV file; nothing when the bytes are no such file.
std::optional<float> WavLength(std::string_view bytes);

}  // namespace engine
