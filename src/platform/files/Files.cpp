/*
 * Confines file access to one folder: each name given to an operation first goes through Resolve,
 * which answers a full path or logs a refusal, and the operation then works on that path. The
 * constructor has to settle root_ first, since Resolve compares against it. File system errors are
 * collected in error codes and end as a log line or a negative answer.
 */
#include "platform/files/Files.h"

#include <fstream>
#include <system_error>

#include "engine/resources/FileRead.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {
// Compares whole path components, not characters: with root /data/game the candidate /data/game2/a
// fails at "game2", though its text starts the same. The root itself counts as inside; Resolve
// rules it out separately.
bool Inside(const fs::path& root, const fs::path& candidate) {
  auto r = root.begin();
  auto c = candidate.begin();
  for (; r != root.end(); ++r, ++c) {
    if (r->empty()) continue;
    if (c == candidate.end() || *r != *c) return false;
  }
  return true;
}
}  // namespace

Files::Files(const fs::path& dataFolder, Log& log) : log_(log) {
  std::error_code error;
  fs::create_directories(dataFolder, error);
  if (error) log_.Error("Data folder " + dataFolder.string() + " could not be created: " + error.message());
  // Links in the root are resolved because Resolve compares it with a resolved path; a link left
  // in here would make good names look outside.
  const fs::path canonical = fs::weakly_canonical(dataFolder, error);
  root_ = error ? dataFolder.lexically_normal() : canonical;
}

std::optional<fs::path> Files::Resolve(std::string_view name) const {
  const fs::path relative(name);
  bool safe = !name.empty() && name.find('\0') == std::string_view::npos && relative.is_relative() &&
              !relative.has_root_name();
  for (const auto& part : relative) {
    // Refuses even "a/../b.xml", which would stay inside.
    if (part == "..") safe = false;
  }
  if (safe) {
    // Links inside the folder may not lead out of it.
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist yet, so names of files still
    // to be written resolve too.
    const fs::path full = fs::weakly_canonical(root_ / relative, error);
    if (!error && Inside(root_, full) && full != root_) return full;
  }
  log_.Warning("Refused a file name outside the data folder: " + std::string(name.substr(0, 200)));
  return std::nullopt;
}

bool Files::Exists(std::string_view name) const {
  const auto path = Resolve(name);
  std::error_code error;
  return path && fs::exists(*path, error);
}

std::optional<std::string> Files::ReadText(std::string_view name, std::uint64_t maxBytes) const {
  const auto path = Resolve(name);
  if (!path) return std::nullopt;
  engine::FileRead read = engine::ReadFile(*path, maxBytes);
  if (!read && !read.missing) log_.Error("Cannot read " + path->string() + ": " + read.error);
  return std::move(read.bytes);
}

bool Files::WriteText(std::string_view name, std::string_view text) const {
  const auto path = Resolve(name);
  if (!path) return false;
  std::error_code error;
  fs::create_directories(path->parent_path(), error);
  fs::path temporary = *path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing before the test brings out errors of bytes still buffered, such as a full disk. The
    // end of the block closes the file before it is renamed.
    out.flush();
    if (!out) {
      log_.Error("Failed to write " + path->string());
      out.close();
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, *path, error);
  if (error) {
    log_.Error("Failed to replace " + path->string() + ": " + error.message());
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

bool Files::Remove(std::string_view name) const {
  const auto path = Resolve(name);
  if (!path) return false;
  std::error_code error;
  // Removing a name that does not exist sets no error, so that also answers true.
  fs::remove(*path, error);
  return !error;
}

bool Files::Move(std::string_view from, std::string_view to) const {
  const auto source = Resolve(from);
  const auto target = Resolve(to);
  if (!source || !target) return false;
  std::error_code error;
  // Unlike WriteText this creates no folders, so the target's parent must exist.
  fs::rename(*source, *target, error);
  if (error)
    log_.Error("Failed to move " + source->string() + " to " + target->string() + ": " + error.message());
  return !error;
}

bool Files::DeleteFilesIn(std::string_view name) const {
  const auto folder = Resolve(name);
  if (!folder) return false;
  std::error_code error;
  if (!fs::is_directory(*folder, error)) return false;
  bool ok = true;
  // Stepped with an error code: a folder that cannot be read answers false instead of throwing.
  for (fs::directory_iterator it(*folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code entryError;
    // A link is deleted itself, not what it points to. One failed deletion turns the answer false
    // but does not stop the loop.
    if (it->is_regular_file(entryError) || it->is_symlink(entryError)) {
      fs::remove(it->path(), entryError);
      if (entryError) ok = false;
    }
  }
  return ok && !error;
}

bool Files::CreateFolder(std::string_view name) const {
  const auto path = Resolve(name);
  if (!path) return false;
  std::error_code error;
  fs::create_directories(*path, error);
  return !error;
}

}  // namespace platform
