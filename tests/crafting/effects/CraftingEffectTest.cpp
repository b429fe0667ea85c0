// The station effects: the stored record as text, the counts read from it at a given time, the
// finished marker, the six kinds, the refresh passes and the re-keying of a record.
#include <gtest/gtest.h>

#include <chrono>

#include "crafting/effects/CraftingEffect.h"
#include "crafting/effects/CraftingEffectCarpentryTable.h"
#include "crafting/effects/CraftingEffectController.h"
#include "crafting/effects/CraftingEffectFire.h"
#include "crafting/effects/CraftingEffectGarden.h"
#include "crafting/effects/CraftingEffectMeatDryer.h"
#include "crafting/effects/CraftingEffectMill.h"
#include "crafting/effects/CraftingEffectSkinDryer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "inventory/database/ItemManager.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace {

using Item = CraftingEffectState::Item;

// The exact text of one record, compared character for character, so a change in layout, field
// order or number format breaks the test. An empty list is written as one self-closing element.
// Most of the damaged cases below are edits of this text.
constexpr const char* kPinned =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<CraftingEffectState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
    "  <timeStart>1700000000</timeStart>\n"
    "  <durationOneCraft>0.5</durationOneCraft>\n"
    "  <itemsForCraft>\n"
    "    <Item>\n"
    "      <id>27</id>\n"
    "      <count>10</count>\n"
    "      <countForOne>2</countForOne>\n"
    "      <maxStackSize>50</maxStackSize>\n"
    "    </Item>\n"
    "  </itemsForCraft>\n"
    "  <rewardsForCraft />\n"
    "</CraftingEffectState>\n";

// A root marked nil stands for no record. It is also what the store holds after an effect's record
// is set to none.
constexpr const char* kNoRecord =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<CraftingEffectState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\" />\n";

// Two round trips. The first fixes the text; the second covers values that text does not have: a
// whole duration, written as 60 without a decimal point, a count of 4294967295, the largest
// unsigned 32-bit value, and a requirement of 0.
TEST(CraftingEffectStateTest, a_record_is_written_as_pinned_text_and_read_back) {
  CraftingEffectState state({{27, 10, 2, 50}}, {}, 1700000000);
  state.durationOneCraft = 0.5f;
  EXPECT_EQ(CraftingEffect::Serialize(state), kPinned);
  EXPECT_EQ(CraftingEffect::Deserialize(kPinned), state);
  state.durationOneCraft = 60;
  state.rewardsForCraft = {{30, 0, 1, 1}, {28, 4294967295u, 0, 7}};
  const std::string text = CraftingEffect::Serialize(state);
  EXPECT_NE(text.find("<durationOneCraft>60</durationOneCraft>"), std::string::npos);
  EXPECT_EQ(CraftingEffect::Deserialize(text), state);
}

TEST(CraftingEffectStateTest, no_record_is_the_nil_root_and_reads_back_as_none) {
  EXPECT_EQ(CraftingEffect::Serialize(std::nullopt), kNoRecord);
  EXPECT_EQ(CraftingEffect::Deserialize(kNoRecord), std::nullopt);
}

struct DamagedCase {
  const char* what;
  std::string text;
};

class CraftingEffectStateDamagedTest : public ::testing::TestWithParam<DamagedCase> {};

// One bad field makes the whole record unreadable; no partly filled state comes back.
TEST_P(CraftingEffectStateDamagedTest, a_damaged_record_reads_as_none) {
  EXPECT_EQ(CraftingEffect::Deserialize(GetParam().text), std::nullopt);
}

