/*
 * Serves preferences from an ordered map, with a hash index beside it whose entries hold iterators
 * into that map. Reads go through Find and a typed Get. The setters meet in Set, which applies the
 * write refusal and hands new keys to Put. Index keys are views of the map's strings, so entries
 * go into the map first and leave the index first.
 */
#include "platform/store/MemoryPreferenceStore.h"

namespace platform {

const PreferenceValue* MemoryPreferenceStore::Find(std::string_view key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : &found->second->second;
}

template <class T>
T MemoryPreferenceStore::Get(std::string_view key, T defaultValue) const {
  const PreferenceValue* held = Find(key);
  if (held == nullptr) return defaultValue;
  // The held type must match exactly, as nothing is converted: an int 3 read as a float with
  // default 0.5 gives 0.5.
  if (const T* value = std::get_if<T>(held)) return *value;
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
  // Setters are refused here; Put, DeleteKey and DeleteAll do not consult the flag.
  if (refuseWrites_) throw PreferenceWriteError("the preference store refused to write " + std::string(key));
  const auto found = index_.find(key);
  if (found != index_.end()) {
    // Assigning in place keeps the map node, so the index's iterator and key view stay valid even
    // when the type changes.
    found->second->second = std::move(value);
    return;
  }
  Put(std::string(key), std::move(value));
}

void MemoryPreferenceStore::Put(std::string key, PreferenceValue value) {
  const auto found = index_.find(key);
  if (found != index_.end()) {
    found->second->second = std::move(value);
    return;
  }
  const auto entry = values_.emplace(std::move(key), std::move(value)).first;
  // The view must be of the key inside the map node; the parameter was moved from and dies at
  // return.
  index_.emplace(entry->first, entry);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<PreferenceKind> MemoryPreferenceStore::KindOf(std::string_view key) const {
  const PreferenceValue* held = Find(key);
  if (held == nullptr) return std::nullopt;
  if (std::holds_alternative<float>(*held)) return PreferenceKind::Float;
  if (std::holds_alternative<std::int32_t>(*held)) return PreferenceKind::Int;
  return PreferenceKind::String;
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return;
  const auto entry = found->second;
  index_.erase(found);  // before the entry, whose key it views
  values_.erase(entry);
}

void MemoryPreferenceStore::DeleteAll() {
  index_.clear();
  values_.clear();
}

}  // namespace platform
