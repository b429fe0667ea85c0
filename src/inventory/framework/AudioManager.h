#pragma once
// The framework's one-shot sound player: clips are queued and each frame the next one plays on
// a free source of a small pool. For its first 5 frames the manager only queues, so clips asked
// for while a scene starts play once it has settled. A separate source plays eating sounds.
#include <deque>
#include <vector>

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "inventory/framework/AudioClipInfo.h"
#include "inventory/framework/ManagerBase.h"

namespace Velkin::General {

class AudioManager : public ManagerBase<AudioManager> {
 public:
  static constexpr int kFramesBeforePlaying = 5;

  void OnCreate() override;
  void OnFrame() override;

  // Queues a clip info unless it is already queued; without a manager, logs a warning.
  static void AudioPlayOneShot(const AudioClipInfoPtr& clip);
  // Plays `clip` once on the eating source unless that is still playing.
  static void PlayEatingFood(const engine::AudioClipPtr& clip, float volume);

  size_t QueuedCount() const { return _audioQueue.size(); }
  const std::vector<engine::Ref<engine::AudioSource>>& Sources() const { return _audioSources; }

 private:
  engine::AudioSource* EatingSource();

  std::vector<engine::Ref<engine::AudioSource>> _audioSources;
  engine::Ref<engine::GameObject> sourcesObject_;
  std::deque<AudioClipInfoPtr> _audioQueue;
  engine::Ref<engine::AudioSource> _eatingFoodAudioSource;
  int framesWaited_ = 0;
};

}  // namespace Velkin::General
