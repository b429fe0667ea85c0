#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/store/PreferenceStore.h"

namespace platform {

using PreferenceValue = std::variant<float, std::int32_t, std::string>;

// A store kept in memory only; its flush does nothing. Also the in-memory half of the
// SQLite store.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  // The index points into the map, so a copy would point into the original.
  MemoryPreferenceStore(const MemoryPreferenceStore&) = delete;
  MemoryPreferenceStore& operator=(const MemoryPreferenceStore&) = delete;

  float GetFloat(std::string_view key, float defaultValue) const override;
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  using PreferenceStore::GetFloat;
  using PreferenceStore::GetInt;
  using PreferenceStore::GetString;

  void SetFloat(std::string_view key, float value) override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetString(std::string_view key, std::string_view value) override;

  bool HasKey(std::string_view key) const override;
  std::optional<PreferenceKind> KindOf(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool HasUnflushedChanges() const override { return false; }
  bool Flush() override { return true; }

  // Makes every write raise PreferenceWriteError, as a full or broken store would.
  void RefuseWrites(bool refuse) { refuseWrites_ = refuse; }

  // Every held value, in key order.
  const std::map<std::string, PreferenceValue, std::less<>>& Values() const { return values_; }
  void Put(std::string key, PreferenceValue value);
  // The value held under the key, or null; one hash lookup.
  const PreferenceValue* Find(std::string_view key) const;

 private:
  using ValueMap = std::map<std::string, PreferenceValue, std::less<>>;
  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, PreferenceValue value);

  ValueMap values_;
  // Beside the ordered values, so a lookup costs the same however many keys are held. Its keys
  // view the map's own, which stay in place until their entry is erased.
  std::unordered_map<std::string_view, ValueMap::iterator> index_;
  bool refuseWrites_ = false;
};

}  // namespace platform