// Replaces the first match alone, in its own copy of the text. `from` must occur, since a failed
// find would make replace throw std::out_of_range. Renaming the root takes two calls, because the
// closing tag has a slash before the name and does not match the opening form.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The first 200 characters end before the root is closed, and 4294967296 is one more than an
// unsigned 32-bit count can hold.
INSTANTIATE_TEST_SUITE_P(
    Texts, CraftingEffectStateDamagedTest,
    ::testing::Values(
        DamagedCase{"cut_short", std::string(kPinned).substr(0, 200)},
        DamagedCase{"not_xml", "CraftingEffectState"},
        DamagedCase{"another_root", Replaced(Replaced(kPinned, "<CraftingEffectState", "<State"),
                                             "</CraftingEffectState>", "</State>")},
        DamagedCase{"a_count_below_0", Replaced(kPinned, "<count>10</count>", "<count>-1</count>")},
        DamagedCase{"a_count_past_32_bits",
                    Replaced(kPinned, "<count>10</count>", "<count>4294967296</count>")},
        DamagedCase{"a_start_that_is_no_number", Replaced(kPinned, "1700000000", "soon")},
        DamagedCase{"a_duration_that_is_no_number", Replaced(kPinned, ">0.5<", ">half<")}),
    vorlane::testing::CaseNames([](const DamagedCase& c) { return c.what; }));

// Supplies effects with a finished marker, a clock the test can move and a standard record. The
// controller's list of effects is static and outlives a test, so it is cleared both before and
// after each one.
class CraftingEffectTest : public vorlane::testing::EngineFixture {
 protected:
  CraftingEffectTest() {
    CraftingEffectController::effects.clear();
    // The two templates set nothing but a name, which lets the garden test tell ripe plants from
    // growing ones.
    engine.Templates().Register("Plants/Ripe", [](engine::GameObject& root) { root.Name("Ripe"); });
    engine.Templates().Register("Plants/Growing", [](engine::GameObject& root) { root.Name("Growing"); });
  }
  // This body runs before the base fixture is destroyed, so the static list keeps no entry for an
  // object of this test's engine.
  ~CraftingEffectTest() override { CraftingEffectController::effects.clear(); }

  // Makes an object with an effect of type E. `name` names the object alone; the effect has no
  // record key until StartShowingEffect gives it one. The object is inactive while the marker is
  // attached, and the marker does not play by itself, so a playing marker shows that the effect
  // started it.
  template <class E = CraftingEffect>
  E* Effect(const std::string& name, bool withMarker = true) {
    engine::GameObject* object = engine.CreateObject(name);
    object->SetActive(false);
    auto* effect = object->AddComponent<E>();
    if (withMarker) {
      auto* marker = engine.CreateObject("Arrows", object)->AddComponent<engine::ParticleSystem>();
      marker->playOnAwake = false;
      effect->MarkArrows = marker;
    }
    object->SetActive(true);
    return effect;
  }
  int32_t Now() { return GameManager::CurrentDate(); }
  // Moves the clock first and then runs four frames of 0.25 seconds for each second, so
  // Pass(0.75f) is 750 ms and three frames. The frame count is cut to a whole number, so pass
  // multiples of 0.25.
  void Pass(float seconds) {
    services.Clock().Advance(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000)));
    Frames(static_cast<int>(seconds * 4), 0.25f);
  }
  // The record of the Part's example: 10 logs, 2 a craft; outputs of 1 a craft, room for 20.
  CraftingEffectState Example(int32_t start) {
    // Ten inputs at two a craft allow five crafts, fewer than the twenty the output has room for.
    // At 60 seconds each, all five are done 300 seconds after the start.
    CraftingEffectState state({{27, 10, 2, 50}}, {{30, 0, 1, 20}}, start);
    state.durationOneCraft = 60;
    return state;
  }

  platform::fakes::PlatformTestServices services;
};

// ---- The counts at a time

struct RecordCase {
  const char* what;
  bool record;
  std::vector<Item> inputs, outputs;
  float duration;
  int32_t secondsAgo;  // negative: a start in the future
  // `possible` is how many crafts the inputs and the output's room allow; `elapsed` is how many
  // whole crafts fit in the time since the start. The second is not capped by the first: a record
  // without inputs can have 0 possible and 5 elapsed.
  uint32_t possible, elapsed;
  bool crafting, finished;
};

