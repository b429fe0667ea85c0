/*
 * Drives a weapon through hits, swings, aiming and relaxing in a simulated scene, and checks what
 * is heard and where its moving part ends up. Weapon() builds the model, waits for its clips and
 * empties the audio recorder, so a test counts just the sounds of its own actions. Played() reads
 * those counts back, and Wait() moves time on in 10 ms frames, on which the restart times and the
 * 0.2 s aiming move depend. The flame cutter test at the end stands apart with an engine of its
 * own and looks at animator triggers instead of sounds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "player/FlameCutterController.h"
#include "player/WeaponController.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// Seconds in one millisecond: 50 * kMs is 0.05 s, the unit that Wait() takes.
constexpr float kMs = 0.001f;

class WeaponControllerTest : public EngineFixture {
 protected:
  // The lengths matter to the tests: the hit clip lasts 1 s, so it still sounds after 0.2 s and
  // has ended after 1.1 s.
  WeaponControllerTest() {
    auto& resources = engine.Module<engine::Resources>();
    resources.RegisterClip("Weapons/Hit", 1.0f);
    resources.RegisterClip("Weapons/HitEnemy", 0.5f);
    resources.RegisterClip("Weapons/Sleeve", 0.3f);
    resources.RegisterClip("Weapons/Sweep", 0.4f);
  }

  // A weapon in the scene of that name, its clips loaded.
  WeaponController* Weapon(const std::string& scene = "Level02",
                           const std::string& hitSound = "Weapons/Hit") {
    engine.Scenes().Register(scene, [](engine::Engine&) {});
    // The scene is loaded before the model is created, so the weapon comes to life in it. The
    // cartridge case sound depends on this scene's name.
    engine.Scenes().LoadScene(scene);
    engine::GameObject* model = engine::GameObject::Create("AK47");
    engine::GameObject* effect = engine::GameObject::Create("HitEffect", model);
    particles = effect->AddComponent<engine::ParticleSystem>();
    // With neither a start on awake nor a loop, a playing effect can be put down to a hit.
    particles->playOnAwake = false;
    particles->loop = false;
    engine::GameObject* moving = engine::GameObject::Create("Body", model);
    moving->transform().LocalPosition(relax);
    auto* weapon = model->AddComponent<WeaponController>();
    // The padding makes every test that uses this helper pass through the trimming of paths. An
    // empty name stays empty and gives a weapon without a hit sound.
    weapon->HitSoundResources = hitSound.empty() ? "" : "  " + hitSound + " ";
    weapon->HitSoundAtEnemyResources = "Weapons/HitEnemy";
    weapon->FallingSleeveResources = "Weapons/Sleeve";
    weapon->SweepSoundResources = "Weapons/Sweep";
    weapon->HitEffectGO = effect;
    weapon->WeaponTransform = moving;
    weapon->RelaxPosition = relax;
    weapon->AimPosition = aim;
    weapon->AimRotation = {0, 90, 0};
    // The sweep clip stands for the end of loading. The check is an EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    EXPECT_TRUE(FramesUntil([&] { return weapon->SweepSound != nullptr; }, 20));
    Recorder().Clear();
    return weapon;
  }

  engine::RecordingAudioBackend& Recorder() { return *engine.Module<engine::Audio>().Recorder(); }
  // Counts every event of the clip that is not a stop, so a restart adds one. Clips go by the last
  // part of their path: "Weapons/Hit" is counted as "Hit".
  int Played(const std::string& clip) {
    int count = 0;
    for (const auto& e : Recorder().EventsOf(clip)) count += e.kind != engine::AudioEventKind::Stop ? 1 : 0;
    return count;
  }
  // Rounding guards the frame count against float error: 0.05 s should be 5 frames, and a plain
  // cast would make 4 of a quotient just below 5.
  void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / (10 * kMs))), 10 * kMs); }

  platform::fakes::PlatformTestServices services;
  engine::ParticleSystem* particles = nullptr;
  glm::vec3 relax{0, 0, 0};
  glm::vec3 aim{0, 0.5f, 0.3f};
};

TEST_F(WeaponControllerTest, clips_load_one_after_another_from_trimmed_paths) {
  engine.Scenes().Register("Level02", [](engine::Engine&) {});
  auto* weapon = engine::GameObject::Create("Bat")->AddComponent<WeaponController>();
  weapon->HitSoundResources = " Weapons/Hit ";
  weapon->SweepSoundResources = "Weapons/Sweep";
  Frames(1);
  EXPECT_EQ(weapon->SweepSound, nullptr) << "the sweep waits for the hit sound";
  ASSERT_TRUE(FramesUntil([&] { return weapon->SweepSound != nullptr; }, 20));
  ASSERT_NE(weapon->HitSound, nullptr);
  EXPECT_EQ(weapon->HitSound->name, "Hit");
  // No path was given for the enemy sound, so it stays null and does not hold up the sweep clip
  // that follows.
  EXPECT_EQ(weapon->HitSoundAtEnemy, nullptr);
  ASSERT_TRUE(weapon->audioSource);
  EXPECT_FALSE(weapon->audioSource->playOnAwake);
  EXPECT_FLOAT_EQ(weapon->audioSource->volume, 0.5f);
}

TEST_F(WeaponControllerTest, hits_50_ms_apart_sound_once_and_a_hit_120_ms_after_the_first_restarts) {
  WeaponController* weapon = Weapon();
  weapon->OnHit(false);
  Wait(50 * kMs);
  weapon->OnHit(false);
  EXPECT_EQ(Played("Hit"), 1);
  // 50 + 70 puts the third hit 120 ms after the first, though just 70 ms after the second. The
  // second hit added no sound, so the total goes from 1 to 2.
  Wait(70 * kMs);
  weapon->OnHit(false);
  EXPECT_EQ(Played("Hit"), 2);
}

TEST_F(WeaponControllerTest, a_hit_after_the_sound_has_ended_plays_it_again_at_once) {
  WeaponController* weapon = Weapon();
  // This value lies far above the 1.1 s waited, which keeps a restart by elapsed time out of the
  // test. What lets the second hit sound is that the 1 s clip has run out.
  weapon->timeBeginFadeHitSound = 5000;
  weapon->OnHit(false);
  Wait(1.1f);
  weapon->OnHit(false);
  EXPECT_EQ(Played("Hit"), 2);
}

struct WeaponEnemyCase {
  const char* name;
  bool enemy;
  float secondsAfterFirstHit;  // the checked hit follows a first one by this much
  int enemySounds;
};

class WeaponEnemyHitTest : public WeaponControllerTest,
                           public ::testing::WithParamInterface<WeaponEnemyCase> {};

TEST_P(WeaponEnemyHitTest, the_enemy_hit_sound_comes_only_with_a_restarted_hit_sound) {
  const WeaponEnemyCase& c = GetParam();
  WeaponController* weapon = Weapon();
  // The first hit is on no enemy, so an enemy sound can come from the checked hit alone.
  weapon->OnHit(false);
  Wait(c.secondsAfterFirstHit);
  weapon->OnHit(c.enemy);
  EXPECT_EQ(Played("HitEnemy"), c.enemySounds);
}

// 0.2 s is late enough for the hit sound to restart and 0.05 s is not. The last case shows that a
// restart without an enemy adds no enemy sound.
INSTANTIATE_TEST_SUITE_P(Cases, WeaponEnemyHitTest,
                         ::testing::ValuesIn(std::vector<WeaponEnemyCase>{
                             {"enemy_with_restart", true, 0.2f, 1},
                             {"enemy_without_restart", true, 0.05f, 0},
                             {"no_enemy_with_restart", false, 0.2f, 0},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponControllerTest, an_animation_event_hit_counts_as_a_hit_on_an_enemy) {
  WeaponController* weapon = Weapon();
  // The message carries a float, not a bool. Its 0 must not be read as "no enemy", hence the one
  // enemy sound expected.
  weapon->gameObject().SendMessage("OnHit", 0.0f);
  EXPECT_EQ(Played("Hit"), 1);
  EXPECT_EQ(Played("HitEnemy"), 1);
}

struct SleeveCase {
  const char* scene;
  int sleeves;
};

class WeaponSleeveTest : public WeaponControllerTest, public ::testing::WithParamInterface<SleeveCase> {};

TEST_P(WeaponSleeveTest, the_cartridge_case_sounds_at_every_hit_only_in_the_named_scene) {
  WeaponController* weapon = Weapon(GetParam().scene);
  weapon->OnHit(false);
  Wait(50 * kMs);
  weapon->OnHit(false);  // the hit sound is not restarted
  EXPECT_EQ(Played("Hit"), 1);
  // In the named scene the count is 2 against one hit sound: the cartridge case does not wait for
  // a restart.
  EXPECT_EQ(Played("Sleeve"), GetParam().sleeves);
}

// "bunker_01" is the start of the matching name and still gives 0, so the whole scene name has to
// match.
INSTANTIATE_TEST_SUITE_P(Scenes, WeaponSleeveTest,
                         ::testing::ValuesIn(std::vector<SleeveCase>{
                             {"bunker_01_floor1", 2}, {"bunker_01", 0}, {"Level01", 0}}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(WeaponControllerTest, without_a_hit_sound_a_hit_is_silent_but_plays_its_effect) {
  // The scene where cartridge cases sound and a hit on an enemy are chosen on purpose: elsewhere
  // those two sounds would be absent anyway and their zeros would prove nothing.
  WeaponController* weapon = Weapon("bunker_01_floor1", "");
  ASSERT_FALSE(particles->IsPlaying());
  weapon->OnHit(true);
  EXPECT_EQ(Played("Hit"), 0);
  EXPECT_EQ(Played("HitEnemy"), 0);
  EXPECT_EQ(Played("Sleeve"), 0);
  EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(WeaponControllerTest, a_swing_plays_the_sweep_sound_at_its_volume) {
  WeaponController* weapon = Weapon();
  weapon->SweepSoundVolume = 0.25f;
  weapon->OnSweep();
  auto sweeps = Recorder().EventsOf("Sweep");
  ASSERT_EQ(sweeps.size(), 1u);
  // The swing's own volume is multiplied by the 0.5 of the audio source: 0.5 * 0.25 = 0.125.
  EXPECT_FLOAT_EQ(sweeps[0].volume, 0.5f * 0.25f);
}

TEST_F(WeaponControllerTest, aiming_an_inactive_weapon_takes_the_pose_at_once) {
  WeaponController* weapon = Weapon();
  weapon->gameObject().SetActive(false);
  // No frame runs between this call and the checks, so the pose must be complete when OnAim()
  // returns.
  weapon->OnAim();
  glm::vec3 p = weapon->WeaponTransform->transform().LocalPosition();
  EXPECT_FLOAT_EQ(p.y, aim.y);
  EXPECT_FLOAT_EQ(p.z, aim.z);
  EXPECT_NEAR(weapon->WeaponTransform->transform().LocalEulerAngles().y, 90, 1e-3);
}

TEST_F(WeaponControllerTest, aiming_an_active_weapon_reaches_the_pose_after_0_2_s) {
  WeaponController* weapon = Weapon();
  weapon->OnAim();
  Wait(0.1f);
  float halfway = weapon->WeaponTransform->transform().LocalPosition().y;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, aim.y);
  // 0.1 + 0.13 s is 23 frames, three more than the 0.2 s move needs, so the end pose is checked
  // after the move is over.
  Wait(0.13f);
  EXPECT_NEAR(weapon->WeaponTransform->transform().LocalPosition().y, aim.y, 1e-6);
  EXPECT_NEAR(weapon->WeaponTransform->transform().LocalEulerAngles().y, 90, 1e-3);
}

TEST_F(WeaponControllerTest, relaxing_0_1_s_into_an_aim_moves_back_from_the_pose_reached) {
  WeaponController* weapon = Weapon();
  weapon->OnAim();
  Wait(0.1f);
  engine::Transform& body = weapon->WeaponTransform->transform();
  float reached = body.LocalPosition().y;
  weapon->OnRelax();
  float previous = reached;
  // 25 frames of 10 ms give the way back 0.25 s. Height may only fall or stay: were the aiming
  // move still running beside the relaxing one, y would climb again in some frame. The 1e-6
  // absorbs rounding.
  for (int frame = 0; frame < 25; ++frame) {
    float now = body.LocalPosition().y;
    EXPECT_LE(now, previous + 1e-6f) << "frame " << frame << ": the aiming move goes on";
    previous = now;
    Frames(1, 10 * kMs);
  }
  EXPECT_NEAR(body.LocalPosition().y, relax.y, 1e-6);
}

TEST_F(WeaponControllerTest, without_a_moving_part_aim_and_relax_do_nothing) {
  WeaponController* weapon = Weapon();
  weapon->WeaponTransform = nullptr;
  weapon->OnAim();
  weapon->OnRelax();
  // Longer than the 0.2 s move, so one started by mistake would show. The part is then looked up
  // by name because the weapon no longer points to it.
  Wait(0.3f);
  EXPECT_EQ(weapon->gameObject().FindChild("Body")->transform().LocalPosition(), relax);
}

TEST(FlameCutterControllerTest, cutting_starts_and_stops_by_trigger_and_skips_a_missing_animator) {
  engine::Engine e;
  auto* cutter = e.CreateObject("FlameCutter")->AddComponent<FlameCutterController>();
  cutter->StartCutting();  // no animator: nothing
  std::string error;
  auto controller = engine::AnimatorController::Parse(
      engine::Json::parse(
          R"({"parameters": [{"name": "Start", "type": "trigger"}, {"name": "Stop", "type": "trigger"}],
                              "states": [{"name": "Idle", "length": 1}]})"),
      "Cutter", error);
  ASSERT_NE(controller, nullptr) << error;
  auto* animator = cutter->gameObject().AddComponent<engine::Animator>();
  animator->Controller(controller);
  // The field is filled by hand, as the animator is added after the cutter already exists.
  cutter->animator = animator;
  // Starting goes through a message by name, as an animation event would, while stopping is a
  // direct call. No frame runs before the checks, so the triggers are read as they were just set.
  cutter->gameObject().SendMessage("StartCutting");
  EXPECT_TRUE(animator->GetBool("Start"));
  cutter->StopCutting();
  EXPECT_TRUE(animator->GetBool("Stop"));
}

}  // namespace
}  // namespace vorlane::testing
