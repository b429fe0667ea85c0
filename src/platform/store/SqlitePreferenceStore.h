#pragma once
// The device's preference store: values live in memory and reach one SQLite file (WAL journal)
// at Flush, all in one transaction, so a crash leaves the file as it was after the last
// complete flush. Nothing is written before Flush, not even when the store goes away.
//
// File format (user_version 1): table preferences(key TEXT PRIMARY KEY, type INTEGER, value).
// type 0: float, value = its IEEE 754 bit pattern as INTEGER (keeps NaN and -0 exact);
// type 1: int, value INTEGER; type 2: string, value TEXT.
//
// A file SQLite reads as broken (not a database, a failed integrity check) is renamed to
// "<name>.damaged" (then ".damaged-2", ...) together with its journal files, with a log line;
// the store then starts empty in a new file. Nothing is deleted.
//
// Any other file that cannot be used is left exactly as it is, and the store refuses it (see
// Refusal): one another program holds locked past the busy timeout, one that cannot be opened
// or written (permissions, a read-only folder), one written by a newer format. The store then
// keeps values in memory only and every Flush fails; the program is expected to stop.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PreferenceStore.h"

namespace platform {

class Log;
class SqliteConnection;

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // How long a statement waits while another program holds the file locked.
  static constexpr std::chrono::milliseconds kBusyTimeout{5000};

  SqlitePreferenceStore(std::filesystem::path file, Log& log,
                        std::chrono::milliseconds busyTimeout = kBusyTimeout);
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
  bool HasUnflushedChanges() const override;
  bool Flush() override;

  const std::filesystem::path& File() const { return file_; }
  // Why the file is refused ("<file> is locked by another program (database is locked)"); nothing
  // when the store works.
  const std::optional<std::string>& Refusal() const { return refusal_; }

 private:
  struct Failure {
    bool damaged = false;
    std::string reason;
  };
  std::optional<Failure> Open();
  std::optional<Failure> Load();
  // The failure of the statement just run, told apart by what it means for the file.
  Failure Failed(const std::string& doing, bool existed) const;
  bool MoveAside(const std::string& reason);
  void Refuse(const std::string& reason);
  bool WritePending();
  bool Holds(std::string_view key, const PreferenceValue& value) const;

  std::filesystem::path file_;
  Log& log_;
  std::chrono::milliseconds busy_timeout_;
  std::unique_ptr<SqliteConnection> connection_;
  MemoryPreferenceStore values_;
  std::set<std::string, std::less<>> pending_;  // keys changed or deleted since the last flush
  bool cleared_ = false;                        // DeleteAll since the last flush
  std::optional<std::string> refusal_;
};

}  // namespace platform
