/*
 * Feeds the sound slider and the current sound volume to the shared switch at creation, and
 * forwards on and off to AudioSettings, doing nothing while it has no instance.
 */
#include "hud/SoundVolumeSettings.h"

#include "engine/ui/Slider.h"
#include "hud/AudioSettings.h"

ENGINE_REGISTER(SoundVolumeSettings);

void SoundVolumeSettings::Describe(engine::TypeDescription& t) {
  VolumeSwitch::Describe(t);
  t.Field("soundSlider", &SoundVolumeSettings::soundSlider);
}

void SoundVolumeSettings::OnCreate() { SetUp(soundSlider.Get(), AudioSettings::GetCurrentSoundVolume()); }

void SoundVolumeSettings::TurnOn() {
  if (AudioSettings* settings = AudioSettings::Instance()) settings->SoundTurnOn();
}

void SoundVolumeSettings::TurnOff() {
  if (AudioSettings* settings = AudioSettings::Instance()) settings->SoundTurnOff();
}
