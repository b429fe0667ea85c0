/*
 * Turns a key's name into its KeyCode, first by a table of irregular names and then by three
 * patterns whose codes are computed: letters, "Alpha" digits and function keys. Matching is exact
 * and case-sensitive, and an unknown name gives nullopt.
 */
#include "engine/input/KeyCode.h"

#include <string>

namespace engine {

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  struct Named {
    std::string_view name;
    KeyCode key;
  };
  static constexpr Named kNamed[] = {
      {"None", KeyCode::None},
      {"Backspace", KeyCode::Backspace},
      {"Tab", KeyCode::Tab},
      {"Return", KeyCode::Return},
      {"Escape", KeyCode::Escape},
      {"Space", KeyCode::Space},
      {"UpArrow", KeyCode::UpArrow},
      {"DownArrow", KeyCode::DownArrow},
      {"RightArrow", KeyCode::RightArrow},
      {"LeftArrow", KeyCode::LeftArrow},
      {"LeftShift", KeyCode::LeftShift},
      {"LeftControl", KeyCode::LeftControl},
      {"Mouse0", KeyCode::Mouse0},
      {"Mouse1", KeyCode::Mouse1},
      {"Mouse2", KeyCode::Mouse2},
  };
  for (const auto& n : kNamed) {
    if (n.name == name) return n.key;
  }
  // Counts on A to Z being consecutive codes: "C" gives A + 2.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::A) + (name[0] - 'A'));
  if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
    return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Alpha0) + (name[5] - '0'));
  // "F" alone was already taken as a letter. "F12" makes n 1, then 12, and gives F1 + 11; "F0" and
  // "F13" fall through to nullopt.
  if ((name.size() == 2 || name.size() == 3) && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + n - 1);
  }
  return std::nullopt;
}

}  // namespace engine
