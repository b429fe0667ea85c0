#pragma once
// A breakable wall or piece of furniture of a neighbour base. Each stroke of the player's tool
// shows particles, plays the hit sound and raises the class-wide OnHit; the stroke that uses up
// HitCount breaks it: noise, the marker hidden, the ruin shown (its own destroying model or the
// pooled one of its template), the loot revealed and the roof groups behind it uncovered. The
// location save keeps the broken state under the unique name the builder gives it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/audio/AudioClip.h"
#include "locations/InteractionObject.h"

namespace engine {
class AudioSource;
}
class GeneratorSelection;

class AnothersWallObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);
  // Raised at every stroke on any piece of the scene.
  static engine::Signal<>& OnHit();

  // The own audio source to the sound mixer, the loot choice looked up once.
  void OnCreate() override;
  // Shows the ruin and the loot of a broken piece, the intact model (loot hidden) otherwise,
  // and joins the scene's interactables once.
  void OnBegin() override;
  // One stroke; a broken piece takes no more.
  void ApplyIteraction() override { ApplyDamage(); }
  void ApplyDamage();

  bool IsBroken() const { return _isBroken; }
  // True: no more interaction, the marker off, the loot shown, the roof groups hidden.
  void IsBroken(bool value);
  const std::string& UniqueName() const { return _uniqueName; }
  void UniqueName(std::string value) { _uniqueName = std::move(value); }
  ::GeneratorSelection* GeneratorSelection() const { return _generatorSelection.Get(); }
  // Each interaction point to the nearest navigation point within 2; points with none stay.
  void CheckInteractionPositions();

  engine::Ref<::GeneratorSelection> _generatorSelection;
  bool _isBroken = false;
  engine::Ref<engine::AudioSource> _sound;
  std::string _uniqueName;
  int32_t HitCount = 5;
  int32_t Noise = 0;
  int32_t ParticleDuration = 1;
  // The hit particles' template, optional.
  std::string ParticleObject;
  std::vector<engine::Ref<engine::GameObject>> RoofObjects;
  engine::AudioClipPtr SoundHit;

 private:
  void Break();
  void ShowRuin();
};
