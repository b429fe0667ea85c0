// The fixed fillings of a scene's box: BoxInit only on a visit without a saved state,
// BoxInitReplace on every visit; an amount of 0 gives one item.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/LocationSaverLoader.h"
#include "locations/containers/BoxInit.h"
#include "locations/containers/BoxInitReplace.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using Velkin::Pallimor::BoxTrigger;
using Velkin::Pallimor::ItemInit;

// Builds a crate whose box already holds one soda, adds one of the two filling components and
// looks after a frame whether the fixed list took over or the soda stayed. The cases combine the
// component with the presence of a location saver and of a saved state. Both of these are set up
// before the crate becomes active, so that the filling finds them in place.
struct FillCase {
  const char* what;
  bool replace;     // BoxInitReplace instead of BoxInit
  bool saver;       // the scene has a location saver
  bool savedState;  // the location has a saved state
  bool filled;
};

class BoxInitTest : public vorlane::testing::InventoryTestScene,
                    public ::testing::WithParamInterface<FillCase> {
 protected:
  BoxInitTest() {
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    // The saved state's key ends in this name, so the key written in the test below has to match
    // it.
    game->CurrentLocation = "TentTown";
  }
  BoxTrigger* Box(bool replace, std::vector<ItemInit> rows) {
    engine::GameObject* o = engine.CreateObject("Crate");
    // Kept inactive until the components and their fields are set, so that nothing starts on a
    // half-configured box.
    o->SetActive(false);
    auto* box = o->AddComponent<BoxTrigger>();
    box->BoxSize = 4;
    box->uniqueName("crate_tent");
    box->_items = {Item(ItemName::Food_Soda, 5)};  // what the box held before
    if (replace) {
      o->AddComponent<BoxInitReplace>()->itemsArray = std::move(rows);
    } else {
      o->AddComponent<BoxInit>()->itemsArray = std::move(rows);
    }
    o->SetActive(true);
    return box;
  }
  GameManager* game = nullptr;
};

TEST_P(BoxInitTest, the_fixed_list_replaces_the_box_or_the_saved_contents_stand) {
  const FillCase& c = GetParam();
  if (c.savedState) GP_PlayerPrefs::SetString("LocationSaveTentTown", R"({"Items":[]})");
  if (c.saver) engine.CreateObject("LocationSaver")->AddComponent<LocationSaverLoader>();
  // A row holds the item, its amount and its durability: three meat with durability 7, and water
  // with amount 0.
  BoxTrigger* box =
      Box(c.replace, {{db->Item(ItemName::Food_Meat), 3, 7}, {db->Item(ItemName::Food_Water), 0, 0}});
  Frames(1);
  // The untouched box holds just the soda, so the checks on its four places must not be reached.
  if (!c.filled) {
    ASSERT_EQ(box->items().size(), 1u);
    EXPECT_EQ(box->items()[0]->ID(), static_cast<uint32_t>(ItemName::Food_Soda));
    return;
  }
  ASSERT_EQ(box->items().size(), 4u) << "one place per place of the box";
  ASSERT_NE(box->items()[0], nullptr);
  EXPECT_EQ(box->items()[0]->ID(), static_cast<uint32_t>(ItemName::Food_Meat));
  EXPECT_EQ(box->items()[0]->currentStackSize(), 3u);
  EXPECT_EQ(box->items()[0]->durability(), 7);
  EXPECT_NE(box->items()[0].get(), db->Item(ItemName::Food_Meat).get()) << "a copy of the entry";
  ASSERT_NE(box->items()[1], nullptr);
  EXPECT_EQ(box->items()[1]->currentStackSize(), 1u) << "an amount of 0 gives one";
  // Two rows for four places: the rest stay as empty places instead of shortening the list.
  EXPECT_EQ(box->items()[2], nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxInitTest,
    ::testing::Values(FillCase{"init_on_a_first_visit", false, true, false, true},
                      FillCase{"init_keeps_a_saved_state", false, true, true, false},
                      FillCase{"init_without_a_location_saver_does_nothing", false, false, false, false},
                      FillCase{"replace_with_a_saved_state", true, true, true, true},
                      FillCase{"replace_without_a_location_saver", true, false, false, true}),
    vorlane::testing::CaseNames([](const FillCase& c) { return std::string(c.what); }));

// Runs outside the cases and has no parameter, so GetParam must not be called here.
TEST_F(BoxInitTest, rows_beyond_the_box_size_are_left_out) {
  // Six rows meet a BoxSize of 4, so the last two find no place.
  BoxTrigger* box = Box(true, std::vector<ItemInit>(6, ItemInit{db->Item(ItemName::Food_Meat), 1, 0}));
  Frames(1);
  EXPECT_EQ(box->items().size(), 4u);
}

}  // namespace
