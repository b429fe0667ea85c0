// The window layout fixer: the screen classes, and the named elements it moves and resizes on
// wide and 4:3 screens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "building/mechanism/MechanismUI.h"
#include "crafting/BoxUI.h"
#include "crafting/layout/Interface.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/windows/UIWindow.h"
#include "locations/doors/CardAccessUI.h"
#include "quests/ReputationUI.h"
#include "quests/TraderUIC.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

using Tessaro::Inventory::Interface;
using Tessaro::Inventory::Ratio;

// One resolution and the two answers expected for it: the class from GetRatio and the plain
// quotient from GetRatio2. The class is coarser than the quotient: 1280 by 800 gives 1.6 yet
// shares _16x9 with 1920 by 1080, and 2160, 2220, 2280 and 2340 by 1080 are all _2n although their
// quotients run from 2 to about 2.17.
struct ClassCase {
  std::string what;
  int32_t width, height;
  Ratio ratio;
  float ratio2;
};

class InterfaceClassTest : public vorlane::testing::EngineFixture,
                           public ::testing::WithParamInterface<ClassCase> {};

TEST_P(InterfaceClassTest, the_screen_class_comes_from_the_reduced_ratio) {
  const ClassCase& c = GetParam();
  // GetRatio and GetRatio2 take no arguments and answer from the screen module's resolution, so it
  // has to be set before either is called.
  engine.Module<engine::Screen>().SetResolution(c.width, c.height);
  // GetRatio answers with a plain int32_t, and a scoped enum does not convert by itself, hence the
  // cast.
  EXPECT_EQ(Interface::GetRatio(), static_cast<int32_t>(c.ratio));
  // The tolerance absorbs sizes that are not exact: 2732 / 2048 is 1.33398 against 4 / 3. It stays
  // well below the smallest gap between two different quotients in the table, about 0.056, so a
  // neighbouring value would still fail.
  EXPECT_NEAR(Interface::GetRatio2(), c.ratio2, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, InterfaceClassTest,
                         ::testing::ValuesIn(std::vector<ClassCase>{
                             {"ipad", 1024, 768, Ratio::_4x3, 4.0f / 3},
                             {"ipad_pro", 2732, 2048, Ratio::_4x3, 4.0f / 3},
                             {"full_hd", 1920, 1080, Ratio::_16x9, 16.0f / 9},
                             {"sixteen_by_ten", 1280, 800, Ratio::_16x9, 1.6f},
                             {"two_to_one", 2160, 1080, Ratio::_2n, 2},
                             {"just_above_two", 2220, 1080, Ratio::_2n, 37.0f / 18},
                             {"nineteen_by_nine", 2280, 1080, Ratio::_2n, 19.0f / 9},
                             {"thirteen_by_six", 2340, 1080, Ratio::_2n, 13.0f / 6},
                         }),
                         vorlane::testing::CaseNames([](const ClassCase& c) { return c.what; }));

// Builds small object trees whose elements carry the names the layout code looks up. Each element
// starts at position (100, 100) and size (200, 200), so an expected number reads as an offset: an
// x of 63 means 37 to the left, a width of 194 means 6 narrower.
class InterfaceTest : public vorlane::testing::EngineFixture {
 protected:
  engine::RectTransform* Element(const std::string& name, engine::GameObject* parent) {
    auto* rect = engine.CreateObject(name, parent)->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = {100, 100};
    rect->sizeDelta = {200, 200};
    return rect;
  }
  // A character window beside a skill bar, as the shipped window is laid out.
  void CharacterWindow() {
    // The object names are the contract here, since the Interface calls receive just the window
    // and must find the elements by name. Renaming one would leave it unmoved and fail the wide
    // tests.
    root = engine.CreateObject("Canvas");
    root->AddComponent<engine::RectTransform>();
    window = engine.CreateObject("CharacterWindow", root);
    window->AddComponent<engine::RectTransform>();
    close = Element("Close", window);
    auto* inner = engine.CreateObject("Panel", window);
    // The second "Close" sits under an inactive panel, so a search that skips inactive objects
    // would find the first button and miss this one.
    inner->SetActive(false);
    inner->AddComponent<engine::RectTransform>();
    secondClose = Element("Close", inner);
    statsBg2 = Element("StatsBg2", window);
    image = Element("CharacterImage", window);
    head = Element("UI_Item_Head", window);
    // The skill bar is a sibling of the character window, not a child. Interface::Character gets
    // the window alone, so it has to look beyond that subtree to reach the bar's "Container".
    auto* bar = Element("Skillbar", root);
    barContainer = Element("Container", &bar->gameObject());
  }
  void Screen(int32_t width, int32_t height) { engine.Module<engine::Screen>().SetResolution(width, height); }

  // These pointers stay null until CharacterWindow has run. A test that builds another tree must
  // not read the ones it has not filled.
  engine::GameObject* root = nullptr;
  engine::GameObject* window = nullptr;
  engine::RectTransform *close = nullptr, *secondClose = nullptr, *statsBg2 = nullptr, *image = nullptr,
                        *head = nullptr, *barContainer = nullptr;
};

TEST_F(InterfaceTest, a_full_hd_screen_changes_nothing) {
  Screen(1920, 1080);
  CharacterWindow();
  // The calls run one after another on the same tree and the elements are compared once at the
  // end, so a shift made by one of them shows up in the loop below.
  Interface::Character(window);
  Interface::Inventory(window);
  Interface::Box(window);
  Interface::StatCategory(&statsBg2->gameObject(), "Life");
  for (auto* rect : {close, secondClose, statsBg2, image, head, barContainer}) {
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(100, 100)) << rect->gameObject().Name();
    EXPECT_EQ(rect->sizeDelta, glm::vec2(200, 200)) << rect->gameObject().Name();
  }
}

