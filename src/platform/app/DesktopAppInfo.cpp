/*
 * Opens web addresses by checking them first and then handing an argument vector to the launcher,
 * which is Spawn unless another one was given. A refused address or a failed start is logged
 * without the address and answered with false.
 */
#include "platform/app/DesktopAppInfo.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "platform/Log.h"

extern char** environ;

namespace platform {
namespace {
bool AcceptableAddress(std::string_view address) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
  return std::ranges::none_of(address, [](char c) {
    // Where char is signed, the byte 0xC3 would be -61 and count as a control character; as
    // unsigned it is 195 and passes.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
}
}  // namespace

DesktopAppInfo::DesktopAppInfo(std::string version, Log& log)
    : DesktopAppInfo(std::move(version), log, &Spawn) {}

DesktopAppInfo::DesktopAppInfo(std::string version, Log& log, Launcher launcher)
    : version_(std::move(version)), log_(log), launcher_(std::move(launcher)) {}

bool DesktopAppInfo::OpenAddress(std::string_view address) {
  if (!AcceptableAddress(address)) {
    log_.Warning("Refused to open an address that is not a plain http(s) address");
    return false;
  }
  if (!launcher_({"xdg-open", std::string(address)})) {
    log_.Warning("Could not start the browser");
    return false;
  }
  return true;
}

bool DesktopAppInfo::Spawn(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  // The pointers borrow from `argv`, which outlives the call; the null added below marks the end
  // of the list.
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // Never waited for here (the frame loop must not block); finished children are reaped on
  // the next start.
  static std::vector<pid_t> started;
  // waitpid with WNOHANG gives 0 while the child still runs. Its pid (ended, now reaped) or -1 (no
  // longer waitable) takes it off the list.
  std::erase_if(started, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
  pid_t child = 0;
  if (posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  started.push_back(child);
  return true;
}

}  // namespace platform
