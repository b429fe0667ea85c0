/*
 * Keeps the working values in a MemoryPreferenceStore and uses SQLite for loading and flushing.
 * The constructor opens and checks the file, loads its rows, and on failure either moves a damaged
 * file aside or refuses it. Setters and deletes change memory and record the key in pending_, or
 * set cleared_ for a full wipe; Flush turns those marks into one transaction and drops them after
 * the commit. A null connection_ means the file was refused, and the memory side goes on working
 * without it.
 */
#include "platform/store/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <system_error>

#include "platform/Log.h"
#include "platform/store/SqliteConnection.h"
#include "platform/store/SqliteStatement.h"

namespace fs = std::filesystem;

namespace platform {
namespace {
constexpr int kFormatVersion = 1;
// These numbers are stored in the type column, so changing one would make existing rows load as
// another type or be skipped.
enum StoredType : std::int64_t { kFloat = 0, kInt = 1, kString = 2 };

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  // Appends to the file name itself, so "prefs.db" with "-wal" gives "prefs.db-wal"; the /
  // operator would add a path component instead.
  result += suffix;
  return result;
}
}  // namespace

namespace {
// Only a file SQLite reads as broken is damaged; anything else (a lock, permissions, a read-only
// folder, a newer format) leaves a sound save that must not be touched.
bool IsDamage(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, Log& log, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), log_(log), busy_timeout_(busyTimeout) {
  auto failure = Open();
  if (!failure) failure = Load();
  if (!failure) return;
  // Load may have failed after some rows were already put in memory, and half a file must not pass
  // for the whole. The connection is closed next, before the file is renamed or given up.
  values_.DeleteAll();
  connection_.reset();
  if (!failure->damaged) {
    Refuse(failure->reason);
    return;
  }
  if (!MoveAside(failure->reason)) return;
  // No second Load: the damaged file has been renamed, so this Open creates a new, empty one.
  if (auto again = Open()) Refuse("cannot be created: " + again->reason);
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::Refuse(const std::string& reason) {
  // Without a connection, Flush returns false whenever there is something to write, and the marks
  // stay pending.
  connection_.reset();
  refusal_ = file_.string() + " " + reason;
  log_.Error("Preference store " + *refusal_ + "; it is left as it is");
}

// Returns nothing on success. The order matters: version and integrity are read before the first
// write, so a newer or damaged database is recognised before its format is touched.
std::optional<SqlitePreferenceStore::Failure> SqlitePreferenceStore::Open() {
  // Errors here are not reported on their own; if the folder is unusable, opening the database
  // fails next and gives the reason.
  std::error_code ignored;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ignored);
  // Asked before connecting, because the connection creates a missing file and the answer would
  // then be yes every time.
  const bool existed = fs::exists(file_, ignored);
  connection_ = std::make_unique<SqliteConnection>(file_, busy_timeout_);
  auto& db = *connection_;
  auto failed = [this, existed](const std::string& doing) { return Failed(doing, existed); };
  if (!db.Ok()) return failed("cannot be opened");
  std::int64_t found = 0;
  {
    // Finished before the journal mode changes: an open statement holds a transaction.
    SqliteStatement version(db.Handle(), "PRAGMA user_version");
    if (!version.Step()) return failed("cannot be read");
    // A new database reports 0, which passes the check below and is stamped with the current
    // version further down.
    found = version.ColumnInt(0);
  }
  if (found > kFormatVersion) {
    return Failure{false, "was written by a newer version of the game (format " + std::to_string(found) +
                              "; this version reads format " + std::to_string(kFormatVersion) + ")"};
  }
  {
    // Before anything is written, so a damaged file is moved aside with the very bytes it had.
    SqliteStatement check(db.Handle(), "PRAGMA quick_check");
    if (!check.Step() || check.ColumnText(0) != "ok") {
      // A row other than "ok" is SQLite describing damage, so the file counts as damaged. A failed
      // step may just be a lock or an I/O error, so its result code decides.
      if (!check.Failed()) return Failure{true, "integrity check failed: " + check.ColumnText(0)};
      return failed("cannot be read");
    }
  }
  // The version is stamped last: if the run stops before that, the next Open still finds the old
  // number and repeats these steps, which tolerate being repeated.
  if (!db.Execute("PRAGMA journal_mode=WAL") || !db.Execute("PRAGMA synchronous=FULL") ||
      !db.Execute("CREATE TABLE IF NOT EXISTS preferences ("
                  "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID") ||
      (found != kFormatVersion && !db.Execute("PRAGMA user_version=" + std::to_string(kFormatVersion)))) {
    return failed("cannot be prepared");
  }
  // A store that cannot take a write would lose every answer of the run: find out now, before
  // anything is played, with a write that is rolled back (taking the lock alone succeeds on a
  // read-only file).
  const bool writable =
      db.Execute("BEGIN IMMEDIATE") && db.Execute("PRAGMA user_version=" + std::to_string(kFormatVersion));
  // The failure is built before the ROLLBACK, which would replace the error code and text it
  // reads. If BEGIN itself failed, no transaction is open and the result of ROLLBACK is ignored.
  const std::optional<Failure> refused = writable ? std::nullopt : std::optional(failed("cannot be written"));
  db.Execute("ROLLBACK");
  return refused;
}

// Sorts the connection's latest error, so it must be called before another statement runs on it.
// Only a damaged result lets the constructor move the file; the others lead to a refusal.
SqlitePreferenceStore::Failure SqlitePreferenceStore::Failed(const std::string& doing, bool existed) const {
  const int code = connection_->LastCode();
  const std::string why = connection_->LastError();
  // SQLite names the last thing it tried; for a new file the folder is what refuses.
  const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
  if (!existed && ::access(folder.c_str(), W_OK) != 0)
    return {false, "cannot be created (" + std::generic_category().message(errno) + ")"};
  if (IsDamage(code)) return {true, why};
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
    return {false, "is locked by another program (" + why + ")"};
  if (code == SQLITE_READONLY) return {false, "cannot be written (" + why + ")"};
  return {false, doing + " (" + why + ")"};
}

std::optional<SqlitePreferenceStore::Failure> SqlitePreferenceStore::Load() {
  auto& db = *connection_;
  // If the statement cannot be prepared, Step returns false and Failed() is true, so that case is
  // reported after the loop as well.
  SqliteStatement rows(db.Handle(), "SELECT key, type, value FROM preferences");
  int skipped = 0;
  while (rows.Step()) {
    std::string key = rows.ColumnText(0);
    const auto type = rows.ColumnInt(1);
    // Read before the value, since a converting column read can change the type SQLite reports.
    const int storage = rows.ColumnType(2);
    // Type number and storage class must agree; otherwise SQLite would quietly convert, for
    // example text "abc" to 0. A float comes back from its bits: 1065353216 is 0x3F800000, which
    // is 1.0.
    if (type == kFloat && storage == SQLITE_INTEGER) {
      values_.Put(std::move(key), std::bit_cast<float>(static_cast<std::uint32_t>(rows.ColumnInt(2))));
    } else if (type == kInt && storage == SQLITE_INTEGER) {
      values_.Put(std::move(key), static_cast<std::int32_t>(rows.ColumnInt(2)));
    } else if (type == kString && storage == SQLITE_TEXT) {
      values_.Put(std::move(key), rows.ColumnText(2));
    } else {
      // A skipped row stays in the file until its key is set and flushed, or DeleteAll is flushed.
      ++skipped;
    }
  }
  if (rows.Failed()) return Failed("cannot be read", true);
  if (skipped > 0) log_.Warning("Preference store skipped " + std::to_string(skipped) + " unreadable values");
  return std::nullopt;
}

bool SqlitePreferenceStore::MoveAside(const std::string& reason) {
  connection_.reset();
  std::error_code error;
  std::string suffix = ".damaged";
  // Takes the first free name, so earlier damaged copies are not overwritten: ".damaged", then
  // ".damaged-2", ".damaged-3".
  for (int n = 2; fs::exists(WithSuffix(file_, suffix), error); ++n) suffix = ".damaged-" + std::to_string(n);
  // The file first, so a failure moves nothing; a journal left behind would be replayed into the
  // new store, so then no new store is made either.
  for (const char* journal : {"", "-wal", "-shm"}) {
    const fs::path from = WithSuffix(file_, journal);
    if (*journal != '\0' && !fs::exists(from, error)) continue;
    // The journal suffix goes last, giving "prefs.db.damaged-wal", the name SQLite looks for
    // beside "prefs.db.damaged", so the moved set still belongs together.
    fs::rename(from, WithSuffix(file_, suffix + journal), error);
    if (error) {
      Refuse("is damaged (" + reason + ") and cannot be moved aside (" + error.message() + ")");
      return false;
    }
  }
  log_.Error("Preference store " + file_.string() + " is damaged (" + reason + "); moved aside to " +
             WithSuffix(file_, suffix).string() + ", starting with an empty store");
  return true;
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

// Writing a value a key already holds changes nothing that a flush would have to write.
bool SqlitePreferenceStore::Holds(std::string_view key, const PreferenceValue& value) const {
  const PreferenceValue* held = values_.Find(key);
  if (held == nullptr || held->index() != value.index()) return false;
  // Floats are compared by bits. With ==, a NaN would never equal itself and would be marked at
  // each write, while changing 0.0 to -0.0 would be missed.
  if (const float* f = std::get_if<float>(&value))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(*held));
  return *held == value;
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
  if (Holds(key, value)) return;
  values_.SetFloat(key, value);
  // Marked after memory took the value, so a write that throws leaves no mark. The set holds a key
  // once however often it changes, and the flush writes its latest value.
  pending_.emplace(key);
}
void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  if (Holds(key, value)) return;
  values_.SetInt(key, value);
  pending_.emplace(key);
}
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (Holds(key, std::string(value))) return;
  values_.SetString(key, value);
  pending_.emplace(key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return values_.HasKey(key); }

