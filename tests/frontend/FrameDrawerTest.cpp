// The immediate-mode GUI's controls and the frame counter drawn over the rest.
#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/gui/GuiContext.h"
#include "frontend/DrawFixture.h"

namespace vorlane::testing {
namespace {

class FrameDrawerTest : public DrawFixture {};

// GUI rectangles count y from the top while Pixel counts it from the bottom, hence the 300 - y.
// The box starts at its group's corner, (200, 200), and would reach 350, so the point at 225 must
// be painted and the one at 275 cut off.
TEST_F(FrameDrawerTest, gui_controls_are_drawn_from_the_top_left_corner_and_cut_to_their_group) {
  Screen(400, 300);
  auto& gui = engine.Module<engine::GuiContext>();
  gui.BeginPass();
  gui.Button({10, 10, 100, 40}, "OK");  // 10 pixels below the top edge
  gui.BeginGroup({200, 200, 50, 50});
  gui.Box({0, 0, 150, 150}, "");  // reaches past its group
  gui.EndGroup();
  Draw();
  const Rgba button = Pixel(60, 300 - 30);
  EXPECT_FALSE(button.Near(kBackground)) << button;
  EXPECT_TRUE(Pixel(60, 30).Near(kBackground)) << "not mirrored to the bottom";
  EXPECT_FALSE(Pixel(225, 300 - 225).Near(kBackground, 4));
  EXPECT_TRUE(Pixel(275, 300 - 275).Near(kBackground)) << Pixel(275, 25);
}

TEST_F(FrameDrawerTest, the_frame_counter_and_scene_name_show_in_the_top_left_corner_when_asked) {
  Screen(400, 300);
  engine.Scenes().Register("Yard", [](engine::Engine&) {});
  engine.Scenes().LoadScene("Yard");
  Frames(3);
  // The corner is the top 24 rows. It stays empty until the counter is asked for, and even then
  // nothing may appear below y 250.
  const engine::Rect corner{0, 300 - 24, 200, 24};
  Draw();
  EXPECT_EQ(PixelsUnlike(Surface(), corner, kBackground), 0);
  drawer.ShowStats(true);
  Draw();
  EXPECT_GT(PixelsUnlike(Surface(), corner, kBackground), 100);
  EXPECT_EQ(PixelsUnlike(Surface(), {0, 0, 400, 250}, kBackground), 0);
}

}  // namespace
}  // namespace vorlane::testing
