/*
 * Makes a uniquely named folder and deletes its tree on destruction.
 */
#include "support/PlatformTempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::fakes {

PlatformTempFolder::PlatformTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vorlane-test-XXXXXX").string();
  // mkdtemp fills in the X's in place.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

PlatformTempFolder::~PlatformTempFolder() {
  // The error_code overload keeps a failed removal from throwing here.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform::fakes