class CraftingEffectRecordTest : public CraftingEffectTest,
                                 public ::testing::WithParamInterface<RecordCase> {};

// Crafting holds while elapsed is below possible. Finished needs crafting to have stopped and
// something to take: either output already counted in the record, or possible crafts whose time
// has passed.
TEST_P(CraftingEffectRecordTest, the_record_gives_crafting_and_finished_at_a_time) {
  const RecordCase& c = GetParam();
  auto* effect = Effect("Bonfire 1");
  effect->StartShowingEffect("Bonfire 1");
  if (c.record) {
    // The start is counted back from the current time, so -600 seconds ago lies ten minutes ahead.
    CraftingEffectState state(c.inputs, c.outputs, Now() - c.secondsAgo);
    state.durationOneCraft = c.duration;
    effect->State(state);
  }
  EXPECT_EQ(effect->Possible(), c.possible);
  EXPECT_EQ(effect->Elapsed(), c.elapsed);
  EXPECT_EQ(effect->IsCrafting(), c.crafting);
  EXPECT_EQ(effect->IsFinished(), c.finished);
  Frames(1);
  // Refreshes the listed effects at once instead of waiting for the controller's timed pass. The
  // marker must then be both shown and playing exactly when the record is finished.
  CraftingEffectController::ShowAll();
  EXPECT_EQ(effect->MarkArrows->gameObject().ActiveSelf(), c.finished);
  EXPECT_EQ(effect->MarkArrows->IsPlaying(), c.finished);
}

// After 150 seconds, 150 / 60 gives two whole crafts of five, so work goes on; after 300 it is
// five of five. An input needing 0 is skipped rather than divided by, leaving 6 / 3 = 2. A
// duration of 0 and a start in the future both give no elapsed crafts. An output of 25 with a
// limit of 20 counts as no room, where an unsigned 20 - 25 would wrap to a huge number.
INSTANTIATE_TEST_SUITE_P(
    Records, CraftingEffectRecordTest,
    ::testing::Values(
        RecordCase{"at_T_plus_150", true, {{27, 10, 2, 50}}, {{30, 0, 1, 20}}, 60, 150, 5, 2, true, false},
        RecordCase{"at_T_plus_300", true, {{27, 10, 2, 50}}, {{30, 0, 1, 20}}, 60, 300, 5, 5, false, true},
        RecordCase{"an_output_at_its_largest_stack",
                   true,
                   {{27, 10, 2, 50}},
                   {{30, 20, 1, 20}},
                   60,
                   30,
                   0,
                   0,
                   false,
                   true},
        RecordCase{"a_full_output_without_inputs", true, {}, {{30, 7, 1, 20}}, 1, 5, 0, 5, false, true},
        RecordCase{"duration_0_after_an_hour",
                   true,
                   {{27, 10, 2, 50}},
                   {{30, 0, 1, 20}},
                   0,
                   3600,
                   5,
                   0,
                   true,
                   false},
        RecordCase{"an_input_that_needs_0_is_skipped",
                   true,
                   {{27, 10, 0, 50}, {28, 6, 3, 50}},
                   {{30, 0, 1, 20}},
                   60,
                   30,
                   2,
                   0,
                   true,
                   false},
        RecordCase{
            "only_inputs_that_need_0", true, {{27, 10, 0, 50}}, {{30, 0, 1, 20}}, 60, 30, 0, 0, false, false},
        RecordCase{
            "a_start_in_the_future", true, {{27, 10, 2, 50}}, {{30, 0, 1, 20}}, 60, -600, 5, 0, true, false},
        RecordCase{"an_output_past_its_largest_stack",
                   true,
                   {{27, 10, 2, 50}},
                   {{30, 25, 1, 20}},
                   60,
                   30,
                   0,
                   0,
                   false,
                   true},
        RecordCase{
            "nothing_in_the_output_and_nothing_to_do", true, {}, {{30, 0, 1, 20}}, 1, 5, 0, 5, false, false},
        RecordCase{"no_record", false, {}, {}, 0, 0, 0, 0, false, false}),
    vorlane::testing::CaseNames([](const RecordCase& c) { return c.what; }));

