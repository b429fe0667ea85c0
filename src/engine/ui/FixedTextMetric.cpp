/*
 * Estimates the size of a text by arithmetic alone, without font data. The text is split at
 * newlines, and each paragraph is then filled word by word, tracking the current line's width, the
 * widest line and the line count.
 */
#include "engine/ui/FixedTextMetric.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/TextUnits.h"

namespace engine {
namespace {

// The lines of a text as written, before wrapping.
std::vector<std::string_view> Paragraphs(std::string_view text) {
  // Adjacent or trailing newlines give empty pieces, which Measure counts as lines: "a\n" yields
  // "a" and "", so two lines.
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    out.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}

}  // namespace

glm::vec2 FixedTextMetric::Measure(std::string_view text, int fontSize, float lineSpacing,
                                   float wrapWidth) const {
  // A negative font size counts as 0, and a line spacing of 0 or less counts as 1.
  const float advance = kAdvance * static_cast<float>(std::max(fontSize, 0));
  const float line_height =
      kLineHeight * static_cast<float>(std::max(fontSize, 0)) * (lineSpacing > 0 ? lineSpacing : 1);
  if (text.empty()) return {0, 0};
  float widest = 0;
  int lines = 0;
  for (std::string_view paragraph : Paragraphs(text)) {
    float line = 0;
    int count = 1;
    size_t start = 0;
    while (start <= paragraph.size()) {
      size_t space = paragraph.find(' ', start);
      std::string_view word =
          paragraph.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
      float w = static_cast<float>(Utf16Length(word)) * advance;
      float with_space = line > 0 ? line + advance + w : w;
      // The test on `line` keeps a first word from breaking onto a new line. At font size 20
      // (advance 10) and wrap width 40, "ab cd" would need 20 + 10 + 20 = 50, so "cd" starts a
      // second line.
      if (wrapWidth > 0 && with_space > wrapWidth && line > 0) {
        widest = std::max(widest, line);
        ++count;
        line = w;
      } else {
        line = with_space;
      }
      // Splits a word wider than a whole line. With advance 10 and wrap width 50, 12 units make
      // 120: two extra lines, and 20 left on the last.
      if (wrapWidth > 0 && advance > 0 && line > wrapWidth) {
        int extra = static_cast<int>(std::ceil(line / wrapWidth)) - 1;
        count += extra;
        line -= static_cast<float>(extra) * wrapWidth;
        widest = std::max(widest, wrapWidth);
      }
      if (space == std::string_view::npos) break;
      start = space + 1;
    }
    widest = std::max(widest, line);
    lines += count;
  }
  return {widest, static_cast<float>(lines) * line_height};
}

}  // namespace engine
