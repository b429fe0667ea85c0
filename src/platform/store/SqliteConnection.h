#pragma once
// An open SQLite database, closed when it goes. While another connection holds the lock, each
// statement waits up to the busy timeout before it fails as busy.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace platform {

class SqliteConnection {
 public:
  // Opens or creates the file. Check Ok() afterwards; Error() says why it failed.
  explicit SqliteConnection(const std::filesystem::path& file,
                            std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(5000));

  bool Ok() const { return handle_ != nullptr; }
  sqlite3* Handle() const { return handle_.get(); }
  const std::string& Error() const { return error_; }

  // Runs statements with no parameters and no rows of interest.
  bool Execute(std::string_view sql);
  // The latest error of the connection as text, with the system's reason when there is one
  // ("unable to open database file (Permission denied)").
  std::string LastError() const;
  // The primary result code of the latest failure (SQLITE_BUSY, SQLITE_NOTADB, ...).
  int LastCode() const;

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
  };
  std::unique_ptr<sqlite3, Closer> handle_;
  std::string error_;
  int code_ = 0;
};

}  // namespace platform
