#include "platform/store/MemoryPreferenceStore.h"

namespace platform {

template <class T>
T MemoryPreferenceStore::Get(std::string_view key, T defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  return defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  return Get<float>(key, defaultValue);
}

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  return Get<std::int32_t>(key, defaultValue);
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Get<std::string>(key, std::string(defaultValue));
}

void MemoryPreferenceStore::Set(std::string_view key, PreferenceValue value) {
  if (refuseWrites_) throw PreferenceWriteError("the preference store refused to write " + std::string(key));
  Put(std::string(key), std::move(value));
}

void MemoryPreferenceStore::Put(std::string key, PreferenceValue value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::move(key), std::move(value));
  }
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<PreferenceKind> MemoryPreferenceStore::KindOf(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (std::holds_alternative<float>(it->second)) return PreferenceKind::Float;
  if (std::holds_alternative<std::int32_t>(it->second)) return PreferenceKind::Int;
  return PreferenceKind::String;
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

}  // namespace platform
