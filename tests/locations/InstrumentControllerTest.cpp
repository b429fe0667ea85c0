/*
 * Drives a tool's strokes, hit sound, start and stop, and reads the outcome from its particle
 * systems and from a recording audio backend. The base fixture builds a saw whose effect plays in
 * place, so the effect ends when the tool is stopped or hidden. The pool fixture adds a player and
 * a blade point and switches the tool to copies, which live under the player and outlast a stop.
 * Times follow from frames at 60 a second set against the clip and burst lengths chosen in the
 * fixtures.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"
#include "locations/InstrumentController.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/player/PlayerRig.h"

namespace vorlane::testing {
namespace {

class InstrumentControllerTest : public EngineFixture {
 protected:
  InstrumentControllerTest() {
    auto& resources = engine.Module<engine::Resources>();
    // Clips are registered before LoadClip() asks for them below. The saw's 2 s matter: the sound
    // must still be running when a second stroke comes.
    resources.RegisterClip("Tools/Chop", 0.3f);
    resources.RegisterClip("Tools/Saw", 2.0f);
    engine::GameObject* model = engine::GameObject::Create("Saw");
    model->transform().Position({1, 2, 3});
    tool = model->AddComponent<InstrumentController>();
    tool->Particles = engine::GameObject::Create("Sparks", model)->AddComponent<engine::ParticleSystem>();
    // With both awake flags off, whatever plays or is recorded comes from a call on the tool.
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
  // Half a second into a 2 s clip, so the second stroke finds the sound running and adds no event.
  Frames(30);
  tool->EmmitParticles();
  EXPECT_EQ(Recorder().EventsOf("Saw").size(), 1u);
  tool->StartAnimation();  // always restarts it
  EXPECT_EQ(Recorder().EventsOf("Saw").size(), 2u);
}

TEST_F(InstrumentControllerTest, the_hit_sound_plays_at_the_tool_and_at_volume_0_with_sound_off) {
  tool->PlayOnHitAudio();
  // The preference counts at the moment of playing. A muted hit is still recorded, so two events
  // are expected and only the volume differs.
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
  // Has no particles, source or clips, so each call must cope with empty fields.
  auto* bare = engine::GameObject::Create("Stick")->AddComponent<InstrumentController>();
  bare->EmmitParticles();
  bare->PlayOnHitAudio();
  bare->StartAnimation();
  bare->StopAnimation();
  EXPECT_TRUE(Recorder().Events().empty());
}

// A saw whose sparks are copies at its blade, each burst lasting one second.
class InstrumentPoolTest : public InstrumentControllerTest {
 protected:
  // The base constructor has already built the saw; this turns the same tool into one that plays
  // copies.
  InstrumentPoolTest() {
    PlayerRigSettings at;
    // Well away from the saw, so a copy placed at its parent instead of the blade would be
    // noticed.
    at.position = {5, 0, 5};
    rig = MakePlayer(engine, at);
    // A looping effect would never end, and no copy would become free for reuse.
    tool->Particles->loop = false;
    tool->Particles->duration = 1;
    tool->InstantiateParticles = true;
    blade = engine::GameObject::Create("Blade", &tool->gameObject());
    // One unit along z from the saw at (1, 2, 3) puts the blade at (1, 2, 4) in the world.
    blade->transform().LocalPosition({0, 0, 1});
    tool->InstantiatePosition = blade;
  }
  PlayerRig rig;
  engine::GameObject* blade = nullptr;
};

TEST_F(InstrumentPoolTest, overlapping_bursts_grow_the_pool_and_an_ended_copy_is_reused) {
  tool->EmmitParticles();
  Frames(6);  // 0.1 s: the first burst still plays
  tool->EmmitParticles();
  ASSERT_EQ(tool->instantiatedParticles.size(), 2u);
  EXPECT_FALSE(tool->Particles->IsPlaying()) << "copies play, not the tool's own system";
  for (const auto& copy : tool->instantiatedParticles) {
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_EQ(copy->gameObject().Parent(), rig.object) << "copies live under the player";
    EXPECT_EQ(copy->transform().Position(), glm::vec3(1, 2, 4));
  }
  // 1.5 s is longer than the one-second burst, so both copies are free again.
  Frames(90);  // both ended
  // The blade follows its parent to (2, 2, 3), so a reused copy left at its old place would fail
  // the check below.
  tool->gameObject().transform().Position({2, 2, 2});
  tool->EmmitParticles();
  ASSERT_EQ(tool->instantiatedParticles.size(), 2u) << "the first copy is reused";
  EXPECT_TRUE(tool->instantiatedParticles[0]->IsPlaying());
  EXPECT_FALSE(tool->instantiatedParticles[1]->IsPlaying());
  EXPECT_EQ(tool->instantiatedParticles[0]->transform().Position(), glm::vec3(2, 2, 3))
      << "moved to the blade";
}

TEST_F(InstrumentPoolTest, stopping_leaves_pooled_copies_playing) {
  tool->EmmitParticles();
  tool->StopEmmitParticles();
  // Hiding the tool cannot hide the copies, because their parent is the player.
  tool->gameObject().SetActive(false);
  ASSERT_EQ(tool->instantiatedParticles.size(), 1u);
  EXPECT_TRUE(tool->instantiatedParticles[0]->IsPlaying());
}

TEST_F(InstrumentControllerTest, hiding_the_tool_stops_an_effect_played_in_place) {
  auto* spark = engine::GameObject::Create("Spark", &tool->Particles->gameObject())
                    ->AddComponent<engine::ParticleSystem>();
  tool->EmmitParticles();
  // Started by hand, so the test knows that the child runs before the tool is hidden.
  spark->Play();
  ASSERT_TRUE(tool->Particles->IsPlaying());
  tool->gameObject().SetActive(false);
  EXPECT_FALSE(tool->Particles->IsPlaying());
  EXPECT_FALSE(spark->IsPlaying()) << "child systems stop too";
  tool->gameObject().SetActive(true);
  tool->EmmitParticles();
  // The same end reached by the explicit stop, with the tool still visible.
  tool->StopEmmitParticles();
  EXPECT_FALSE(tool->Particles->IsPlaying());
}

TEST_F(InstrumentControllerTest, the_low_start_and_the_stop_drive_the_animation_and_the_running_sound) {
  auto* animator = tool->gameObject().AddComponent<engine::Animator>();
  std::string error;
  // Declares the three triggers the tool sets. The only state has no transitions, so nothing uses
  // up a trigger before the test reads it.
  animator->Controller(engine::AnimatorController::Parse(engine::Json::parse(R"({
    "parameters": [{"name": "Start", "type": "trigger"}, {"name": "StartLow", "type": "trigger"},
                   {"name": "Stop", "type": "trigger"}],
    "states": [{"name": "Idle", "length": 1, "loop": true}]})"),
                                                         "Saw", error));
  ASSERT_TRUE(animator->Controller()) << error;
  tool->animator = animator;
  tool->StartLowAnimation();
  EXPECT_TRUE(animator->GetBool("StartLow"));
  EXPECT_TRUE(tool->InteractionAudioSource->IsPlaying());
  tool->StopAnimation();
  EXPECT_TRUE(animator->GetBool("Stop"));
  EXPECT_FALSE(tool->InteractionAudioSource->IsPlaying());
}

}  // namespace
}  // namespace vorlane::testing
