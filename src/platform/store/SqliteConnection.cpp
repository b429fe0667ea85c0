#include "platform/store/SqliteConnection.h"

#include <sqlite3.h>

namespace platform {

void SqliteConnection::Closer::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  handle_.reset(raw);
  if (status != SQLITE_OK) {
    error_ = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(status);
    handle_.reset();
    return;
  }
  sqlite3_extended_result_codes(raw, 1);
}

bool SqliteConnection::Execute(std::string_view sql) {
  const std::string text(sql);
  char* message = nullptr;
  const int status = sqlite3_exec(handle_.get(), text.c_str(), nullptr, nullptr, &message);
  if (status != SQLITE_OK) {
    error_ = message ? message : sqlite3_errstr(status);
    sqlite3_free(message);
    return false;
  }
  return true;
}

std::string SqliteConnection::LastError() const { return handle_ ? sqlite3_errmsg(handle_.get()) : error_; }

}  // namespace platform
