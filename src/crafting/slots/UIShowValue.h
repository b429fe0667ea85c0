#pragma once
// A value shown three ways at once, each optional: a text, a bar and a filled image. Slots show
// their cooldowns with it.
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/RecordCodec.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Velkin::Pallimor::UI {

class UIShowValue {
 public:
  // A maximum of 0 or less hides everything (there is nothing to divide by).
  void Repaint(float current, float maximum);
  // Hides the text, bar and image that are there and shown.
  void HideAll();

  engine::Ref<engine::Text> textField;
  // {0} the current value, {1} the maximum, {2} current / maximum.
  std::string textFormat = "{0}";
  int32_t roundToDecimals = 1;
  bool clearTextWhenZero = true;
  engine::Ref<engine::Slider> slider;
  bool hideSliderWhenZero = true;
  engine::Ref<engine::Image> imageFill;
  std::string activationClip;  // resource name; nothing in the game plays it

  static constexpr auto Members() {
    return std::tuple{engine::Member("textField", &UIShowValue::textField),
                      engine::Member("textFormat", &UIShowValue::textFormat),
                      engine::Member("roundToDecimals", &UIShowValue::roundToDecimals),
                      engine::Member("clearTextWhenZero", &UIShowValue::clearTextWhenZero),
                      engine::Member("slider", &UIShowValue::slider),
                      engine::Member("hideSliderWhenZero", &UIShowValue::hideSliderWhenZero),
                      engine::Member("imageFill", &UIShowValue::imageFill),
                      engine::Member("activationClip", &UIShowValue::activationClip)};
  }
};

}  // namespace Velkin::Pallimor::UI
