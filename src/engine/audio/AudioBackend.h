#pragma once
// Where sounds go. The engine's own back end records them; a device back end may play them.
#include "engine/audio/AudioEvent.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Submit(const AudioEvent& event) = 0;
};

}  // namespace engine
