#pragma once
// A cloud saved-games service: named slots holding a description and binary data, behind a
// signed-in local user. Every answer arrives later, from Poll() on the main loop, never inside
// the call that asked. The desktop back end keeps slots as files in a folder.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class CloudStatus { Success, NetworkError, NotAuthenticated, InternalError, NotFound, Timeout };

const char* CloudStatusName(CloudStatus status);

struct SlotMetadata {
  std::string fileName;
  std::string description;
  bool opened = false;  // handed out by Open; Commit, Read and Delete need it
};

// The operations that can be made to fail in tests.
enum class CloudOperation { Authenticate, Open, Commit, Delete, List, Read };

class CloudSavedGames {
 public:
  using Bytes = std::vector<uint8_t>;

  explicit CloudSavedGames(std::filesystem::path folder);

  void Authenticate(std::function<void(bool success)> done);
  bool IsAuthenticated() const { return authenticated_; }
  // The signed-in user's id on the service; empty when nobody is signed in, and on the desktop,
  // whose local user has none.
  const std::string& UserId() const { return authenticated_ ? user_id_ : kNoUser; }
  // Opens (and creates when missing) the slot; conflicts resolve to the last good version.
  void Open(const std::string& name, std::function<void(CloudStatus, SlotMetadata)> done);
  void Commit(const SlotMetadata& slot, const std::string& description, const Bytes& data,
              std::function<void(CloudStatus, SlotMetadata)> done);
  void Delete(const SlotMetadata& slot);
  void ListAll(std::function<void(CloudStatus, std::vector<SlotMetadata>)> done);
  void Read(const SlotMetadata& slot, std::function<void(CloudStatus, Bytes)> done);

  // Delivers the answers queued before this call.
  void Poll();
  bool Busy() const { return !pending_.empty(); }

  // Test hooks: the next call of `operation` answers `status` (Authenticate answers failure).
  void FailNext(CloudOperation operation, CloudStatus status);
  // Whether the user can sign in at all (the desktop has a local user).
  void AllowSignIn(bool allow) { sign_in_allowed_ = allow; }
  // The id the user gets on signing in (a service account in tests).
  void LocalUserId(std::string id) { user_id_ = std::move(id); }

 private:
  std::optional<CloudStatus> TakeFailure(CloudOperation operation);
  std::optional<std::filesystem::path> SlotPath(const std::string& name) const;
  void Later(std::function<void()> answer) { pending_.push_back(std::move(answer)); }

  static inline const std::string kNoUser;

  std::filesystem::path folder_;
  std::string user_id_;
  std::deque<std::function<void()>> pending_;
  std::vector<std::pair<CloudOperation, CloudStatus>> failures_;
  bool authenticated_ = false;
  bool sign_in_allowed_ = true;
};

}  // namespace platform