std::optional<PreferenceKind> SqlitePreferenceStore::KindOf(std::string_view key) const {
  return values_.KindOf(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  // A key not in memory leaves no mark, so deleting it gives Flush nothing to do.
  if (!values_.HasKey(key)) return;
  values_.DeleteKey(key);
  // The key is marked though its value is gone; WritePending takes a marked key without a value as
  // a row to delete.
  pending_.emplace(key);
}

void SqlitePreferenceStore::DeleteAll() {
  values_.DeleteAll();
  // Earlier marks are covered by the wipe. Keys set afterwards are marked anew and written after
  // it.
  pending_.clear();
  cleared_ = true;
}

bool SqlitePreferenceStore::HasUnflushedChanges() const { return !pending_.empty() || cleared_; }

bool SqlitePreferenceStore::Flush() {
  // With nothing to write this succeeds without looking at the connection.
  if (pending_.empty() && !cleared_) return true;
  if (!connection_) return false;
  // IMMEDIATE takes the write lock at once, so waiting for another program happens here and not
  // halfway through the rows.
  if (!connection_->Execute("BEGIN IMMEDIATE")) {
    log_.Error("Preference store flush could not begin: " + connection_->Error());
    return false;
  }
  if (!WritePending()) {
    // The text is read before ROLLBACK, which would replace the connection's error.
    log_.Error("Preference store flush failed: " + connection_->LastError());
    connection_->Execute("ROLLBACK");
    return false;
  }
  if (!connection_->Execute("COMMIT")) {
    log_.Error("Preference store flush could not commit: " + connection_->Error());
    // A failed COMMIT can leave the transaction open, and the next flush's BEGIN would then fail.
    // The marks are kept, so that flush writes everything again.
    connection_->Execute("ROLLBACK");
    return false;
  }
  pending_.clear();
  cleared_ = false;
  return true;
}

// Runs inside the transaction Flush opened and leaves commit or rollback to it. False means some
// statement failed and part of the work may already be done.
bool SqlitePreferenceStore::WritePending() {
  auto* db = connection_->Handle();
  // The wipe comes first; after the loop it would delete the rows just written.
  if (cleared_ && !connection_->Execute("DELETE FROM preferences")) return false;
  SqliteStatement upsert(db, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
  SqliteStatement remove(db, "DELETE FROM preferences WHERE key = ?1");
  if (!upsert.Ok() || !remove.Ok()) return false;
  for (const auto& key : pending_) {
    const PreferenceValue* found = values_.Find(key);
    SqliteStatement& statement = found == nullptr ? remove : upsert;
    statement.Bind(1, std::string_view(key));
    if (found != nullptr) {
      const PreferenceValue& value = *found;
      if (const float* f = std::get_if<float>(&value)) {
        statement.Bind(2, std::int64_t{kFloat});
        // Going through the unsigned type keeps the number non-negative: -0.0 has the bits
        // 0x80000000 and is stored as 2147483648. Load narrows it back to the same 32 bits.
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
    // Step returns true only for a row, and neither statement yields one, so success shows in
    // Done(). Returning early finalizes both statements before Flush rolls back.
    if (!statement.Done()) return false;
    statement.Reset();
  }
  return true;
}

}  // namespace platform
