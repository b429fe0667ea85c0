#include "platform/cloud/CloudKeyValueStore.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/codec/Json.h"

namespace platform {

CloudKeyValueStore::CloudKeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = codec::ParseJson(text.str());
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
  engine::Json root = engine::Json::object();
  for (const auto& [key, value] : values_) root[key] = value;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::filesystem::path temp = file_;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << codec::WriteJson(root);
    if (!out) return false;
  }
  std::filesystem::rename(temp, file_, ec);
  return !ec;
}

int CloudKeyValueStore::Subscribe(ChangeListener listener) {
  int id = next_listener_++;
  listeners_[id] = std::move(listener);
  return id;
}

void CloudKeyValueStore::Unsubscribe(int id) { listeners_.erase(id); }

void CloudKeyValueStore::AnnounceExternalChange(int reason, const std::vector<std::string>& keys) {
  auto listeners = listeners_;  // a listener may unsubscribe
  for (auto& [id, listener] : listeners) listener(reason, keys);
}

}  // namespace platform
