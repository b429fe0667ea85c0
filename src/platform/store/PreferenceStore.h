#pragma once
// The key–value preference store: 32-bit floats, 32-bit ints and UTF-8 texts under UTF-8 keys.
// A key holds one value of one type; writing another type replaces it, and reading a key as a
// type it does not hold answers the default. Reads and writes work in memory; Flush makes them
// durable. A write the store refuses raises PreferenceWriteError.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/PreferenceWriteError.h"

namespace platform {

enum class PreferenceKind { Float, Int, String };

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
  float GetFloat(std::string_view key) const { return GetFloat(key, 0.0f); }
  std::int32_t GetInt(std::string_view key) const { return GetInt(key, 0); }
  std::string GetString(std::string_view key) const { return GetString(key, {}); }

  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  // The type of the value a key holds; nothing for a missing key.
  virtual std::optional<PreferenceKind> KindOf(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Whether a change (write or delete) has not reached the disk yet; a write of the value a
  // key already holds is no change.
  virtual bool HasUnflushedChanges() const = 0;
  // False when the values could not be made durable; they stay in memory for the next try.
  virtual bool Flush() = 0;
};

}  // namespace platform
