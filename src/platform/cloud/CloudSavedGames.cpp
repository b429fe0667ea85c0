/*
 * Imitates a cloud service for saved games with one file per slot in a folder. Each operation
 * takes a planned failure at the call and leaves the rest to a lambda given to Later; Poll runs
 * the queued answers from the front. Callers authenticate first, then open a slot, and pass the
 * metadata they got to Read, Commit or Delete, which turn down a slot not marked `opened`. ListAll
 * needs the sign-in only.
 */
#include "platform/cloud/CloudSavedGames.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/resources/FileRead.h"

namespace platform {
namespace {
// Slot file: the description on the first line, then the data bytes.
constexpr const char* kSlotSuffix = ".slot";

// The name becomes a single file name in the folder, so path separators are out, and so is a null
// character, which would cut the path short in a system call. The length counts bytes, not
// characters: 100 pass, 101 do not.
bool ValidSlotName(const std::string& name) {
  if (name.empty() || name.size() > 100 || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0' || c == '\n') return false;
  }
  return true;
}

// A slot file can be no larger than a snapshot can be.
constexpr std::uint64_t kMaxSlotBytes = 64ull * 1024 * 1024;

enum class SlotRead { Read, Missing, Unreadable };

// Leaves `description` and `data` untouched unless the answer is Read.
SlotRead ReadSlot(const std::filesystem::path& path, std::string& description, CloudSavedGames::Bytes& data) {
  engine::FileRead read = engine::ReadFile(path, kMaxSlotBytes);
  if (!read) {
    // A link to nothing is there all the same: it cannot be read, and it is not replaced.
    std::error_code ec;
    // symlink_status looks at the link itself and does not follow it, so a dangling link is still
    // found.
    const bool there = std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
    return read.missing && !there ? SlotRead::Missing : SlotRead::Unreadable;
  }
  const std::string& bytes = *read.bytes;
  // Only the first line break separates, so the data may hold more of them. For "Hi\nab" it stands
  // at 2: the description is "Hi" and the data "ab". Without a line break the whole file is
  // description and the data is empty.
  const auto end = bytes.find('\n');
  description = bytes.substr(0, end);
  if (end == std::string::npos) {
    data.clear();
  } else {
    data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(end) + 1, bytes.end());
  }
  return SlotRead::Read;
}

bool WriteSlot(const std::filesystem::path& path, const std::string& description,
               const CloudSavedGames::Bytes& data) {
  // Written beside the slot and renamed over it, so a failed write leaves the old slot whole. A
  // leftover "a.slot.tmp" has the extension ".tmp", which ListAll skips.
  std::filesystem::path temp = path;
  temp += ".tmp";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    std::string line = description;
    // A line break in the description would end the first line early and push the rest into the
    // data, so "a\nb" is stored as "a b".
    for (char& c : line) {
      if (c == '\n') c = ' ';
    }
    out << line << '\n';
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.close();  // a write that fails on the way to the disk shows here
    if (!out) {
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
  }
  return !ec;
}
}  // namespace

const char* CloudStatusName(CloudStatus status) {
  switch (status) {
    case CloudStatus::Success: return "Success";
    case CloudStatus::NetworkError: return "NetworkError";
    case CloudStatus::NotAuthenticated: return "NotAuthenticated";
    case CloudStatus::InternalError: return "InternalError";
    case CloudStatus::NotFound: return "NotFound";
    case CloudStatus::Timeout: return "Timeout";
  }
  // Reached by a value that matches no case above.
  return "InternalError";
}

