/*
 * Reads a file in binary mode through a string stream, so line ends stay unchanged and an empty
 * file gives an empty text.
 */
#include "platform/files/TextFile.h"

#include <fstream>
#include <sstream>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace platform
