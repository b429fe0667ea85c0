#pragma once
// A click sound for a button or a toggle on the same object, loaded from resources by
// `pathClip`. One clip map serves every instance of the app run, so each path loads once:
// the first instance to start enters a placeholder and loads the clip in the background; a
// click before that is done plays nothing. A click on a path nobody preloaded loads it at once.
// A toggle clicks only when it is switched on.
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
class Button;
class ResourceRequest;
class Toggle;
}  // namespace engine

class SoundOnClick : public engine::Component {
 public:
  // Resource path to its clip; a null clip is a path still loading or that loads nothing.
  using ClipMap = std::map<std::string, engine::AudioClipPtr, std::less<>>;

  static void Describe(engine::TypeDescription& t);
  // The shared map, or null before the first instance made it.
  static const ClipMap* clips();

  void OnBegin() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void onClickButton();
  void onClickToggle(bool value);

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Toggle> _toggle;
  engine::Ref<engine::AudioSource> _audioSource;  // kept for the scenes that set it; unused
  std::string pathClip;

 private:
  engine::Routine Start();
  engine::Routine PreloadClip();

  engine::Connection clickConnection_;
  engine::Connection toggleConnection_;
};
