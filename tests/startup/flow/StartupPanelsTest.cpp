// The start-up road and its failures never show a blank screen: every panel, popup, text, bar and
// button of "Init", "MainMenu" and the loading scene has a rectangle to be drawn in, on the
// screen, and every popup a picture or a colour behind its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace {

// One scene to load, with the full paths of its popups written the way PathOf() builds them.
struct RoadCase {
  const char* scene;
  std::vector<const char*> popups;  // objects that cover the screen when shown
};

class StartupPanelsTest : public vorlane::testing::EngineFixture,
                          public ::testing::WithParamInterface<RoadCase> {
 protected:
  platform::fakes::PlatformTestServices services;
};

// Works upwards from the object, putting each parent's name in front, so name_popup becomes
// Canvas/name_popup. The leaf name alone would not do: Init has an errorPopUp under both Canvas
// and StartCanvas.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  for (const engine::GameObject* up = object.Parent(); up != nullptr; up = up->Parent())
    path = up->Name() + "/" + path;
  return path;
}

// The walk starts at the object itself, so an object that holds the canvas counts as under it.
bool UnderCanvas(const engine::GameObject& object) {
  for (const engine::GameObject* up = &object; up != nullptr; up = up->Parent())
    if (up->GetComponent<engine::Canvas>() != nullptr) return true;
  return false;
}

// Goes through the loaded scene once for the drawn objects, then once more for each listed popup.
// Objects with neither a Graphic nor a Selectable, such as plain grouping nodes, are passed over
// and not counted.
TEST_P(StartupPanelsTest, every_panel_popup_text_bar_and_button_has_a_rectangle_on_the_screen) {
  vorlane::testing::UseShippedContent(engine);
  // The limits below are written for 1920 by 1080, so the resolution and those numbers have to
  // change together.
  engine.Module<engine::Screen>().SetResolution(1920, 1080);
  ASSERT_TRUE(engine.Scenes().LoadScene(GetParam().scene));
  int checked = 0;
  engine.ForEachObject([&](engine::GameObject& object) {
    if (!UnderCanvas(object)) return;
    const bool drawn = object.GetComponent<engine::Graphic>() != nullptr ||
                       object.GetComponent<engine::Selectable>() != nullptr;
    if (!drawn) return;
    ++checked;
    const auto* rect = object.GetComponent<engine::RectTransform>();
    // A failed ASSERT returns from the lambda only: this object is left before its null rectangle
    // is used, and the walk goes on to the next one.
    ASSERT_NE(rect, nullptr) << PathOf(object) << " has nothing to be drawn in";
    // Every rectangle up to the canvas, so the object's own sits where its parents place it.
    for (const engine::GameObject* up = object.Parent(); up != nullptr && UnderCanvas(*up); up = up->Parent())
      EXPECT_NE(up->GetComponent<engine::RectTransform>(), nullptr)
          << PathOf(*up) << ", above " << object.Name();
    const engine::Rect box = rect->ScreenRect();
    EXPECT_GT(box.width, 1) << PathOf(object);
    EXPECT_GT(box.height, 1) << PathOf(object);
    // One pixel of slack is allowed at each edge: -1 on the left, 1920 + 1 on the right. The y
    // axis runs upwards from the bottom edge, so a negative y lies below the screen.
    EXPECT_GE(box.x, -1) << PathOf(object) << " starts left of the screen";
    EXPECT_LE(box.x + box.width, 1921) << PathOf(object) << " ends right of the screen";
    EXPECT_GE(box.y, -1) << PathOf(object) << " starts below the screen";
    EXPECT_LE(box.y + box.height, 1081) << PathOf(object) << " ends above the screen";
    if (const auto* slider = object.GetComponent<engine::Slider>(); slider != nullptr) {
      EXPECT_TRUE(slider->fillRect) << PathOf(object) << ": a bar with nothing to fill";
    }
  });
  // Without a minimum, a scene with nothing drawn under a canvas would pass with no checks made.
  EXPECT_GT(checked, 5);
  for (const char* path : GetParam().popups) {
    const engine::GameObject* popup = nullptr;
    engine.ForEachObject([&](engine::GameObject& object) {
      // The walk does not stop at a match, so if two objects share a path the last one visited is
      // tested.
      if (PathOf(object) == path) popup = &object;
    });
    // Here the ASSERT is in the test body, so a missing popup ends the case and the paths after it
    // are not looked at.
    ASSERT_NE(popup, nullptr) << path;
    EXPECT_NE(popup->GetComponent<engine::Image>(), nullptr) << path << " shows its texts on nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Road, StartupPanelsTest,
                         ::testing::ValuesIn(std::vector<RoadCase>{
                             {"Init",
                              {"Canvas/licensePopUp", "Canvas/errorPopUp", "Canvas/needUpdatePopUp",
                               "StartCanvas/errorPopUp", "StartCanvas/root", "StartCanvas/root/DevicePanel",
                               "StartCanvas/root/CloudPanel"}},
                             {"MainMenu", {"Canvas/name_popup", "Canvas/server_pick_server_popup"}},
                             {"IntermediateScene", {"Canvas/Hint", "Canvas/WeaponTip"}},
                         }),
                         vorlane::testing::CaseNames([](const RoadCase& c) { return c.scene; }));

}  // namespace
