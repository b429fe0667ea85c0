#pragma once
// A value shown three ways at once, each optional: a text, a bar and a filled image. Slots show
// their cooldowns with it.
#include <cstdint>
#include <string>

#include "engine/FieldCodec.h"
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
};

}  // namespace Velkin::Pallimor::UI

namespace engine {

template <>
struct FieldCodec<Velkin::Pallimor::UI::UIShowValue> {
  static bool Read(const Json& j, Velkin::Pallimor::UI::UIShowValue& out, ReferenceResolver& r) {
    return j.is_object() && ReadRecordMember(j, "textField", out.textField, r) &&
           ReadRecordMember(j, "textFormat", out.textFormat, r) &&
           ReadRecordMember(j, "roundToDecimals", out.roundToDecimals, r) &&
           ReadRecordMember(j, "clearTextWhenZero", out.clearTextWhenZero, r) &&
           ReadRecordMember(j, "slider", out.slider, r) &&
           ReadRecordMember(j, "hideSliderWhenZero", out.hideSliderWhenZero, r) &&
           ReadRecordMember(j, "imageFill", out.imageFill, r) &&
           ReadRecordMember(j, "activationClip", out.activationClip, r);
  }
  static Json Write(const Velkin::Pallimor::UI::UIShowValue& v, ReferenceResolver& r) {
    return Json{{"textField", FieldCodec<Ref<Text>>::Write(v.textField, r)},
                {"textFormat", v.textFormat},
                {"roundToDecimals", v.roundToDecimals},
                {"clearTextWhenZero", v.clearTextWhenZero},
                {"slider", FieldCodec<Ref<Slider>>::Write(v.slider, r)},
                {"hideSliderWhenZero", v.hideSliderWhenZero},
                {"imageFill", FieldCodec<Ref<Image>>::Write(v.imageFill, r)},
                {"activationClip", v.activationClip}};
  }
};

}  // namespace engine
