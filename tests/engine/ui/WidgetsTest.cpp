/*
 * Exercises single widgets: rectangles, texts, sliders, input fields, dropdowns, canvas groups and
 * image fills. The tests build their widget on the fixture's 800 x 600 canvas, set values by code
 * or by a pointer click, and read the state back. Where a widget reports changes, its handler
 * notes them in the shared recorder, and comparing the whole list catches an extra report as well
 * as a missing one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiFixture.h"
#include "support/CallRecorder.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;

class WidgetsTest : public UiFixture {
 protected:
  CallRecorder calls;
};

TEST_F(WidgetsTest, a_rectangle_is_placed_by_anchors_pivot_position_and_size_delta) {
  engine::GameObject* o = engine.CreateObject("Bar", canvas);
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};  // stretched along the top edge
  rt->pivot = {0.5f, 1};
  rt->anchoredPosition = {0, -10};
  rt->sizeDelta = {-40, 50};

  // The anchors span 800 x 0 pixels at y 600, so the size is 800 - 40 by 0 + 50. The pivot point
  // lies at x 400, y 600 - 10 = 590; half of 760 to its left gives x 20, and the full height below
  // it gives y 540. The offsets measure the corners from the anchors, as in 540 - 600 = -60.
  EXPECT_EQ(rt->ScreenRect(), (engine::Rect{20, 540, 760, 50}));
  EXPECT_EQ(rt->rect(), (engine::Rect{-380, -50, 760, 50}));
  EXPECT_EQ(rt->OffsetMin(), glm::vec2(20, -60));
  EXPECT_EQ(rt->OffsetMax(), glm::vec2(-20, -10));

  // Moving the lower left corner keeps the upper right one at (780, 590), so the size becomes 780
  // x 90.
  rt->OffsetMin({0, -100});
  EXPECT_EQ(rt->ScreenRect(), (engine::Rect{0, 500, 780, 90}));
  rt->SetSizeWithCurrentAnchors(0, 100);
  EXPECT_FLOAT_EQ(rt->ScreenRect().width, 100);
  rt->FillParent();
  EXPECT_EQ(rt->ScreenRect(), (engine::Rect{0, 0, 800, 600}));
}

TEST_F(WidgetsTest, a_text_measures_its_preferred_height_wrapped_at_its_width) {
  auto* text = Panel("Description", {0, 0, 100, 50})->AddComponent<engine::Text>();
  text->fontSize = 20;  // 10 pixels a character
  text->text = "one two three";
  // On one line the text would take 130 pixels, so it breaks after "two" into 2 lines of 23
  // pixels.
  EXPECT_NEAR(text->PreferredHeight(), 2 * 23.0f, 1e-3f);
  text->text = "one\ntwo three four";
  // The given line break is kept and "two three four" wraps once more, which makes 3 lines. The
  // preferred width ignores wrapping: the longest given line has 14 characters, hence 140 pixels.
  EXPECT_NEAR(text->PreferredHeight(), 3 * 23.0f, 1e-3f);
  EXPECT_NEAR(text->PreferredWidth(), 140.0f, 1e-3f);
}

// Ignores every argument but the text, so three lines give exactly 30 whatever the font size.
struct TenPerLine : engine::TextMetric {
  glm::vec2 Measure(std::string_view text, int, float, float) const override {
    return {0, 10.0f * static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'))};
  }
};

TEST_F(WidgetsTest, an_installed_text_metric_replaces_the_estimate) {
  engine.Module<engine::TextMetrics>().Use(std::make_unique<TenPerLine>());
  auto* text = Panel("Info", {0, 0, 100, 50})->AddComponent<engine::Text>();
  text->text = "a\nb\nc";
  EXPECT_EQ(text->PreferredHeight(), 30.0f);
}

TEST_F(WidgetsTest, a_slider_keeps_its_value_in_range_and_reports_only_changes) {
  auto* slider = Panel("Noise", {0, 0, 200, 20})->AddComponent<engine::Slider>();
  slider->MaxValue(10);
  slider->WholeNumbers(true);
  slider->onValueChanged.AddListener([&](float v) { calls.Note(std::to_string(static_cast<int>(v))); });

  slider->Value(2.5f);  // half to even
  slider->Value(2.4f);  // still 2
  slider->Value(42);
  slider->SetValueWithoutNotify(0);
  // The click lies at 150 / 200 of the width: 0.75 x 10 = 7.5, which rounds to 8. The silent reset
  // to 0 before it leaves no entry.
  Events().Click({150, 10});

  EXPECT_THAT(calls.calls, ElementsAre("2", "10", "8"));
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.8f);
}

TEST_F(WidgetsTest, an_input_field_filters_integers_limits_length_and_shows_its_placeholder) {
  engine::GameObject* o = Panel("Amount", {0, 0, 200, 30});
  auto* field = o->AddComponent<engine::InputField>();
  // The children take no pointer events, so the click below lands on the field's own image.
  auto* shown = Panel("Text", {0, 0, 200, 30}, o, false)->AddComponent<engine::Text>();
  auto* placeholder = Panel("Placeholder", {0, 0, 200, 30}, o, false)->AddComponent<engine::Text>();
  field->textComponent = shown;
  field->placeholder = placeholder;
  field->contentType = engine::ContentType::IntegerNumber;
  field->characterLimit = 4;
  field->onEndEdit.AddListener([&](const std::string& s) { calls.Note("end " + s); });
  Frames(1);
  EXPECT_TRUE(placeholder->Enabled());

  Events().Click({10, 10});
  ASSERT_TRUE(field->IsFocused());
  // The letter and the second minus are dropped. The leading minus counts towards the limit of 4,
  // so the text is full after the 3.
  field->Type("-1a2-34567");
  EXPECT_EQ(field->text(), "-123");
  EXPECT_EQ(shown->text, "-123");
  EXPECT_FALSE(placeholder->Enabled());

  Events().Click({500, 500});  // elsewhere: focus leaves and editing ends
  EXPECT_FALSE(field->IsFocused());
  EXPECT_THAT(calls.calls, ElementsAre("end -123"));
}

TEST_F(WidgetsTest, a_character_limit_counts_utf16_units_and_never_splits_a_character) {
  auto* field = Panel("Name", {0, 0, 200, 30})->AddComponent<engine::InputField>();
  field->characterLimit = 3;
  field->text("\xD0\xA1\xD0\xB0\xF0\x9F\x98\x80x");  // С, а, an emoji (two units), x
  // The emoji would bring the count to 4 units, so the text ends before it; the x is not taken
  // either, although it would fit by itself.
  EXPECT_EQ(field->text(), "\xD0\xA1\xD0\xB0");
}

TEST_F(WidgetsTest, a_dropdown_keeps_its_value_within_its_options_and_shows_the_caption) {
  engine::GameObject* o = Panel("Language", {0, 0, 200, 30});
  auto* dropdown = o->AddComponent<engine::Dropdown>();
  auto* caption = Panel("Label", {0, 0, 200, 30}, o, false)->AddComponent<engine::Text>();
  dropdown->captionText = caption;
  dropdown->AddOptions(std::vector<std::string>{"English", "Русский", "Deutsch"});
  dropdown->onValueChanged.AddListener([&](int32_t v) { calls.Note(std::to_string(v)); });

  dropdown->Value(7);
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(caption->text, "Deutsch");
  Events().Click({10, 10});
  ASSERT_TRUE(dropdown->IsExpanded());
  dropdown->Choose(1);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(caption->text, "Русский");
  // Clearing puts the value back to 0 without a report, so the calls end with the choice of 1.
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->Value(), 0);
  EXPECT_EQ(caption->text, "");
  EXPECT_THAT(calls.calls, ElementsAre("2", "1"));
}

TEST_F(WidgetsTest, a_canvas_group_that_is_not_interactable_disables_the_widgets_below_it) {
  engine::GameObject* window = Panel("Window", {0, 0, 400, 400});
  auto* group = window->AddComponent<engine::CanvasGroup>();
  auto* slider = Panel("Volume", {0, 0, 200, 20}, window)->AddComponent<engine::Slider>();
  group->interactable = false;
  EXPECT_FALSE(slider->IsInteractable());
  group->interactable = true;
  EXPECT_TRUE(slider->IsInteractable());
}

TEST_F(WidgetsTest, an_image_fill_stays_between_zero_and_one) {
  auto* image = Panel("Durability", {0, 0, 10, 10})->AddComponent<engine::Image>();
  image->FillAmount(1.5f);
  EXPECT_EQ(image->FillAmount(), 1.0f);
  image->FillAmount(-2);
  EXPECT_EQ(image->FillAmount(), 0.0f);
  // NaN compares false with both bounds, so a plain clamp would let it through.
  image->FillAmount(std::nanf(""));
  EXPECT_EQ(image->FillAmount(), 0.0f);
}

}  // namespace
}  // namespace vorlane::testing
