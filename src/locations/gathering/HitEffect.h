#pragma once
// What a stroke on a deposit or a tree shows and sounds: a copy of the hit effect that emits
// one burst and goes on its own clock (it outlives the object that made it), and one-shot
// sounds at the object's place at the sound switch's volume; the objects' own sources go to the
// mixer.
#include <glm/glm.hpp>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

class HitEffect {
 public:
  static constexpr int kBurst = 10;

  // A copy of the effect template at `place`'s position and rotation, its particle system (when
  // it has one) emitting kBurst at once, removed `seconds` later. Null for no or an unknown path.
  static engine::GameObject* Spawn(const std::string& templatePath, const engine::Transform& place,
                                   float seconds);
  // The object's own audio source routed to the mixer's sound group; null without one.
  static engine::AudioSource* RouteOwnSource(engine::GameObject& object);
  // Nothing without a clip.
  static void PlayOnce(const engine::AudioClipPtr& clip, const glm::vec3& position);
};
