#pragma once
// Key forms of the savers: blanks as "_", and the JSON savers' lower-cased names.
#include <string>
#include <string_view>

namespace Velkin::Pallimor {

inline std::string BlanksAsUnderscores(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c == ' ') c = '_';
  }
  return out;
}

inline std::string LowerWithUnderscores(std::string_view name) {
  std::string out = BlanksAsUnderscores(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace Velkin::Pallimor
