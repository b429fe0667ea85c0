#pragma once
// The player's footsteps: the walk and run animations call it at each foot contact, full
// height or crouched. Each surface set lists the scenes it sounds in; gravel covers the rest.
// Within a set the clips play in turn, never two steps closer than 200 ms, crouched steps at
// half volume. Every clip loads in the background at the start; until then steps are silent.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "hud/SoundStepOnSurfaceOnScenes.h"
#include "hud/SoundsStepOnSurface.h"

class PlayerAudioController : public engine::Component {
 public:
  enum class TypeFoot : int32_t { left = 0, right = 1 };
  enum class TypePosition : int32_t { squat = 0, fullLenght = 1 };
  // Steps closer than this to the last sounded one are dropped.
  static constexpr double kStepGateMilliseconds = 200;

  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  void OnStepFootLeft() { OnStepFoot(TypeFoot::left, TypePosition::fullLenght); }
  void OnStepFootRight() { OnStepFoot(TypeFoot::right, TypePosition::fullLenght); }
  void OnStepFootLeftSquat() { OnStepFoot(TypeFoot::left, TypePosition::squat); }
  void OnStepFootRightSquat() { OnStepFoot(TypeFoot::right, TypePosition::squat); }
  void OnStepFoot(TypeFoot foot, TypePosition pos);

  std::vector<SoundStepOnSurfaceOnScenes> soundsStepOnScenes;
  SoundsStepOnSurface gravelStep;
  engine::Ref<engine::AudioSource> _audioSource;
  int32_t _indexSound = 0;

 private:
  engine::Routine LoadSounds();
  engine::Routine LoadSet(SoundsStepOnSurface* set);
  double StopwatchMilliseconds() const;

  double stepAt_ = 0;
  engine::AudioClipPtr _preloadClip;
  std::vector<engine::AudioClipPtr> _preloadCollection;
};
