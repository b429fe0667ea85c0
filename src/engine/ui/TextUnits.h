#pragma once
// Walking UTF-8 text by code points, and its length in UTF-16 units (what character limits count).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Calls `visit(codePointBytes)` for each code point; stops when it answers false. A broken
// sequence counts byte by byte.
template <class F>
void ForEachCodePoint(std::string_view s, F&& visit) {
  size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t n = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 1;
    n = std::min(n, s.size() - i);
    if (!visit(s.substr(i, n))) return;
    i += n;
  }
}

// Units of one code point: two outside the basic plane.
inline int32_t Utf16UnitsOf(std::string_view codePoint) { return codePoint.size() == 4 ? 2 : 1; }

inline int32_t Utf16Length(std::string_view s) {
  int32_t units = 0;
  ForEachCodePoint(s, [&](std::string_view cp) {
    units += Utf16UnitsOf(cp);
    return true;
  });
  return units;
}

// The longest start of `s` within `limit` units, never splitting a code point.
inline std::string TruncateUtf16(std::string_view s, int32_t limit) {
  std::string out;
  int32_t units = 0;
  ForEachCodePoint(s, [&](std::string_view cp) {
    if (units + Utf16UnitsOf(cp) > limit) return false;
    units += Utf16UnitsOf(cp);
    out.append(cp);
    return true;
  });
  return out;
}

}  // namespace engine
