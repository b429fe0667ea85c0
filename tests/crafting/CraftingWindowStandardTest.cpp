// The blueprint window: selection, order, folding headers, learning with skill points, row
// looks, the unlearned count, required rows, the first-craft hints and crafts into a full
// inventory.
#include <gtest/gtest.h>

#include "crafting/CraftingScene.h"
#include "crafting/CraftingWindowStandard.h"
#include "crafting/InventoryCraftingCategory.h"
#include "engine/ui/InputField.h"
#include "engine/ui/layout/LayoutElement.h"
#include "hud/Status.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/windows/UIWindowPage.h"
#include "platform/Services.h"
#include "quests/Quest.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"

namespace {

using Tessaro::Inventory::CraftingWindowStandard;
using Tessaro::Inventory::InventoryCraftingCategory;
using Velkin::General::UI::UIWindowPage;
using Velkin::Pallimor::UI::InventoryCraftingBlueprintUI;

// The fixture assembles a working blueprint window by hand, with templates, pages, buttons and
// pools. A test sets the blueprints with Categories, opens the window with Show and then reads the
// active pool objects through Rows, RowOf and Header. The player starts at level 3 with 3 points,
// so a plan of level 3 costing 2 points can be learned unless the test changes one of these
// numbers.
class CraftingWindowStandardTest : public vorlane::testing::CraftingScene {
 protected:
  CraftingWindowStandardTest() {
    // The message is set to its own key, so the refused learning case can compare the collected
    // notice with a fixed word.
    manager->langDatabase()->craftingDontLearnBlueprint._message = "craftingDontLearnBlueprint";
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    bag = Inventory(4);
    engine::GameObject* object = engine.CreateObject("CraftingStandardWindow", canvas);
    // The object stays inactive until the templates, containers and buttons below are assigned, so
    // its components become active with a complete window around them.
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    auto* w = object->AddComponent<Velkin::General::UI::UIWindow>();
    w->windowName = "CraftingStandard";
    w->resetPositionOnStart = false;
    w->hideOnStart = false;  // its pages register at their first frame
    list = object->AddComponent<CraftingWindowStandard>();

    // The row template carries its Image and its Button on the same object. The look test depends
    // on that: it reaches the background's alpha through the button's game object.
    engine::GameObject* row = engine.CreateObject("BlueprintRow", object);
    auto* rowUI = row->AddComponent<InventoryCraftingBlueprintUI>();
    row->AddComponent<engine::Image>();
    rowUI->button = row->AddComponent<engine::Button>();
    rowUI->blueprintName = engine.CreateObject("Name", row)->AddComponent<engine::Text>();
    rowUI->blueprintIcon = engine.CreateObject("Icon", row)->AddComponent<engine::Image>();
    rowUI->labelIcon = engine.CreateObject("Mark", row)->AddComponent<engine::Image>();
    list->blueprintButtonTemplate = rowUI;

    engine::GameObject* header = engine.CreateObject("CategoryRow", object);
    auto* headerUI = header->AddComponent<InventoryCraftingCategory>();
    headerUI->container = engine.CreateObject("Rows", header);
    headerUI->foldButton = engine.CreateObject("Fold", header)->AddComponent<engine::Button>();
    headerUI->arrowImage = engine.CreateObject("Arrow", header)->AddComponent<engine::Image>();
    list->blueprintCategoryTemplate = headerUI;

    engine::GameObject* required = engine.CreateObject("RequiredSlot", object);
    required->AddComponent<engine::RectTransform>();
    list->blueprintRequiredItemTemplate = required->AddComponent<Velkin::Pallimor::ItemCollectionSlotUI>();
    list->blueprintRequiredItemTemplate->icon =
        engine.CreateObject("Icon", required)->AddComponent<engine::Image>();
    list->blueprintRequiredItemTemplate->amountText =
        engine.CreateObject("Count", required)->AddComponent<engine::Text>();
    list->blueprintsContainer = engine.CreateObject("List", object);
    list->blueprintRequiredItemsContainer = engine.CreateObject("Required", object);
    list->blueprintCraftButton = engine.CreateObject("Craft", object)->AddComponent<engine::Button>();
    list->blueprintLearnButton = engine.CreateObject("Learn", object)->AddComponent<engine::Button>();
    list->needLVL = engine.CreateObject("NeedLevel", object);
    list->needLVLText = engine.CreateObject("Level", list->needLVL.Get())->AddComponent<engine::Text>();
    list->pointsText = engine.CreateObject("Points", object)->AddComponent<engine::Text>();
    list->pointsLearnText = engine.CreateObject("Cost", object)->AddComponent<engine::Text>();
    list->noBlueprintSelectedPage = engine.CreateObject("Empty", object)->AddComponent<UIWindowPage>();
    list->blueprintCraftPage = engine.CreateObject("Page", object)->AddComponent<UIWindowPage>();
    // With the craft page not the default, the empty page is the one left to start on. An unknown
    // remembered blueprint must end on that page, which the selection cases check.
    list->blueprintCraftPage->isDefaultPage = false;
    list->noBlueprintSelectedPage->hideOnStart = list->blueprintCraftPage->hideOnStart = false;
    object->SetActive(true);
    // The game manager's unlearned count depends on this link. The count case without the window
    // clears it again and expects 0.
    manager->craftingStandard = list;
    Frames(1);
    // As a window of the scene starts: its first page current, the window hidden.
    list->noBlueprintSelectedPage->Show();
    list->window()->Hide();
    Frames(1);
    // Sprites made here have no resource to be copied from: each pooled header gets them.
    for (const auto& copy : list->categoryPool->inactiveObjectsPool) {
      // No category is listed yet, so the headers still wait in the inactive pool. Each gets its
      // own two sprite objects, and the folding test compares the arrow's sprite with those of the
      // same header.
      auto* pooled = dynamic_cast<InventoryCraftingCategory*>(copy.Get());
      pooled->openSprite = std::make_shared<engine::Sprite>(engine::Sprite{"open", "open", 1, 1});
      pooled->closeSprite = std::make_shared<engine::Sprite>(engine::Sprite{"close", "close", 1, 1});
    }
    game->LVL(3);
    game->points(3);
    // Listening starts after the level and the points are set, so anything announced during the
    // setup is not counted in raised.
    events_ =
        platform::Current().Events().StartListening("ChangeCountBlueprintsNotLearning", [this] { ++raised; });
  }

