/*
 * Keeps a particle effect's state: a playing flag, a start time and a count. Play, Stop and Clear
 * go through one helper that picks this system alone or those of the object's children. No update
 * runs here; the end of a run is worked out from the clock when asked.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void ParticleSystem::Describe(TypeDescription& t) {
  t.Field("duration", &ParticleSystem::duration);
  t.Field("loop", &ParticleSystem::loop);
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  // Called by name, Play and Stop ignore the argument and take the default, children included.
  t.Method("Play", [](Component& c, const MethodArg&) { static_cast<ParticleSystem&>(c).Play(); });
  t.Method("Stop", [](Component& c, const MethodArg&) { static_cast<ParticleSystem&>(c).Stop(); });
}
ENGINE_REGISTER(ParticleSystem);

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::OnBegin() {
  // Starts this system alone, as each child system has a playOnAwake of its own.
  if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    p.playing_ = true;
    p.started_at_ = p.engine().Time().PreciseNow();
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particle_count_ = 0; });
}

void ParticleSystem::Emit(int32_t count) {
  if (count > 0) particle_count_ += count;
}

bool ParticleSystem::IsPlaying() const {
  if (!playing_) return false;
  // A finished run leaves playing_ set, and only the clock ends it: started at 10 with duration 5,
  // it plays at 14.9 and not at 15.
  return loop || engine().Time().PreciseNow() - started_at_ < duration;
}

}  // namespace engine
