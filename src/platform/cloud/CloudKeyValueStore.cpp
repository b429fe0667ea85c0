/*
 * Keeps the key-value pairs in memory, loaded from the file once at construction and written back
 * as a whole by Synchronize. Values set in between are lost if Synchronize is not called.
 * Listeners hear only of changes passed to AnnounceExternalChange, not of SetString.
 */
#include "platform/cloud/CloudKeyValueStore.h"

#include <fstream>
#include <system_error>

#include "engine/resources/FileRead.h"
#include "platform/codec/Json.h"

namespace platform {

CloudKeyValueStore::CloudKeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  engine::FileRead read = engine::ReadFile(file_, kMaxFileBytes);
  if (!read) {
    // A file that is there but cannot be read is kept as it is: writing would lose its values.
    unreadable_ = !read.missing;
    return;
  }
  auto parsed = codec::ParseJson(*read.bytes);
  if (!parsed || !parsed->is_object()) return;  // a damaged file reads as empty
  for (auto it = parsed->begin(); it != parsed->end(); ++it) {
    if (it.value().is_string()) values_[it.key()] = it.value().get<std::string>();
  }
}

std::optional<std::string> CloudKeyValueStore::GetString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool CloudKeyValueStore::Synchronize() {
  if (unreadable_) return false;
  engine::Json root = engine::Json::object();
  for (const auto& [key, value] : values_) root[key] = value;
  std::error_code ec;
  // The error is not looked at here: without the folder, opening the temporary file fails below.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::filesystem::path temp = file_;
  // The new content goes to a neighbour, "keyvalues.json.tmp" for "keyvalues.json", and replaces
  // the old file only by the rename, so a failed write leaves the old values in place.
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << codec::WriteJson(root);
    // Closing flushes the buffer, so the stream is tested again afterwards.
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, file_, ec);
  return !ec;
}

int CloudKeyValueStore::Subscribe(ChangeListener listener) {
  // Ids count up from 1 and are not given out again after Unsubscribe, so a stale id cannot remove
  // somebody else's listener.
  int id = next_listener_++;
  listeners_[id] = std::move(listener);
  return id;
}

void CloudKeyValueStore::Unsubscribe(int id) { listeners_.erase(id); }

void CloudKeyValueStore::AnnounceExternalChange(int reason, const std::vector<std::string>& keys) {
  auto listeners = listeners_;  // a listener may unsubscribe
  // Runs in subscription order, as the map is sorted by id. A listener removed during the loop is
  // still called, because the copy holds it.
  for (auto& [id, listener] : listeners) listener(reason, keys);
}

}  // namespace platform
