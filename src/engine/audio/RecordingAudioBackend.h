#pragma once
// The headless back end: keeps every event, for tests and the headless program's output.
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
 public:
  void Submit(const AudioEvent& event) override { events_.push_back(event); }
  const std::vector<AudioEvent>& Events() const { return events_; }
  // Events whose clip has this name.
  std::vector<AudioEvent> EventsOf(std::string_view clip) const {
    std::vector<AudioEvent> found;
    for (const auto& e : events_) {
      if (e.clip == clip) found.push_back(e);
    }
    return found;
  }
  void Clear() { events_.clear(); }

 private:
  std::vector<AudioEvent> events_;
};

}  // namespace engine