CloudSavedGames::CloudSavedGames(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Hands out the oldest planned failure for this operation and removes it; those planned for other
// operations stay. After FailNext for Read with Timeout and then NotFound, the first Read gets
// Timeout, the second NotFound and the third runs normally.
std::optional<CloudStatus> CloudSavedGames::TakeFailure(CloudOperation operation) {
  for (auto it = failures_.begin(); it != failures_.end(); ++it) {
    if (it->first == operation) {
      // Copied before the erase, which destroys the entry.
      CloudStatus status = it->second;
      failures_.erase(it);
      return status;
    }
  }
  return std::nullopt;
}

void CloudSavedGames::FailNext(CloudOperation operation, CloudStatus status) {
  failures_.emplace_back(operation, status);
}

std::optional<std::filesystem::path> CloudSavedGames::SlotPath(const std::string& name) const {
  if (!ValidSlotName(name)) return std::nullopt;
  return folder_ / (name + kSlotSuffix);
}

void CloudSavedGames::Authenticate(std::function<void(bool)> done) {
  // Decided at the call, while `authenticated_` changes only when the answer runs. When sign-in is
  // not allowed, the && stops early and a planned failure stays queued for a later try. Any
  // planned status counts as failure here, as only its presence is tested.
  bool ok = sign_in_allowed_ && !TakeFailure(CloudOperation::Authenticate);
  Later([this, ok, done = std::move(done)] {
    authenticated_ = ok;
    if (done) done(ok);
  });
}

// Opens a slot, creating it when it is missing, and is the one place that sets `opened`. A planned
// failure goes before the other checks, and sign-in is checked when the answer runs, not at the
// call.
void CloudSavedGames::Open(const std::string& name, std::function<void(CloudStatus, SlotMetadata)> done) {
  auto failure = TakeFailure(CloudOperation::Open);
  Later([this, name, failure, done = std::move(done)] {
    SlotMetadata meta{name, "", false};
    CloudStatus status = failure.value_or(CloudStatus::Success);
    auto path = SlotPath(name);
    if (status == CloudStatus::Success && !authenticated_) status = CloudStatus::NotAuthenticated;
    if (status == CloudStatus::Success && !path) status = CloudStatus::InternalError;
    if (status == CloudStatus::Success) {
      std::error_code ec;
      std::filesystem::create_directories(folder_, ec);
      // Read only to get at the description; callers fetch the data with Read.
      Bytes data;
      // A slot that exists but cannot be read is an error for that slot; it is never replaced.
      switch (ReadSlot(*path, meta.description, data)) {
        case SlotRead::Read: break;
        case SlotRead::Missing:
          // The new slot has an empty description and no data, so its file holds a single line
          // break.
          if (!WriteSlot(*path, "", {})) status = CloudStatus::InternalError;
          break;
        case SlotRead::Unreadable: status = CloudStatus::InternalError; break;
      }
      meta.opened = status == CloudStatus::Success;
    }
    if (done) done(status, meta);
  });
}

void CloudSavedGames::Commit(const SlotMetadata& slot, const std::string& description, const Bytes& data,
                             std::function<void(CloudStatus, SlotMetadata)> done) {
  auto failure = TakeFailure(CloudOperation::Commit);
  // Slot, description and data are captured by copy, because the caller's own may be gone by the
  // time the answer runs.
  Later([this, slot, description, data, failure, done = std::move(done)] {
    CloudStatus status = failure.value_or(CloudStatus::Success);
    auto path = SlotPath(slot.fileName);
    if (status == CloudStatus::Success && (!authenticated_ || !slot.opened))
      status = CloudStatus::NotAuthenticated;
    // The order matters: the path is tested before it is dereferenced, and nothing is written once
    // an earlier check has failed.
    if (status == CloudStatus::Success && (!path || !WriteSlot(*path, description, data)))
      status = CloudStatus::InternalError;
    SlotMetadata meta = slot;
    // After a failure the caller gets its old description back, matching the slot as it knew it.
    if (status == CloudStatus::Success) meta.description = description;
    if (done) done(status, meta);
  });
}

// Has no callback, so a deletion that was turned down or failed goes unreported. The caller's
// metadata keeps its `opened` mark, but a later Read finds no file and answers NotFound.
void CloudSavedGames::Delete(const SlotMetadata& slot) {
  auto failure = TakeFailure(CloudOperation::Delete);
  Later([this, slot, failure] {
    if (failure || !authenticated_ || !slot.opened) return;
    if (auto path = SlotPath(slot.fileName)) {
      std::error_code ec;
      std::filesystem::remove(*path, ec);
    }
  });
}

void CloudSavedGames::ListAll(std::function<void(CloudStatus, std::vector<SlotMetadata>)> done) {
  auto failure = TakeFailure(CloudOperation::List);
  Later([this, failure, done = std::move(done)] {
    std::vector<SlotMetadata> slots;
    CloudStatus status =
        failure.value_or(authenticated_ ? CloudStatus::Success : CloudStatus::NotAuthenticated);
    std::error_code ec;
    // A folder that does not exist yet gives an empty list with Success.
    if (status == CloudStatus::Success && std::filesystem::is_directory(folder_, ec)) {
      // Stepped with an error code: a folder that cannot be read lists what was read so far.
      for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& file = it->path();
        if (file.extension() != kSlotSuffix) continue;
        // The stem drops only the last extension, so "a.b.slot" is listed as "a.b". Listed slots
        // are not marked `opened` and have to go through Open before Read, Commit or Delete
        // accepts them.
        SlotMetadata meta{file.stem().string(), "", false};
        Bytes ignored;
        ReadSlot(file, meta.description, ignored);  // an unreadable slot is listed without description
        slots.push_back(std::move(meta));
      }
      // A directory is walked in no particular order; sorting by name makes the list repeatable.
      std::sort(slots.begin(), slots.end(),
                [](const SlotMetadata& a, const SlotMetadata& b) { return a.fileName < b.fileName; });
    }
    if (done) done(status, std::move(slots));
  });
}

void CloudSavedGames::Read(const SlotMetadata& slot, std::function<void(CloudStatus, Bytes)> done) {
  auto failure = TakeFailure(CloudOperation::Read);
  Later([this, slot, failure, done = std::move(done)] {
    CloudStatus status = failure.value_or(CloudStatus::Success);
    Bytes data;
    std::string description;
    auto path = SlotPath(slot.fileName);
    if (status == CloudStatus::Success && (!authenticated_ || !slot.opened))
      status = CloudStatus::NotAuthenticated;
    // A name that cannot have a file counts as a slot that is not there, where Open and Commit
    // answer InternalError.
    if (status == CloudStatus::Success && !path) status = CloudStatus::NotFound;
    if (status == CloudStatus::Success) {
      switch (ReadSlot(*path, description, data)) {
        case SlotRead::Read: break;
        // Unlike Open, Read does not create a missing slot.
        case SlotRead::Missing: status = CloudStatus::NotFound; break;
        case SlotRead::Unreadable: status = CloudStatus::InternalError; break;
      }
    }
    if (done) done(status, std::move(data));
  });
}

void CloudSavedGames::Poll() {
  // Answers queued by these answers wait for the next poll.
  size_t count = pending_.size();
  // The count alone is not enough: an answer may itself call Poll and drain the queue.
  for (size_t i = 0; i < count && !pending_.empty(); ++i) {
    // Taken off the queue before it runs, so a nested Poll cannot run it twice and new entries
    // cannot disturb it.
    auto answer = std::move(pending_.front());
    pending_.pop_front();
    answer();
  }
}

}  // namespace platform
