/*
 * Checks when changed preferences are written out, using a clock that moves only when a test moves
 * it. The fixture attaches the flusher to an engine, and the tests change a value through
 * GP_PlayerPrefs, call BetweenFrames and ask the current store whether changes are still waiting.
 * Reopening the services before reading back shows that the value outlived the open store.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SaveFlusher.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/PlatformSqliteServices.h"

namespace {

using namespace std::chrono_literals;

class SaveFlusherTest : public ::testing::Test {
 protected:
  SaveFlusherTest() {
    engine.Scenes().Register("Level01", [](engine::Engine&) {});
    flusher.Attach(engine);
  }
  bool Unflushed() const { return platform::Current().Store().HasUnflushedChanges(); }

  platform::fakes::PlatformSqliteServices services;
  engine::Engine engine;
  std::chrono::steady_clock::time_point now{};
  app::SaveFlusher flusher{1000ms, [this] { return now; }};
};

TEST_F(SaveFlusherTest, a_change_reaches_the_disk_between_frames_once_it_is_a_second_old) {
  flusher.BetweenFrames();
  GP_PlayerPrefs::SetInt("Gold", 5);
  flusher.BetweenFrames();  // the change is first seen here
  // 999 ms is one short of the flusher's 1000, so the change must still wait; the next millisecond
  // meets the limit exactly, and that is enough.
  now += 999ms;
  flusher.BetweenFrames();
  EXPECT_TRUE(Unflushed());
  now += 1ms;
  flusher.BetweenFrames();
  EXPECT_FALSE(Unflushed());

  services.Reopen();
  EXPECT_EQ(GP_PlayerPrefs::GetInt("Gold"), 5);
  const auto& ints = GP_PlayerPrefs::ListOfKeyInt();
  EXPECT_NE(std::find(ints.begin(), ints.end(), "Gold"), ints.end()) << "the key lists go with the values";
}

TEST_F(SaveFlusherTest, a_scene_switch_flushes_at_once) {
  GP_PlayerPrefs::SetString("NameNextScene", "Level01");
  engine.Scenes().LoadScene("Level01");
  // `now` has not moved, so the age of the change cannot be what causes this flush.
  flusher.BetweenFrames();
  EXPECT_FALSE(Unflushed());
  services.Reopen();
  EXPECT_EQ(GP_PlayerPrefs::GetString("NameNextScene"), "Level01");
}

}  // namespace