// ---- Reading and writing the store

TEST_F(CraftingEffectTest, the_store_is_read_once_and_written_on_every_set) {
  // The key is a fixed prefix plus the effect's name. The record is stored before the effect gets
  // its name, so the effect's single read finds it.
  GP_PlayerPrefs::SetString("CraftingEffect_Bonfire 1", CraftingEffect::Serialize(Example(Now())));
  auto* effect = Effect("Bonfire 1");
  // Asking without a name does not use up the single read.
  EXPECT_FALSE(effect->State()) << "no name yet: nothing read";
  effect->StartShowingEffect("Bonfire 1");
  ASSERT_TRUE(effect->State());
  EXPECT_EQ(*effect->State(), Example(Now()));
  // The store is changed behind the effect's back, and the effect still answers from its own copy.
  // Setting none afterwards writes the nil root under the key rather than removing the key.
  GP_PlayerPrefs::SetString("CraftingEffect_Bonfire 1", kNoRecord);
  EXPECT_TRUE(effect->State()) << "read at most once";
  effect->State(std::nullopt);
  EXPECT_EQ(GP_PlayerPrefs::GetString("CraftingEffect_Bonfire 1", ""), kNoRecord);
}

TEST_F(CraftingEffectTest, an_effect_whose_key_holds_nothing_stays_idle_until_its_station_sets_a_record) {
  auto* effect = Effect("Bonfire 1");
  effect->StartShowingEffect("Bonfire 1");
  // Finding nothing also counts as the one read, so a record that appears in the store later goes
  // unnoticed. Setting the record on the effect itself is what starts it.
  EXPECT_FALSE(effect->State());
  GP_PlayerPrefs::SetString("CraftingEffect_Bonfire 1", CraftingEffect::Serialize(Example(Now())));
  EXPECT_FALSE(effect->State()) << "does not look again";
  EXPECT_FALSE(effect->IsCrafting());
  effect->State(Example(Now()));
  EXPECT_TRUE(effect->IsCrafting());
}

TEST_F(CraftingEffectTest, without_a_name_a_record_is_kept_but_not_stored) {
  auto* effect = Effect("Bonfire 1");
  effect->State(Example(Now()));
  EXPECT_TRUE(effect->IsCrafting());
  // The bare prefix is the key that an empty name would give, and nameless effects would all share
  // it, so it must stay absent. An empty name also keeps the effect out of the controller's list.
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("CraftingEffect_"));
  effect->StartShowingEffect("");
  EXPECT_TRUE(CraftingEffectController::effects.empty());
}

TEST_F(CraftingEffectTest, a_damaged_stored_record_shows_idle) {
  // Unreadable text in the store ends up the same as no record: neither crafting nor finished.
  GP_PlayerPrefs::SetString("CraftingEffect_Bonfire 1", "<CraftingEffectState><timeStart>x");
  auto* effect = Effect("Bonfire 1");
  effect->StartShowingEffect("Bonfire 1");
  EXPECT_FALSE(effect->State());
  EXPECT_FALSE(effect->IsCrafting());
  EXPECT_FALSE(effect->IsFinished());
}

// ---- Re-keying

struct RekeyCase {
  const char* what;
  std::string newName;
  // A second effect uses the old name too, so the record under it must survive the rename.
  bool otherHoldsOld;
  bool oldRecordKept;
  // An empty new name is not taken over; the effect keeps the one it had.
  std::string idAfter;
};

class CraftingEffectRekeyTest : public CraftingEffectTest, public ::testing::WithParamInterface<RekeyCase> {};

