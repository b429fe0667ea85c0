#pragma once
// An enemy's four sounds (attack, death, running, taking a hit), each loaded in the background
// into a source of its own that copies the shared enemy sound settings, played so that they
// never talk over each other.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "hud/DataSound.h"

namespace engine {
class AudioSource;
}

class EnemyAudioController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;

  // Not while the player is dead, nor over the run or death sound.
  void PlayRun();
  // Not over the death sound; stops the run sound.
  void PlayAtack();
  // Not over the take-damage, attack or death sound.
  void PlayTakeDamage();
  // Removes the other sources; the death source goes a second after its clip ends.
  void PlayDie();

  // Usable: the clip has loaded and its source is still there (the death sound removes the others).
  static bool CheckDataSound(const DataSound& dataSound);
  // Spatial blend, output group, play-on-awake, maximum distance, roll-off mode and custom curve.
  static void SetSettingAudioSource(const engine::AudioSource& fromSource, engine::AudioSource& toSource);

  engine::Routine PreloadAudios();
  engine::Routine PreloadDataSound(DataSound* dataSound);

  DataSound atackSound;
  DataSound dieSound;
  DataSound runSound;
  DataSound takeDamageSound;

 private:
  static void PlayOnce(DataSound& sound);
};
