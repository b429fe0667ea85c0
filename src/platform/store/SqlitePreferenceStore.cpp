#include "platform/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <bit>
#include <system_error>

#include "platform/Log.h"
#include "platform/store/SqliteConnection.h"
#include "platform/store/SqliteStatement.h"

namespace fs = std::filesystem;

namespace platform {
namespace {
constexpr int kFormatVersion = 1;
enum StoredType : std::int64_t { kFloat = 0, kInt = 1, kString = 2 };

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
  std::string error;
  if (Open(error) && Load(error)) return;
  values_.DeleteAll();
  MoveAside(error);
  if (!Open(error)) {
    log_.Error("Preference store " + file_.string() + " cannot be created (" + error +
               "); values are kept in memory only");
    connection_.reset();
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

bool SqlitePreferenceStore::Open(std::string& error) {
  std::error_code ignored;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ignored);
  connection_ = std::make_unique<SqliteConnection>(file_);
  auto& db = *connection_;
  if (!db.Ok()) {
    error = db.Error();
    return false;
  }
  std::int64_t found = 0;
  {
    // Finished before the journal mode changes: an open statement holds a transaction.
    SqliteStatement version(db.Handle(), "PRAGMA user_version");
    if (!version.Step()) {
      error = db.LastError();
      return false;
    }
    found = version.ColumnInt(0);
  }
  if (found > kFormatVersion) {
    error = "format version " + std::to_string(found) + " is newer than this program's";
    return false;
  }
  if (!db.Execute("PRAGMA journal_mode=WAL") || !db.Execute("PRAGMA synchronous=FULL") ||
      !db.Execute("CREATE TABLE IF NOT EXISTS preferences ("
                  "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID") ||
      !db.Execute("PRAGMA user_version=" + std::to_string(kFormatVersion))) {
    error = db.Error();
    return false;
  }
  return true;
}

bool SqlitePreferenceStore::Load(std::string& error) {
  auto& db = *connection_;
  SqliteStatement check(db.Handle(), "PRAGMA quick_check");
  if (!check.Step() || check.ColumnText(0) != "ok") {
    error = check.Failed() ? db.LastError() : "integrity check failed: " + check.ColumnText(0);
    return false;
  }
  SqliteStatement rows(db.Handle(), "SELECT key, type, value FROM preferences");
  int skipped = 0;
  while (rows.Step()) {
    std::string key = rows.ColumnText(0);
    const auto type = rows.ColumnInt(1);
    const int storage = rows.ColumnType(2);
    if (type == kFloat && storage == SQLITE_INTEGER) {
      values_.Put(std::move(key), std::bit_cast<float>(static_cast<std::uint32_t>(rows.ColumnInt(2))));
    } else if (type == kInt && storage == SQLITE_INTEGER) {
      values_.Put(std::move(key), static_cast<std::int32_t>(rows.ColumnInt(2)));
    } else if (type == kString && storage == SQLITE_TEXT) {
      values_.Put(std::move(key), rows.ColumnText(2));
    } else {
      ++skipped;
    }
  }
  if (rows.Failed()) {
    error = db.LastError();
    return false;
  }
  if (skipped > 0) log_.Warning("Preference store skipped " + std::to_string(skipped) + " unreadable values");
  return true;
}

void SqlitePreferenceStore::MoveAside(const std::string& reason) {
  connection_.reset();
  std::error_code error;
  if (!fs::exists(file_, error)) {
    log_.Error("Preference store " + file_.string() + " cannot be opened: " + reason);
    return;
  }
  std::string suffix = ".damaged";
  for (int n = 2; fs::exists(WithSuffix(file_, suffix), error); ++n) suffix = ".damaged-" + std::to_string(n);
  for (const char* journal : {"", "-wal", "-shm"}) {
    const fs::path from = WithSuffix(file_, journal);
    if (fs::exists(from, error)) fs::rename(from, WithSuffix(file_, suffix + journal), error);
  }
  log_.Error("Preference store " + file_.string() + " is damaged (" + reason + "); moved aside to " +
             WithSuffix(file_, suffix).string() + ", starting with an empty store");
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  return values_.GetFloat(key, defaultValue);
}
std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  return values_.GetInt(key, defaultValue);
}
std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return values_.GetString(key, defaultValue);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
  values_.SetFloat(key, value);
  pending_.emplace(key);
}
void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  values_.SetInt(key, value);
  pending_.emplace(key);
}
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.SetString(key, value);
  pending_.emplace(key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return values_.HasKey(key); }

std::optional<PreferenceKind> SqlitePreferenceStore::KindOf(std::string_view key) const {
  return values_.KindOf(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  if (!values_.HasKey(key)) return;
  values_.DeleteKey(key);
  pending_.emplace(key);
}

void SqlitePreferenceStore::DeleteAll() {
  values_.DeleteAll();
  pending_.clear();
  cleared_ = true;
}

bool SqlitePreferenceStore::Flush() {
  if (pending_.empty() && !cleared_) return true;
  if (!connection_) return false;
  if (!connection_->Execute("BEGIN IMMEDIATE")) {
    log_.Error("Preference store flush could not begin: " + connection_->Error());
    return false;
  }
  if (!WritePending()) {
    log_.Error("Preference store flush failed: " + connection_->LastError());
    connection_->Execute("ROLLBACK");
    return false;
  }
  if (!connection_->Execute("COMMIT")) {
    log_.Error("Preference store flush could not commit: " + connection_->Error());
    connection_->Execute("ROLLBACK");
    return false;
  }
  pending_.clear();
  cleared_ = false;
  return true;
}

bool SqlitePreferenceStore::WritePending() {
  auto* db = connection_->Handle();
  if (cleared_ && !connection_->Execute("DELETE FROM preferences")) return false;
  SqliteStatement upsert(db, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
  SqliteStatement remove(db, "DELETE FROM preferences WHERE key = ?1");
  if (!upsert.Ok() || !remove.Ok()) return false;
  const auto& values = values_.Values();
  for (const auto& key : pending_) {
    const auto found = values.find(key);
    SqliteStatement& statement = found == values.end() ? remove : upsert;
    statement.Bind(1, std::string_view(key));
    if (found != values.end()) {
      const PreferenceValue& value = found->second;
      if (const float* f = std::get_if<float>(&value)) {
        statement.Bind(2, std::int64_t{kFloat});
        statement.Bind(3, static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(*f)));
      } else if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
        statement.Bind(2, std::int64_t{kInt});
        statement.Bind(3, std::int64_t{*i});
      } else {
        statement.Bind(2, std::int64_t{kString});
        statement.Bind(3, std::string_view(std::get<std::string>(value)));
      }
    }
    statement.Step();
    if (!statement.Done()) return false;
    statement.Reset();
  }
  return true;
}

}  // namespace platform
