#include "engine/resources/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

FileRead Failed(int error) {
  FileRead read;
  read.error = std::generic_category().message(error);
  read.missing = error == ENOENT || error == ENOTDIR;
  return read;
}

FileRead Failed(std::string reason) {
  FileRead read;
  read.error = std::move(reason);
  return read;
}

std::string TooLarge(std::uint64_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

// Closes the descriptor when it goes.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileRead ReadFile(const std::filesystem::path& file, std::uint64_t maxBytes) {
  // Non-blocking, so a named pipe is refused instead of waiting for a writer.
  Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (in.fd < 0) return Failed(errno);
  struct stat status {};
  if (::fstat(in.fd, &status) != 0) return Failed(errno);
  if (S_ISDIR(status.st_mode)) return Failed("is a folder");
  if (!S_ISREG(status.st_mode)) return Failed("is not a regular file");
  const auto size = static_cast<std::uint64_t>(status.st_size);
  if (size > maxBytes) return Failed(TooLarge(maxBytes));
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(in.fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failed(errno);
    }
    if (got == 0) break;
    // A file that grows while it is read is still held to the cap.
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return Failed(TooLarge(maxBytes));
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  FileRead read;
  read.bytes = std::move(bytes);
  return read;
}

}  // namespace engine
