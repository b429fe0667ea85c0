// An enemy's four sounds: loaded in the background onto sources that copy the shared enemy
// settings, and played so that they never talk over each other.
#include <gtest/gtest.h>

#include "characters/EnemyAudioController.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "hud/AudioSettings.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// The fixture registers four one-second clips and a shared source with settings of its own, so a
// test can tell copied values from defaults and can wait out a sound by counting frames.
class EnemyAudioControllerTest : public vorlane::testing::EngineFixture {
 protected:
  EnemyAudioControllerTest() {
    auto& resources = engine.Module<engine::Resources>();
    for (const char* clip : {"Zombie/Run", "Zombie/Attack", "Zombie/Hurt", "Zombie/Die"}) {
      resources.RegisterClip(clip, 1.0f);
    }
    // Registered before Instance() is called, so that the settings object can be made from this
    // template.
    engine.Templates().RegisterDocument(
        "AudioSettings", engine::Json::parse(R"({"object": {"components": [{"type": "AudioSettings"}]}})"));
    auto* settings = AudioSettings::Instance();
    auto* shared =
        engine.CreateObject("EnemySound", &settings->gameObject())->AddComponent<engine::AudioSource>();
    shared->spatialBlend = 1;
    shared->maxDistance = 25;
    shared->playOnAwake = false;
    settings->sourceEnemy = shared;
  }
  EnemyAudioController* Enemy(bool withClips = true) {
    engine::GameObject* enemy = engine.CreateObject("Zombie");
    enemy->SetActive(false);
    auto* audio = enemy->AddComponent<EnemyAudioController>();
    if (withClips) {
      // The spaces around the path are deliberate: the clip is registered without them, so it
      // loads only if the path is trimmed.
      audio->runSound._clipResource = "  Zombie/Run ";
      audio->atackSound._clipResource = "Zombie/Attack";
      audio->takeDamageSound._clipResource = "Zombie/Hurt";
      audio->dieSound._clipResource = "Zombie/Die";
    }
    // The clip paths are filled in before activation, because loading starts from them.
    enemy->SetActive(true);
    Frames(6);  // each clip loads one after another
    return audio;
  }
  // A member is built after the EngineFixture base and before this fixture's constructor body, so
  // the test services are there before any enemy is made.
  platform::fakes::PlatformTestServices services_;
};

TEST_F(EnemyAudioControllerTest, the_sources_copy_the_shared_enemy_settings_and_the_clips_load) {
  auto* audio = Enemy();
  for (DataSound* sound : {&audio->runSound, &audio->atackSound, &audio->takeDamageSound, &audio->dieSound}) {
    ASSERT_TRUE(sound->source);
    EXPECT_TRUE(EnemyAudioController::CheckDataSound(*sound));
    EXPECT_FLOAT_EQ(sound->source->spatialBlend, 1);
    EXPECT_FLOAT_EQ(sound->source->maxDistance, 25);
    EXPECT_FALSE(sound->source->playOnAwake);
  }
}

TEST_F(EnemyAudioControllerTest, a_hit_during_the_attack_sound_is_silent_and_the_attack_stops_the_run) {
  auto* audio = Enemy();
  audio->PlayRun();
  EXPECT_TRUE(audio->runSound.isPlaying());
  audio->PlayAtack();
  EXPECT_FALSE(audio->runSound.isPlaying());
  EXPECT_TRUE(audio->atackSound.isPlaying());
  audio->PlayTakeDamage();
  EXPECT_FALSE(audio->takeDamageSound.isPlaying());
  // The attack clip lasts one second. Seventy frames outlast it, after which the same hit sound is
  // allowed to play.
  Frames(70);
  audio->PlayTakeDamage();
  EXPECT_TRUE(audio->takeDamageSound.isPlaying());
}

TEST_F(EnemyAudioControllerTest, after_the_death_sound_nothing_else_plays_and_its_source_goes) {
  auto* audio = Enemy();
  audio->PlayDie();
  EXPECT_TRUE(audio->dieSound.isPlaying());
  // Death drops the run source at once, so the later Play calls must cope with a sound that has no
  // source.
  EXPECT_FALSE(audio->runSound.source);
  audio->PlayRun();
  audio->PlayAtack();
  audio->PlayTakeDamage();
  EXPECT_FALSE(audio->runSound.isPlaying());
  EXPECT_FALSE(audio->atackSound.isPlaying());
  // The death source has to outlive its clip, or the sound would be cut off; it is looked for
  // after the clip has ended.
  Frames(130);  // the clip's second and one more
  EXPECT_FALSE(audio->dieSound.source);
}

TEST_F(EnemyAudioControllerTest, an_enemy_without_sounds_is_silent_and_quiet_about_it) {
  auto* audio = Enemy(false);
  audio->PlayRun();
  audio->PlayAtack();
  audio->PlayTakeDamage();
  audio->PlayDie();
  // With no clip paths no sources are created at all, and the four Play calls must neither fail
  // nor write to the log.
  EXPECT_TRUE(audio->gameObject().GetComponents<engine::AudioSource>().empty());
  EXPECT_TRUE(services_.LogLines().Lines().empty());
}

}  // namespace
