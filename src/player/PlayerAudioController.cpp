/*
 * Answers footstep animation events with a clip from the set that matches the active scene's name.
 * A routine started in OnBegin loads the sets one after another through shared scratch members and
 * gives each set its clips only when that whole set is done. The step events share one timestamp
 * and one clip index, whichever foot or surface they come from.
 */
#include "player/PlayerAudioController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/resources/Resources.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(PlayerAudioController);

void PlayerAudioController::Describe(engine::TypeDescription& t) {
  t.Field("soundsStepOnScenes", &PlayerAudioController::soundsStepOnScenes);
  t.Field("gravelStep", &PlayerAudioController::gravelStep);
  t.Field("_audioSource", &PlayerAudioController::_audioSource);
  t.Method("OnStepFootLeft", &PlayerAudioController::OnStepFootLeft);
  t.Method("OnStepFootRight", &PlayerAudioController::OnStepFootRight);
  t.Method("OnStepFootLeftSquat", &PlayerAudioController::OnStepFootLeftSquat);
  t.Method("OnStepFootRightSquat", &PlayerAudioController::OnStepFootRightSquat);
}

void PlayerAudioController::OnBegin() {
  StartRoutine(LoadSounds());
  if (!_audioSource) {
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
      _audioSource = player->PlayerAudioSource;
  }
  _indexSound = 0;
  stepAt_ = engine().Time().PreciseUnscaledNow();
}

engine::Routine PlayerAudioController::LoadSounds() {
  // One set at a time, because LoadSet works in members that two loads would mix up. The loop
  // holds a reference across the waits, so soundsStepOnScenes must not be resized meanwhile.
  for (auto& set : soundsStepOnScenes) co_await LoadSet(&set);
  co_await LoadSet(&gravelStep);
}

engine::Routine PlayerAudioController::LoadSet(SoundsStepOnSurface* set) {
  _preloadCollection.clear();
  // A copy: the set's own list may change while loads are pending.
  const std::vector<std::string> paths = set->ResourcesStepFoot;
  for (const std::string& path : paths) {
    _preloadClip.reset();
    auto* resources = engine::Resources::Current();
    if (!path.empty() && resources != nullptr) {
      auto request = resources->LoadAsync(path, engine::ResourceKind::Clip);
      while (!request->IsDone()) co_await engine::NextFrame{};
      _preloadClip = request->Clip();
    }
    // A skipped path adds a null clip, so clips keep the positions of their paths.
    _preloadCollection.push_back(_preloadClip);
  }
  set->AudiosStepFoot = std::move(_preloadCollection);
  _preloadCollection.clear();
}

double PlayerAudioController::StopwatchMilliseconds() const {
  return (engine().Time().PreciseUnscaledNow() - stepAt_) * 1000.0;
}

void PlayerAudioController::OnStepFoot(TypeFoot /*foot*/, TypePosition pos) {
  if (StopwatchMilliseconds() < kStepGateMilliseconds) return;
  // Stamped before a clip is looked for, so a step without clips also closes the gate; dropped
  // steps do not extend it.
  stepAt_ = engine().Time().PreciseUnscaledNow();
  const std::string& scene = engine().Scenes().ActiveScene().name;
  const SoundsStepOnSurface* set = &gravelStep;
  for (const auto& candidate : soundsStepOnScenes) {
    if (std::find(candidate.playOnScenes.begin(), candidate.playOnScenes.end(), scene) !=
        candidate.playOnScenes.end()) {
      set = &candidate;
      break;
    }
  }
  if (set->AudiosStepFoot.empty()) return;
  // Advances before playing, so with three clips 2 wraps to 0. The modulo also brings an index
  // left by a longer set into range.
  _indexSound = (_indexSound + 1) % static_cast<int32_t>(set->AudiosStepFoot.size());
  const float volume = pos == TypePosition::squat ? set->volume * 0.5f : set->volume;
  if (_audioSource) _audioSource->PlayOneShot(set->AudiosStepFoot[static_cast<size_t>(_indexSound)], volume);
}