TEST_P(CraftingEffectRekeyTest, a_new_name_drops_the_old_record_only_when_nobody_else_has_that_name) {
  const RekeyCase& c = GetParam();
  // An unrelated value under the bare name stands beside the prefixed record, to show that a
  // rename deletes by the prefixed key.
  GP_PlayerPrefs::SetString("Gold", "25");
  GP_PlayerPrefs::SetString("CraftingEffect_Gold", CraftingEffect::Serialize(Example(Now())));
  auto* effect = Effect("Table");
  effect->StartShowingEffect("Gold");
  // The copy has to take the old name before the rename, because the rename is when the record is
  // dropped or kept.
  if (c.otherHoldsOld) Effect("Copy")->StartShowingEffect("Gold");
  effect->StartShowingEffect(c.newName);
  EXPECT_EQ(GP_PlayerPrefs::HasKey("CraftingEffect_Gold"), c.oldRecordKept);
  EXPECT_EQ(GP_PlayerPrefs::GetString("Gold", ""), "25") << "the bare old name is never a record";
  EXPECT_EQ(effect->uniqueID, c.idAfter);
  // Naming an effect again must not list it a second time. Entries are handles, so they are
  // compared through Get().
  EXPECT_EQ(std::count_if(CraftingEffectController::effects.begin(), CraftingEffectController::effects.end(),
                          [effect](const auto& e) { return e.Get() == effect; }),
            1);
}

INSTANTIATE_TEST_SUITE_P(Names, CraftingEffectRekeyTest,
                         ::testing::Values(RekeyCase{"the_same_name_again", "Gold", false, true, "Gold"},
                                           RekeyCase{"a_new_name", "Gold 2", false, false, "Gold 2"},
                                           RekeyCase{"a_new_name_while_a_copy_keeps_the_old", "Gold 2", true,
                                                     true, "Gold 2"},
                                           RekeyCase{"no_name", "", false, true, "Gold"}),
                         vorlane::testing::CaseNames([](const RekeyCase& c) { return c.what; }));

// ---- Passes

TEST_F(CraftingEffectTest, the_controller_is_made_once_and_a_removed_effect_leaves_at_the_next_pass) {
  auto* first = Effect("Bonfire 1");
  auto* second = Effect("Bonfire 2");
  first->StartShowingEffect("Bonfire 1");
  second->StartShowingEffect("Bonfire 2");
  Frames(1);
  CraftingEffectController* controller = CraftingEffectController::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->gameObject().Name(), "craftingEffectController");
  EXPECT_EQ(engine::GameObject::Find("craftingEffectController"), &controller->gameObject());
  engine::Remove(&second->gameObject());
  Frames(1);
  // The list holds handles, so the removed effect's entry is still there after one frame. It goes
  // when the controller makes its next pass, which falls within the three frames of Pass(0.75f).
  EXPECT_EQ(CraftingEffectController::effects.size(), 2u);
  Pass(0.75f);
  ASSERT_EQ(CraftingEffectController::effects.size(), 1u);
  EXPECT_EQ(CraftingEffectController::effects[0].Get(), first);
}

TEST_F(CraftingEffectTest, the_effects_follow_the_clock_every_pass_without_their_station) {
  auto* fire = Effect<CraftingEffectFire>("Bonfire 1");
  fire->_fire = engine.CreateObject("Fire", &fire->gameObject())->AddComponent<engine::ParticleSystem>();
  fire->_fire->playOnAwake = false;
  fire->_light = engine.CreateObject("Light", &fire->gameObject())->AddComponent<engine::Light>();
  Frames(1);
  // A fire created after the effect: its creation shows the light's object with the light off.
  fire->OnCreate();
  EXPECT_TRUE(fire->_light->gameObject().ActiveSelf());
  EXPECT_FALSE(fire->_light->Enabled());
  // From here on the test does not call ShowEffect itself; the changes to fire, light and marker
  // come from the controller's passes.
  fire->StartShowingEffect("Bonfire 1");
  fire->State(Example(Now()));
  Pass(1);
  EXPECT_TRUE(fire->_fire->IsPlaying());
  EXPECT_TRUE(fire->_light->Enabled());
  EXPECT_FALSE(fire->MarkArrows->gameObject().ActiveSelf());
  // With the second already passed this makes at least 301 seconds, and 301 / 60 gives all five
  // crafts, so the record is finished. Moving the clock runs no frames, hence the pass after it.
  services.Clock().Advance(std::chrono::seconds(300));
  Pass(1);
  EXPECT_FALSE(fire->_fire->IsPlaying());
  EXPECT_FALSE(fire->_light->Enabled());
  EXPECT_TRUE(fire->MarkArrows->gameObject().ActiveSelf());
}

