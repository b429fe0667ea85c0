#include "SaveFlusher.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"

namespace app {

void SaveFlusher::Attach(engine::Engine& engine) {
  engine.Scenes().SceneLoaded.Connect([this](const engine::Scene&) { scene_switched_ = true; });
}

void SaveFlusher::BetweenFrames() {
  const bool changed = platform::Current().Store().HasUnflushedChanges();
  if (!changed) changed_since_.reset();
  else if (!changed_since_) changed_since_ = now_();
  const bool due = scene_switched_ || (changed_since_ && now_() - *changed_since_ >= delay_);
  scene_switched_ = false;
  if (!due) return;
  // Through the gateway, so the key lists the snapshots rely on go with the values.
  GP_PlayerPrefs::Save();
  changed_since_.reset();
  if (platform::Current().Store().HasUnflushedChanges()) changed_since_ = now_();
}

}  // namespace app
