#pragma once
// Holds this thread to file permissions while it lives, also when the tests run as root, who
// otherwise reads and writes every file whatever its mode: the two capabilities that override
// permissions leave the thread's effective set and come back at the end. For a user without
// them it changes nothing. Capabilities are per thread, so other threads keep theirs.
//
//   std::filesystem::permissions(file, std::filesystem::perms::none);
//   platform::fakes::PlatformNoFileOverride held;
//   EXPECT_FALSE(ReadFile(file));
#include <cstdint>
#include <string>
#include <vector>

namespace platform::fakes {

class PlatformNoFileOverride {
 public:
  PlatformNoFileOverride();
  ~PlatformNoFileOverride();
  PlatformNoFileOverride(const PlatformNoFileOverride&) = delete;
  PlatformNoFileOverride& operator=(const PlatformNoFileOverride&) = delete;

  // The words to put before a command so the program it runs is held the same way (setpriv,
  // by its full path, without the two capabilities); empty when not needed.
  static std::vector<std::string> CommandPrefix();

 private:
  std::uint32_t saved_ = 0;  // the effective bits taken away
};

}  // namespace platform::fakes
