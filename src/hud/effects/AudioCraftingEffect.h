#pragma once
// A crafting station's looped work sound, heard only near the player. The squared distance to
// the player is compared with `distanceSound` itself, so the loop reaches as far as its square
// root (100 → 10 units). The sound sits on a child placed, once, at the station's position
// shifted by the camera's offset from the player, so the listener on the camera hears it where
// the player hears the station.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class AudioCraftingEffect : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Starts, keeps or stops the loop.
  void SetActiveSound(bool active);
  // The squared distance between the station and the player; the largest float without a player.
  float GetDistanceToPlayer() const;
  // The 3D settings of `fromSource`: spatial blend, mixer group and roll-off.
  static void SetSettingAudioSource(const engine::AudioSource& fromSource, engine::AudioSource& toSource);

  engine::AudioClipPtr _clip;
  engine::Ref<engine::GameObject> _objectSound;
  engine::Ref<engine::AudioSource> _source;
  float distanceSound = 0;
  float volume = 1;
  std::string clipResource;

 private:
  void RemoveSound();
};
