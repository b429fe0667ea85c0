/*
 * Sets the music switch up from its slider and the current music volume, and passes switching on
 * to AudioSettings; while that has no instance, switching does nothing.
 */
#include "hud/MusicVolumeSettings.h"

#include "engine/ui/Slider.h"
#include "hud/AudioSettings.h"

ENGINE_REGISTER(MusicVolumeSettings);

void MusicVolumeSettings::Describe(engine::TypeDescription& t) {
  VolumeSwitch::Describe(t);
  t.Field("musicSlider", &MusicVolumeSettings::musicSlider);
}

void MusicVolumeSettings::OnCreate() { SetUp(musicSlider.Get(), AudioSettings::GetCurrentMusicVolume()); }

void MusicVolumeSettings::TurnOn() {
  if (AudioSettings* settings = AudioSettings::Instance()) settings->MusicTurnOn();
}

void MusicVolumeSettings::TurnOff() {
  if (AudioSettings* settings = AudioSettings::Instance()) settings->MusicTurnOff();
}
