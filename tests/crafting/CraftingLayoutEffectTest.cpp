// The station's side of its world effect: the record written from what its grids hold, the
// routine that writes it within half a second, and the work sound while a cycle runs.
#include <gtest/gtest.h>

#include "crafting/CraftingLayout.h"
#include "crafting/CraftingScene.h"
#include "crafting/effects/CraftingEffect.h"
#include "crafting/effects/CraftingEffectController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"

namespace {

using EffectItem = CraftingEffectState::Item;
using Tessaro::Inventory::CraftingLayout;
using Velkin::Pallimor::ItemCollectionBase;

// Plain numbers, because the effect's records and the database's item list both work with the
// numeric ID.
constexpr uint32_t kLogs = static_cast<uint32_t>(ItemName::Resources_OakLogs);
constexpr uint32_t kBoards = static_cast<uint32_t>(ItemName::Resources_OakBoard);
constexpr uint32_t kRope = static_cast<uint32_t>(ItemName::Resources_Rope);

class CraftingLayoutEffectTest : public vorlane::testing::CraftingScene {
 protected:
  CraftingLayoutEffectTest() {
    // The registry is static and outlives a test, so it is cleared here and again in the
    // destructor; otherwise the size checks would count effects left by earlier tests.
    CraftingEffectController::effects.clear();
    Inventory();
    StationWindow();
    // One log in place 0 makes two boards, and one craft lasts 300. The expected records below are
    // built from these numbers.
    boards = Recipe(ItemName::Resources_OakBoard, 2, 300, {Layout({{0, ItemName::Resources_OakLogs, 1}})});
    table = Station("Carpentry 1", Recipes(7, {boards}));
    // The effect is added before the first frame, so it is already on the object when the station
    // begins and looks for it.
    effect = table->gameObject().AddComponent<CraftingEffect>();
    Frames(1);
  }
  ~CraftingLayoutEffectTest() override { CraftingEffectController::effects.clear(); }
  uint32_t Max(uint32_t id) { return db->items[id]->maxStackSize(); }
  // Gives no value both when the key is missing and when the stored text says there is no record;
  // a test that must tell these apart also asks HasKey.
  std::optional<CraftingEffectState> Stored() {
    return CraftingEffect::Deserialize(GP_PlayerPrefs::GetString("CraftingEffect_Carpentry 1", ""));
  }

  Blueprint boards;
  CraftingLayout* table = nullptr;
  CraftingEffect* effect = nullptr;
};

TEST_F(CraftingLayoutEffectTest, the_station_names_and_registers_its_effect_when_it_begins) {
  EXPECT_EQ(table->craftingEffect.Get(), effect);
  EXPECT_EQ(effect->uniqueID, "Carpentry 1");
  ASSERT_EQ(CraftingEffectController::effects.size(), 1u);
  EXPECT_EQ(table->timeOfStart, CraftingLayout::kNothingToWrite);
}

struct RecordCase {
  const char* what;
  uint32_t logs;
  uint32_t boardsOut;  // in the output grid's first slot
  uint32_t ropeOut;    // in its second slot
  bool matched;        // the station follows the boards blueprint
  // When false, the inputs, outputs and duration of the case are not looked at.
  bool record;
  // The fields are the item's ID, the amount held, the amount per craft and the largest stack. The
  // last is written as 0 in the cases and replaced from the database before comparing, for inputs
  // as well as outputs.
  std::vector<EffectItem> inputs;
  std::vector<EffectItem> outputs;  // with the boards' and rope's largest stacks filled in by the test
  float duration;
};

class CraftingLayoutEffectRecordTest : public CraftingLayoutEffectTest,
                                       public ::testing::WithParamInterface<RecordCase> {};

TEST_P(CraftingLayoutEffectRecordTest, the_record_follows_what_the_grids_hold) {
  const RecordCase& c = GetParam();
  if (c.logs > 0) Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, c.logs);
  // The player cannot put items into an output grid; crafting does.
  ItemCollectionBase* output = table->craftingRewardItemsCollection.Get();
  output->canPutItemsInCollection = true;
  if (c.boardsOut > 0) Put(output, 0, ItemName::Resources_OakBoard, c.boardsOut);
  if (c.ropeOut > 0) Put(output, 1, ItemName::Resources_Rope, c.ropeOut);
  output->canPutItemsInCollection = false;
  // The match is set by hand, without opening the station or running frames, so each case decides
  // it independently of what the grids would form.
  if (c.matched) table->currentBlueprint = boards;
  table->SaveStateForCraftingEffect(1234);
  const auto stored = Stored();
  ASSERT_EQ(stored.has_value(), c.record);
  // The effect's live state must agree with the stored one, also when both are empty.
  EXPECT_EQ(effect->State(), stored);
  if (!c.record) {
    EXPECT_TRUE(GP_PlayerPrefs::HasKey("CraftingEffect_Carpentry 1")) << "no record is stored as such";
    return;
  }
  std::vector<EffectItem> outputs = c.outputs;
  for (auto& item : outputs) item.maxStackSize = Max(item.id);
  std::vector<EffectItem> inputs = c.inputs;
  for (auto& item : inputs) item.maxStackSize = Max(item.id);
  EXPECT_EQ(stored->timeStart, 1234);
  EXPECT_EQ(stored->durationOneCraft, c.duration);
  EXPECT_EQ(stored->itemsForCraft, inputs);
  EXPECT_EQ(stored->rewardsForCraft, outputs);
}

