/*
 * Builds a test name from free text in one pass.
 */
#include "support/CaseName.h"

namespace vorlane::testing {

std::string CaseName(std::string_view text) {
  std::string name;
  bool gap = false;
  for (const char c : text) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!word) {
      // Leading runs are dropped, trailing ones never written: "--jump 3!" gives jump_3.
      gap = !name.empty();
      continue;
    }
    if (gap) name += '_';
    gap = false;
    name += c;
  }
  return name;
}

}  // namespace vorlane::testing
