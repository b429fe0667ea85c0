/*
 * Takes two file-permission capabilities out of the calling thread's effective set and puts them
 * back, through the raw capget and capset calls. saved_ holds just the bits removed, so the
 * destructor restores nothing the thread lacked; zero means there is nothing to undo.
 */
#include "support/PlatformNoFileOverride.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::fakes {
namespace {

// Both capability numbers are below 32 (1 and 2, giving mask 6), so data[0] alone holds them.
constexpr std::uint32_t kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool Get(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capget, &header, data) == 0;
}

bool Set(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

PlatformNoFileOverride::PlatformNoFileOverride() {
  __user_cap_data_struct data[2] = {};
  if (!Get(data)) return;
  saved_ = data[0].effective & kOverrides;
  if (saved_ == 0) return;
  // The permitted set stays as it was, which is what lets the destructor raise the bits again.
  data[0].effective &= ~kOverrides;
  if (!Set(data)) saved_ = 0;
}

PlatformNoFileOverride::~PlatformNoFileOverride() {
  if (saved_ == 0) return;
  __user_cap_data_struct data[2] = {};
  if (!Get(data)) return;
  data[0].effective |= saved_;
  Set(data);
}

std::vector<std::string> PlatformNoFileOverride::CommandPrefix() {
  __user_cap_data_struct data[2] = {};
  if (!Get(data) || (data[0].effective & kOverrides) == 0) return {};
  // Started without a shell, so by its full path (util-linux, on every Debian system).
  std::string setpriv = "setpriv";
  for (const char* folder : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"}) {
    if (::access((std::string(folder) + "setpriv").c_str(), X_OK) == 0) {
      setpriv = std::string(folder) + "setpriv";
      break;
    }
  }
  return {setpriv, "--bounding-set=-dac_override,-dac_read_search", "--"};
}

}  // namespace platform::fakes
