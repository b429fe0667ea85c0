/*
 * Turns bytes into Base64 text and back. Both encoding overloads share one helper that works in
 * three-byte groups, while the decoder works in four-symbol groups through a reverse table derived
 * at compile time from the same alphabet, so the two directions stay in step. Decoding gives up at
 * the first symbol or tail it cannot accept and drops the bytes gathered so far.
 */
#include "platform/codec/Base64.h"

#include <array>

namespace platform::codec {
namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeReverse() {
  std::array<int, 256> table{};
  // -1 marks bytes outside the alphabet, since 0 is already the value of 'A'. '=' gets -1 too, so
  // a fill sign anywhere but the counted end is refused.
  for (auto& entry : table) entry = -1;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return table;
}
constexpr auto kReverse = MakeReverse();

std::string Encode(const std::uint8_t* data, std::size_t size) {
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  for (std::size_t i = 0; i < size; i += 3) {
    const std::uint32_t b0 = data[i];
    // Missing bytes count as zero, which leaves the zero tail the decoder insists on: the single
    // byte 0x4D gives symbols 19 and 16, "TQ==".
    const std::uint32_t b1 = i + 1 < size ? data[i + 1] : 0;
    const std::uint32_t b2 = i + 2 < size ? data[i + 2] : 0;
    const std::uint32_t group = (b0 << 16) | (b1 << 8) | b2;
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += i + 1 < size ? kAlphabet[(group >> 6) & 63] : '=';
    out += i + 2 < size ? kAlphabet[group & 63] : '=';
  }
  return out;
}
}  // namespace

std::string Base64Encode(const Bytes& bytes) { return Encode(bytes.data(), bytes.size()); }

std::string Base64Encode(std::string_view bytes) {
  return Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t fill = 0;
  if (!text.empty() && text.back() == '=') fill = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const std::size_t symbols = last ? 4 - fill : 4;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      int value = 0;
      if (k < symbols) {
        value = kReverse[static_cast<unsigned char>(text[i + k])];
        if (value < 0) return std::nullopt;
      }
      group = (group << 6) | static_cast<std::uint32_t>(value);
    }
    // Two fill signs leave one byte of data: "TR==" gives the group 0x4D1000, whose low 16 bits
    // are not zero, so it is refused.
    if (last && fill == 2 && (group & 0xFFFF) != 0) return std::nullopt;
    if (last && fill == 1 && (group & 0xFF) != 0) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(group >> 16));
    if (symbols > 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
    if (symbols > 3) out.push_back(static_cast<std::uint8_t>(group));
  }
  return out;
}

}  // namespace platform::codec
