#pragma once
// What an audio back end is told: one line per start or stop of a sound.
#include <glm/glm.hpp>
#include <string>

namespace engine {

enum class AudioEventKind { Play, OneShot, Stop, PlayAtPoint };

struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Play;
  std::string clip;    // clip name; empty for a stop
  std::string source;  // name of the sounding object
  std::string group;   // output mixer group; empty for none
  float volume = 1;    // after the source's and the groups' volumes
  float pitch = 1;
  bool loop = false;
  float spatialBlend = 0;
  glm::vec3 position{0, 0, 0};
  double at = 0;  // engine time, unscaled
};

}  // namespace engine
