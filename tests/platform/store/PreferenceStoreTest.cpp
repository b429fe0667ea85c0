/*
 * Checks the preference stores: first the rules shared by the memory and SQLite versions, run once
 * for each through a typed suite, then what is special to each. The SQLite tests cover when writes
 * reach the disk, damaged files that are moved aside, and sound files that are refused and left
 * alone. Most of them follow one path: write, flush, close, open again and compare. The refusal
 * tests put the trouble in place between closing and opening.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <thread>

#include "platform/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqliteConnection.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformNoFileOverride.h"
#include "support/PlatformTempFolder.h"

namespace platform {
namespace {

// Each backend behind one face: Reopen gives a fresh store over what was flushed (the memory
// store has nothing to reopen and keeps its object).
struct MemoryBackend {
  // In both backends the order counts: log takes its writer from recorder, and the SQLite store
  // below takes its file from folder and also uses log.
  fakes::PlatformLogRecorder recorder;
  Log log{recorder.Writer()};
  std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
  PreferenceStore& Reopen() { return *store; }
};

struct SqliteBackend {
  fakes::PlatformTempFolder folder;
  fakes::PlatformLogRecorder recorder;
  Log log{recorder.Writer()};
  std::unique_ptr<PreferenceStore> store =
      std::make_unique<SqlitePreferenceStore>(folder / "prefs.sqlite", log);
  // The old store is destroyed before the new one is made, so two connections are not open on the
  // file at once. References to the old store are dead afterwards; go on with the one returned.
  PreferenceStore& Reopen() {
    store.reset();
    store = std::make_unique<SqlitePreferenceStore>(folder / "prefs.sqlite", log);
    return *store;
  }
};

// Typed tests reach these members through this->, because the base class depends on the backend
// type.
template <class Backend>
class PreferenceStoreTest : public ::testing::Test {
 protected:
  Backend backend_;
  PreferenceStore& Store() { return *backend_.store; }
  // A failed flush is reported here, close to its cause, and the test then goes on with the
  // reopened store.
  PreferenceStore& FlushAndReopen() {
    EXPECT_TRUE(Store().Flush());
    return backend_.Reopen();
  }
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferenceStoreTest, Backends);

TYPED_TEST(PreferenceStoreTest, values_of_each_type_survive_a_flush_and_reopen) {
  auto& store = this->Store();
  store.SetFloat("Health", 37.5f);
  // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an int
  // before the minus sign is applied.
  store.SetInt("Gold", -2147483647 - 1);
  store.SetString("PlayerName", "Вася \"<&>\"");
  store.SetString("Empty", "");
  auto& reopened = this->FlushAndReopen();
  EXPECT_EQ(reopened.GetFloat("Health"), 37.5f);
  EXPECT_EQ(reopened.GetInt("Gold"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reopened.GetString("PlayerName"), "Вася \"<&>\"");
  EXPECT_TRUE(reopened.HasKey("Empty"));
  // The key exists, so its empty text is returned and not the fallback.
  EXPECT_EQ(reopened.GetString("Empty", "fallback"), "");
}

TYPED_TEST(PreferenceStoreTest, floats_come_back_bit_for_bit) {
  const float values[] = {-0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(),
                          0.1f};
  for (std::size_t i = 0; i < std::size(values); ++i)
    this->Store().SetFloat("f" + std::to_string(i), values[i]);
  auto& reopened = this->FlushAndReopen();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // Bits are compared because == would not do: NaN is unequal to itself, and -0.0f equals 0.0f.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.GetFloat("f" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(values[i]))
        << "value " << i;
  }
}

TYPED_TEST(PreferenceStoreTest, missing_keys_give_the_default) {
  auto& store = this->Store();
  EXPECT_FALSE(store.HasKey("nothing"));
  EXPECT_EQ(store.GetFloat("nothing", 4.5f), 4.5f);
  EXPECT_EQ(store.GetInt("nothing", 7), 7);
  EXPECT_EQ(store.GetString("nothing", "dflt"), "dflt");
  // Without a default argument, a missing key reads as 0 or as an empty text.
  EXPECT_EQ(store.GetInt("nothing"), 0);
  EXPECT_EQ(store.GetString("nothing"), "");
}

TYPED_TEST(PreferenceStoreTest, a_key_holds_one_type_and_other_types_read_as_default) {
  auto& store = this->Store();
  store.SetInt("Key", 5);
  // The integer 5 is not converted to 5.0. The SetFloat below then replaces the entry, type
  // included, so the integer read gives its default in turn.
  EXPECT_EQ(store.GetFloat("Key", -1.0f), -1.0f);
  store.SetFloat("Key", 2.5f);
  auto& reopened = this->FlushAndReopen();
  EXPECT_EQ(reopened.GetFloat("Key"), 2.5f);
  EXPECT_EQ(reopened.GetInt("Key", -1), -1);
}

TYPED_TEST(PreferenceStoreTest, deleted_keys_stay_deleted_after_reopen) {
  auto& store = this->Store();
  store.SetInt("Keep", 1);
  store.SetInt("Drop", 2);
  // Flushed first so that Drop is already stored; the delete has to undo saved data and not merely
  // a pending write.
  ASSERT_TRUE(store.Flush());
  store.DeleteKey("Drop");
  store.DeleteKey("NeverThere");
  auto& reopened = this->FlushAndReopen();
  EXPECT_TRUE(reopened.HasKey("Keep"));
  EXPECT_FALSE(reopened.HasKey("Drop"));
}

TYPED_TEST(PreferenceStoreTest, delete_all_empties_the_store_and_later_writes_still_land) {
  auto& store = this->Store();
  store.SetInt("Old", 1);
  ASSERT_TRUE(store.Flush());
  store.DeleteAll();
  // Written after the clear but before the flush, so the flush has to keep the order: clearing
  // last would lose New as well.
  store.SetString("New", "x");
  auto& reopened = this->FlushAndReopen();
  EXPECT_FALSE(reopened.HasKey("Old"));
  EXPECT_EQ(reopened.GetString("New"), "x");
}

TYPED_TEST(PreferenceStoreTest, keys_that_look_like_sql_are_only_keys) {
  // Had this key or its value been pasted into a statement, the quote would end the literal and
  // the rest would run as SQL. Other is there to show that the table survived.
  const std::string key = "x'); DROP TABLE preferences; --";
  this->Store().SetString(key, "'; DELETE FROM preferences; --");
  this->Store().SetInt("Other", 3);
  auto& reopened = this->FlushAndReopen();
  EXPECT_EQ(reopened.GetString(key), "'; DELETE FROM preferences; --");
  EXPECT_EQ(reopened.GetInt("Other"), 3);
}

TEST(MemoryPreferenceStoreTest, refusing_writes_raises_and_keeps_the_old_value) {
  MemoryPreferenceStore store;
  store.SetInt("Gold", 1);
  store.RefuseWrites(true);
  // The write has to fail before it changes anything, so the value stays 1.
  EXPECT_THROW(store.SetInt("Gold", 2), PreferenceWriteError);
  EXPECT_EQ(store.GetInt("Gold"), 1);
}

// Lookups go through an index beside the ordered values; after any mix of writes, deletes and
// clears both must still name the same keys and values. Short keys live inside their strings,
// long ones on the heap, so both kinds are used.
TEST(MemoryPreferenceStoreTest, lookups_agree_with_the_ordered_values_through_writes_and_deletes) {
  MemoryPreferenceStore store;
  // A plain map that gets the same changes as the store and serves as the expected state.
  std::map<std::string, PreferenceValue, std::less<>> model;
  // The seed is fixed, and the standard defines the output of mt19937, so a failing step fails
  // again on the next run.
  std::mt19937 random(16);
  // Forty keys, few enough that 5000 steps hit each many times. Even numbers give short names and
  // odd ones long names: 8 gives "k8", 7 gives the long name ending in 7.
  auto key = [&random] {
    const auto n = random() % 40;
    return n % 2 == 0 ? "k" + std::to_string(n) : "Container_Chest_with_a_long_name_" + std::to_string(n);
  };
  for (int step = 0; step < 5000; ++step) {
    const std::string k = key();
    // About six writes in ten steps would leave deletes untested, so cases 0 and 1 remove: one
    // step in ten deletes a key, and about one in 500 clears everything, some ten times in the
    // whole run.
    switch (random() % 10) {
      case 0:
        store.DeleteKey(k);
        model.erase(k);
        break;
      case 1:
        if (random() % 50 == 0) {
          store.DeleteAll();
          model.clear();
        }
        break;
      case 2:
        store.Put(k, static_cast<std::int32_t>(step));
        model[k] = static_cast<std::int32_t>(step);
        break;
      case 3:
      case 4:
        // Quarters of numbers below 5000 are exact in a float, so the store and the model compare
        // equal without rounding.
        store.SetFloat(k, static_cast<float>(step) / 4);
        model[k] = static_cast<float>(step) / 4;
        break;
      case 5:
      case 6:
        store.SetInt(k, step);
        model[k] = step;
        break;
      default:
        store.SetString(k, "v" + std::to_string(step));
        model[k] = "v" + std::to_string(step);
        break;
    }
    // Comparing all values after each step makes the failure name the first step that went wrong.
    ASSERT_EQ(store.Values(), model) << "step " << step;
    ASSERT_EQ(store.HasKey(k), model.contains(k)) << "step " << step;
  }
  // Both spellings are tried for each number, though key() makes only one of them. Names such as
  // "k1" were never written, so the lookup must also miss correctly.
  for (int n = 0; n < 40; ++n) {
    for (const std::string& k :
         {"k" + std::to_string(n), "Container_Chest_with_a_long_name_" + std::to_string(n)}) {
      const auto held = model.find(k);
      EXPECT_EQ(store.HasKey(k), held != model.end()) << k;
      const PreferenceValue* found = store.Find(k);
      // ASSERT stops the test if one side has the key and the other does not, before held->second
      // could be read from the end iterator.
      ASSERT_EQ(found != nullptr, held != model.end()) << k;
      if (found != nullptr) {
        EXPECT_EQ(*found, held->second) << k;
      }
    }
  }
}

class SqlitePreferenceStoreTest : public ::testing::Test {
 public:
  // Public because the functions in Refused::make are not members of the fixture and need the
  // path.
  const std::filesystem::path& File() const { return file_; }

 protected:
  fakes::PlatformTempFolder folder_;
  fakes::PlatformLogRecorder recorder_;
  Log log_{recorder_.Writer()};
  std::filesystem::path file_ = folder_ / "prefs.sqlite";

  // Opens the same file each time. Close the earlier store first, unless two connections are what
  // the test wants.
  std::unique_ptr<SqlitePreferenceStore> Open() {
    return std::make_unique<SqlitePreferenceStore>(file_, log_);
  }
  void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
};

TEST_F(SqlitePreferenceStoreTest, writes_reach_the_disk_only_at_flush) {
  {
    auto store = Open();
    store->SetInt("Flushed", 1);
    ASSERT_TRUE(store->Flush());
    // The block ends without another flush, so these two writes must be lost: destroying a store
    // does not save it. The 10 does not replace the flushed 1.
    store->SetInt("Unflushed", 2);
    store->SetInt("Flushed", 10);
  }
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("Flushed"), 1);
  EXPECT_FALSE(reopened->HasKey("Unflushed"));
}

TEST_F(SqlitePreferenceStoreTest, a_process_killed_before_flush_loses_only_the_unflushed_writes) {
  // The block runs in a child process, so _Exit ends only that one. Exit code 3 shows that it got
  // through all the writes; the parent then opens the file the child left behind.
  EXPECT_EXIT(
      {
        SqlitePreferenceStore store(file_, log_);
        store.SetString("Saved", "yes");
        store.Flush();
        store.SetString("Lost", "no");
        store.SetString("Saved", "changed");
        std::_Exit(3);  // no destructors, no flush: as a killed process
      },
      ::testing::ExitedWithCode(3), "");
  auto reopened = Open();
  EXPECT_EQ(reopened->GetString("Saved"), "yes");
  EXPECT_FALSE(reopened->HasKey("Lost"));
}

// The whole content of a store file, with a name for the test case.
struct Damage {
  const char* name;
  std::string bytes;
};

class DamagedStoreTest : public SqlitePreferenceStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, a_damaged_file_is_moved_aside_and_the_store_starts_empty) {
  WriteFile(file_, GetParam().bytes);
  // Opening does all the work: it finds the damage, moves the file aside and starts an empty store
  // under the old name.
  auto store = Open();
  EXPECT_FALSE(store->HasKey("anything"));
  EXPECT_TRUE(recorder_.Contains("moved aside")) << GetParam().name;
  const auto aside = folder_ / "prefs.sqlite.damaged";
  ASSERT_TRUE(std::filesystem::exists(aside)) << GetParam().name;
  std::ifstream in(aside, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), GetParam().bytes) << "kept byte for byte";

  // The new file has to be a working store, so a value is saved and read back through a second
  // opening.
  store->SetInt("Fresh", 1);
  ASSERT_TRUE(store->Flush());
  store.reset();
  EXPECT_EQ(Open()->GetInt("Fresh"), 1);
}

std::string HeaderThenGarbage() {
  // The length is given because the text ends in a zero byte, which a constructor taking only the
  // pointer would drop. With the 4080 bytes added below, the file is 4096 bytes long.
  std::string bytes("SQLite format 3\0", 16);
  bytes += std::string(4080, '\x5A');
  return bytes;
}

// A sound store of several pages with 100 bytes of its second page overwritten: the header
// still reads, so only the integrity check finds it.
std::string StoreWithADamagedPage() {
  fakes::PlatformTempFolder folder;
  Log quiet([](LogLevel, std::string_view) {});
  {
    SqlitePreferenceStore store(folder / "sound.sqlite", quiet);
    // 400 values of 40 bytes are 16,000 bytes before any keys, enough for several pages. The block
    // then closes the store, so the file is complete when it is read.
    for (int i = 0; i < 400; ++i) store.SetString("Key" + std::to_string(i), std::string(40, 'v'));
    store.Flush();
  }
  std::ifstream in(folder / "sound.sqlite", std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  // Overwrites bytes 4096 to 4195 and leaves the length as it was. The size check keeps the offset
  // inside the string.
  if (bytes.size() > 8192) bytes.replace(4096, 100, std::string(100, '\x5A'));
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStoreTest,
    ::testing::Values(Damage{"text", "this is not a database at all, just some text........"},
                      Damage{"header", HeaderThenGarbage()}, Damage{"page", StoreWithADamagedPage()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferenceStoreTest, a_second_damaged_file_does_not_replace_the_first_one_moved_aside) {
  WriteFile(file_, "broken one, long enough to be taken for a database header....");
  // Opens and closes at once; opening alone moves the file aside, and closing lets the next one be
  // written. The second finds the .damaged name taken and gets -2 added.
  Open().reset();
  WriteFile(file_, "broken two, long enough to be taken for a database header....");
  Open().reset();
  EXPECT_TRUE(std::filesystem::exists(folder_ / "prefs.sqlite.damaged"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "prefs.sqlite.damaged-2"));
}

// A sound save the store cannot use as it is right now: refused with the reason, left byte for
// byte as it was, nothing moved aside, nothing written.
struct Refused {
  const char* name;
  std::function<void(SqlitePreferenceStoreTest&)> make;  // the trouble, over a sound flushed store
  // A part of the refusal text, not the whole: the test looks for it with find.
  const char* reason;
};

class RefusedStoreTest : public SqlitePreferenceStoreTest, public ::testing::WithParamInterface<Refused> {
 protected:
  // Gives the rights back before the base class destroys folder_, which could not be emptied
  // without them. The error_code forms are used because an exception leaving a destructor would
  // end the program.
  ~RefusedStoreTest() override {
    std::error_code ignored;
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all, ignored);
    std::filesystem::permissions(
        file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
  }
  std::string Bytes() {
    std::ifstream in(file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 public:
  // Kept in the fixture because the lock lasts only as long as its connection, so it has to
  // outlive the make function that takes it.
  std::unique_ptr<SqliteConnection> holder;  // another program's connection
};

TEST_P(RefusedStoreTest, is_refused_with_the_reason_and_left_untouched) {
  {
    auto store = Open();
    store->SetInt("x", 1);
    ASSERT_TRUE(store->Flush());
  }
  GetParam().make(*this);
  std::string before;
  // Taken after make has run, since make may change the file itself, as the newer format case
  // does. A folder in the file's place has no bytes to read.
  if (!std::filesystem::is_directory(file_)) before = Bytes();
  {
    fakes::PlatformNoFileOverride held;
    // The wait for a lock is cut to 100 ms, since the other connection does not let go while this
    // store is being opened.
    auto store = std::make_unique<SqlitePreferenceStore>(file_, log_, std::chrono::milliseconds(100));
    ASSERT_TRUE(store->Refusal()) << GetParam().name;
    EXPECT_NE(store->Refusal()->find(GetParam().reason), std::string::npos) << *store->Refusal();
    EXPECT_NE(store->Refusal()->find(file_.string()), std::string::npos) << *store->Refusal();
    // A refused store can still be used without crashing: it shows none of the saved values and
    // accepts a write, but Flush reports failure, so nothing goes to the disk.
    EXPECT_FALSE(store->HasKey("x"));
    store->SetInt("y", 2);
    EXPECT_FALSE(store->Flush());
  }
  holder.reset();
  EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.sqlite.damaged"));
  EXPECT_FALSE(recorder_.Contains("moved aside"));
  if (!std::filesystem::is_directory(file_)) {
    EXPECT_EQ(Bytes(), before) << "left byte for byte";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedStoreTest,
    ::testing::Values(
        Refused{"locked_by_another_program",
                [](SqlitePreferenceStoreTest& t) {
                  // The cast holds because make is called only from the RefusedStoreTest body,
                  // with that fixture as its argument.
                  auto& self = static_cast<RefusedStoreTest&>(t);
                  self.holder = std::make_unique<SqliteConnection>(self.File());
                  // The transaction is left open, which keeps the exclusive lock until holder is
                  // destroyed.
                  ASSERT_TRUE(self.holder->Execute("BEGIN EXCLUSIVE"));
                },
                "is locked by another program (database is locked)"},
        Refused{"newer_format",
                [](SqlitePreferenceStoreTest& t) {
                  // The connection is a temporary and closes at the end of the statement, so the
                  // refusal comes from the format number and not from a lock.
                  ASSERT_TRUE(SqliteConnection(t.File()).Execute("PRAGMA user_version=99"));
                },
                "was written by a newer version of the game (format 99; this version reads format 1)"},
        Refused{"no_permission",
                [](SqlitePreferenceStoreTest& t) {
                  std::filesystem::permissions(t.File(), std::filesystem::perms::none);
                },
                "Permission denied"},
        Refused{"read_only_file",
                [](SqlitePreferenceStoreTest& t) {
                  std::filesystem::permissions(t.File(), std::filesystem::perms::owner_read);
                },
                "cannot be written"},
        Refused{"read_only_folder",
                [](SqlitePreferenceStoreTest& t) {
                  // The folder can still be entered and listed, but no file can be created in it,
                  // and SQLite needs to create its journal beside the database.
                  std::filesystem::permissions(
                      t.File().parent_path(),
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
                },
                "cannot be"},
        Refused{"folder_in_its_place",
                [](SqlitePreferenceStoreTest& t) {
                  // The file has to go first, because a folder cannot be created under a name
                  // already in use.
                  std::filesystem::remove(t.File());
                  std::filesystem::create_directory(t.File());
                },
                "Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferenceStoreTest, a_lock_let_go_within_the_busy_timeout_is_waited_for) {
  { Open()->SetInt("x", 1); }
  SqliteConnection holder(file_);
  ASSERT_TRUE(holder.Execute("BEGIN EXCLUSIVE"));
  // The opening below blocks this thread, so another one has to release the lock. It does so after
  // 200 ms, far inside the ten seconds the store may wait.
  std::thread release([&holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    holder.Execute("ROLLBACK");
  });
  auto store = std::make_unique<SqlitePreferenceStore>(file_, log_, std::chrono::seconds(10));
  // Joined before any check, since destroying a running thread object ends the program and the
  // thread still uses holder.
  release.join();
  // The message is built only if the check fails, and then there is a refusal to read.
  EXPECT_FALSE(store->Refusal()) << *store->Refusal();
}

TEST_F(SqlitePreferenceStoreTest, only_real_changes_wait_for_a_flush) {
  auto store = Open();
  EXPECT_FALSE(store->HasUnflushedChanges());
  store->SetString("Name", "Mira");
  EXPECT_TRUE(store->HasUnflushedChanges());
  ASSERT_TRUE(store->Flush());
  // The same value as the one just flushed; the check further down shows that it leaves nothing to
  // save.
  store->SetString("Name", "Mira");
  store->SetFloat("Zero", 0.0f);
  ASSERT_TRUE(store->Flush());
  store->SetFloat("Zero", 0.0f);
  EXPECT_FALSE(store->HasUnflushedChanges()) << "the same values again are no change";
  // 0.0f == -0.0f is true, so a store that compared with == would miss this change and lose the
  // sign.
  store->SetFloat("Zero", -0.0f);
  EXPECT_TRUE(store->HasUnflushedChanges()) << "-0 is another bit pattern";
  ASSERT_TRUE(store->Flush());
  store->DeleteKey("Name");
  EXPECT_TRUE(store->HasUnflushedChanges());
}

}  // namespace
}  // namespace platform
