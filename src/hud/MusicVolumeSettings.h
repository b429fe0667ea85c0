#pragma once
// The music switch of the settings popup (see VolumeSwitch): set up at creation from the stored
// "IsMusicON", it turns the game's music on and off.
#include "engine/Ref.h"
#include "hud/VolumeSwitch.h"

namespace engine {
class Slider;
}

class MusicVolumeSettings : public VolumeSwitch {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;

  engine::Ref<engine::Slider> musicSlider;

 protected:
  void TurnOn() override;
  void TurnOff() override;
};
