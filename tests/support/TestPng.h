#pragma once
// A real PNG file of one colour, made in memory (zlib), for tests that hand pictures around.
#include <cstdint>
#include <string>

namespace vorlane::testing {

std::string MakePng(std::uint32_t width, std::uint32_t height, std::uint8_t r, std::uint8_t g,
                    std::uint8_t b);
// Only a PNG header claiming the size, for size checks that never decode.
std::string PngHeader(std::uint32_t width, std::uint32_t height);

}  // namespace vorlane::testing
