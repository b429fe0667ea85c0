// The value display of the slots' cooldowns: text, bar and filled image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafting/slots/UIShowValue.h"
#include "engine/GameObject.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

// Paints a value display once per case and checks its text and which of its three parts stay
// active. A case gives the current and maximum value and the clearing switch, and the test wires
// up a text, a bar and a filled image on objects of their own before the repaint.
struct ValueCase {
  std::string what;
  float current, maximum;
  bool clearTextWhenZero;
  std::string text;
  bool textShown, barShown, imageShown;
};

class UIShowValueTest : public vorlane::testing::EngineFixture,
                        public ::testing::WithParamInterface<ValueCase> {};

TEST_P(UIShowValueTest, repaint_shows_text_bar_and_image_by_the_value) {
  const ValueCase& c = GetParam();
  Velkin::Pallimor::UI::UIShowValue value;
  // The third place takes the fraction: 0.5 of 2 is 0.25, which one decimal shows as 0.2.
  value.textFormat = "{0} of {1} ({2})";
  value.roundToDecimals = 1;
  value.clearTextWhenZero = c.clearTextWhenZero;
  value.textField = engine.CreateObject("Text")->AddComponent<engine::Text>();
  value.slider = engine.CreateObject("Bar")->AddComponent<engine::Slider>();
  value.imageFill = engine.CreateObject("Fill")->AddComponent<engine::Image>();
  value.Repaint(c.current, c.maximum);
  EXPECT_EQ(value.textField->text, c.text);
  EXPECT_EQ(value.textField->gameObject().ActiveSelf(), c.textShown);
  EXPECT_EQ(value.slider->gameObject().ActiveSelf(), c.barShown);
  EXPECT_EQ(value.imageFill->gameObject().ActiveSelf(), c.imageShown);
  // The check divides by the maximum itself, so it runs only for cases that show the image, which
  // leaves out the one with a maximum of zero.
  if (c.imageShown) {
    EXPECT_FLOAT_EQ(value.imageFill->FillAmount(), c.current / c.maximum);
  }
}

// The two 0.00005 cases differ only in the clearing switch: it decides the text, while bar and
// image are hidden either way.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIShowValueTest,
    ::testing::ValuesIn(std::vector<ValueCase>{
        {"a_running_cooldown_shows_everywhere", 0.5f, 2, true, "0.5 of 2.0 (0.2)", true, true, true},
        {"a_tiny_rest_clears_the_text", 0.00005f, 1, true, "", false, false, false},
        {"without_clearing_a_tiny_rest_still_reads", 0.00005f, 1, false, "0.0 of 1.0 (0.0)", true, false,
         false},
        {"a_maximum_of_zero_hides_instead_of_dividing", 0.5f, 0, true, "", false, false, false},
    }),
    vorlane::testing::CaseNames([](const ValueCase& c) { return c.what; }));

}  // namespace
