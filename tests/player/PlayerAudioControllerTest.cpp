// The player's footsteps: the 200 ms gate, crouched steps at half volume, the clips in turn,
// silent sets, and the first set that lists the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "player/PlayerAudioController.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Plays footsteps through a controller on a bare model and reads back what the audio backend
// recorded. Steps loads a scene and builds the controller with one gravel set and three scene
// sets. The tests then call the OnStepFoot methods themselves, move time on with Wait and compare
// the events from Played.
class PlayerAudioControllerTest : public vorlane::testing::EngineFixture {
 protected:
  PlayerAudioControllerTest() {
    auto& resources = engine.Module<engine::Resources>();
    for (const char* clip :
         {"Steps/Gravel0", "Steps/Gravel1", "Steps/Gravel2", "Steps/Wood0", "Steps/Metal0"})
      resources.RegisterClip(clip, 0.2f);
  }

  PlayerAudioController* Steps(const std::string& scene) {
    engine.Scenes().Register(scene, [](engine::Engine&) {});
    engine.Scenes().LoadScene(scene);
    auto* model = engine::GameObject::Create("Model");
    // The object stays inactive until its source, volumes and clip names are set, so activation
    // finds them complete.
    model->SetActive(false);
    auto* source = model->AddComponent<engine::AudioSource>();
    auto* steps = model->AddComponent<PlayerAudioController>();
    steps->_audioSource = source;
    steps->gravelStep.volume = 0.8f;
    steps->gravelStep.ResourcesStepFoot = {"Steps/Gravel0", "Steps/Gravel1", "Steps/Gravel2"};
    SoundStepOnSurfaceOnScenes wood;
    wood.volume = 0.6f;
    wood.ResourcesStepFoot = {"Steps/Wood0"};
    wood.playOnScenes = {"bunker_01_floor1", "Level03"};
    SoundStepOnSurfaceOnScenes metal;
    metal.ResourcesStepFoot = {"Steps/Metal0"};
    metal.playOnScenes = {"bunker_01_floor1"};
    SoundStepOnSurfaceOnScenes silent;
    silent.playOnScenes = {"Level04"};
    // The order matters: wood and metal both list bunker_01_floor1, and the controller takes the
    // first match. The silent set has a scene but no clips.
    steps->soundsStepOnScenes = {wood, metal, silent};
    model->SetActive(true);
    // The clips are not there at once after activation, so up to 30 frames may pass before the
    // gravel list fills.
    EXPECT_TRUE(FramesUntil([&] { return !steps->gravelStep.AudiosStepFoot.empty(); }, 30));
    Frames(15, 0.02f);  // past the gate of the start
    // Clearing comes after the 0.3 s wait, so nothing recorded during set-up is counted by a test.
    Recorder().Clear();
    return steps;
  }

  engine::RecordingAudioBackend& Recorder() { return *engine.Module<engine::Audio>().Recorder(); }
  // Stop events are left out, so the size of the result is the number of sounds started.
  std::vector<engine::AudioEvent> Played() {
    std::vector<engine::AudioEvent> played;
    for (const auto& e : engine.Module<engine::Audio>().Recorder()->Events())
      if (e.kind != engine::AudioEventKind::Stop) played.push_back(e);
    return played;
  }
  // Rounding keeps a quotient just below a whole number from losing a frame: 0.15 s gives 15
  // frames of 0.01 s.
  void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.01f)), 0.01f); }

  platform::fakes::PlatformTestServices services;
};

TEST_F(PlayerAudioControllerTest, steps_150_ms_apart_sound_once_and_250_ms_apart_twice) {
  PlayerAudioController* steps = Steps("Level02");
  steps->OnStepFootLeft();
  Wait(0.15f);
  steps->OnStepFootRight();
  EXPECT_EQ(Played().size(), 1u);
  EXPECT_EQ(steps->_indexSound, 1) << "an ignored step keeps the rotation";
  // The third step comes 0.25 s after the ignored one and 0.40 s after the one that sounded.
  Wait(0.25f);
  steps->OnStepFootLeft();
  EXPECT_EQ(Played().size(), 2u);
}

TEST_F(PlayerAudioControllerTest, gravel_clips_play_in_turn_from_the_second_and_crouched_at_half_volume) {
  PlayerAudioController* steps = Steps("Level02");
  for (int i = 0; i < 4; ++i) {
    if (i == 3) steps->OnStepFootLeftSquat();
    else steps->OnStepFootLeft();
    Wait(0.25f);
  }
  const auto played = Played();
  ASSERT_EQ(played.size(), 4u);
  // The index moves on before the clip is picked, so from 0 the order is 1, 2, 0, 1.
  EXPECT_EQ(played[0].clip, "Gravel1");
  EXPECT_EQ(played[1].clip, "Gravel2");
  EXPECT_EQ(played[2].clip, "Gravel0");
  EXPECT_EQ(played[3].clip, "Gravel1");
  EXPECT_NEAR(played[2].volume, 0.8f, 1e-4f);
  // The fourth step is the crouched one: half of 0.8 is 0.4.
  EXPECT_NEAR(played[3].volume, 0.4f, 1e-4f);
}

TEST_F(PlayerAudioControllerTest, a_scene_in_two_sets_uses_the_first) {
  PlayerAudioController* steps = Steps("bunker_01_floor1");
  steps->OnStepFootRight();
  const auto played = Played();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, "Wood0");
  EXPECT_NEAR(played[0].volume, 0.6f, 1e-4f);
}

TEST_F(PlayerAudioControllerTest, a_set_without_clips_is_silent_but_restarts_the_gate) {
  PlayerAudioController* steps = Steps("Level04");
  steps->OnStepFootRight();
  EXPECT_TRUE(Played().empty());
  // A step that sounds would have moved the index to 1.
  EXPECT_EQ(steps->_indexSound, 0);
  Wait(0.15f);
  steps->OnStepFootRight();
  EXPECT_TRUE(Played().empty());
}

}  // namespace
