#pragma once
// The device's preference store: values live in memory and reach one SQLite file (WAL journal)
// at Flush, all in one transaction, so a crash leaves the file as it was after the last
// complete flush. Nothing is written before Flush, not even when the store goes away.
//
// File format (user_version 1): table preferences(key TEXT PRIMARY KEY, type INTEGER, value).
// type 0: float, value = its IEEE 754 bit pattern as INTEGER (keeps NaN and -0 exact);
// type 1: int, value INTEGER; type 2: string, value TEXT.
//
// A file that cannot be opened or read as such a store is renamed to "<name>.damaged" (then
// ".damaged-2", ...) together with its journal files, with a log line; the store then starts
// empty in a new file. Nothing is deleted.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PreferenceStore.h"

namespace platform {

class Log;
class SqliteConnection;

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  SqlitePreferenceStore(std::filesystem::path file, Log& log);
  ~SqlitePreferenceStore() override;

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
  bool Flush() override;

  const std::filesystem::path& File() const { return file_; }

 private:
  bool Open(std::string& error);
  bool Load(std::string& error);
  void MoveAside(const std::string& reason);
  bool WritePending();

  std::filesystem::path file_;
  Log& log_;
  std::unique_ptr<SqliteConnection> connection_;
  MemoryPreferenceStore values_;
  std::set<std::string, std::less<>> pending_;  // keys changed or deleted since the last flush
  bool cleared_ = false;                        // DeleteAll since the last flush
};

}  // namespace platform
