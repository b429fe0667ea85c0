/*
 * Shows one current and maximum pair through up to three optional widgets: a text, a slider and a
 * fill image. Each is updated and hidden by its own near-zero rule, and a maximum that is not
 * positive hides them all.
 */
#include "crafting/slots/UIShowValue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Velkin::Pallimor::UI {

namespace {

std::string Rounded(float value, int32_t decimals) {
  char buffer[64];
  // Even the largest float, 39 digits before the point, fits the buffer with 6 decimals and a
  // sign.
  std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 6), static_cast<double>(value));
  return buffer;
}

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
  // The search resumes behind the inserted value, so replaced text is not scanned again.
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

void ShowValuePart(engine::Component* part, bool shown) {
  if (part != nullptr && part->gameObject().ActiveSelf() != shown) part->gameObject().SetActive(shown);
}

}  // namespace

void UIShowValue::Repaint(float current, float maximum) {
  // Written as a negation so that NaN is caught along with zero and negatives, before the
  // division.
  if (!(maximum > 0)) {
    HideAll();
    return;
  }
  const float part = current / maximum;
  if (engine::Text* text = textField.Get()) {
    if (current >= 0.0001f || !clearTextWhenZero) {
      // With 3 of 12 and 2 decimals, {0} becomes 3.00, {1} 12.00 and {2} 0.25.
      std::string line = textFormat;
      ReplaceAll(line, "{0}", Rounded(current, roundToDecimals));
      ReplaceAll(line, "{1}", Rounded(maximum, roundToDecimals));
      ReplaceAll(line, "{2}", Rounded(part, roundToDecimals));
      text->text = line;
      ShowValuePart(text, true);
    } else {
      text->text.clear();
      ShowValuePart(text, false);
    }
  }
  if (engine::Slider* bar = slider.Get()) {
    bar->MinValue(0);
    bar->MaxValue(maximum);
    ShowValuePart(bar, current > 0.0001f || !hideSliderWhenZero);
    if (bar->Value() != current) bar->Value(current);
  }
  if (engine::Image* image = imageFill.Get()) {
    ShowValuePart(image, part > 0.001f);
    if (image->FillAmount() != part) image->FillAmount(part);
  }
}

void UIShowValue::HideAll() {
  ShowValuePart(textField.Get(), false);
  ShowValuePart(slider.Get(), false);
  ShowValuePart(imageFill.Get(), false);
}

}  // namespace Velkin::Pallimor::UI
