/*
 * Answers from a forced mode, or in Detect by reading the system's interface list afresh on each
 * call.
 */
#include "platform/net/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {
namespace {
bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  // A failed query counts as unreachable; there is no list to free then.
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // getifaddrs can list an interface without an address, hence the null test.
    found =
        entry->ifa_addr != nullptr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}
}  // namespace

bool NetworkReachability::Reachable() const {
  switch (mode_) {
    case Mode::Online: return true;
    case Mode::Offline: return false;
    case Mode::Detect: return AnyInterfaceUp();
  }
  return false;
}

}  // namespace platform
