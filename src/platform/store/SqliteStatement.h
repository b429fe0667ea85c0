#pragma once
// One prepared statement. Values always go in as bound parameters (1-based), never as SQL text.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* database, std::string_view sql);

  bool Ok() const { return statement_ != nullptr; }

  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view text);

  // True while a row is available; check Done() for the end and Failed() for errors.
  bool Step();
  bool Done() const { return lastStatus_ == kDone; }
  bool Failed() const;
  // Ready to bind and run again.
  void Reset();

  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  std::string ColumnText(int column) const;

 private:
  static constexpr int kDone = 101;  // SQLITE_DONE
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
  int lastStatus_ = 0;
};

}  // namespace platform
