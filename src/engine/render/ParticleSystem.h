#pragma once
// A particle effect. Headless it counts: playing or not, particles emitted, and how long the
// effect runs. Stop with children stops every particle system below the object as well.
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  static void Describe(TypeDescription& t);

  float duration = 5;  // seconds of one run
  bool loop = true;
  bool playOnAwake = true;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Adds `count` particles at once (negative counts are ignored).
  void Emit(int32_t count);
  bool IsPlaying() const;
  // Particles emitted since the last Clear.
  int32_t ParticleCount() const { return particle_count_; }

  void OnBegin() override;

 private:
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);

  bool playing_ = false;
  double started_at_ = 0;
  int32_t particle_count_ = 0;
};

}  // namespace engine
