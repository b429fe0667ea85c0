// The user interface drawn where its rectangles say, over the world, in its states.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/DrawFixture.h"
#include "support/PlatformTempFolder.h"
#include "support/TestPng.h"

namespace vorlane::testing {
namespace {

// Opaque colours that are easy to tell apart. As bytes the panel is 0.8 x 255 = 204 red with 0.2 x
// 255 = 51 green and blue.
constexpr glm::vec4 kPanel{0.8f, 0.2f, 0.2f, 1};
constexpr glm::vec4 kButton{0.2f, 0.6f, 0.9f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Gives each test a root canvas to hang objects on. A test sets the screen size, builds its tree,
// runs a frame, draws, and then reads pixels at places worked out from the anchors. Coordinates
// are in pixels with y up, so anchors from 0 to 0.5 in y mean the bottom half.
class UiDrawTest : public DrawFixture {
 protected:
  UiDrawTest() {
    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }
  // A child with anchors, pivot, position and size, as scene files give them.
  engine::GameObject* Child(const std::string& name, engine::GameObject* parent, glm::vec2 anchorMin,
                            glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size) {
    // Where both anchors are the same point, size is the object's full size. Where they are apart,
    // size is added to the span between them, so {0, 0} fills the span exactly. The pivot is left
    // at the component's default.
    engine::GameObject* o = engine.CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return o;
  }
  // Adds an Image on each call, so call it once per object. It returns the image so that the
  // caller can go on to set a sprite, a fill or a toggle's graphic.
  engine::Image* Paint(engine::GameObject* o, const glm::vec4& color) {
    auto* image = o->AddComponent<engine::Image>();
    image->color = color;
    return image;
  }
  // The object needs a RectTransform, as those made by Child have; the result is read without a
  // null check.
  static engine::Rect RectOf(engine::GameObject* o) {
    return o->GetComponent<engine::RectTransform>()->ScreenRect();
  }

  engine::GameObject* canvas = nullptr;
};

// The name becomes the end of the test's name, so it must be a plain word.
struct ScreenCase {
  const char* name;
  int width, height;
};

class UiAnchorsTest : public UiDrawTest, public ::testing::WithParamInterface<ScreenCase> {};

// A popup: a panel stretched over the middle of the screen, two buttons placed from its centre,
// a label anchored to its top. Every size of window puts them where their anchors say.
TEST_P(UiAnchorsTest, panel_buttons_and_label_land_where_their_rect_transforms_say) {
  Screen(GetParam().width, GetParam().height);
  // Size zero between anchors at 0.1 and 0.9 leaves a margin of a tenth on each side. At 1280 x
  // 720 the panel runs from 128 to 1152 across and from 72 to 648 up.
  engine::GameObject* panel = Child("Popup", canvas, {0.1f, 0.1f}, {0.9f, 0.9f}, {0, 0}, {0, 0});
  Paint(panel, kPanel);
  // At 1280 x 720 the panel's centre is (640, 360), so this button is centred on (520, 300). The
  // two buttons are 240 apart and 160 wide, which leaves 80 pixels of panel between them.
  engine::GameObject* agree = Child("Agree", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {-120, -60}, {160, 60});
  Paint(agree, kButton);
  agree->AddComponent<engine::Button>();
  engine::GameObject* reject = Child("Reject", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, -60}, {160, 60});
  Paint(reject, kButton);
  reject->AddComponent<engine::Button>();
  // Stretched along the panel's top edge: the width is the panel's less 40, and the centre lies 40
  // below the edge. With a height of 60, the label ends 10 pixels short of the panel's top.
  engine::GameObject* label = Child("Label", panel, {0, 1}, {1, 1}, {0, -40}, {-40, 60});
  auto* text = label->AddComponent<engine::Text>();
  text->text = "I agree";
  text->fontSize = 32;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = kWhite;
  Frames(1);
  Draw();

  const engine::Rect panelRect = RectOf(panel);
  EXPECT_NEAR(panelRect.width, 0.8f * static_cast<float>(GetParam().width), 1);
  for (engine::GameObject* button : {agree, reject}) {
    const engine::Rect r = RectOf(button);
    EXPECT_TRUE(Pixel(r.Center()).Near(FromColor(kButton))) << button->Name() << " " << Pixel(r.Center());
    // Samples just inside a corner and just outside the left edge, so a button that is shifted or
    // of the wrong size fails even when its centre is covered. The few pixels of distance leave
    // room for rounding at the edges.
    EXPECT_TRUE(Pixel(static_cast<int>(r.x) + 2, static_cast<int>(r.y) + 2).Near(FromColor(kButton)));
    EXPECT_TRUE(Pixel(static_cast<int>(r.x) - 3, static_cast<int>(r.Center().y)).Near(FromColor(kPanel)))
        << "left of " << button->Name();
  }
  EXPECT_TRUE(
      Pixel(static_cast<int>(panelRect.x) + 3, static_cast<int>(panelRect.y) + 3).Near(FromColor(kPanel)));
  // Outside the panel the cleared screen must show, so the canvas itself paints nothing.
  EXPECT_TRUE(Pixel(static_cast<int>(panelRect.x) - 3, static_cast<int>(panelRect.y) - 3).Near(kBackground));
  // The label's text: bright pixels inside its rectangle, none of them outside.
  const engine::Rect labelRect = RectOf(label);
  EXPECT_GT(PixelsUnlike(Surface(), labelRect, FromColor(kPanel)), 50);
  // A strip 8 high fits in the 10 pixels between the label and the panel's top, so it holds plain
  // panel colour unless letters stick out.
  const engine::Rect above{labelRect.x, labelRect.y + labelRect.height, labelRect.width, 8};
  EXPECT_EQ(PixelsUnlike(Surface(), above, FromColor(kPanel)), 0);
}

// A wide, a nearly square and an upright screen, so that a mix-up of width and height cannot pass
// everywhere.
INSTANTIATE_TEST_SUITE_P(Screens, UiAnchorsTest,
                         ::testing::Values(ScreenCase{"wide", 1280, 720}, ScreenCase{"small", 800, 600},
                                           ScreenCase{"tall", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiDrawTest, a_text_longer_than_its_rectangle_is_cut_at_its_edges) {
  Screen(400, 300);
  // On this screen the label covers 150 to 250 across and 140 to 160 up.
  engine::GameObject* label = Child("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 20});
  auto* text = label->AddComponent<engine::Text>();
  text->text = "a long line of text that cannot fit in a hundred pixels";
  text->fontSize = 18;
  // With wrapping on, the text would break into lines and the strips at the sides would stay empty
  // without any cutting.
  text->wrap = false;
  text->alignment = engine::TextAnchor::MiddleCenter;
  Frames(1);
  Draw();
  const engine::Rect r = RectOf(label);
  EXPECT_GT(PixelsUnlike(Surface(), r, kBackground), 20);
  // The text is centred and would run over on both sides, so both are checked: 90 to 145 on the
  // left, 255 to 310 on the right. The gap of 5 pixels allows for soft edges.
  EXPECT_EQ(PixelsUnlike(Surface(), {r.x - 60, r.y, 55, r.height}, kBackground), 0);
  EXPECT_EQ(PixelsUnlike(Surface(), {r.x + r.width + 5, r.y, 55, r.height}, kBackground), 0);
}

TEST_F(UiDrawTest, a_picture_made_at_run_time_draws_from_its_own_bytes) {
  Screen(400, 300);
  engine::GameObject* avatar = Child("Avatar", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
  auto* image = avatar->AddComponent<engine::Image>();
  // The picture is one colour throughout, so stretching it from 4 x 4 to 80 x 80 leaves the middle
  // unchanged. The image's own colour is not set, so its default must not tint the picture.
  image->sprite = engine::SpriteFromImageBytes(MakePng(4, 4, 30, 160, 60), "photo");
  ASSERT_TRUE(image->sprite);
  Frames(1);
  Draw();
  EXPECT_TRUE(Pixel(RectOf(avatar).Center()).Near({30, 160, 60, 255})) << Pixel(RectOf(avatar).Center());
  // Bytes that are no picture make no sprite.
  EXPECT_FALSE(engine::SpriteFromImageBytes("not a picture", "photo"));
}

TEST_F(UiDrawTest, higher_sorting_orders_and_later_children_draw_on_top) {
  Screen(400, 300);
  auto* front = engine.CreateObject("Front");
  front->AddComponent<engine::RectTransform>();
  front->AddComponent<engine::Canvas>()->sortingOrder = 5;
  canvas->GetComponent<engine::Canvas>()->sortingOrder = 1;
  // The front canvas comes first in the tree but sorts above.
  Paint(Child("Top", front, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}), kButton);
  // Three areas overlap on 400 pixels: Top covers 0 to 200, Under the whole width, and Later 300
  // to 400. At x = 100 order 5 beats order 1, at 250 only Under is there, and at 350 the later of
  // two siblings wins.
  Paint(Child("Under", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0}), kPanel);
  Paint(Child("Later", canvas, {0.75f, 0}, {1, 1}, {0, 0}, {0, 0}), kWhite);
  Frames(1);
  Draw();
  EXPECT_TRUE(Pixel(100, 150).Near(FromColor(kButton))) << Pixel(100, 150);
  EXPECT_TRUE(Pixel(250, 150).Near(FromColor(kPanel))) << Pixel(250, 150);
  EXPECT_TRUE(Pixel(350, 150).Near(FromColor(kWhite))) << Pixel(350, 150);
}

TEST_F(UiDrawTest, canvas_group_alpha_fades_its_subtree_and_inactive_objects_are_not_drawn) {
  Screen(400, 300);
  engine::GameObject* group = Child("Group", canvas, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
  // The alpha sits on the parent while the child's own colour is opaque, so any fading seen must
  // have come down through the group.
  group->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  Paint(Child("Faded", group, {0, 0}, {1, 1}, {0, 0}, {0, 0}), kWhite);
  engine::GameObject* hidden = Child("Hidden", canvas, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
  Paint(hidden, kWhite);
  hidden->SetActive(false);
  Frames(1);
  Draw();
  // Half white over the background is the average of the two, channel by channel. The division
  // drops fractions, which the tolerance of Near absorbs.
  const Rgba half{(255 + kBackground.r) / 2, (255 + kBackground.g) / 2, (255 + kBackground.b) / 2, 255};
  EXPECT_TRUE(Pixel(100, 150).Near(half)) << Pixel(100, 150);
  EXPECT_TRUE(Pixel(300, 150).Near(kBackground)) << Pixel(300, 150);
}

TEST_F(UiDrawTest, buttons_show_pressed_and_not_interactable_states) {
  Screen(400, 300);
  engine::GameObject* pressed = Child("Pressed", canvas, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
  // Both buttons are white, so any state tint shows as a darker pixel.
  Paint(pressed, kWhite);
  pressed->AddComponent<engine::Button>();
  engine::GameObject* off = Child("Off", canvas, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
  Paint(off, kWhite);
  off->AddComponent<engine::Button>()->Interactable(false);
  Frames(1);
  // The pointer goes down and stays down, so the next picture shows the button while it is held.
  engine.Module<engine::EventSystem>().PointerDown({100, 150});
  Draw();
  const Rgba white = FromColor(kWhite);
  const Rgba atPressed = Pixel(100, 150), atOff = Pixel(300, 150);
  EXPECT_LT(atPressed.r, white.r - 30) << atPressed;
  EXPECT_LT(atOff.r, white.r - 30) << atOff;
  engine.Module<engine::EventSystem>().PointerUp({100, 150});
  // The pointer must also leave the button, or a hover tint could remain. It ends over the other
  // button, which does not respond.
  engine.Module<engine::EventSystem>().PointerMove({390, 10});
  Draw();
  EXPECT_TRUE(Pixel(100, 150).Near(white)) << Pixel(100, 150);
}

TEST_F(UiDrawTest, a_slider_shows_its_value_and_a_toggle_its_check_mark_while_on) {
  Screen(400, 300);
  // A slider across the bottom half: its fill a quarter of the way, then three quarters.
  engine::GameObject* bar = Child("Bar", canvas, {0, 0}, {1, 0.5f}, {0, 0}, {0, 0});
  Paint(bar, kPanel);
  engine::GameObject* fill = Child("Fill", bar, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Paint(fill, kWhite);
  auto* slider = bar->AddComponent<engine::Slider>();
  // The slider shows its value by resizing this rectangle. Over a bar 400 wide, 0.25 fills up to x
  // = 100 and 0.75 up to x = 300, so the samples lie 50 pixels to either side of each end.
  slider->fillRect = fill->GetComponent<engine::RectTransform>();
  // A toggle in the top half with its check mark.
  engine::GameObject* box = Child("Box", canvas, {0, 0.5f}, {1, 1}, {0, 0}, {0, 0});
  Paint(box, kPanel);
  // The box covers the top half, so the mark spans 160 to 240 across and 180 to 270 up, with (200,
  // 225) in its middle.
  engine::GameObject* check = Child("Check", box, {0.4f, 0.2f}, {0.6f, 0.8f}, {0, 0}, {0, 0});
  auto* toggle = box->AddComponent<engine::Toggle>();
  toggle->graphic = Paint(check, kButton);
  Frames(1);
  slider->Value(0.25f);
  toggle->IsOn(true);
  Draw();
  EXPECT_TRUE(Pixel(50, 75).Near(FromColor(kWhite))) << Pixel(50, 75);
  EXPECT_TRUE(Pixel(150, 75).Near(FromColor(kPanel))) << Pixel(150, 75);
  EXPECT_TRUE(Pixel(200, 225).Near(FromColor(kButton))) << Pixel(200, 225);
  // No frame runs between these changes and the drawing, so new values must show at once.
  slider->Value(0.75f);
  toggle->IsOn(false);
  Draw();
  EXPECT_TRUE(Pixel(250, 75).Near(FromColor(kWhite))) << Pixel(250, 75);
  EXPECT_TRUE(Pixel(350, 75).Near(FromColor(kPanel))) << Pixel(350, 75);
  EXPECT_TRUE(Pixel(200, 225).Near(FromColor(kPanel))) << "the check mark goes while off";
}

TEST_F(UiDrawTest,
       an_image_whose_picture_is_not_there_stands_in_dark_with_an_edge_and_a_plain_one_keeps_its_colour) {
  Screen(400, 300);
  engine::GameObject* window = Child("Window", canvas, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
  // The sprite names a picture that does not exist. The image's white must not be used as it is,
  // or the white label on top could not be read.
  Paint(window, kWhite)->sprite =
      std::make_shared<engine::Sprite>(engine::Sprite{"none", "UI/no_such_picture", 64, 64});
  engine::GameObject* label = Child("Label", window, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* text = label->AddComponent<engine::Text>();
  text->text = "Craft";
  text->fontSize = 40;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = kWhite;
  Paint(Child("Plain", canvas, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}), kWhite);
  Frames(1);
  Draw();
  const Rgba inside = Pixel(10, 10);
  EXPECT_LT(inside.r, 120) << "dark inside: " << inside;
  EXPECT_GT(Pixel(0, 150).r, 150) << "a lighter edge: " << Pixel(0, 150);
  int white = 0;
  // Counts bright pixels in a box of 120 x 40 around the window's middle, where the label's
  // centred text falls.
  for (int x = 40; x < 160; ++x)
    for (int y = 130; y < 170; ++y) white += Pixel(x, y).r > 200 ? 1 : 0;
  EXPECT_GT(white, 40) << "the white text shows on it";
  // An image with no sprite at all is a plain coloured rectangle, not a missing picture, and stays
  // white.
  EXPECT_TRUE(Pixel(300, 150).Near(FromColor(kWhite))) << Pixel(300, 150);
}

TEST_F(UiDrawTest, an_svg_sprite_draws_as_its_picture_and_one_without_a_picture_shows_its_name) {
  platform::fakes::PlatformTempFolder content;
  std::filesystem::create_directories(content / "resources" / "UI");
  {
    // A square of the panel's red over the whole picture.
    std::ofstream svg(content / "resources" / "UI" / "red_square.svg");
    // The stream closes at the end of this block, so the whole file is on disk before the sprite
    // is loaded. The fill cc3333 is 204, 51, 51, the same as 0.8, 0.2, 0.2.
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
        << R"(<rect x="0" y="0" width="32" height="32" fill="#cc3333"/></svg>)";
  }
  // The root has to be set before LoadSprite, whose name leaves out both the resources folder and
  // the file's ending: UI/red_square stands for resources/UI/red_square.svg.
  engine.Module<engine::Resources>().ContentRoot(content.Path());
  Screen(400, 300);
  Paint(Child("Picture", canvas, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}), kWhite)->sprite =
      engine.Module<engine::Resources>().LoadSprite("UI/red_square");
  // Built by hand instead of loaded, so the image has a sprite with a name but no picture behind
  // it.
  Paint(Child("Missing", canvas, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}), kWhite)->sprite =
      std::make_shared<engine::Sprite>(engine::Sprite{"icon_backpack", "UI/icon_backpack", 64, 64});
  Frames(1);
  Draw();
  EXPECT_TRUE(Pixel(100, 150).Near(FromColor({0.8f, 0.2f, 0.2f, 1}))) << Pixel(100, 150);
  // The stand-in is dark, with the sprite's name in light letters across its middle.
  int light = 0;
  for (int x = 210; x < 390; ++x)
    for (int y = 120; y < 180; ++y) light += Pixel(x, y).r > 140 ? 1 : 0;
  EXPECT_GT(light, 30) << "the name is written on the stand-in";
  EXPECT_LT(Pixel(300, 40).r, 120) << "away from the name it is dark: " << Pixel(300, 40);
}

TEST_F(UiDrawTest, a_scroll_view_cuts_its_content_at_the_viewport) {
  Screen(400, 300);
  // The view covers 150 to 250 across and the content 50 to 350, so x = 130 is inside the content
  // but outside the view. The view has no image of its own; what shows within it is the content.
  engine::GameObject* view = Child("View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  engine::GameObject* content = Child("Content", view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
  Paint(content, kPanel);
  scroll->content = content->GetComponent<engine::RectTransform>();
  Frames(1);
  Draw();
  EXPECT_TRUE(Pixel(200, 150).Near(FromColor(kPanel))) << Pixel(200, 150);
  EXPECT_TRUE(Pixel(200 - 70, 150).Near(kBackground)) << Pixel(130, 150);
}

TEST_F(UiDrawTest, filled_images_draw_their_share) {
  Screen(400, 300);
  engine::GameObject* bar = Child("Bar", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* image = Paint(bar, kButton);
  image->type = engine::ImageType::Filled;
  image->fillMethod = engine::FillMethod::Horizontal;
  // A quarter of 400 is 100, so x = 50 is painted and x = 150 is not. The rest must be left
  // undrawn, not merely dimmed, hence the comparison with the background.
  image->FillAmount(0.25f);
  Frames(1);
  Draw();
  EXPECT_TRUE(Pixel(50, 150).Near(FromColor(kButton))) << Pixel(50, 150);
  EXPECT_TRUE(Pixel(150, 150).Near(kBackground)) << Pixel(150, 150);
}

TEST_F(UiDrawTest, a_focused_input_field_shows_its_text_and_a_caret) {
  Screen(400, 300);
  engine::GameObject* fieldObject = Child("Field", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 40});
  Paint(fieldObject, glm::vec4(0, 0, 0, 1));
  engine::GameObject* textObject = Child("Text", fieldObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* text = textObject->AddComponent<engine::Text>();
  text->alignment = engine::TextAnchor::MiddleLeft;
  text->fontSize = 20;
  auto* field = fieldObject->AddComponent<engine::InputField>();
  // The field shows what is typed through this text object, so without the link the name would not
  // appear.
  field->textComponent = text;
  Frames(1);
  const engine::Rect r = RectOf(fieldObject);
  Draw();
  // Empty and not yet focused, the field must be pure black: no letters and no caret.
  EXPECT_EQ(PixelsUnlike(Surface(), r, {0, 0, 0, 255}), 0);
  // Typing needs the focus, which a click in the field's middle gives, as it would for a player.
  engine.Module<engine::EventSystem>().Click(r.Center());
  ASSERT_TRUE(field->IsFocused());
  field->Type("Mira");
  Draw();
  // The name near the left, the caret just after it; nothing at the far right.
  EXPECT_GT(PixelsUnlike(Surface(), {r.x, r.y, 80, r.height}, {0, 0, 0, 255}), 30);
  // The field runs from 50 to 350, so this is its right half, from 200 on. A centred text or a
  // caret put at the far end would show up here.
  EXPECT_EQ(PixelsUnlike(Surface(), {r.x + 150, r.y, 150, r.height}, {0, 0, 0, 255}), 0);
}

}  // namespace
}  // namespace vorlane::testing