TEST_F(InterfaceTest, a_four_to_three_screen_lowers_the_character_window_by_a_nineteenth) {
  Screen(1024, 768);
  CharacterWindow();
  Interface::Character(window);
  // On 4:3 the y value drops by 40, from 100 to 60, while x stays. The same 40 applies to the
  // stats background, the character image and the skill bar's container.
  EXPECT_EQ(statsBg2->anchoredPosition, glm::vec2(100, 60));
  EXPECT_EQ(image->anchoredPosition, glm::vec2(100, 60));
  EXPECT_EQ(barContainer->anchoredPosition, glm::vec2(100, 60));
  EXPECT_EQ(close->anchoredPosition, glm::vec2(100, 100)) << "only the character rows change on 4:3";
  EXPECT_EQ(head->sizeDelta, glm::vec2(200, 200));
  // StatCategory moves the object it is handed, so this element is created after the Character
  // call and starts from an untouched (100, 100).
  auto* category = Element("Category", root);
  Interface::StatCategory(&category->gameObject(), "Equipment");
  EXPECT_EQ(category->anchoredPosition, glm::vec2(100, 60));
  // Box and Inventory run on the window that Character has already handled. The close button must
  // still be at its starting place, so neither has a 4:3 shift for it.
  Interface::Box(window);
  Interface::Inventory(window);
  EXPECT_EQ(close->anchoredPosition, glm::vec2(100, 100));
}

// The height is fixed at 1080 and the two lifts are added to a starting y of 100. Both widths
// belong to the _2n class but have different lifts, 65 and 53 against 80 and 58, so the class
// alone is not enough to choose the offsets.
struct WideCase {
  std::string what;
  int32_t width;
  float statsLift, barLift;
};

class InterfaceWideTest : public InterfaceTest, public ::testing::WithParamInterface<WideCase> {};

TEST_P(InterfaceWideTest, on_wide_screens_the_character_window_moves_up_by_its_table) {
  const WideCase& c = GetParam();
  Screen(c.width, 1080);
  CharacterWindow();
  Interface::Character(window);
  EXPECT_EQ(statsBg2->anchoredPosition, glm::vec2(100, 100 + c.statsLift));
  // The expectations from here to the image's size are the same for both widths: close goes 37
  // left, the head rises by 12 and shrinks by 6 each way, and the image loses 30 in width and 60
  // in height.
  EXPECT_EQ(close->anchoredPosition, glm::vec2(63, 100));
  EXPECT_EQ(secondClose->anchoredPosition, glm::vec2(63, 100)) << "every match, inactive ones too";
  EXPECT_EQ(head->anchoredPosition, glm::vec2(100, 112));
  EXPECT_EQ(head->sizeDelta, glm::vec2(194, 194));
  EXPECT_EQ(image->sizeDelta, glm::vec2(170, 140));
  EXPECT_EQ(barContainer->sizeDelta, glm::vec2(194, 194));
  // The bar's container has its own lift, smaller than that of the stats: at 2160 it ends at 153
  // while the stats background ends at 165.
  EXPECT_EQ(barContainer->anchoredPosition, glm::vec2(100, 100 + c.barLift));
}

INSTANTIATE_TEST_SUITE_P(Cases, InterfaceWideTest,
                         ::testing::ValuesIn(std::vector<WideCase>{
                             {"two_to_one", 2160, 65, 53},
                             {"thirteen_by_six", 2340, 80, 58},
                         }),
                         vorlane::testing::CaseNames([](const WideCase& c) { return c.what; }));

// The layout adds its offsets to the current values and keeps no record of having run. Two calls
// give 100 - 37 - 37 = 26 for the close button and 100 + 65 + 65 = 230 for the stats, so code that
// calls it repeatedly moves the elements further each time.
TEST_F(InterfaceTest, a_second_activation_shifts_the_elements_again) {
  Screen(2160, 1080);
  CharacterWindow();
  Interface::Character(window);
  Interface::Character(window);
  EXPECT_EQ(close->anchoredPosition, glm::vec2(26, 100));
  EXPECT_EQ(statsBg2->anchoredPosition, glm::vec2(100, 230));
}

