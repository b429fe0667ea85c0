// The list window: the amount field, offered blueprints only, and the required-item rows.
#include <gtest/gtest.h>

#include "crafting/CraftingScene.h"
#include "crafting/bases/CraftingWindowStandardUI.h"
#include "engine/ui/InputField.h"
#include "support/CaseName.h"

namespace {

using Velkin::Pallimor::CraftingWindowStandardUI;

// Wires a complete crafting list by hand: an amount field, a blueprint row template, a
// required-item slot template and a container for each kind of copy. `bag` is the inventory that a
// test fills to decide which required items count as available.
class CraftingWindowStandardUITest : public vorlane::testing::CraftingScene {
 protected:
  CraftingWindowStandardUITest() {
    bag = Inventory();
    engine::GameObject* object = engine.CreateObject("CraftingStandard", canvas);
    // The object stays inactive until its components and references are attached, so activation
    // meets a fully wired window. The frame after activation lets start-up work run before a test
    // touches the list.
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<Velkin::General::UI::UIWindow>()->windowName = "CraftingStandard";
    list = object->AddComponent<CraftingWindowStandardUI>();
    list->blueprintCraftAmountInput =
        engine.CreateObject("Amount", object)->AddComponent<engine::InputField>();
    engine::GameObject* rowTemplate = engine.CreateObject("BlueprintRow", object);
    list->blueprintButtonTemplate =
        rowTemplate->AddComponent<Velkin::Pallimor::UI::InventoryCraftingBlueprintUI>();
    list->blueprintButtonTemplate->button = rowTemplate->AddComponent<engine::Button>();
    list->blueprintButtonTemplate->blueprintName = rowTemplate->AddComponent<engine::Text>();
    engine::GameObject* slotTemplate = engine.CreateObject("RequiredSlot", object);
    slotTemplate->AddComponent<engine::RectTransform>();
    list->blueprintRequiredItemTemplate =
        slotTemplate->AddComponent<Velkin::Pallimor::ItemCollectionSlotUI>();
    list->blueprintRequiredItemTemplate->amountText =
        engine.CreateObject("Count", slotTemplate)->AddComponent<engine::Text>();
    list->blueprintsContainer = engine.CreateObject("Rows", object);
    list->blueprintRequiredItemsContainer = engine.CreateObject("Required", object);
    object->SetActive(true);
    Frames(1);
  }
  Velkin::Pallimor::InventoryUI* bag = nullptr;
  CraftingWindowStandardUI* list = nullptr;
};

struct AmountCase {
  const char* what;
  std::string typed, kept;
};

class CraftingWindowStandardUIAmountTest : public CraftingWindowStandardUITest,
                                           public ::testing::WithParamInterface<AmountCase> {};

// The text is set as if typed and then validated by an explicit call, which rewrites the field
// itself. Numbers are clamped, so 1500 becomes 999 and 0 becomes 1, while empty text and letters,
// which give no number, also end at 1.
TEST_P(CraftingWindowStandardUIAmountTest, the_amount_is_kept_within_1_to_999) {
  list->blueprintCraftAmountInput->text(GetParam().typed);
  list->ValidateCraftInputFieldAmount();
  EXPECT_EQ(list->blueprintCraftAmountInput->text(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Typed, CraftingWindowStandardUIAmountTest,
                         ::testing::Values(AmountCase{"zero", "0", "1"},
                                           AmountCase{"fifteen_hundred", "1500", "999"},
                                           AmountCase{"forty_two", "42", "42"},
                                           AmountCase{"nothing", "", "1"},
                                           AmountCase{"not_a_number", "abc", "1"}),
                         vorlane::testing::CaseNames([](const AmountCase& c) { return c.what; }));

TEST_F(CraftingWindowStandardUITest, lists_only_offered_blueprints_and_marks_the_rows_the_player_lacks) {
  auto club = Recipe(ItemName::Weapons_Club, 1, 10, {Layout({{0, ItemName::Resources_PineLogs, 3}})});
  auto spear = Recipe(ItemName::Weapons_Spear, 1, 10,
                      {Layout({{0, ItemName::Resources_PineBoard, 2}, {1, ItemName::Resources_Rope, 2}})});
  auto hidden = Recipe(ItemName::Weapons_Axe, 1, 10, {});
  // The unlearned blueprint sits between the other two in the category below, so the expected
  // {club, spear} shows both that it is dropped and that the remaining order is kept.
  hidden->playerLearnedBlueprint = false;
  list->window()->Show();
  list->SetCraftingCategory(Recipes(0, {club, hidden, spear}));
  EXPECT_EQ(list->GetBlueprints(list->currentCategory), (std::vector<Blueprint>{club, spear}));
  EXPECT_EQ(list->blueprintPool->ActiveObjects().size(), 2u);
  EXPECT_EQ(list->blueprintCraftAmountInput->text(), "1");
  // Five boards cover the two the spear needs and no rope is put in, so one required row passes
  // and the other fails. The boards go in before the press, because the press fills the required
  // rows. Index 1 is the spear, as the hidden axe gets no row.
  Put(bag, 0, ItemName::Resources_PineBoard, 5);
  list->blueprintPool->ActiveObjects()[1]->button->Press();
  ASSERT_EQ(list->currentBlueprint, spear);
  // One row per layout slot, in slot order: boards first, rope second.
  const auto& rows = list->blueprintRequiredItemsPool->ActiveObjects();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->amountText->color, list->itemsAvailableColor);
  EXPECT_EQ(rows[1]->amountText->color, list->itemsNotAvailableColor);
}

}  // namespace

namespace {

using Velkin::Pallimor::UI::InventoryCraftingBlueprintUI;

struct RowCase {
  const char* what;
  bool phone;
  // Signed and 64 bits wide, so that -1 can stand for a row without an item.
  int64_t id;
  bool shown;
};

class InventoryCraftingBlueprintUITest : public CraftingWindowStandardUITest,
                                         public ::testing::WithParamInterface<RowCase> {};

TEST_P(InventoryCraftingBlueprintUITest, a_long_press_on_a_row_shows_its_item_on_a_phone) {
  Mobile(GetParam().phone);
  auto* box = MakeInfoBox();
  list->window()->Show();
  list->SetCraftingCategory(Recipes(0, {Recipe(ItemName::Weapons_Spear, 1, 10, {})}));
  ASSERT_EQ(list->blueprintPool->ActiveObjects().size(), 1u);
  InventoryCraftingBlueprintUI* row = list->blueprintPool->ActiveObjects()[0].Get();
  // The id is overwritten after the list has filled the row, so the case and not the spear recipe
  // decides what the press looks up.
  row->ID = GetParam().id;
  engine::PointerEventData press;
  // The pointer enters before it goes down, and the press is then held for 90 frames without a
  // release so that the long-press delay can run out.
  row->OnPointerEnter(press);
  row->OnPointerDown(press);
  Frames(90);
  EXPECT_EQ(box->currentItem != nullptr, GetParam().shown);
  if (GetParam().shown) {
    EXPECT_EQ(box->currentItem->ID(), static_cast<uint32_t>(GetParam().id));
  }
  // The pressed flag is static and so shared by all rows. Leaving the row must clear it, or the
  // press would carry over to other rows and later tests.
  row->OnPointerExit(press);
  EXPECT_FALSE(InventoryCraftingBlueprintUI::pointerDownOnUIElement);
}

INSTANTIATE_TEST_SUITE_P(Presses, InventoryCraftingBlueprintUITest,
                         ::testing::Values(RowCase{"on_a_phone", true, 133, true},
                                           RowCase{"without_an_item", true, -1, false},
                                           RowCase{"with_an_id_the_database_lacks", true, 5000, false},
                                           RowCase{"holding_on_a_desktop", false, 133, false}),
                         vorlane::testing::CaseNames([](const RowCase& c) { return c.what; }));

}  // namespace
