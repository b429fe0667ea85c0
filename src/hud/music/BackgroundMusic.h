#pragma once
// The scene's background music player: one source on the music group playing the scene's track
// for day or night on the world clock. It is kept across scene loads so that its track fades out
// over 5 s while the next scene's own player fades its track in over 7 s, then it removes
// itself. When the clock crosses from night to day or back it makes a copy of itself that fades
// in the other track while it fades out.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
struct Scene;
}  // namespace engine

enum class MusicStatuc : int { play = 0, fade = 1, stop = 2 };
enum class StateOfDay : int { Day = 0, Night = 1 };

class BackgroundMusic : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "BackgroundMusic";
  static constexpr std::string_view kTrackFolder = "Audio/Background/";

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnFrame() override;
  void OnRemove() override;

  // Chooses and starts the scene's track; a player plays the first scene it is given only.
  void PlayMusic(std::string_view sceneName);
  // Fades the track out, then stops and removes the player.
  void FadeMusic();
  // The track path for the scene in this player's day state.
  std::string GetClipNameBackground(std::string_view sceneName) const;
  // Day only strictly between the start and the end of day.
  StateOfDay GetStateOfDay(float time) const;
  // The day-night cross-fade: a copy fades the other track in while this one fades out.
  void ReCreateBGMusic();

  MusicStatuc Status() const { return _status; }
  StateOfDay StateOnCreate() const { return _stateOnCreate; }
  const std::string& SceneName() const { return _sceneName; }
  engine::AudioSource* Source() const { return _audioSource.Get(); }

  float startDay = 7;
  float endDay = 19;
  float secondsToFullVolumePlay = 7;
  float secondsToFullVolumeFade = 5;

 private:
  static float CurrentTimeOfDay();
  void SceneLoaded(const engine::Scene& scene);
  void SceneUnloaded(const engine::Scene& scene);
  engine::Routine FadeIn();
  engine::Routine FadeOut();

  MusicStatuc _status = MusicStatuc::stop;
  StateOfDay _stateOnCreate = StateOfDay::Night;
  engine::AudioClipPtr _clip;
  engine::Ref<engine::AudioSource> _audioSource;
  std::string _sceneName;
  engine::Connection sceneLoaded_;
  engine::Connection sceneUnloaded_;
};