TEST_F(InterfaceTest, the_wide_inventory_and_box_windows_narrow_their_grids) {
  Screen(2160, 1080);
  // This test builds its own window in place of CharacterWindow, with the grid nested inside the
  // scrolling area and the drop button directly under the window.
  window = engine.CreateObject("InventoryWindow");
  window->AddComponent<engine::RectTransform>();
  auto* area = Element("ScrollingArea", window);
  auto* grid = engine.CreateObject("Grid", &area->gameObject())->AddComponent<engine::GridLayoutGroup>();
  grid->gameObject().AddComponent<engine::RectTransform>();
  auto* drop = Element("DropButton", window);
  Interface::Inventory(window);
  // Inventory moves the area by (16, 15) and takes (32, 50) off its size.
  EXPECT_EQ(area->anchoredPosition, glm::vec2(116, 115));
  EXPECT_EQ(area->sizeDelta, glm::vec2(168, 150));
  EXPECT_EQ(grid->cellSize, glm::vec2(49, 49));
  EXPECT_EQ(grid->spacing, glm::vec2(5, 5));
  EXPECT_EQ(drop->anchoredPosition, glm::vec2(132, 100));
  Interface::Box(window);
  // Box starts from where Inventory left the area, not from (100, 100): 116 - 10 = 106 and 115 +
  // 15 = 130.
  EXPECT_EQ(area->anchoredPosition, glm::vec2(106, 130));
}

TEST_F(InterfaceTest, wide_stat_rows_take_their_insets) {
  Screen(2160, 1080);
  auto* row = engine.CreateObject("Row");
  auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
  // The right inset depends on the name passed with the row: 69 after "Radiation", then -200 once
  // the same row is laid out as "HP".
  Interface::StatRow(row, "Radiation");
  EXPECT_EQ(group->padding.left, -135);
  EXPECT_EQ(group->padding.right, 69);
  Interface::StatRow(row, "HP");
  EXPECT_EQ(group->padding.right, -200);
}

// Each item window lays itself out when its object becomes active; on a wide screen every one of
// them moves its "Close" 37 to the left. The window part may sit below the framework window.
struct HookCase {
  std::string what;
  // Attaches the component under test. The std::function hides its type, so one test body serves
  // all the window classes in the table.
  std::function<void(engine::GameObject&)> add;
  // When true the component goes on a child called "Content", and the layout must still reach the
  // "Close" that hangs under the parent window.
  bool belowWindow;
};

class InterfaceHookTest : public InterfaceTest, public ::testing::WithParamInterface<HookCase> {
 protected:
  // A member of the derived fixture is constructed after the engine fixture and destroyed before
  // it, so these services exist for the whole test body.
  platform::fakes::PlatformTestServices services;
};

TEST_P(InterfaceHookTest, a_window_lays_itself_out_when_its_object_becomes_active) {
  const HookCase& c = GetParam();
  Screen(2160, 1080);
  engine::GameObject* window = engine.CreateObject("Window");
  // Switched off before anything is attached, so that the SetActive(true) further down is the
  // activation that triggers the layout, at a time when the window, its close button and the part
  // are all in place.
  window->SetActive(false);
  window->AddComponent<engine::RectTransform>();
  window->AddComponent<Velkin::General::UI::UIWindow>();
  engine::RectTransform* shut = Element("Close", window);
  engine::GameObject* part = window;
  if (c.belowWindow) {
    part = engine.CreateObject("Content", window);
    part->AddComponent<engine::RectTransform>();
  }
  c.add(*part);
  window->SetActive(true);
  // No Interface function is called here, so the shift must come from the component itself. It
  // must also come once: a second layout would leave x at 26.
  EXPECT_EQ(shut->anchoredPosition, glm::vec2(100 - 37, 100));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterfaceHookTest,
    ::testing::ValuesIn(std::vector<HookCase>{
        {"trader", [](engine::GameObject& o) { o.AddComponent<Tessaro::Inventory::TraderUIC>(); }, false},
        {"card_access", [](engine::GameObject& o) { o.AddComponent<Velkin::Pallimor::CardAccessUI>(); },
         true},
        {"mechanism", [](engine::GameObject& o) { o.AddComponent<Tessaro::Inventory::MechanismUI>(); },
         false},
        {"reputation_shop", [](engine::GameObject& o) { o.AddComponent<Tessaro::Inventory::ReputationUI>(); },
         false},
        {"box", [](engine::GameObject& o) { o.AddComponent<Velkin::Pallimor::BoxUI>(); }, true},
        {"character", [](engine::GameObject& o) { o.AddComponent<Velkin::Pallimor::CharacterUI>(); }, false},
    }),
    vorlane::testing::CaseNames([](const HookCase& c) { return c.what; }));

}  // namespace