// ---- The kinds

TEST_F(CraftingEffectTest, the_saw_and_the_blades_turn_only_while_crafting) {
  auto* table = Effect<CraftingEffectCarpentryTable>("Carpentry 1");
  table->saw = engine.CreateObject("Saw", &table->gameObject())->AddComponent<TurningObject>();
  auto* mill = Effect<CraftingEffectMill>("Mill 1");
  mill->rotorBlades = engine.CreateObject("Blades", &mill->gameObject())->AddComponent<TurningObject>();
  Frames(1);
  table->StartShowingEffect("Carpentry 1");
  mill->StartShowingEffect("Mill 1");
  // Without a record the refresh switches the turning components off; with one, five crafts are
  // left to do and the next refresh switches them on. Calling ShowEffect directly keeps the
  // controller's timing out of this test.
  table->ShowEffect();
  mill->ShowEffect();
  EXPECT_FALSE(table->saw->Enabled());
  EXPECT_FALSE(mill->rotorBlades->Enabled());
  table->State(Example(Now()));
  mill->State(Example(Now()));
  table->ShowEffect();
  mill->ShowEffect();
  EXPECT_TRUE(table->saw->Enabled());
  EXPECT_TRUE(mill->rotorBlades->Enabled());
}

struct DryerCase {
  const char* what;
  bool record;
  std::vector<Item> inputs, outputs;
  bool meat;
  int skin;  // index of the shown skin row, -1: none
};

class CraftingEffectDryerTest : public CraftingEffectTest, public ::testing::WithParamInterface<DryerCase> {};

// Both dryers get the same record. The meat shows while there is work to do or output to take,
// whichever item is made; the skin dryer also picks the row whose item matches the record's
// output.
TEST_P(CraftingEffectDryerTest, the_dryers_show_their_meat_and_skins_from_the_record) {
  const DryerCase& c = GetParam();
  auto db = vorlane::testing::LoadShippedItemDatabase();
  engine.CreateObject("Items")->AddComponent<Velkin::Pallimor::ItemManager>()->database = db;
  auto* meat = Effect<CraftingEffectMeatDryer>("Meat dryer 1");
  meat->meatModelPart = engine.CreateObject("Meat", &meat->gameObject());
  auto* skins = Effect<CraftingEffectSkinDryer>("Skin dryer 1");
  // The order of the rows sets the indices that the cases expect: leather is 0 and rope is 1.
  for (ItemName name : {ItemName::Resources_Leather, ItemName::Resources_Rope}) {
    ItemOnSkinDryer row;
    row.inventoryItem.item = db->Item(name);
    row.model = engine.CreateObject("Skin", &skins->gameObject());
    skins->itemsOnSkinDryer.push_back(row);
  }
  Frames(1);
  meat->StartShowingEffect("Meat dryer 1");
  skins->StartShowingEffect("Skin dryer 1");
  if (c.record) {
    CraftingEffectState state(c.inputs, c.outputs, Now());
    state.durationOneCraft = 60;
    meat->State(state);
    skins->State(state);
  }
  CraftingEffectController::ShowAll();
  EXPECT_EQ(meat->meatModelPart->ActiveSelf(), c.meat);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(skins->itemsOnSkinDryer[static_cast<size_t>(i)].model->ActiveSelf(), i == c.skin);
}