  // A blueprint of the weapons list: its id, result, level and skill-point price.
  Blueprint Plan(int32_t id, ItemName result, int32_t level, int32_t points = 0) {
    auto blueprint = Recipe(result, 1, 0.5f, {});
    // The id ties several checks together: the remembered selection, the stored learning record
    // (id 4 with price 2 is written as "4=2") and the key of the first-craft hint.
    blueprint->_ID = id;
    blueprint->accessLevel = level;
    // A price of 0 makes the blueprint free: once its level is reached it can be crafted without
    // being learned.
    blueprint->accessPoints = points;
    return blueprint;
  }
  // Replaces the whole category list. Tests call it before Show, because the headers and rows come
  // from this list when the window opens.
  void Categories(std::vector<Category> categories) { list->craftingCategories = std::move(categories); }
  // The extra frame lets work put off to the next update finish before a test looks at the rows.
  // Hide does the same, so Hide followed by Show is a full reopening.
  void Show() {
    list->window()->Show();
    Frames(1);
  }
  void Hide() {
    list->window()->Hide();
    Frames(1);
  }
  // Collects the rows now in use. The pool keeps the objects and may hand them out again for
  // another blueprint, so fetch the rows anew after a reopening instead of keeping old pointers.
  std::vector<InventoryCraftingBlueprintUI*> Rows() {
    std::vector<InventoryCraftingBlueprintUI*> rows;
    for (const auto& row : list->blueprintPool->ActiveObjects()) rows.push_back(row.Get());
    return rows;
  }
  // Finds a row by its shown name, so of two plans with the same localised name the first active
  // row wins. The result is null when the blueprint is not listed.
  InventoryCraftingBlueprintUI* RowOf(const Blueprint& blueprint) {
    for (auto* row : Rows()) {
      if (row->blueprintName->text == blueprint->nameLocalize()) return row;
    }
    return nullptr;
  }
  // The index counts headers in use, not category ids. With categories 0 and 2 listed, Header(1)
  // is category 2. An index past the last header throws from at() instead of reading stray memory.
  InventoryCraftingCategory* Header(size_t i) {
    return dynamic_cast<InventoryCraftingCategory*>(list->categoryPool->ActiveObjects().at(i).Get());
  }
  // Where the arrow's up points.
  glm::vec3 Turned(InventoryCraftingCategory* header) {
    // An unturned arrow gives y = 1 and a half turn about x gives y = -1, so one number tells an
    // open header from a folded one.
    return header->arrowImage->gameObject().transform().LocalRotation() * glm::vec3(0, 1, 0);
  }
  bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject().ActiveSelf(); }
  // Records the blueprint as learned without going through the learn button. The case of a
  // blueprint learned already expects raised to stay 0, so this path must not announce a changed
  // count.
  void Learned(const Blueprint& blueprint) {
    game->AddBlueprintPoints(blueprint->_ID, blueprint->accessPoints);
  }

