#pragma once
// A cloud key–value store of texts. The desktop back end keeps the values in one JSON file,
// written at Synchronize. External changes (another device) are announced to subscribers. A
// file that exists but cannot be read is never overwritten: Synchronize then answers false.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class CloudKeyValueStore {
 public:
  using ChangeListener = std::function<void(int reason, const std::vector<std::string>& changedKeys)>;

  explicit CloudKeyValueStore(std::filesystem::path file);

  void SetString(const std::string& key, const std::string& value) { values_[key] = value; }
  std::optional<std::string> GetString(const std::string& key) const;
  // Writes the values out and reads what the file holds; false when the file cannot be written.
  bool Synchronize();

  int Subscribe(ChangeListener listener);
  void Unsubscribe(int id);
  // Test hook: announce a change made elsewhere.
  void AnnounceExternalChange(int reason, const std::vector<std::string>& keys);

 private:
  static constexpr std::uint64_t kMaxFileBytes = 64ull * 1024 * 1024;

  std::filesystem::path file_;
  bool unreadable_ = false;
  std::map<std::string, std::string> values_;
  std::map<int, ChangeListener> listeners_;
  int next_listener_ = 1;
};

}  // namespace platform
