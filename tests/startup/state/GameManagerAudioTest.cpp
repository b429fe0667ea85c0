/*
 * Starts a GameManager over an SQLite preference store and reads the volumes that its start puts
 * on the audio mixer. StartGame builds the engine; QuitAndRestartTheApp ends it and reopens the
 * store, so a value seen afterwards has to come from what was saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/resources/Resources.h"
#include "hud/AudioSettings.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/PlatformSqliteServices.h"

namespace {

// The game started on the real SQLite store: one engine per run of the app.
class GameManagerAudioTest : public ::testing::Test {
 protected:
  engine::Engine& StartGame() {
    game.reset();
    game.emplace();
    game->Module<engine::Resources>().ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) / "content");
    game->CreateObject("GameManager")->AddComponent<GameManager>();
    // A step of zero seconds lets the manager start without any game time passing.
    game->Step(0);
    return *game;
  }
  void QuitAndRestartTheApp() {
    // Quit has to come first, while the engine and the store are still there for anything saved on
    // quitting.
    game->Quit();
    game.reset();
    services.Reopen();
  }
  std::optional<float> Volume(std::string_view parameter) {
    return game->Module<engine::Audio>().Mixer("AudioMixer").GetFloat(parameter);
  }

  // Declared before game, so it is destroyed after it and the engine never outlives the services.
  platform::fakes::PlatformSqliteServices services;
  std::optional<engine::Engine> game;
};

TEST_F(GameManagerAudioTest,
       a_fresh_install_starts_with_sound_at_0_db_music_at_minus_10_and_both_switches_stored) {
  ASSERT_FALSE(GP_PlayerPrefs::HasKey("IsSoundON"));
  ASSERT_FALSE(GP_PlayerPrefs::HasKey("IsMusicON"));
  StartGame();
  EXPECT_EQ(Volume("VolumeSound"), 0.0f);
  EXPECT_EQ(Volume("VolumeMusic"), -10.0f);
  // The fallback -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(GP_PlayerPrefs::GetInt("IsSoundON", -1), 1);
  EXPECT_EQ(GP_PlayerPrefs::GetInt("IsMusicON", -1), 1);

  QuitAndRestartTheApp();
  EXPECT_EQ(GP_PlayerPrefs::GetInt("IsSoundON", -1), 1) << "stored for good";
  EXPECT_EQ(GP_PlayerPrefs::GetInt("IsMusicON", -1), 1);
}

TEST_F(GameManagerAudioTest, music_turned_off_is_applied_again_at_the_next_start_of_the_app) {
  StartGame();
  AudioSettings::Instance()->MusicTurnOff();
  EXPECT_EQ(Volume("VolumeMusic"), -80.0f);
  QuitAndRestartTheApp();

  StartGame();
  EXPECT_EQ(Volume("VolumeMusic"), -80.0f);
  // The fallback is true, so false proves that the switch was really stored.
  EXPECT_FALSE(PlayerPrefsX::GetBool("IsMusicON", true));
  EXPECT_EQ(Volume("VolumeSound"), 0.0f) << "the sound switch stays on";
}

}  // namespace
