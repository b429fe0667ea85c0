/*
 * Opens a SQLite file directly for each question and closes it again before returning, so no
 * connection stays behind between calls. Both public functions put one statement through the same
 * helper and take the first column of its first row as the answer.
 */
#include "support/StoreFileProbe.h"

#include <sqlite3.h>

namespace vorlane::testing {
namespace {

struct Handle {
  sqlite3* db = nullptr;
  explicit Handle(const std::filesystem::path& file) {
    // Without SQLITE_OPEN_CREATE a missing file makes the open fail instead of leaving a new empty
    // database behind.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      // SQLite usually hands out a handle even when opening fails, and it still has to be closed.
      // Clearing it afterwards lets callers test for null and turns the destructor's close into a
      // no-op.
      sqlite3_close(db);
      db = nullptr;
    }
  }
  ~Handle() { sqlite3_close(db); }
};

// Gives nullopt when the statement cannot be prepared or yields no row; a row holding NULL gives
// an empty string instead.
std::optional<std::string> FirstText(sqlite3* db, const std::string& sql, const std::string* bound) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
  if (bound) sqlite3_bind_text(statement, 1, bound->c_str(), -1, SQLITE_TRANSIENT);
  std::optional<std::string> text;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* value = sqlite3_column_text(statement, 0);
    // The text is copied here because SQLite's pointer dies with the statement at
    // sqlite3_finalize.
    text = value ? reinterpret_cast<const char*>(value) : "";
  }
  sqlite3_finalize(statement);
  return text;
}

}  // namespace

std::string StoreIntegrity(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return "no store file " + file.string();
  Handle handle(file);
  if (!handle.db) return "cannot open " + file.string();
  return FirstText(handle.db, "PRAGMA integrity_check", nullptr).value_or(sqlite3_errmsg(handle.db));
}

std::optional<std::string> StoredText(const std::filesystem::path& file, const std::string& key) {
  Handle handle(file);
  if (!handle.db) return std::nullopt;
  return FirstText(handle.db, "SELECT value FROM preferences WHERE key = ?1", &key);
}

}  // namespace vorlane::testing
