/*
 * Draws small immediate-mode screens and checks the controls recorded in a pass, along with the
 * state the screens keep. Input such as clicks, typing and scrolling is queued on the context
 * first and takes effect when the next frame runs the drawing code. The screens store what each
 * control returns and hand it back in the following pass, so a test reads results from the
 * component after a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/gui/GuiContext.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

// A kit-style screen: a box, a group with a button and a field, and a scroll list.
struct GuiTestScreen : engine::Component {
  int presses = 0;
  std::string name = "Enter Your Name";
  glm::vec2 scroll{0, 0};
  bool music = true;

  void OnDrawGui() override {
    auto& gui = *engine::GuiContext::Current();
    gui.Box({0, 0, 400, 300}, "Character");
    // Shifts the controls inside by (100, 50) and clips them to x 100 to 300 and y 50 to 150.
    gui.BeginGroup({100, 50, 200, 100});
    if (gui.Button({10, 10, 100, 30}, "Start")) ++presses;
    name = gui.TextField({10, 50, 300, 30}, name, 12);
    gui.EndGroup();
    music = gui.Toggle({0, 200, 80, 20}, music, "Music");
    // The content is 200 high in a view of 50, so the vertical offset can reach 150 at most.
    scroll = gui.BeginScrollView({0, 230, 100, 50}, scroll, {0, 0, 100, 200});
    for (int i = 0; i < 4; ++i) gui.Label({0, i * 50.0f, 100, 50}, "Row " + std::to_string(i));
    gui.EndScrollView();
  }
};

class GuiContextTest : public EngineFixture {
 protected:
  GuiContextTest() { screen = engine.CreateObject("Screen")->AddComponent<GuiTestScreen>(); }
  engine::GuiContext& Gui() { return engine.Module<engine::GuiContext>(); }
  GuiTestScreen* screen = nullptr;
};

TEST_F(GuiContextTest, every_control_is_recorded_with_its_screen_rectangle_clipping_and_style) {
  Frames(1);

  const engine::GuiControl* start = Gui().Find(engine::GuiControlKind::Button, "Start");
  ASSERT_NE(start, nullptr);
  // The button's (10, 10) plus the group's (100, 50).
  EXPECT_EQ(start->rect, (engine::Rect{110, 60, 100, 30}));
  EXPECT_EQ(start->style, "button");
  const engine::GuiControl* field = Gui().Find(engine::GuiControlKind::TextField, "Enter Your N");
  ASSERT_NE(field, nullptr) << "cut at 12 characters";
  // The field spans x 110 to 410, but the group ends at 300, leaving a width of 190.
  EXPECT_EQ(field->clipped, (engine::Rect{110, 100, 190, 30})) << "clipped by the group";
  ASSERT_NE(Gui().Find(engine::GuiControlKind::Label, "Row 1"), nullptr);
  // Clipped controls are still recorded; only Visible tells them apart.
  EXPECT_FALSE(Gui().Find(engine::GuiControlKind::Label, "Row 2")->Visible()) << "below the scroll view";
}

// The point (150, 70) lies inside the button's screen rectangle, 110 to 210 by 60 to 90. The
// second frame shows that the click was used up by the first.
TEST_F(GuiContextTest, a_scripted_click_presses_the_button_it_hits_in_the_next_pass_only) {
  Gui().ClickAt({150, 70});
  Frames(1);
  EXPECT_EQ(screen->presses, 1);
  EXPECT_TRUE(Gui().Find(engine::GuiControlKind::Button, "Start")->value);
  Frames(1);
  EXPECT_EQ(screen->presses, 1);

  Gui().ClickAt({5, 5});  // on the box only
  Frames(2);
  EXPECT_EQ(screen->presses, 1);
}

// A popup drawn at a lower depth over a screen button takes the click, though drawn second.
struct GuiTestPopup : engine::Component {
  int below = 0, above = 0;
  void OnDrawGui() override {
    auto& gui = *engine::GuiContext::Current();
    gui.Depth(0);
    if (gui.Button({0, 0, 200, 200}, "Behind")) ++below;
    gui.Depth(-1);
    if (gui.Button({50, 50, 100, 100}, "Popup")) ++above;
    gui.Depth(0);
  }
};

TEST_F(GuiContextTest, a_click_goes_to_the_control_of_the_lowest_depth_where_it_lands) {
  screen->Enabled(false);
  auto* popup = engine.CreateObject("Popup")->AddComponent<GuiTestPopup>();
  // One pass is drawn before the clicks, so both rectangles are already recorded. (60, 60) lies in
  // both buttons and must be kept from "Behind" although that is drawn first; (10, 10) lies only
  // in "Behind".
  Frames(1);
  Gui().ClickAt({60, 60});
  Gui().ClickAt({10, 10});
  Frames(1);
  EXPECT_EQ(popup->above, 1);
  EXPECT_EQ(popup->below, 1);
}

TEST_F(GuiContextTest, a_button_is_pressed_by_its_caption) {
  Gui().ClickButton("Start");
  Frames(1);
  EXPECT_EQ(screen->presses, 1);
}

TEST_F(GuiContextTest, typing_goes_to_the_focused_field_within_its_length) {
  // The default name would already fill the 12-character limit.
  screen->name.clear();
  Gui().FocusTextField(0);
  Gui().Type("Alexander the Great");
  Frames(1);
  EXPECT_EQ(screen->name, "Alexander th");
  // Focus lasts into the next frame, and each \b removes one character.
  Gui().Type("\b\b");
  Frames(1);
  EXPECT_EQ(screen->name, "Alexander ");
}

TEST_F(GuiContextTest, toggles_flip_on_a_click_and_scroll_views_scroll_within_their_content) {
  Gui().ClickAt({10, 210});
  Gui().Scroll(0, {0, 500});
  Frames(1);
  EXPECT_FALSE(screen->music);
  // The request for 500 is limited to 200 - 50 = 150, which brings Row 3 (150 to 200) into view.
  EXPECT_EQ(screen->scroll, glm::vec2(0, 150));
  Frames(1);
  EXPECT_TRUE(Gui().Find(engine::GuiControlKind::Label, "Row 3")->Visible());
  EXPECT_FALSE(Gui().Find(engine::GuiControlKind::Label, "Row 0")->Visible());
}

TEST_F(GuiContextTest, the_last_pass_stays_readable_until_the_next_begins) {
  Frames(1);
  size_t drawn = Gui().Controls().size();
  screen->Enabled(false);
  EXPECT_EQ(Gui().Controls().size(), drawn);
  // With nothing left to draw, the new pass still replaces the old list with an empty one.
  Frames(1);
  EXPECT_TRUE(Gui().Controls().empty());
}

}  // namespace
}  // namespace vorlane::testing