// With a match, 5 logs at 1 per craft are recorded beside boards at 2 per craft, even while no
// boards are out yet. With 49 boards waiting there is no room for 2 more, so the inputs are left
// out and the boards count 1 per craft. Without a match only the outputs are recorded, with a
// duration of 1; with nothing to take there is no record, even if logs lie in the grid.
INSTANTIATE_TEST_SUITE_P(
    Grids, CraftingLayoutEffectRecordTest,
    ::testing::Values(
        RecordCase{"both_grids_empty", 0, 0, 0, true, false, {}, {}, 0},
        RecordCase{"a_matched_layout", 5, 0, 0, true, true, {{kLogs, 5, 1, 0}}, {{kBoards, 0, 2, 0}}, 300},
        RecordCase{"a_matched_layout_with_boards_waiting",
                   5,
                   6,
                   0,
                   true,
                   true,
                   {{kLogs, 5, 1, 0}},
                   {{kBoards, 6, 2, 0}},
                   300},
        RecordCase{
            "an_output_too_full_for_another_craft", 5, 49, 0, true, true, {}, {{kBoards, 49, 1, 0}}, 300},
        RecordCase{"an_output_of_other_items_only", 5, 0, 3, true, true, {}, {{kRope, 3, 1, 0}}, 300},
        RecordCase{"no_match_and_outputs_to_take",
                   0,
                   4,
                   3,
                   false,
                   true,
                   {},
                   {{kBoards, 4, 1, 0}, {kRope, 3, 1, 0}},
                   1},
        RecordCase{"no_match_and_nothing_to_take", 3, 0, 0, false, false, {}, {}, 0}),
    vorlane::testing::CaseNames([](const RecordCase& c) { return c.what; }));

TEST_F(CraftingLayoutEffectTest, opening_and_crafting_write_the_record_within_half_a_second) {
  Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, 3);
  Open(table);
  Frames(3);
  ASSERT_TRUE(table->isCrafting);
  Seconds(0.5f);
  auto stored = Stored();
  ASSERT_TRUE(stored);
  // The effect's start time is the one the station keeps under its own key, so both measure
  // progress from the same moment.
  EXPECT_EQ(stored->timeStart, GP_PlayerPrefs::GetInt("Carpentry 1_Dat", 0));
  EXPECT_EQ(stored->durationOneCraft, 300);
  // All 3 logs are still listed during the first cycle; a log is used up when its craft completes,
  // not when it starts.
  EXPECT_EQ(stored->itemsForCraft, (std::vector<EffectItem>{{kLogs, 3, 1, Max(kLogs)}}));
  EXPECT_TRUE(effect->IsCrafting());
  Close(table);
  // With the stored record deleted, finding one again proves a new write and not a leftover of the
  // first.
  GP_PlayerPrefs::DeleteKey("CraftingEffect_Carpentry 1");
  // Ends the running cycle at once, so the test need not play through its 300 seconds. One craft
  // then leaves 3 - 1 = 2 logs and 2 boards, with the station's window already closed.
  table->counter = 0;
  Seconds(1);
  stored = Stored();
  ASSERT_TRUE(stored) << "a craft rewrites the record";
  EXPECT_EQ(stored->itemsForCraft, (std::vector<EffectItem>{{kLogs, 2, 1, Max(kLogs)}}));
  EXPECT_EQ(stored->rewardsForCraft, (std::vector<EffectItem>{{kBoards, 2, 2, Max(kBoards)}}));
}

TEST_F(CraftingLayoutEffectTest, a_rename_event_registers_the_effect_under_the_stations_name_once) {
  // The fixture's first frame has already registered the effect, and the name is the same at both
  // events, so repeated registration must still leave a single entry.
  platform::Current().Events().TriggerEvent("ChangeNameCraftingLayout");
  platform::Current().Events().TriggerEvent("ChangeNameCraftingLayout");
  EXPECT_EQ(CraftingEffectController::effects.size(), 1u);
  EXPECT_EQ(effect->uniqueID, "Carpentry 1");
}

}  // namespace
