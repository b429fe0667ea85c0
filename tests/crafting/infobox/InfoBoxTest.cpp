// The item info box: drawn once per item from its pools, shown off the screen and placed at the
// pointer in the late step, its pivot flipped near the screen's edges, hidden over ignored
// collections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafting/infobox/InfoBox.h"
#include "crafting/slots/SlotScene.h"
#include "support/CaseName.h"

namespace {

class InfoBoxTest : public vorlane::testing::SlotScene {
 protected:
  // Builds the box by hand. Its row, group and separator templates sit under an inactive parent,
  // so the templates themselves are not shown. The row template has texts named Title and Text,
  // and Rows counts by the first of these.
  Tessaro::Inventory::InfoBox* BoxWithTemplates() {
    auto* templates = engine.CreateObject("Templates");
    templates->SetActive(false);
    auto* row = engine.CreateObject("Row", templates);
    row->AddComponent<engine::RectTransform>();
    engine.CreateObject("Title", row)->AddComponent<engine::Text>();
    engine.CreateObject("Text", row)->AddComponent<engine::Text>();
    auto* group = engine.CreateObject("Group", templates);
    group->AddComponent<engine::RectTransform>();
    auto* separator = engine.CreateObject("Separator", templates);
    separator->AddComponent<engine::RectTransform>();
    engine::GameObject* object = engine.CreateObject("InfoBox", canvas);
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>()->sizeDelta = {300, 200};
    object->AddComponent<Velkin::General::UI::UIWindow>()->hideOnStart = false;
    auto* box = object->AddComponent<Tessaro::Inventory::InfoBox>();
    // With hovering and clicking switched off, the tests' own calls decide which item the box is
    // given.
    box->showWhenHoveringSlot = false;
    box->showWhenClickSlot = false;
    box->infoBoxRowPrefab = row;
    box->infoBoxCategory = group;
    box->separatorPrefab = separator;
    box->uiName = engine.CreateObject("Name", object)->AddComponent<engine::Text>();
    object->SetActive(true);
    return box;
  }
  // A slot holding meat centred on `at`, with the pointer on it: the per-frame step keeps a box
  // shown only while the pointer rests on a filled slot.
  ItemPtr MeatPointedAt(glm::vec2 at) {
    // The window is moved back by half a cell so that the middle of its one slot lies on `at`. A
    // frame runs before the pointer moves, so the new slot is in place to be hit.
    auto* spot = Window("Spot", "Spot", 1, at - glm::vec2(kCell / 2), 1);
    ItemPtr meat = Put(spot, 0, ItemName::Food_Meat, 2);
    Frames(1);
    Events().PointerMove(at);
    return meat;
  }
  size_t Rows(const Tessaro::Inventory::InfoBox& box) {
    size_t count = 0;
    // Each row has one text named Title, so counting those counts rows. Rows returned to the pool
    // must not be counted, which the redraw test relies on.
    for (auto* text : box.gameObject().GetComponentsInChildren<engine::Text>())
      count += text->Name() == "Title";
    return count;
  }
};

TEST_F(InfoBoxTest, the_same_item_is_drawn_once_and_another_item_redraws_every_row) {
  auto* box = BoxWithTemplates();
  EXPECT_EQ(Tessaro::Inventory::InfoBox::Instance(), box);
  // These items lie in no slot under the pointer. The test runs no frames, so the per-frame step
  // gets no chance to hide the box between the calls.
  ItemPtr meat = Item(ItemName::Food_Meat);
  ItemPtr katana = Item(ItemName::Weapons_Katana);
  box->HandleInfoBox(meat);
  box->HandleInfoBox(meat);
  EXPECT_EQ(box->repaintCount(), 1);
  EXPECT_EQ(Rows(*box), meat->GetInfo2().size());
  EXPECT_EQ(box->uiName->text, meat->nameLocalize());
  box->HandleInfoBox(katana);
  EXPECT_EQ(box->repaintCount(), 2);
  EXPECT_EQ(Rows(*box), katana->GetInfo2().size()) << "the meat's rows went back to the pool";
  // Hiding makes the box forget what it has drawn: the katana, which a repeated call would have
  // skipped, is drawn again for the third repaint.
  box->Hide();
  EXPECT_FALSE(box->window()->isVisible());
  box->HandleInfoBox(katana);
  EXPECT_EQ(box->repaintCount(), 3) << "after hiding the box draws again";
}

TEST_F(InfoBoxTest, the_box_shows_off_the_screen_until_the_late_step_puts_it_at_the_pointer) {
  auto* box = BoxWithTemplates();
  box->HandleInfoBox(MeatPointedAt({960, 500}));
  EXPECT_TRUE(box->window()->isVisible());
  // The window is visible at once but parked far from the pointer, so it is not seen at a wrong
  // place before the next frame moves it.
  EXPECT_EQ(box->rectTransform->anchoredPosition, glm::vec2(3840, 2160));
  Frames(1);
  EXPECT_EQ(box->rectTransform->anchoredPosition, glm::vec2(960, 500));
}

TEST_F(InfoBoxTest, a_slot_of_an_ignored_collection_hides_the_box) {
  auto* box = BoxWithTemplates();
  auto* ignored = Window("Pocket", "Skillbar", 1, {100, 600});
  ItemPtr meat = Put(ignored, 0, ItemName::Food_Meat, 2);
  box->collectionsToIgnore.push_back(ignored);
  Frames(1);
  Events().PointerMove(Centre(ignored, 0));
  // HandleInfoBox looks at the slot under the pointer and finds its collection on the ignore list.
  // HandleInfoBox2 then shows the same meat with the pointer unmoved, so the item itself is not
  // what was refused.
  box->HandleInfoBox(meat);
  EXPECT_FALSE(box->window()->isVisible());
  box->HandleInfoBox2(meat);
  EXPECT_TRUE(box->window()->isVisible()) << "the blueprint rows' call skips the hovered slot";
}

struct PivotCase {
  std::string what;
  glm::vec2 pointer, pivot;
};

class InfoBoxPivotTest : public InfoBoxTest, public ::testing::WithParamInterface<PivotCase> {};

TEST_P(InfoBoxPivotTest, the_pivot_keeps_the_box_on_the_screen) {
  const PivotCase& c = GetParam();
  auto* box = BoxWithTemplates();
  box->HandleInfoBox(MeatPointedAt(c.pointer));
  Frames(1);
  EXPECT_NEAR(box->rectTransform->pivot.x, c.pivot.x, 1e-5);
  EXPECT_NEAR(box->rectTransform->pivot.y, c.pivot.y, 1e-5);
}

// The pivot is the point of the box, as a fraction of its size, that lies at the pointer. For a
// width of 300, x = -0.2 starts the box 60 to the right of the pointer, and x = 1 ends it there,
// so at 1800 it spans 1500 to 1800. At the same pointer x of 960 the pivot's x is 0.5 in the
// middle but -0.2 near the top, so it depends on the pointer's height as well.
INSTANTIATE_TEST_SUITE_P(Cases, InfoBoxPivotTest,
                         ::testing::ValuesIn(std::vector<PivotCase>{
                             {"near_the_lower_left_corner", {100, 100}, {-0.2f, -0.2f}},
                             {"in_the_middle", {960, 500}, {0.5f, -0.2f}},
                             {"near_the_right_edge_it_flips_to_one", {1800, 500}, {1, -0.2f}},
                             {"near_the_top_its_pivot_y_is_a_half", {960, 1000}, {-0.2f, 0.5f}},
                             {"near_the_top_right_corner", {1800, 1000}, {1, 0.5f}},
                         }),
                         vorlane::testing::CaseNames([](const PivotCase& c) { return c.what; }));

}  // namespace
