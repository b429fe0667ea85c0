#pragma once
// An open SQLite database, closed when it goes.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace platform {

class SqliteConnection {
 public:
  // Opens or creates the file. Check Ok() afterwards; Error() says why it failed.
  explicit SqliteConnection(const std::filesystem::path& file);

  bool Ok() const { return handle_ != nullptr; }
  sqlite3* Handle() const { return handle_.get(); }
  const std::string& Error() const { return error_; }

  // Runs statements with no parameters and no rows of interest.
  bool Execute(std::string_view sql);
  // The latest error of the connection as text.
  std::string LastError() const;

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
  };
  std::unique_ptr<sqlite3, Closer> handle_;
  std::string error_;
};

}  // namespace platform
