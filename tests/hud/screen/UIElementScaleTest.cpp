// The element scaler on wide and ordinary screens, and the height of its two-column grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "hud/screen/UIElementScale.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

// Checks both jobs of UIElementScale, which it does when its object is activated: fitting an
// element to a wide screen, and sizing a grid to its children. Each test sets the resolution first
// and builds the object inactive, so the script meets finished values. Switching the object off
// and on again then shows the difference between the two jobs, as the shrink is applied once while
// the grid is measured anew each time.
struct ScreenCase {
  const char* what;
  int32_t width, height;
  float scale, x, width_after;
};

class UIElementScaleScreenTest : public vorlane::testing::EngineFixture,
                                 public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UIElementScaleScreenTest, a_wide_screen_shrinks_and_shifts_the_element_once) {
  const ScreenCase& c = GetParam();
  engine.Module<engine::Screen>().SetResolution(c.width, c.height);
  engine::GameObject* element = engine.CreateObject("Element");
  element->SetActive(false);
  auto* rect = element->AddComponent<engine::RectTransform>();
  rect->anchoredPosition = {100, -40};
  rect->sizeDelta = {300, 80};
  element->AddComponent<UIElementScale>();
  element->SetActive(true);
  Frames(1);
  // Shrinking again would be plain to see: the scale would fall from 0.8 to 0.64.
  element->SetActive(false);
  element->SetActive(true);  // a second activation changes nothing more
  EXPECT_FLOAT_EQ(element->transform().LocalScale().x, c.scale);
  EXPECT_FLOAT_EQ(element->transform().LocalScale().y, c.scale);
  EXPECT_FLOAT_EQ(element->transform().LocalScale().z, 1);
  // On the wide screen the width goes from 300 to 300 * 0.8 = 240, and x moves right by the same
  // 60, from 100 to 160. Height and y keep their values.
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, c.x);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -40);
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, c.width_after);
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 80);
}

INSTANTIATE_TEST_SUITE_P(Screens, UIElementScaleScreenTest,
                         ::testing::ValuesIn(std::vector<ScreenCase>{
                             {"2160 x 1080 shrinks", 2160, 1080, 0.8f, 160, 240},
                             {"1920 x 1080 stays", 1920, 1080, 1, 100, 300},
                         }),
                         vorlane::testing::CaseNames([](const ScreenCase& c) {
                           // googletest accepts only letters, digits and underscores in case
                           // names, so these labels with spaces depend on CaseNames to make them
                           // fit.
                           return std::string(c.what);
                         }));

class UIElementScaleTest : public vorlane::testing::EngineFixture {};

TEST_F(UIElementScaleTest, the_grid_takes_the_height_of_its_shown_children_in_two_columns) {
  // An ordinary screen keeps the wide-screen shrink out of the sizes measured here.
  engine.Module<engine::Screen>().SetResolution(1920, 1080);
  engine::GameObject* list = engine.CreateObject("List");
  list->SetActive(false);
  auto* rect = list->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {400, 10};
  auto* grid = list->AddComponent<engine::GridLayoutGroup>();
  grid->padding.top = 12;
  grid->cellSize = {180, 50};
  grid->spacing = {10, 8};
  std::vector<engine::GameObject*> rows;
  for (int i = 0; i < 6; ++i) {
    rows.push_back(engine.CreateObject("Row" + std::to_string(i), list));
    rows.back()->AddComponent<engine::RectTransform>();
  }
  // Leaves five of six shown. An odd count proves that a half-filled row gets its full height.
  rows[5]->SetActive(false);
  list->AddComponent<UIElementScale>();
  list->SetActive(true);
  // The gap of 8 is counted after each row, the last one included: 12 + 3 * 58 = 186. No frame has
  // run, so the height is set during activation.
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 12 + 3 * (50 + 8)) << "five shown children make three rows";
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, 400) << "the width stays";

  list->SetActive(false);
  rows[5]->SetActive(true);
  // Row 5 is back and two others are hidden, so four remain in two rows: 12 + 2 * 58 = 128. The
  // height has to shrink as well as grow.
  rows[0]->SetActive(false);
  rows[1]->SetActive(false);
  list->SetActive(true);
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 12 + 2 * (50 + 8)) << "each activation counts again";
}

}  // namespace
