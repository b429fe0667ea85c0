#include "hud/VolumeSwitch.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/localisation/LocalisedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

void VolumeSwitch::Describe(engine::TypeDescription& t) {
  t.Field("handle", &VolumeSwitch::handle);
  t.Field("offImage", &VolumeSwitch::offImage);
  t.Field("onImage", &VolumeSwitch::onImage);
  t.Field("LocalizeOnOFFText", &VolumeSwitch::LocalizeOnOFFText);
}

void VolumeSwitch::SetUp(engine::Slider* slider, float storedVolume) {
  if (handle) myImageComponent = handle->GetComponent<engine::Image>();
  if (slider == nullptr) return;
  slider->onValueChanged.AddListener(*this, [this](float value) { OnValueChanged(value); });
  slider->Value(storedVolume);
  OnValueChanged(slider->Value());
}

void VolumeSwitch::OnValueChanged(float value) {
  // Only the two ends act: a value on the way between them is no decision.
  if (value == 0.0f) {
    Show(offImage, kOffTerm);
    TurnOff();
  } else if (value == 1.0f) {
    Show(onImage, kOnTerm);
    TurnOn();
  }
}

void VolumeSwitch::Show(const engine::SpritePtr& picture, std::string_view term) {
  if (myImageComponent) myImageComponent->sprite = picture;
  if (LocalizeOnOFFText) LocalizeOnOFFText->Term(std::string(term));
}
