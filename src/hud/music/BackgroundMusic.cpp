/*
 * Plays one track per player object and cross-fades by letting two players overlap. A new player
 * waits for a scene load, or is started directly by the player it was copied from, then chooses a
 * clip by scene and day state and fades it in. The unload of its scene or a change of day state
 * starts the fade-out, which ends with the object's removal. The status ties the two fade routines
 * and the clock check together, so that one fade gives way to the other.
 */
#include "hud/music/BackgroundMusic.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "hud/AudioSettings.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(BackgroundMusic);

namespace {

struct TrackRow {
  std::string_view scene;
  std::string_view day;
  std::string_view night;
};

// A scene outside the table: silence by day, this by night.
constexpr std::string_view kNightDefault = "Bg_night_cementry";

constexpr std::array<TrackRow, 14> kTracks{{
    {"Locations", "bg_map", "bg_map"},
    {"Adventurer", "Bg_country", "Bg_country"},
    {"Level01", "bg_nature", "Bg_night_cementry"},
    {"Level02", "bg_nature", "Bg_night_cementry"},
    {"Level03", "bg_nature", "Bg_night_cementry"},
    {"PlaneCrash", "bg_nature", "Bg_night_cementry"},
    {"HumanitarianAid", "bg_nature", "Bg_night_cementry"},
    {"Trader", "bg_nature", "Bg_night_cementry"},
    {"bunker_01_floor1", "Bg_bunkerMusic", "Bg_bunkerMusic"},
    {"CKS_floor1", "Bg_bunkerMusic", "Bg_bunkerMusic"},
    {"bunker_01", "Bg_sandMusic", "Bg_sandMusic"},
    {"TentTown", "Bg_sandMusic", "Bg_sandMusic"},
    {"CKS", "Bg_sandMusic", "Bg_sandMusic"},
    {"CarAccident", "", "Bg_night_cementry"},
}};

// Strips spaces and tabs at both ends; a name of nothing else comes back empty and so counts as no
// track.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

void BackgroundMusic::Describe(engine::TypeDescription& t) {
  t.Field("startDay", &BackgroundMusic::startDay);
  t.Field("endDay", &BackgroundMusic::endDay);
  t.Field("secondsToFullVolumePlay", &BackgroundMusic::secondsToFullVolumePlay);
  t.Field("secondsToFullVolumeFade", &BackgroundMusic::secondsToFullVolumeFade);
}

float BackgroundMusic::CurrentTimeOfDay() {
  const GameManager* manager = GameManager::Instance();
  // Without a manager the time is 0, which the default hours make night.
  return manager ? manager->CurrentTimeOfDay() : 0.0f;
}

void BackgroundMusic::OnCreate() {
  // The state is read once and kept for the player's life: it selects the track, and OnFrame
  // compares the clock with it.
  _stateOnCreate = GetStateOfDay(CurrentTimeOfDay());
  gameObject().Name(std::string(kObjectName));
  engine::KeepAcrossScenes(gameObject());
  engine::SceneManager& scenes = engine().Scenes();
  sceneLoaded_ = scenes.SceneLoaded.Connect(*this, [this](const engine::Scene& s) { SceneLoaded(s); });
  sceneUnloaded_ = scenes.SceneUnloaded.Connect(*this, [this](const engine::Scene& s) { SceneUnloaded(s); });
  _status = MusicStatuc::stop;
  engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
  if (AudioSettings* settings = AudioSettings::Instance()) settings->SetMixerMusic(source);
  _audioSource = source;
}

StateOfDay BackgroundMusic::GetStateOfDay(float time) const {
  // The hours are turned into fractions of a day to match the clock: 7 and 19 become about 0.292
  // and 0.792, so 0.5 is day and 0.25 is night.
  return startDay / 24 < time && time < endDay / 24 ? StateOfDay::Day : StateOfDay::Night;
}

std::string BackgroundMusic::GetClipNameBackground(std::string_view sceneName) const {
  // By day "Level01" gives "Audio/Background/bg_nature", while "CarAccident" gives only the
  // folder, which PlayMusic takes as silence.
  std::string_view name = _stateOnCreate == StateOfDay::Day ? std::string_view{} : kNightDefault;
  for (const TrackRow& row : kTracks) {
    if (row.scene != sceneName) continue;
    name = _stateOnCreate == StateOfDay::Day ? row.day : row.night;
    break;
  }
  return std::string(kTrackFolder) + std::string(Trim(name));
}

void BackgroundMusic::SceneLoaded(const engine::Scene& scene) { PlayMusic(scene.name); }

void BackgroundMusic::SceneUnloaded(const engine::Scene& scene) {
  if (scene.name == _sceneName) FadeMusic();
}

void BackgroundMusic::PlayMusic(std::string_view sceneName) {
  // The player outlives its scene, so without this the next scene's load would start a new track
  // on it.
  sceneLoaded_.Disconnect();
  _sceneName = std::string(sceneName);
  const std::string path = GetClipNameBackground(sceneName);
  // The bare folder names no track: silence, not a missing resource.
  _clip = path.size() > kTrackFolder.size() ? engine().Module<engine::Resources>().LoadClip(path) : nullptr;
  StartRoutine(FadeIn());
}

engine::Routine BackgroundMusic::FadeIn() {
  engine::AudioSource* source = _audioSource.Get();
  if (source) {
    source->clip = _clip;
    source->Play();
  }
  _status = MusicStatuc::play;
  float elapsed = 0;
  // The status check ends this loop once a fade-out begins; otherwise both routines would set the
  // volume. A duration of zero skips the loop, and with it the division.
  while (elapsed < secondsToFullVolumePlay && _status == MusicStatuc::play) {
    elapsed += engine().Time().DeltaTime();
    // The source is fetched again after each wait, as it may be gone by then. Halfway, at 3.5 of 7
    // s, the volume is 0.5.
    if ((source = _audioSource.Get())) source->volume = std::min(elapsed / secondsToFullVolumePlay, 1.0f);
    co_await engine::NextFrame{};
  }
}

void BackgroundMusic::FadeMusic() {
  // A further unload of a scene with the same name must not start a second fade-out.
  sceneUnloaded_.Disconnect();
  StartRoutine(FadeOut());
}

engine::Routine BackgroundMusic::FadeOut() {
  _status = MusicStatuc::fade;
  engine::AudioSource* source = _audioSource.Get();
  // Starting from the present volume avoids a jump when a fade-in is cut short: from 0.6, after 2
  // of 5 s, it is 0.36.
  const float startVolume = source ? source->volume : 0.0f;
  float elapsed = 0;
  while (elapsed < secondsToFullVolumeFade) {
    elapsed += engine().Time().DeltaTime();
    if ((source = _audioSource.Get()))
      source->volume =
          std::max(startVolume * (secondsToFullVolumeFade - elapsed) / secondsToFullVolumeFade, 0.0f);
    co_await engine::NextFrame{};
  }
  if ((source = _audioSource.Get())) source->Stop();
  engine::Remove(&gameObject());
}

void BackgroundMusic::OnFrame() {
  if (_status == MusicStatuc::fade) return;
  if (GetStateOfDay(CurrentTimeOfDay()) == _stateOnCreate) return;
  // Marked at once, so the next frame's check cannot make another copy.
  _status = MusicStatuc::fade;
  ReCreateBGMusic();
}

void BackgroundMusic::ReCreateBGMusic() {
  engine::GameObject* copy = engine::Instantiate(&gameObject());
  if (copy != nullptr) {
    // PlayMusic chooses by the day state the copy reads in its own OnCreate, so that must have run
    // before this call.
    if (auto* player = copy->GetComponent<BackgroundMusic>()) player->PlayMusic(_sceneName);
  }
  // Runs even if no copy was made, so the old track ends either way.
  FadeMusic();
}

void BackgroundMusic::OnRemove() { engine().Module<engine::Resources>().UnloadUnusedAssets(); }
