#pragma once
// The sound switch of the settings popup (see VolumeSwitch): set up at creation from the stored
// "IsSoundON", it turns the game's effects on and off.
#include "engine/Ref.h"
#include "hud/VolumeSwitch.h"

namespace engine {
class Slider;
}

class SoundVolumeSettings : public VolumeSwitch {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;

  engine::Ref<engine::Slider> soundSlider;

 protected:
  void TurnOn() override;
  void TurnOff() override;
};
