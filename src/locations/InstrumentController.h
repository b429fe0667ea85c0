#pragma once
// A tool model in the player's hand (axe, pickaxe, saw, flame cutter): its own animation, its
// effect particles and its sounds, played on each stroke of the work it does. A tool whose
// effect is played as copies (a saw's sparks at the blade) keeps them in a pool under the
// player, reusing a copy once its burst has ended.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

class InstrumentController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // The tool's own animation ("Start", "StartLow", "Stop") with its running sound.
  void StartAnimation();
  void StartLowAnimation();
  void StopAnimation();
  // One burst of the effect; the running sound kept going.
  void EmmitParticles();
  // The stroke's sound, once at the tool's place, at the sound switch's volume.
  void PlayOnHitAudio();
  // Stops an effect played in place; pooled copies play on.
  void StopEmmitParticles();
  // Hiding the tool model stops its effect.
  void OnDeactivate() override;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> Particles;
  bool InstantiateParticles = false;
  engine::Ref<engine::GameObject> InstantiatePosition;
  engine::AudioClipPtr InteractionHitAudio;
  engine::AudioClipPtr InteractionEffectAudio;
  engine::Ref<engine::AudioSource> InteractionAudioSource;
  std::vector<engine::Ref<engine::ParticleSystem>> instantiatedParticles;

 private:
  void Start(const char* trigger);
  void EmitCopy();
};
