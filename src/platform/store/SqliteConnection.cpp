/*
 * Wraps one SQLite handle: the constructor opens it and sets extended codes and the busy timeout,
 * and Execute runs SQL text on it. Failure text and code are copied into members when opening or
 * Execute fails, so they can still be read once a failed open has dropped its handle. With a live
 * handle, LastError and LastCode ask SQLite itself and so reflect its most recent call.
 */
#include "platform/store/SqliteConnection.h"

#include <sqlite3.h>

#include <system_error>

namespace platform {
namespace {
// SQLite's message, and the system's reason behind it when it has one.
std::string Describe(sqlite3* handle, int status) {
  if (handle == nullptr) return sqlite3_errstr(status);
  std::string text = sqlite3_errmsg(handle);
  if (const int system = sqlite3_system_errno(handle); system != 0)
    text += " (" + std::generic_category().message(system) + ")";
  return text;
}
}  // namespace

void SqliteConnection::Closer::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }

SqliteConnection::SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
  sqlite3* raw = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a handle even when opening fails, and it must be closed too, so it is
  // owned before the status is checked.
  handle_.reset(raw);
  if (status != SQLITE_OK) {
    // The message lives in the handle, so it is copied before the reset closes it.
    error_ = Describe(raw, status);
    code_ = status & 0xFF;
    handle_.reset();
    return;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
}

bool SqliteConnection::Execute(std::string_view sql) {
  // sqlite3_exec needs a terminated string, which a view does not promise.
  const std::string text(sql);
  char* message = nullptr;
  const int status = sqlite3_exec(handle_.get(), text.c_str(), nullptr, nullptr, &message);
  if (status != SQLITE_OK) {
    error_ = message ? message : sqlite3_errstr(status);
    // The low byte is the primary code: SQLITE_BUSY_RECOVERY, 261, becomes SQLITE_BUSY, 5.
    code_ = status & 0xFF;
    sqlite3_free(message);
    return false;
  }
  return true;
}

std::string SqliteConnection::LastError() const {
  return handle_ ? Describe(handle_.get(), sqlite3_errcode(handle_.get())) : error_;
}

int SqliteConnection::LastCode() const { return handle_ ? sqlite3_errcode(handle_.get()) & 0xFF : code_; }

}  // namespace platform
