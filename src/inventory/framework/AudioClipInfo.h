#pragma once
// A sound with how to play it. Windows and triggers keep theirs and queue the same record
// again, so the audio manager tells queued records apart by identity.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Velkin::General {

struct AudioClipInfo {
  engine::AudioClipPtr audioClip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

using AudioClipInfoPtr = std::shared_ptr<const AudioClipInfo>;

}  // namespace Velkin::General
