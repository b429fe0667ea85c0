#pragma once
// A tool model in the player's hand (axe, pickaxe, saw, flame cutter): its own animation, its
// effect particles and its sounds, played on each stroke of the work it does.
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

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> Particles;
  engine::AudioClipPtr InteractionHitAudio;
  engine::AudioClipPtr InteractionEffectAudio;
  engine::Ref<engine::AudioSource> InteractionAudioSource;

 private:
  void Start(const char* trigger);
};
