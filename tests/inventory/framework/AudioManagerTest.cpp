/*
 * Plays queued clips through a fixed set of audio sources and checks when they start, when they
 * are refused and what is logged. Clips enter through static calls that find the manager in the
 * scene, wait in its queue and are started as frames pass, so the tests alternate between queueing
 * and running frames. Eating sounds bypass the queue and have a source of their own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "inventory/framework/AudioManager.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using Velkin::General::AudioClipInfo;
using Velkin::General::AudioManager;

class AudioManagerTest : public vorlane::testing::InventoryTestScene {
 protected:
  // Each call makes a new info object, so two calls never count as the same queued clip.
  static Velkin::General::AudioClipInfoPtr Clip(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"click", "Sounds/click", seconds});
    return std::make_shared<AudioClipInfo>(AudioClipInfo{clip, 0.5f, 1.0f, false});
  }
  size_t Playing() const {
    size_t n = 0;
    for (const auto& s : manager->Sources()) n += s->IsPlaying() ? 1 : 0;
    return n;
  }
  AudioManager* manager = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
};

TEST_F(AudioManagerTest, a_clip_queued_at_the_start_plays_once_the_manager_has_settled) {
  AudioManager::AudioPlayOneShot(Clip(10));
  // Nothing starts during the first kFramesBeforePlaying frames. The clip stays queued and starts
  // in the frame after them.
  Frames(AudioManager::kFramesBeforePlaying);
  EXPECT_EQ(Playing(), 0u);
  Frames(1);
  EXPECT_EQ(Playing(), 1u);
  EXPECT_FLOAT_EQ(manager->Sources().front()->volume, 0.5f);
}

TEST_F(AudioManagerTest, the_same_clip_info_queued_twice_plays_once) {
  Frames(AudioManager::kFramesBeforePlaying);
  auto clip = Clip(10);
  AudioManager::AudioPlayOneShot(clip);
  AudioManager::AudioPlayOneShot(clip);
  EXPECT_EQ(manager->QueuedCount(), 1u);
  Frames(3);
  EXPECT_EQ(Playing(), 1u);
}

TEST_F(AudioManagerTest, a_ninth_clip_while_all_eight_sources_play_is_dropped_with_a_warning) {
  Frames(AudioManager::kFramesBeforePlaying);
  ASSERT_EQ(manager->Sources().size(), 8u);
  // Nine separate infos, so none is refused as a duplicate. The ninth finds no free source and is
  // discarded, which leaves the queue at 0.
  for (int i = 0; i < 9; ++i) AudioManager::AudioPlayOneShot(Clip(10));
  Frames(9);
  EXPECT_EQ(Playing(), 8u);
  EXPECT_EQ(manager->QueuedCount(), 0u);
  EXPECT_TRUE(services.LogLines().Contains("All sources taken, can't play audio clip..."));
}

TEST_F(AudioManagerTest, without_a_manager_a_clip_only_logs_a_warning) {
  engine.Remove(&manager->gameObject());
  Frames(1);
  AudioManager::AudioPlayOneShot(Clip(1));
  EXPECT_TRUE(services.LogLines().Contains("AudioManager not found, yet trying to play an audio clip...."));
}

// The holder has nine sources: the eight for queued clips and a last one for eating. The requested
// volume of 3 is held to 1, and a second sound is ignored while the first still plays, so the clip
// stays the same.
TEST_F(AudioManagerTest, eating_sounds_do_not_overlap) {
  auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"eat", "Sounds/Eat", 2});
  AudioManager::PlayEatingFood(clip, 3.0f);
  auto* holder = manager->gameObject().FindChild("_AudioSources");
  ASSERT_NE(holder, nullptr);
  auto sources = holder->GetComponents<engine::AudioSource>();
  ASSERT_EQ(sources.size(), 9u);
  EXPECT_TRUE(sources.back()->IsPlaying());
  EXPECT_FLOAT_EQ(sources.back()->volume, 1.0f);
  auto other = std::make_shared<engine::AudioClip>(engine::AudioClip{"drink", "Sounds/Drink", 2});
  AudioManager::PlayEatingFood(other, 1.0f);
  EXPECT_EQ(sources.back()->clip, clip);
}

}  // namespace
