#pragma once
// What the sound and the music switch of the settings popup share: a slider used as a
// two-position switch. At exactly 0 the handle shows the off picture, the label reads "Off" and
// the switch turns its side off; at exactly 1 the same for on; any value between changes
// nothing. Each change is stored at once by the audio settings.
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/resources/Sprite.h"

namespace engine {
class GameObject;
class Image;
class LocalisedText;
class Slider;
}  // namespace engine

class VolumeSwitch : public engine::Component {
 public:
  static constexpr std::string_view kOffTerm = "Settings_Popup/Off_Label";
  static constexpr std::string_view kOnTerm = "Settings_Popup/On_Label";

  static void Describe(engine::TypeDescription& t);

  // The value check, run on every change of the slider.
  void OnValueChanged(float value);

  engine::Ref<engine::GameObject> handle;
  engine::SpritePtr offImage;
  engine::SpritePtr onImage;
  engine::Ref<engine::LocalisedText> LocalizeOnOFFText;
  engine::Ref<engine::Image> myImageComponent;

 protected:
  // Finds the handle's image, listens to the slider, sets it to the stored switch (1 or 0) and
  // checks the value once.
  void SetUp(engine::Slider* slider, float storedVolume);
  virtual void TurnOn() = 0;
  virtual void TurnOff() = 0;

 private:
  void Show(const engine::SpritePtr& picture, std::string_view term);
};