const uint32_t kLeather = static_cast<uint32_t>(ItemName::Resources_Leather);
const uint32_t kRope = static_cast<uint32_t>(ItemName::Resources_Rope);

// Four inputs at two a craft leave two crafts, so the leather row shows before any leather exists.
// With no inputs, three ropes waiting to be taken still show the rope row. One input where two are
// needed, with no output, shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Records, CraftingEffectDryerTest,
    ::testing::Values(DryerCase{"no_record", false, {}, {}, false, -1},
                      DryerCase{"work_to_do", true, {{27, 4, 2, 50}}, {{kLeather, 0, 1, 20}}, true, 0},
                      DryerCase{"output_to_take", true, {}, {{kRope, 3, 1, 20}}, true, 1},
                      DryerCase{"no_outputs", true, {{27, 1, 2, 50}}, {}, false, -1}),
    vorlane::testing::CaseNames([](const DryerCase& c) { return c.what; }));

struct GardenCase {
  const char* what;
  int32_t secondsAgo;
  size_t positions;
  std::vector<std::string> plants;
};

class CraftingEffectGardenTest : public CraftingEffectTest,
                                 public ::testing::WithParamInterface<GardenCase> {};

// Each craft is one plant: a ripe one for each finished craft, then growing ones for the crafts
// left. Example allows five crafts of 60 seconds, so at 150 seconds there are two ripe and three
// growing.
TEST_P(CraftingEffectGardenTest, the_garden_grows_one_plant_per_crop_at_its_positions) {
  const GardenCase& c = GetParam();
  auto db = vorlane::testing::LoadShippedItemDatabase();
  auto* garden = Effect<CraftingEffectGarden>("Garden 1");
  ItemOnGarden crop;
  // Id 30 is the output in Example's record, which ties this crop to what the garden is making.
  crop.inventoryItem.item = db->Item(static_cast<ItemName>(30));
  crop.Ripe = "Plants/Ripe";
  crop.Growthing = "Plants/Growing";
  garden->itemsOnGarden = {crop};
  for (size_t i = 0; i < c.positions; ++i)
    garden->itemPositions.emplace_back(
        engine.CreateObject("Place" + std::to_string(i), &garden->gameObject()));
  Frames(1);
  garden->StartShowingEffect("Garden 1");
  garden->State(Example(Now() - c.secondsAgo));
  garden->ShowEffect();
  std::vector<std::string> plants;
  for (const auto& place : garden->itemPositions) {
    // The name is cut at the first bracket, so a bracketed suffix on an instance does not matter.
    // Without a bracket, find gives npos and the whole name is kept.
    for (engine::GameObject* plant : place->Children())
      plants.push_back(plant->Name().substr(0, plant->Name().find('(')));
  }
  EXPECT_EQ(plants, c.plants);
  // Taken by value, so the second refresh is compared with the earlier contents and not with
  // itself.
  const auto made = garden->itemsOnGarden[0].items;
  garden->ShowEffect();
  EXPECT_EQ(garden->itemsOnGarden[0].items, made) << "the same numbers make nothing again";
}

// With three positions the five crops fill them in the same order, so both ripe plants stay and
// two of the growing ones get no place.
INSTANTIATE_TEST_SUITE_P(
    Times, CraftingEffectGardenTest,
    ::testing::Values(GardenCase{"at_T_plus_150", 150, 5, {"Ripe", "Ripe", "Growing", "Growing", "Growing"}},
                      GardenCase{"at_T_plus_300", 300, 5, {"Ripe", "Ripe", "Ripe", "Ripe", "Ripe"}},
                      GardenCase{"more_crops_than_positions", 150, 3, {"Ripe", "Ripe", "Growing"}}),
    vorlane::testing::CaseNames([](const GardenCase& c) { return c.what; }));

}  // namespace
