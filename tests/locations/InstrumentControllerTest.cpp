#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"
#include "locations/InstrumentController.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

class InstrumentControllerTest : public EngineFixture {
 protected:
  InstrumentControllerTest() {
    auto& resources = engine.Module<engine::Resources>();
    resources.RegisterClip("Tools/Chop", 0.3f);
    resources.RegisterClip("Tools/Saw", 2.0f);
    engine::GameObject* model = engine::GameObject::Create("Saw");
    model->transform().Position({1, 2, 3});
    tool = model->AddComponent<InstrumentController>();
    tool->Particles = engine::GameObject::Create("Sparks", model)->AddComponent<engine::ParticleSystem>();
    tool->Particles->playOnAwake = false;
    tool->InteractionAudioSource = model->AddComponent<engine::AudioSource>();
    tool->InteractionAudioSource->playOnAwake = false;
    tool->InteractionHitAudio = resources.LoadClip("Tools/Chop");
    tool->InteractionEffectAudio = resources.LoadClip("Tools/Saw");
  }
  engine::RecordingAudioBackend& Recorder() { return *engine.Module<engine::Audio>().Recorder(); }

  platform::fakes::PlatformTestServices services;
  InstrumentController* tool = nullptr;
};

TEST_F(InstrumentControllerTest,
       a_stroke_plays_the_effect_and_keeps_the_running_sound_without_restarting_it) {
  ASSERT_FALSE(tool->Particles->IsPlaying());
  tool->EmmitParticles();
  EXPECT_TRUE(tool->Particles->IsPlaying());
  Frames(30);
  tool->EmmitParticles();
  EXPECT_EQ(Recorder().EventsOf("Saw").size(), 1u);
  tool->StartAnimation();  // always restarts it
  EXPECT_EQ(Recorder().EventsOf("Saw").size(), 2u);
}

TEST_F(InstrumentControllerTest, the_hit_sound_plays_at_the_tool_and_at_volume_0_with_sound_off) {
  tool->PlayOnHitAudio();
  PlayerPrefsX::SetBool("IsSoundON", false);
  tool->PlayOnHitAudio();
  auto hits = Recorder().EventsOf("Chop");
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].kind, engine::AudioEventKind::PlayAtPoint);
  EXPECT_EQ(hits[0].position, glm::vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(hits[0].volume, 1);
  EXPECT_FLOAT_EQ(hits[1].volume, 0);
}

TEST_F(InstrumentControllerTest, a_tool_without_parts_is_silent) {
  auto* bare = engine::GameObject::Create("Stick")->AddComponent<InstrumentController>();
  bare->EmmitParticles();
  bare->PlayOnHitAudio();
  bare->StartAnimation();
  bare->StopAnimation();
  EXPECT_TRUE(Recorder().Events().empty());
}

}  // namespace
}  // namespace vorlane::testing
