/*
 * Prepares one SQL statement, binds its values, steps through its rows and finalizes it on
 * destruction. Step records SQLite's status, from which Done and Failed answer, so they are
 * meaningful only after a Step. Reset makes the statement ready for new bindings and another run.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

namespace platform {

// The header spells the number out to avoid including sqlite3.h; a mismatch stops the build here.
static_assert(SQLITE_DONE == 101);

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  if (database != nullptr &&
      sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) == SQLITE_OK) {
    statement_.reset(raw);
  } else {
    sqlite3_finalize(raw);
  }
}

void SqliteStatement::Bind(int index, std::int64_t value) {
  sqlite3_bind_int64(statement_.get(), index, value);
}

void SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step.
  sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool SqliteStatement::Step() {
  // A statement that was never prepared reports misuse, so it shows as failed and not as an empty
  // result.
  lastStatus_ = statement_ ? sqlite3_step(statement_.get()) : SQLITE_MISUSE;
  return lastStatus_ == SQLITE_ROW;
}

bool SqliteStatement::Failed() const { return lastStatus_ != SQLITE_ROW && lastStatus_ != SQLITE_DONE; }

void SqliteStatement::Reset() {
  sqlite3_reset(statement_.get());
  // sqlite3_reset keeps the bound values, so they are cleared separately.
  sqlite3_clear_bindings(statement_.get());
  lastStatus_ = 0;
}

// Columns count from 0, while Bind counts from 1.
int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_.get(), column); }

std::int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  // Asked after the text, so the size is that of the UTF-8 form. Using it keeps embedded zero
  // bytes; SQL NULL gives an empty string.
  const int size = sqlite3_column_bytes(statement_.get(), column);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace platform
