// The SQLite preference store: writes and reads stay in memory, only the flush touches the disk.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "support/Ratios.h"

namespace {
constexpr int kOperations = 10'000;

// Owns a temporary folder for one benchmark run. Declare it before any store that uses it, so that
// the store is closed before the folder is deleted.
class BenchFolder {
 public:
  BenchFolder() {
    // mkdtemp overwrites the six X characters in place, hence the mutable string. `path_` is set
    // only on success; left empty, it gives the destructor nothing to remove.
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    // The overload with an error code does not report a failed removal by throwing, which would
    // end the program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::filesystem::path File(int run) const { return path_ / ("prefs-" + std::to_string(run) + ".sqlite"); }

 private:
  std::filesystem::path path_;
};

// Built before the timed loops, so that composing 10,000 strings does not count as store time.
std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kOperations; ++i) keys.push_back("Container_Chest_" + std::to_string(i));
  return keys;
}

void Write(platform::PreferenceStore& store, const std::vector<std::string>& keys) {
  for (int i = 0; i < kOperations; ++i) {
    // The index picks the type: key 4 gets the float 2.0, since 4 % 3 is 1. The read benchmark
    // repeats this rule, so each key is read back as the type it was written with; change both
    // together.
    switch (i % 3) {
      case 0: store.SetInt(keys[i], i); break;
      case 1: store.SetFloat(keys[i], static_cast<float>(i) * 0.5f); break;
      default: store.SetString(keys[i], "ID=12&index=3&amount=7&durability=0;"); break;
    }
  }
}

// One log for the whole run, whose sink drops every message so that output does not add to the
// timings.
platform::Log& QuietLog() {
  static platform::Log log([](platform::LogLevel, std::string_view) {});
  return log;
}

enum class Timed { WritesAndFlush, Writes, Flush };

// Each iteration fills a store in a new file; only the chosen part is timed.
void RunOnFreshStores(benchmark::State& state, Timed timed) {
  BenchFolder folder;
  const auto keys = Keys();
  int run = 0;
  for (auto _ : state) {
    // The timer runs when an iteration starts, and pauses and resumes must alternate. `Writes`
    // times only the Write call, `Flush` only the flush, and `WritesAndFlush` resumes before the
    // first and pauses after the second.
    state.PauseTiming();
    auto store = std::make_unique<platform::SqlitePreferenceStore>(folder.File(run++), QuietLog());
    if (timed != Timed::Flush) state.ResumeTiming();
    Write(*store, keys);
    if (timed == Timed::Writes) state.PauseTiming();
    if (timed == Timed::Flush) state.ResumeTiming();
    if (timed != Timed::Writes) benchmark::DoNotOptimize(store->Flush());
    if (timed != Timed::Writes) state.PauseTiming();
    // The timer is paused here in all three modes, so closing the store is not measured.
    store.reset();
    state.ResumeTiming();
  }
}

// 10,000 writes into a fresh store, then one flush: the whole cost of a save.
void BM_TenThousandWritesThenFlush(benchmark::State& state) {
  RunOnFreshStores(state, Timed::WritesAndFlush);
}
BENCHMARK(BM_TenThousandWritesThenFlush)->Unit(benchmark::kMillisecond);

// The writes alone (memory only), reported per write.
void BM_Write(benchmark::State& state) {
  RunOnFreshStores(state, Timed::Writes);
  state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_Write)->Unit(benchmark::kMicrosecond);

// The flush of 10,000 pending values alone.
void BM_FlushOfTenThousand(benchmark::State& state) { RunOnFreshStores(state, Timed::Flush); }
BENCHMARK(BM_FlushOfTenThousand)->Unit(benchmark::kMillisecond);

// 10,000 reads of flushed values from a reopened store, reported per read.
void BM_TenThousandReads(benchmark::State& state) {
  BenchFolder folder;
  const auto keys = Keys();
  {
    // The inner scope closes this store before the second one opens the same file, so the values
    // read below must have come through the file.
    platform::SqlitePreferenceStore store(folder.File(0), QuietLog());
    Write(store, keys);
    store.Flush();
  }
  platform::SqlitePreferenceStore store(folder.File(0), QuietLog());
  for (auto _ : state) {
    for (int i = 0; i < kOperations; ++i) {
      switch (i % 3) {
        case 0: benchmark::DoNotOptimize(store.GetInt(keys[i], -1)); break;
        case 1: benchmark::DoNotOptimize(store.GetFloat(keys[i], -1.0f)); break;
        default: benchmark::DoNotOptimize(store.GetString(keys[i], "")); break;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_TenThousandReads)->Unit(benchmark::kMicrosecond);

constexpr int kChanged = 2000;

// 2,000 keys changed since the last flush, then the flush: the cost of a save of a large store.
void FlushOfTwoThousandChanged(benchmark::State& state) {
  BenchFolder folder;
  const auto keys = Keys();
  platform::SqlitePreferenceStore store(folder.File(0), QuietLog());
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The new round changes every value, so no key is set to what it already holds: key 5 gets 6
    // in the first round and 7 in the second.
    ++round;
    for (int i = 0; i < kChanged; ++i) store.SetInt(keys[i], i + round);
    state.ResumeTiming();
    benchmark::DoNotOptimize(store.Flush());
  }
}
BENCHMARK(FlushOfTwoThousandChanged)->Unit(benchmark::kMillisecond);

// The same rows written by a bare SQLite loop: the store's pragmas, table and statement, one
// transaction.
void BareSqliteOfTwoThousand(benchmark::State& state) {
  BenchFolder folder;
  const auto keys = Keys();
  sqlite3* db = nullptr;
  sqlite3_open(folder.File(1).string().c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_exec(
      db,
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
      "value) WITHOUT ROWID",
      nullptr, nullptr, nullptr);
  int round = 0;
  for (auto _ : state) {
    ++round;
    // One transaction lets all 2,000 rows share a single commit. With synchronous=FULL, separate
    // transactions would each wait for their own sync to disk.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)", -1,
                       &upsert, nullptr);
    for (int i = 0; i < kChanged; ++i) {
      // SQLITE_STATIC makes SQLite use the text without copying it, which holds because `keys`
      // outlives the statement.
      sqlite3_bind_text(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
      sqlite3_bind_int64(upsert, 2, 1);
      sqlite3_bind_int64(upsert, 3, i + round);
      sqlite3_step(upsert);
      // A stepped statement must be reset before its parameters can be bound again for the next
      // row.
      sqlite3_reset(upsert);
    }
    // Finalized in each round; sqlite3_close refuses to close a connection that still has open
    // statements.
    sqlite3_finalize(upsert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}
BENCHMARK(BareSqliteOfTwoThousand)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"store flush / bare SQLite with the same pragmas, 2,000 keys",
                                "FlushOfTwoThousandChanged", "BareSqliteOfTwoThousand", 1.15}});
}