  GameManager* game = nullptr;
  Velkin::Pallimor::InventoryUI* bag = nullptr;
  CraftingWindowStandard* list = nullptr;
  int raised = 0;
  // Holds the subscription for the life of the test. Being declared last it is destroyed first,
  // while the counter its callback writes to still exists.
  platform::Subscription events_;
};

// ---- Selection

struct SelectCase {
  const char* what;
  // A value of -1 means that nothing is remembered yet. That differs from an id which is
  // remembered but no longer listed, such as 99.
  int32_t remembered;
  int selected;  // index into {axe, club, spear}; -1: none
};

class CraftingWindowStandardSelectTest : public CraftingWindowStandardTest,
                                         public ::testing::WithParamInterface<SelectCase> {};

// With nothing remembered the first listed blueprint is taken, while a remembered id that is gone
// selects nothing and leaves the empty page up. Falling back to the first blueprint in that second
// case would break the last row of the table.
TEST_P(CraftingWindowStandardSelectTest, opening_selects_the_remembered_blueprint_or_the_first_listed) {
  // The axe and the club share level 1 and the axe has the higher id, yet the axe is expected
  // first. Blueprints of equal level therefore keep the order of their category and are not sorted
  // by id.
  std::vector<Blueprint> plans{Plan(3, ItemName::Weapons_StoneAxe, 1), Plan(1, ItemName::Weapons_Club, 1),
                               Plan(4, ItemName::Weapons_Spear, 3, 2)};
  Categories({Recipes(0, {plans[0], plans[1]}), Recipes(1, {plans[2]})});
  game->selectCraftBlueprint = GetParam().remembered;
  Show();
  if (GetParam().selected < 0) {
    EXPECT_EQ(list->currentBlueprint, nullptr);
    EXPECT_FALSE(list->selectButton);
    EXPECT_TRUE(list->noBlueprintSelectedPage->isVisible());
    EXPECT_FALSE(list->blueprintCraftPage->isVisible());
  } else {
    EXPECT_EQ(list->currentBlueprint, plans[static_cast<size_t>(GetParam().selected)]);
    // The selected button must belong to the row of the current blueprint. This is checked for the
    // second category as well, whose rows exist although its header is folded.
    EXPECT_EQ(list->selectButton.Get(), RowOf(list->currentBlueprint)->button.Get());
    EXPECT_TRUE(list->blueprintCraftPage->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Remembered, CraftingWindowStandardSelectTest,
    ::testing::Values(SelectCase{"nothing_remembered_takes_the_first_of_the_first_category", -1, 0},
                      SelectCase{"a_remembered_id_in_the_second_place", 1, 1},
                      SelectCase{"a_remembered_id_of_another_category", 4, 2},
                      SelectCase{"a_remembered_id_no_longer_listed", 99, -1}),
    vorlane::testing::CaseNames([](const SelectCase& c) { return c.what; }));

TEST_F(CraftingWindowStandardTest, a_row_pressed_is_remembered_for_the_next_opening) {
  auto axe = Plan(3, ItemName::Weapons_StoneAxe, 1);
  auto club = Plan(1, ItemName::Weapons_Club, 1);
  Categories({Recipes(0, {axe, club})});
  Show();
  // Headers start folded, so the test opens this one before pressing a row inside it, as a player
  // would.
  Header(0)->foldButton->Press();
  RowOf(club)->button->Press();
  EXPECT_EQ(list->currentBlueprint, club);
  EXPECT_EQ(game->selectCraftBlueprint, 1);
  // The axe is listed first and would be the default choice. Finding the club selected after the
  // reopening shows that the stored id 1 was used.
  Hide();
  Show();
  EXPECT_EQ(list->currentBlueprint, club);
}

// ---- Order and headers

TEST_F(CraftingWindowStandardTest, blueprints_of_levels_5_1_3_are_listed_1_3_5_under_their_header) {
  auto five = Plan(6, ItemName::Weapons_Pickaxe, 5, 3);
  auto one = Plan(3, ItemName::Weapons_StoneAxe, 1);
  auto three = Plan(4, ItemName::Weapons_Spear, 3, 2);
  auto hidden = Plan(5, ItemName::Weapons_Axe, 1);
  // This plan has level 1 and sits between the others, so if the flag were ignored the levels
  // would read 1, 1, 3, 5.
  hidden->playerLearnedBlueprint = false;
  Categories({Recipes(0, {five, hidden, one, three}), Recipes(1, {})});
  // The filtered and sorted list is checked before the window opens, which separates a fault in
  // GetBlueprints from one in building the rows.
  EXPECT_EQ(list->GetBlueprints(list->craftingCategories[0]), (std::vector<Blueprint>{one, three, five}));
  Show();
  ASSERT_EQ(list->categoryPool->ActiveObjects().size(), 1u) << "a category without blueprints gets no header";
  std::vector<int32_t> levels;
  // Walks the children of the container because their order is what the player sees. The pool's
  // list of active rows need not be in that order.
  for (engine::GameObject* child : Header(0)->container->Children())
    levels.push_back(child->GetComponent<InventoryCraftingBlueprintUI>()->accessLevel);
  EXPECT_EQ(levels, (std::vector<int32_t>{1, 3, 5}));
  EXPECT_EQ(Header(0)->ID, 0);
}

TEST_F(CraftingWindowStandardTest, headers_start_folded_and_an_unfolded_one_stays_open_for_the_run) {
  // The category ids 0 and 2 leave a gap on purpose: the fold states are stored by category id,
  // and a header's position would give 0 and 1.
  Categories({Recipes(0, {Plan(3, ItemName::Weapons_StoneAxe, 1)}),
              Recipes(2, {Plan(11, ItemName::Food_Steak, 1)})});
  Show();
  for (size_t i : {0u, 1u}) {
    EXPECT_FALSE(Header(i)->isVisible);
    EXPECT_FALSE(Header(i)->container->ActiveSelf());
    EXPECT_EQ(Header(i)->arrowImage->sprite, Header(i)->closeSprite);
    EXPECT_NEAR(Turned(Header(i)).y, -1, 1e-5) << "turned about x";
  }
  // Opening the window records a state for each listed category, where 0 is folded and 1 unfolded.
  // Pressing the second header changes the entry of id 2, and the reopening reads it back.
  EXPECT_EQ(game->openCraftCategories, (std::map<int32_t, int32_t>{{0, 0}, {2, 0}}));
  Header(1)->foldButton->Press();
  EXPECT_EQ(game->openCraftCategories[2], 1);
  EXPECT_EQ(Header(1)->arrowImage->sprite, Header(1)->openSprite);
  Hide();
  Show();
  EXPECT_FALSE(Header(0)->container->ActiveSelf());
  EXPECT_TRUE(Header(1)->isVisible);
  EXPECT_TRUE(Header(1)->container->ActiveSelf());
  EXPECT_NEAR(Turned(Header(1)).y, 1, 1e-5);
  // The template's container was created without a layout element, so the window's own code has to
  // add it.
  EXPECT_NE(Header(0)->container->GetComponent<engine::LayoutElement>(), nullptr);
}

// ---- Row looks and access buttons

struct LookCase {
  const char* what;
  int32_t level;
  int32_t points;  // the blueprint's price
  bool learned;
  float alpha;
  bool mark, levelSign, learn, craft;
  std::string shownText;  // the level sign's or the price's text
};

class CraftingWindowStandardLookTest : public CraftingWindowStandardTest,
                                       public ::testing::WithParamInterface<LookCase> {};

// A blueprint passes through three states. Below its level it shows the level sign, at its level
// with an unpaid price the learn button, and when learned or free the craft button. In each case
// just one of the three is visible.
TEST_P(CraftingWindowStandardLookTest, a_row_and_its_buttons_follow_the_level_the_price_and_learning) {
  const LookCase& c = GetParam();
  auto spear = Plan(4, ItemName::Weapons_Spear, 3, c.points);
  if (c.learned) Learned(spear);
  game->LVL(c.level);
  Categories({Recipes(0, {spear})});
  Show();
  InventoryCraftingBlueprintUI* row = RowOf(spear);
  ASSERT_NE(row, nullptr);
  EXPECT_FLOAT_EQ(row->blueprintName->color.a, c.alpha);
  EXPECT_FLOAT_EQ(row->blueprintIcon->color.a, c.alpha);
  EXPECT_FLOAT_EQ(row->button->gameObject().GetComponent<engine::Image>()->color.a, c.alpha);
  EXPECT_EQ(row->labelIcon->gameObject().ActiveSelf(), c.mark);
  EXPECT_EQ(list->needLVL->ActiveSelf(), c.levelSign);
  EXPECT_EQ(Shown(list->blueprintLearnButton), c.learn);
  EXPECT_EQ(Shown(list->blueprintCraftButton), c.craft);
  // The expected text is shared by the level sign and the price, so it is compared only with the
  // label in view. The learned and free cases leave it empty and do not read it.
  if (c.levelSign) {
    EXPECT_EQ(list->needLVLText->text, c.shownText);
  }
  if (c.learn) {
    EXPECT_EQ(list->pointsLearnText->text, c.shownText);
  }
}

// At level 1 a plan of level 3 is dimmed to 0.4 and its sign reads 3. At level 3 with price 2
// unpaid the row is fully lit, marked, and offers learning for 2. Learning it, or a price of 0,
// removes the mark and brings the craft button.
INSTANTIATE_TEST_SUITE_P(
    Rows, CraftingWindowStandardLookTest,
    ::testing::Values(LookCase{"below_its_level", 1, 2, false, 0.4f, false, true, false, false, "3"},
                      LookCase{"at_its_level_unlearned", 3, 2, false, 1, true, false, true, false, "2"},
                      LookCase{"learned", 3, 2, true, 1, false, false, false, true, ""},
                      LookCase{"free", 3, 0, false, 1, false, false, false, true, ""}),
    vorlane::testing::CaseNames([](const LookCase& c) { return c.what; }));

TEST_F(CraftingWindowStandardTest, reaching_the_level_while_shown_lights_the_rows_and_offers_learning) {
  auto spear = Plan(4, ItemName::Weapons_Spear, 3, 2);
  game->LVL(1);
  Categories({Recipes(0, {spear})});
  Show();
  ASSERT_TRUE(list->needLVL->ActiveSelf());
  game->LVL(3);
  // This stat is built on nothing and holds no level. The row can light up only if the handler
  // takes the new level 3 from the game manager, not from its argument.
  Velkin::Pallimor::Stat any(nullptr);
  list->StatLVLChanged(&any);
  EXPECT_FLOAT_EQ(RowOf(spear)->blueprintName->color.a, 1);
  EXPECT_TRUE(RowOf(spear)->labelIcon->gameObject().ActiveSelf());
  EXPECT_TRUE(Shown(list->blueprintLearnButton));
  EXPECT_FALSE(list->needLVL->ActiveSelf());
}

// ---- Learning

struct LearnCase {
  const char* what;
  int32_t points;
  bool learnedBefore;
  int32_t pointsAfter;
  bool learned;
  std::vector<std::string> notices;
  int raised;
};

class CraftingWindowStandardLearnTest : public CraftingWindowStandardTest,
                                        public ::testing::WithParamInterface<LearnCase> {};

// The click handler is called directly, so it also runs where the learn button is hidden. It must
// itself refuse a blueprint that is already learned or too expensive.
TEST_P(CraftingWindowStandardLearnTest, learning_costs_the_blueprints_points_once) {
  const LearnCase& c = GetParam();
  auto spear = Plan(4, ItemName::Weapons_Spear, 3, 2);
  if (c.learnedBefore) Learned(spear);
  // The points are set after the blueprint was marked as learned, so each case starts from exactly
  // the balance in its row.
  game->points(c.points);
  Categories({Recipes(0, {spear})});
  Show();
  list->OnLearnButtonClicked();
  EXPECT_EQ(game->points(), c.pointsAfter);
  EXPECT_EQ(list->pointsText->text, std::to_string(c.pointsAfter));
  EXPECT_EQ(CraftingWindowStandard::IsLearned(*spear), c.learned);
  // The record is the id and the price paid, "4=2". A refused attempt must leave it empty,
  // otherwise the blueprint would count as learned in the next run.
  EXPECT_EQ(GP_PlayerPrefs::GetString("BlueprintPoints", ""), c.learned ? "4=2" : "");
  EXPECT_EQ(Shown(list->blueprintCraftButton), c.learned);
  EXPECT_EQ(Shown(list->blueprintLearnButton), !c.learned);
  EXPECT_FALSE(RowOf(spear)->labelIcon->gameObject().ActiveSelf() && c.learned);
  EXPECT_EQ(notices, c.notices);
  EXPECT_EQ(raised, c.raised);
}

// With 3 points and a price of 2, 1 point is left and one event is raised. With 1 point nothing is
// taken and the notice appears. A second learning keeps the 3 points and stays silent.
INSTANTIATE_TEST_SUITE_P(
    Points, CraftingWindowStandardLearnTest,
    ::testing::Values(LearnCase{"with_3_points", 3, false, 1, true, {}, 1},
                      LearnCase{"with_1_point", 1, false, 1, false, {"craftingDontLearnBlueprint"}, 0},
                      LearnCase{"learned_already", 3, true, 3, true, {}, 0}),
    vorlane::testing::CaseNames([](const LearnCase& c) { return c.what; }));

// ---- The unlearned count

struct CountCase {
  const char* what;
  int32_t level;
  bool spearLearned;
  bool window;
  int32_t count;
};

class CraftingWindowStandardCountTest : public CraftingWindowStandardTest,
                                        public ::testing::WithParamInterface<CountCase> {};

// The window is not opened here, so the count has to come from the category lists and not from
// rows on screen. The stone axe is free and is not counted at any level.
TEST_P(CraftingWindowStandardCountTest, the_manager_counts_what_may_be_learned_now) {
  const CountCase& c = GetParam();
  auto spear = Plan(4, ItemName::Weapons_Spear, 3, 2);
  auto axe = Plan(5, ItemName::Weapons_Axe, 5, 3);
  auto pickaxe = Plan(6, ItemName::Weapons_Pickaxe, 5, 3);
  // The pickaxe matches the axe in level and price but is not available to the player. If this
  // flag were ignored, level 5 would give 3 instead of 2.
  pickaxe->playerLearnedBlueprint = false;
  Categories({Recipes(0, {Plan(3, ItemName::Weapons_StoneAxe, 1), spear, pickaxe}), Recipes(3, {axe})});
  if (c.spearLearned) Learned(spear);
  game->LVL(c.level);
  if (!c.window) manager->craftingStandard = nullptr;
  // At level 5 the spear and the axe count as 2, although together they cost 5 points and the
  // player holds 3. The number tells how many blueprints are open to learning, not how many can be
  // bought in one go.
  EXPECT_EQ(game->GetCountBlueprintsNotLearning(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Levels, CraftingWindowStandardCountTest,
                         ::testing::Values(CountCase{"at_level_1", 1, false, true, 0},
                                           CountCase{"at_level_3", 3, false, true, 1},
                                           CountCase{"at_level_5", 5, false, true, 2},
                                           CountCase{"at_level_5_with_the_spear_learned", 5, true, true, 1},
                                           CountCase{"without_the_window", 5, false, false, 0}),
                         vorlane::testing::CaseNames([](const CountCase& c) { return c.what; }));

// ---- Required rows

TEST_F(CraftingWindowStandardTest, a_required_row_of_5_with_3_owned_reads_3_of_5_in_the_missing_colour) {
  auto axe = Plan(3, ItemName::Weapons_StoneAxe, 1);
  axe->requiredItems = {{db->Item(ItemName::Resources_Limestone), 5},
                        {db->Item(ItemName::Resources_Rope), 1}};
  Put(bag, 0, ItemName::Resources_Limestone, 3);
  Put(bag, 1, ItemName::Resources_Rope, 2);
  Categories({Recipes(0, {axe})});
  Show();
  const auto& rows = list->blueprintRequiredItemsPool->ActiveObjects();
  // Stops the test when rows are missing, because the indexing below would otherwise read past the
  // end.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->amountText->text, "3/5");
  EXPECT_EQ(rows[0]->amountText->color, list->itemsNotAvailableColor);
  // The owned amount is not cut to the required one: two ropes for a need of one read "2/1", in
  // the available colour.
  EXPECT_EQ(rows[1]->amountText->text, "2/1");
  EXPECT_EQ(rows[1]->amountText->color, list->itemsAvailableColor);
  // A shortage colours the text alone. The icon of the missing limestone keeps the available
  // colour.
  EXPECT_EQ(rows[0]->icon->color, list->itemsAvailableColor);
}

// ---- Rewards

struct HintCase {
  const char* what;
  int32_t id;
  const char* key;
  // An empty text marks a blueprint without a hint. For it the test also expects the stored mark
  // to stay at 0.
  const char* text;
};

class CraftingWindowStandardHintTest : public CraftingWindowStandardTest,
                                       public ::testing::WithParamInterface<HintCase> {};

TEST_P(CraftingWindowStandardHintTest, the_first_craft_of_the_blueprint_shows_its_hint_once) {
  const HintCase& c = GetParam();
  ASSERT_TRUE(services.Get().Localisation().LoadTable(
      "English",
      R"({"EventShowMessage":{"AcquireStone_Tutorial":"Mine stone","CutDownTree_Tutorial":"Cut a tree"}})"));
  auto* hud = engine.CreateObject("HUD")->AddComponent<Status>();
  Frames(1);
  // The result is rope in all three cases, so the difference in hints can come only from the
  // blueprint's id.
  auto plan = Plan(c.id, ItemName::Resources_Rope, 1);
  Velkin::Pallimor::CraftInfo order;
  order.blueprint = plan;
  order.craftAmount = 1;
  // Crafts twice in a row. The hint and its stored mark must appear for the first craft alone,
  // while the items and the analytics report must come both times, giving 2 ropes and 2 reports.
  for (int craft = 0; craft < 2; ++craft) list->GiveCraftReward(order);
  std::vector<std::string> shown;
  for (const auto& line : hud->StateHeroList) shown.push_back(line.text);
  EXPECT_EQ(shown, c.text[0] != '\0' ? std::vector<std::string>{c.text} : std::vector<std::string>{});
  EXPECT_EQ(GP_PlayerPrefs::GetInt(c.key, 0), c.text[0] != '\0' ? 1 : 0);
  EXPECT_EQ(bag->GetItemCount(static_cast<uint32_t>(ItemName::Resources_Rope)), 2u);
  EXPECT_EQ(analytics->reports, (std::vector<std::string>(2, "CraftButtonTap|Resources|Rope|Ok")));
}

INSTANTIATE_TEST_SUITE_P(
    Blueprints, CraftingWindowStandardHintTest,
    ::testing::Values(HintCase{"the_stone_pickaxe", 20, "Inventory_HintCraft_20", "Mine stone"},
                      HintCase{"the_stone_axe", 3, "Inventory_HintCraft_3", "Cut a tree"},
                      HintCase{"another_blueprint", 1, "Inventory_HintCraft_1", ""}),
    vorlane::testing::CaseNames([](const HintCase& c) { return c.what; }));

// Counts the crafted items the raider tasks hear of.
class CraftCounter : public Quest {
 public:
  void RaiderQuestCraftFinish(int32_t itemId) override { crafted.push_back(itemId); }
  std::vector<int32_t> crafted;
};

struct FullCase {
  const char* what;
  uint32_t freeSlots;
  bool weaponWorn;
  bool withRope;  // a second result row: 1 rope
  bool allowed;
  bool clubWorn;
  uint32_t ropes;
};

class CraftingWindowStandardFullTest : public CraftingWindowStandardTest,
                                       public ::testing::WithParamInterface<FullCase> {
 protected:
  // Adds a character window with one place for weapons and registers it for equipping. A crafted
  // weapon then has somewhere to go other than the bag.
  CraftingWindowStandardFullTest() {
    character = Window<Velkin::Pallimor::CharacterUI>("CharacterWindow", "Character", 1, {1300, 100});
    character->character(player);
    character->ignoreItemLayoutSizes = true;
    Velkin::Pallimor::EquippableSlot place;
    for (const auto& t : db->equipmentTypes) {
      if (t->name == "Weapon") place._equipmentTypes.push_back(t);
    }
    character->AddEquippableSlot(place);
    player->_characterUI = character;
    Velkin::Pallimor::InventoryManager::AddEquipCollection(character, 50);
    quests = engine.CreateObject("Quests")->AddComponent<CraftCounter>();
  }
  Velkin::Pallimor::CharacterUI* character = nullptr;
  CraftCounter* quests = nullptr;
};

TEST_P(CraftingWindowStandardFullTest, a_full_inventory_takes_a_crafted_weapon_only_when_it_can_be_worn) {
  const FullCase& c = GetParam();
  // Fills the four-slot bag with spears from slot freeSlots upward. With 1 free slot the spears
  // take slots 1 to 3 and slot 0 stays open; with 0 the bag is full.
  for (uint32_t s = c.freeSlots; s < 4; ++s) Put(bag, s, ItemName::Weapons_Spear);
  if (c.weaponWorn) Put(character, 0, ItemName::Weapons_StoneAxe);
  auto club = Plan(1, ItemName::Weapons_Club, 1);
  if (c.withRope) club->resultItems.push_back({db->Item(ItemName::Resources_Rope), 1});
  Categories({Recipes(0, {club})});
  Show();
  Velkin::Pallimor::CraftInfo order;
  order.blueprint = club;
  order.craftAmount = 1;
  ASSERT_EQ(list->CanCraftBlueprint(player, order), c.allowed);
  if (!c.allowed) {
    EXPECT_EQ(notices, (std::vector<std::string>{std::string("collectionFull|") + club->name() +
                                                 "||Inventories is full"}));
    // A refused order ends the case here: the reward step expects that CanCraftBlueprint has
    // agreed.
    return;
  }
  list->GiveCraftReward(order);
  const auto& worn = (*character)[0]->item();
  // The slot may be empty, so the item is tested before its id is read.
  EXPECT_EQ(worn && worn->ID() == static_cast<uint32_t>(ItemName::Weapons_Club), c.clubWorn);
  EXPECT_EQ(bag->GetItemCount(static_cast<uint32_t>(ItemName::Resources_Rope)), c.ropes);
  // The club must not reach the bag even when a slot is free, since an empty weapon place is
  // filled first.
  EXPECT_EQ(bag->GetItemCount(static_cast<uint32_t>(ItemName::Weapons_Club)), 0u);
  // The quests hear of the club once and do not hear of the rope, even in the case where both were
  // made.
  EXPECT_EQ(quests->crafted, std::vector<int32_t>{static_cast<int32_t>(ItemName::Weapons_Club)})
      << "a result worn at once is crafted too";
}

// An empty weapon place lets a full bag accept the club. A worn axe blocks it. A second result of
// rope needs a bag slot of its own: without one the whole order is refused, and with one free slot
// the club is worn and the rope takes that slot.
INSTANTIATE_TEST_SUITE_P(
    Inventories, CraftingWindowStandardFullTest,
    ::testing::Values(FullCase{"full_nothing_worn", 0, false, false, true, true, 0},
                      FullCase{"full_a_weapon_worn", 0, true, false, false, false, 0},
                      FullCase{"with_room_nothing_worn", 1, false, false, true, true, 0},
                      FullCase{"full_with_a_second_row_without_room", 0, false, true, false, false, 0},
                      FullCase{"one_free_slot_for_the_second_row", 1, false, true, true, true, 1}),
    vorlane::testing::CaseNames([](const FullCase& c) { return c.what; }));

}  // namespace
