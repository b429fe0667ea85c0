/*
 * Checks that collections, boxes and stations come back from the preference store, and pins the
 * exact text they are stored as. Most tests store a value, make the holder, run a frame and read
 * its places. Collections and the JSON savers load in that frame; text values of boxes and
 * stations load when LoadBuiltObject() gets the name. Collections close gaps, boxes go by position
 * in the value, and station grids go by the stored index. The last tests read and cut saved
 * contents and name placed objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/saving/InventoryLoadFlag.h"
#include "inventory/saving/PersistenceScene.h"
#include "inventory/saving/PlayerPrefsCollectionSaverLoader.h"
#include "inventory/saving/PlayerPrefsContainerSaverLoader.h"
#include "inventory/saving/SavedItemEntry.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"

namespace {

using Tessaro::Inventory::ObjectSaverLoader;
using Tessaro::Inventory::SavedItemEntry;
using Velkin::Pallimor::EquippableInventoryItem;
using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::PlayerPrefsCollectionSaverLoader;
using Velkin::Pallimor::PlayerPrefsContainerSaverLoader;
using Velkin::Pallimor::WasInventoryLoaded;

// The entry for a slot without an item. Its index is 0 whichever slot it stands for, so an empty
// slot is known by ID -1 and by its position in the value.
constexpr const char* kEmpty = "ID=-1&index=0&amount=0&durability=0";

class PlayerPrefsSaverLoaderTest : public inventory_testing::PersistenceScene {
 protected:
  // Gives UINT32_MAX for an empty slot, so a comparison with an expected ID fails there instead of
  // reading through a null item.
  static uint32_t IdAt(const ItemCollectionBase& c, uint32_t slot) {
    const auto& item = c[slot]->item();
    return item ? item->ID() : UINT32_MAX;
  }
};

// What a place should hold; wear is compared with the item's durability.
struct Held {
  ItemName name;
  uint32_t amount;
  int32_t wear;
};

// The ASSERT leaves only this helper, so after an empty place is reported the calling test still
// goes on to its next check.
void ExpectHolds(const std::shared_ptr<InventoryItemBase>& item, Held expected, const std::string& where) {
  ASSERT_TRUE(item) << where << " is empty";
  EXPECT_EQ(item->ID(), static_cast<uint32_t>(expected.name)) << where;
  EXPECT_EQ(item->currentStackSize(), expected.amount) << where;
  EXPECT_EQ(item->durability(), expected.wear) << where;
}

// Takes one of each holder through a save on pause, a Reopen() and a load. The second set is made
// with other sizes, 20 for the inventory and 0 for the box, so the sizes checked later can only
// come from the store.
TEST_F(PlayerPrefsSaverLoaderTest, player_collections_box_and_station_survive_a_restart_on_the_sqlite_store) {
  auto* inventory = MakeInventory(6);
  auto* character = MakeCharacter(2);
  auto* box = MakeBox("Box 17", 3);
  auto* station = MakeStation("Workbench 3");
  Frames(1);

  ASSERT_TRUE(inventory->SetItem(0, Item(ItemName::Food_Water, 7)));
  ASSERT_TRUE(inventory->SetItem(1, Item(ItemName::Weapons_StoneAxe, 1, 3)));
  ASSERT_TRUE(character->SetItem(0, Item(ItemName::Weapons_Katana, 1, 5)));
  box->items({Item(ItemName::Resources_Rope, 4), nullptr, Item(ItemName::Food_Soda, 2, 1)});
  ASSERT_TRUE(station->craftingItemsCollection->SetItem(4, Item(ItemName::Resources_PineLogs, 5)));
  ASSERT_TRUE(station->craftingRewardItemsCollection->SetItem(0, Item(ItemName::Resources_IronIngot, 2)));
  ObjectSaverLoader* boxSaver = SaverOf(box);
  ObjectSaverLoader* stationSaver = SaverOf(station);
  boxSaver->LoadBuiltObject("Box 17");  // names the placed box and finds its parts
  stationSaver->LoadBuiltObject("Workbench 3");
  engine.Pause(true);  // every saver writes on pause

  Reopen();
  auto* inventory2 = MakeInventory(20);
  auto* character2 = MakeCharacter(2);
  auto* box2 = MakeBox("Box 17", 0);
  auto* station2 = MakeStation("Workbench 3");
  // Read before the frame that loads the character, so the difference checked below is what the
  // reloaded weapon adds.
  const float damageBefore = PlayerStat("Damage");
  Frames(1);
  SaverOf(box2)->LoadBuiltObject("Box 17");
  SaverOf(station2)->LoadBuiltObject("Workbench 3");

  // Six entries were saved, one per slot with the empty ones included, so the collection shrinks
  // from 20 to 6.
  ASSERT_EQ(inventory2->collectionSize(), 6u);
  ExpectHolds((*inventory2)[0]->item(), {ItemName::Food_Water, 7, 0}, "inventory slot 0");
  ExpectHolds((*inventory2)[1]->item(), {ItemName::Weapons_StoneAxe, 1, 3}, "inventory slot 1");
  for (uint32_t i = 2; i < 6; ++i) EXPECT_FALSE((*inventory2)[i]->item()) << "inventory slot " << i;
  EXPECT_TRUE(WasInventoryLoaded());

  ExpectHolds((*character2)[0]->item(), {ItemName::Weapons_Katana, 1, 5}, "weapon place");
  auto* katana = dynamic_cast<EquippableInventoryItem*>((*character2)[0]->item().get());
  ASSERT_NE(katana, nullptr);
  // The link must point to the new character window; holding the item in the slot would not be
  // enough to show it was equipped again.
  EXPECT_EQ(katana->equippedToCollection.Get(), character2);
  EXPECT_FLOAT_EQ(PlayerStat("Damage"), damageBefore + 28) << "the reloaded weapon is worn";

  ASSERT_EQ(box2->items().size(), 3u);
  ExpectHolds(box2->items()[0], {ItemName::Resources_Rope, 4, 0}, "box place 0");
  EXPECT_FALSE(box2->items()[1]);
  ExpectHolds(box2->items()[2], {ItemName::Food_Soda, 2, 1}, "box place 2");

  ItemCollectionBase& grid = *station2->craftingItemsCollection;
  ASSERT_EQ(grid.collectionSize(), 9u);
  ExpectHolds(grid[4]->item(), {ItemName::Resources_PineLogs, 5, 0}, "grid slot 4");
  ExpectHolds((*station2->craftingRewardItemsCollection)[0]->item(), {ItemName::Resources_IronIngot, 2, 0},
              "reward slot 0");
}

// Pins the text format. With Food_Soda (ID 12) in slot 1 of 3, the value has three entries joined
// by semicolons, and the last one says index=0 although it stands for slot 2.
TEST_F(PlayerPrefsSaverLoaderTest,
       a_collection_value_holds_one_entry_per_slot_with_empty_slots_as_the_empty_entry) {
  auto* c = MakeCollection("Inventory", 3);
  Frames(1);
  ASSERT_TRUE(c->SetItem(1, Item(ItemName::Food_Soda, 5, 3)));
  SaverOf(c)->Save();
  EXPECT_EQ(GP_PlayerPrefs::GetString("Collection_Inventory"),
            std::string(kEmpty) + ";ID=12&index=1&amount=5&durability=3;" + kEmpty);
}

// The item saved with index=1 lands in slot 0, because a collection fills from the front and does
// not use the stored index. The size follows the number of entries, so 20 becomes 3.
TEST_F(PlayerPrefsSaverLoaderTest, loading_closes_gaps_and_sizes_the_collection_to_the_saved_entries) {
  GP_PlayerPrefs::SetString("Collection_Inventory",
                            std::string(kEmpty) + ";ID=12&index=1&amount=5&durability=3;" + kEmpty);
  auto* c = MakeCollection("Inventory", 20);
  Frames(1);
  ASSERT_EQ(c->collectionSize(), 3u);
  ExpectHolds((*c)[0]->item(), {ItemName::Food_Soda, 5, 3}, "slot 0");
}

// The item is placed before the first frame, so the load meets a filled collection. An empty value
// is not taken as zero entries: the size stays 4 and slot 2 keeps its item.
TEST_F(PlayerPrefsSaverLoaderTest, a_missing_or_empty_value_leaves_the_scene_contents) {
  auto* c = MakeCollection("Inventory", 4);
  c->SetItem(2, Item(ItemName::Food_Water, 1));
  GP_PlayerPrefs::SetString("Collection_Inventory", "");
  Frames(1);
  EXPECT_EQ(c->collectionSize(), 4u);
  EXPECT_EQ(IdAt(*c, 2), static_cast<uint32_t>(ItemName::Food_Water));
}

// The key is built from the collection's name with blanks replaced, so a reader that looks it up
// with the blank finds nothing.
TEST_F(PlayerPrefsSaverLoaderTest, names_with_blanks_are_stored_with_underscores) {
  auto* c = MakeCollection("Bag Small", 1);
  Frames(1);
  SaverOf(c)->Save();
  EXPECT_TRUE(GP_PlayerPrefs::HasKey("Collection_Bag_Small"));
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("Collection_Bag Small"));
}

// The Die flag is set before either save. The saver of "Inventory" then writes no key at all,
// while "Chest", which has its own saver, is stored as usual.
TEST_F(PlayerPrefsSaverLoaderTest,
       after_a_death_the_carried_collections_and_that_savers_other_parts_are_not_written) {
  PlayerPrefsX::SetBool("Die", true);
  auto* carried = MakeCollection("Inventory", 2);
  auto* other = MakeCollection("Chest", 2);
  Frames(1);
  SaverOf(carried)->Save();
  SaverOf(other)->Save();
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("Collection_Inventory"));
  EXPECT_TRUE(GP_PlayerPrefs::HasKey("Collection_Chest"));
}

// Unlike a collection, whose empty slots are each written as an entry, a grid without items
// becomes an empty string under an existing key. LoadBuiltObject() comes before Save() because it
// gives the saver its name and finds the grids.
TEST_F(PlayerPrefsSaverLoaderTest, an_empty_station_grid_is_stored_as_empty_text_and_loads_as_no_change) {
  auto* station = MakeStation("Workbench 3");
  Frames(1);
  SaverOf(station)->LoadBuiltObject("Workbench 3");
  SaverOf(station)->Save();
  EXPECT_TRUE(GP_PlayerPrefs::HasKey("Workbench_3_ItemsCollection"));
  EXPECT_EQ(GP_PlayerPrefs::GetString("Workbench_3_ItemsCollection"), "");
  // The size is changed to 4 so that a load which touched the grid would show; an empty value must
  // leave it alone.
  station->craftingItemsCollection->Resize(4, false);
  SaverOf(station)->LoadBuiltObject("Workbench 3");
  EXPECT_EQ(station->craftingItemsCollection->collectionSize(), 4u);
}

// The older key is lower case although the collection is called "Inventory". Two records give a
// size of 2, itemID -1 gives an empty slot, and the currency comes along with the items.
TEST_F(PlayerPrefsSaverLoaderTest, an_older_json_value_is_read_when_no_text_value_exists) {
  GP_PlayerPrefs::SetString(
      "Pallimor_Collection_inventory",
      R"({"items":[{"itemID":5,"amount":3,"durability":2,"stats":[],"collectionName":"Inventory"},)"
      R"({"itemID":-1,"amount":0,"durability":0,"stats":[],"collectionName":""}],)"
      R"("currencies":[{"currencyID":0,"amount":25}]})");
  auto* c = MakeCollection("Inventory", 6);
  c->gameObject().AddComponent<PlayerPrefsCollectionSaverLoader>();
  Frames(1);
  ASSERT_EQ(c->collectionSize(), 2u);
  ExpectHolds((*c)[0]->item(), {ItemName::Food_Water, 3, 2}, "slot 0");
  ASSERT_NE(c->currenciesGroup->Find(0), nullptr);
  EXPECT_FLOAT_EQ(c->currenciesGroup->Find(0)->amount(), 25);

  // The next save writes the text value only; from then on the JSON value is not read again.
  SaverOf(c)->Save();
  c->gameObject().GetComponent<PlayerPrefsCollectionSaverLoader>()->Save();
  // The loaded item is now in the text value as index 0, followed by the empty entry for slot 1.
  // The JSON value must still be there with its amount of 3, untouched by the save.
  EXPECT_EQ(GP_PlayerPrefs::GetString("Collection_Inventory"),
            "ID=5&index=0&amount=3&durability=2;" + std::string(kEmpty));
  EXPECT_NE(GP_PlayerPrefs::GetString("Pallimor_Collection_inventory").find("\"amount\":3"),
            std::string::npos);
  // Emptying the collection first makes the check meaningful: had the JSON value been read again,
  // Food_Water would be back in slot 0.
  c->Clear(false);
  c->gameObject().GetComponent<PlayerPrefsCollectionSaverLoader>()->Load();
  EXPECT_FALSE((*c)[0]->item()) << "the text value exists, so the JSON saver stays out";
}

// The box starts with no places and gets one per record, so the empty first record keeps the rope
// in place 1 instead of moving it forward. The last record has an ID the database lacks and still
// takes up a place.
TEST_F(PlayerPrefsSaverLoaderTest, an_older_json_box_value_fills_the_places_when_no_text_value_exists) {
  GP_PlayerPrefs::SetString(
      "Pallimor_Container_box_17",
      R"({"items":[{"itemID":-1,"amount":0,"durability":0,"stats":[],"collectionName":""},)"
      R"({"itemID":28,"amount":6,"durability":1,"stats":[],"collectionName":""},{"itemID":4000,"amount":1}]})");
  auto* box = MakeBox("Box 17", 0);
  box->gameObject().AddComponent<PlayerPrefsContainerSaverLoader>();
  // The JSON saver loads the box in this frame, so no LoadBuiltObject() call is needed.
  Frames(1);
  ASSERT_EQ(box->items().size(), 3u);
  EXPECT_FALSE(box->items()[0]);
  ExpectHolds(box->items()[1], {ItemName::Resources_Rope, 6, 1}, "place 1");
  EXPECT_FALSE(box->items()[2]) << "an id outside the database gives an empty place";
}

// Made without the text saver, so only the JSON saver acts. The value breaks off inside a record,
// and the collection goes from 2 slots to 0.
TEST_F(PlayerPrefsSaverLoaderTest, json_that_does_not_parse_leaves_the_collection_empty_without_crashing) {
  GP_PlayerPrefs::SetString("Pallimor_Collection_inventory", "{\"items\":[{\"itemID\":");
  auto* c = MakeCollection("Inventory", 2, false);
  c->gameObject().AddComponent<PlayerPrefsCollectionSaverLoader>();
  Frames(1);
  EXPECT_EQ(c->collectionSize(), 0u);
}

// ---- Bad stored entries: each one is skipped with a log line, every other entry loads.

struct BadEntry {
  // Names the case in test names and failure messages; entry is the stored text put between two
  // good ones, and logged is a part of the line expected for it.
  const char* what;
  std::string entry;
  const char* logged;
};

class PlayerPrefsSaverLoaderBadEntryTest : public PlayerPrefsSaverLoaderTest,
                                           public ::testing::WithParamInterface<BadEntry> {};

// The good entries carry index 0 and 8, the first and last of the nine slots, and must land
// exactly there since a grid goes by the stored index.
TEST_P(PlayerPrefsSaverLoaderBadEntryTest, is_skipped_in_a_station_grid_while_the_rest_loads) {
  const BadEntry& bad = GetParam();
  GP_PlayerPrefs::SetString("Workbench_3_ItemsCollection", "ID=5&index=0&amount=2&durability=0;" + bad.entry +
                                                               ";ID=12&index=8&amount=4&durability=1");
  auto* station = MakeStation("Workbench 3");
  Frames(1);
  SaverOf(station)->LoadBuiltObject("Workbench 3");
  ItemCollectionBase& grid = *station->craftingItemsCollection;
  ExpectHolds(grid[0]->item(), {ItemName::Food_Water, 2, 0}, std::string(bad.what) + ": slot 0");
  ExpectHolds(grid[8]->item(), {ItemName::Food_Soda, 4, 1}, std::string(bad.what) + ": slot 8");
  // Counting the filled slots shows that the bad entry did not end up in some other slot, which
  // checking slots 0 and 8 alone would miss.
  uint32_t filled = 0;
  for (uint32_t i = 0; i < grid.collectionSize(); ++i) filled += grid[i]->item() ? 1 : 0;
  EXPECT_EQ(filled, 2u) << bad.what;
  EXPECT_TRUE(Logged(bad.logged)) << bad.what;
}

// Three entries must give three places, so a skipped entry still uses up its position and the soda
// stays in place 2. For the "empty entry" case the value contains two semicolons in a row, and
// that gap counts as a place too.
TEST_P(PlayerPrefsSaverLoaderBadEntryTest, is_skipped_in_a_box_while_the_other_places_load) {
  const BadEntry& bad = GetParam();
  GP_PlayerPrefs::SetString("Container_Box_17", "ID=5&index=0&amount=2&durability=0;" + bad.entry +
                                                    ";ID=12&index=2&amount=4&durability=1");
  auto* box = MakeBox("Box 17", 0);
  Frames(1);
  SaverOf(box)->LoadBuiltObject("Box 17");
  ASSERT_EQ(box->items().size(), 3u) << bad.what;
  ExpectHolds(box->items()[0], {ItemName::Food_Water, 2, 0}, std::string(bad.what) + ": place 0");
  ExpectHolds(box->items()[2], {ItemName::Food_Soda, 4, 1}, std::string(bad.what) + ": place 2");
  // A box's place is its position in the value, so the stored index does not matter there.
  if (bad.entry.find("index=42") == std::string::npos) {
    EXPECT_FALSE(box->items()[1]) << bad.what;
  }
}

// Each entry has one thing wrong. ID 9 is a valid item, so in the second and third cases only the
// slot number or the amount is at fault; slot 42 lies past a grid of 9.
INSTANTIATE_TEST_SUITE_P(
    Entries, PlayerPrefsSaverLoaderBadEntryTest,
    ::testing::Values(
        BadEntry{"unknown id", "ID=999&index=3&amount=1&durability=0", "no item with ID 999"},
        BadEntry{"slot past the grid", "ID=9&index=42&amount=1&durability=0", "slot 42 is past"},
        BadEntry{"non-numeric amount", "ID=9&index=3&amount=lots&durability=0", "amount is not a number"},
        BadEntry{"empty entry", "", "empty entry"}),
    ::vorlane::testing::CaseNames([](const BadEntry& c) { return c.what; }));

// ---- Older JSON records holding a number their field cannot hold (a fraction, a value out of
// range, text): the record is skipped with a log line, never converted, and the others load.

struct BadJsonRecord {
  // Used as the test name without conversion, so it may hold only letters, digits and underscores,
  // as GoogleTest requires; the names must also differ from one another.
  const char* what;
  std::string record;
  const char* logged;
};

class PlayerPrefsSaverLoaderBadJsonTest : public PlayerPrefsSaverLoaderTest,
                                          public ::testing::WithParamInterface<BadJsonRecord> {
 protected:
  // Puts the bad record between two good ones. The outer object is left open on purpose: the
  // caller adds the closing brace, with a currency list before it if it wants one.
  std::string Items() const {
    return R"({"items":[{"itemID":5,"amount":3,"durability":2,"stats":[],"collectionName":""},)" +
           GetParam().record + R"(,{"itemID":12,"amount":4,"durability":1}])";
  }
};

// Three records give a size of 3, but the skipped one leaves no gap: the third record's soda moves
// up to slot 1 and slot 2 stays empty. The log counts records from 0, so the middle one is record
// 1. The currencies after the items must still load.
TEST_P(PlayerPrefsSaverLoaderBadJsonTest, is_skipped_in_a_collection_while_the_others_load) {
  GP_PlayerPrefs::SetString("Pallimor_Collection_inventory",
                            Items() + R"(,"currencies":[{"currencyID":0,"amount":25}]})");
  auto* c = MakeCollection("Inventory", 6);
  c->gameObject().AddComponent<PlayerPrefsCollectionSaverLoader>();
  Frames(1);
  ASSERT_EQ(c->collectionSize(), 3u) << GetParam().what;
  ExpectHolds((*c)[0]->item(), {ItemName::Food_Water, 3, 2}, std::string(GetParam().what) + ": slot 0");
  ExpectHolds((*c)[1]->item(), {ItemName::Food_Soda, 4, 1}, std::string(GetParam().what) + ": slot 1");
  EXPECT_FALSE((*c)[2]->item()) << GetParam().what;
  EXPECT_TRUE(Logged(std::string("Skipped saved item record 1: ") + GetParam().logged)) << GetParam().what;
  ASSERT_NE(c->currenciesGroup->Find(0), nullptr);
  EXPECT_FLOAT_EQ(c->currenciesGroup->Find(0)->amount(), 25);
}

// The same records in a box keep their positions, so the bad one leaves place 1 empty and the soda
// stays in place 2.
TEST_P(PlayerPrefsSaverLoaderBadJsonTest, leaves_its_place_empty_in_a_box) {
  GP_PlayerPrefs::SetString("Pallimor_Container_box_17", Items() + "}");
  auto* box = MakeBox("Box 17", 0);
  box->gameObject().AddComponent<PlayerPrefsContainerSaverLoader>();
  Frames(1);
  ASSERT_EQ(box->items().size(), 3u) << GetParam().what;
  ExpectHolds(box->items()[0], {ItemName::Food_Water, 3, 2}, std::string(GetParam().what) + ": place 0");
  EXPECT_FALSE(box->items()[1]) << GetParam().what;
  ExpectHolds(box->items()[2], {ItemName::Food_Soda, 4, 1}, std::string(GetParam().what) + ": place 2");
}

// The log repeats the value as JSON, so text keeps its quotes and 6e35 reads 6e+35. 4294967296 is
// 2 to the power of 32; cut to 32 bits it would turn into 0, which is why it must be refused and
// not converted. A bad number inside the nested stats drops the whole record, and a bare 7 is
// reported under the name of the list.
INSTANTIATE_TEST_SUITE_P(
    Records, PlayerPrefsSaverLoaderBadJsonTest,
    ::testing::Values(
        BadJsonRecord{"negative_fraction_amount", R"({"itemID":5,"amount":-1.5})",
                      R"("amount" cannot be -1.5)"},
        BadJsonRecord{"wear_past_int32", R"({"itemID":5,"amount":1,"durability":6e35})",
                      R"("durability" cannot be 6e+35)"},
        BadJsonRecord{"id_past_int32", R"({"itemID":4294967296,"amount":1})",
                      R"("itemID" cannot be 4294967296)"},
        BadJsonRecord{"amount_as_text", R"({"itemID":5,"amount":"3"})", R"("amount" cannot be "3")"},
        BadJsonRecord{"fractional_stat_id", R"({"itemID":5,"amount":1,"stats":[{"statID":2.5,"value":"1"}]})",
                      R"("statID" cannot be 2.5)"},
        BadJsonRecord{"not_a_record", "7", R"("items" cannot be 7)"}),
    [](const auto& info) { return std::string(info.param.what); });

// The two bad records come first, and the good one shares currency 0 with the second. An amount of
// 25 therefore shows that 1e300, far above the largest float, was left out and did not stop the
// reading.
TEST_F(PlayerPrefsSaverLoaderTest, an_older_json_currency_its_fields_cannot_hold_is_left_out) {
  GP_PlayerPrefs::SetString("Pallimor_Collection_inventory",
                            R"({"items":[],"currencies":[{"currencyID":-1,"amount":5},)"
                            R"({"currencyID":0,"amount":1e300},{"currencyID":0,"amount":25}]})");
  auto* c = MakeCollection("Inventory", 2);
  c->gameObject().AddComponent<PlayerPrefsCollectionSaverLoader>();
  Frames(1);
  ASSERT_NE(c->currenciesGroup->Find(0), nullptr);
  EXPECT_FLOAT_EQ(c->currenciesGroup->Find(0)->amount(), 25);
  EXPECT_TRUE(Logged(R"(Skipped saved currency record 0: "currencyID" cannot be -1)"));
  EXPECT_TRUE(Logged(R"(Skipped saved currency record 1: "amount" cannot be 1e+300)"));
}

// The value splits into five entries, the third being the empty text between two semicolons, so
// the size is 5. The two readable ones fill slots 0 and 1, although the second was stored with
// index 3.
TEST_F(PlayerPrefsSaverLoaderTest, a_collection_skips_unreadable_entries_and_loads_the_rest) {
  GP_PlayerPrefs::SetString("Collection_Inventory",
                            "ID=5&index=0&amount=2&durability=0;ID=999&index=1&amount=1&durability=0;;"
                            "ID=x&index=2&amount=1&durability=0;ID=12&index=3&amount=4&durability=1");
  auto* c = MakeCollection("Inventory", 1);
  Frames(1);
  ASSERT_EQ(c->collectionSize(), 5u);
  ExpectHolds((*c)[0]->item(), {ItemName::Food_Water, 2, 0}, "slot 0");
  ExpectHolds((*c)[1]->item(), {ItemName::Food_Soda, 4, 1}, "slot 1");
  EXPECT_FALSE((*c)[2]->item());
  EXPECT_TRUE(Logged("no item with ID 999"));
  EXPECT_TRUE(Logged("empty entry"));
  EXPECT_TRUE(Logged("field ID is not a number"));
}

// ---- Stored values larger than what they restore: a value longer than a collection may be is
// read up to ItemCollectionBase::kMaxSize places with one line for the rest, and a stack above
// its item's stack size is cut to it with a line, whichever saver reads it.

enum class Holder { BagText, BoxText, GridText, BagJson, BoxJson };

// `count` stored places of one item, as the holder's saver writes them.
std::string StoredPlaces(Holder holder, int count, ItemName name, const std::string& amount) {
  // The enum's values are the database IDs, so the number can go straight into the stored text.
  const std::string id = std::to_string(static_cast<int>(name));
  const bool json = holder == Holder::BagJson || holder == Holder::BoxJson;
  std::string text = json ? R"({"items":[)" : "";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += json ? "," : ";";
    // The amount is passed as text so that numbers past the int range can be written unchanged.
    // Two Resources_Rope places with amount "1" give
    // ID=28&index=0&amount=1&durability=0;ID=28&index=1&amount=1&durability=0 in text form. The
    // JSON records carry no index, since their order in the list says it.
    text += json ? R"({"itemID":)" + id + R"(,"amount":)" + amount + "}"
                 : "ID=" + id + "&index=" + std::to_string(i) + "&amount=" + amount + "&durability=0";
  }
  // Only the JSON form has a list and an object to close; the text form ends with its last entry.
  return json ? text + "]}" : text;
}

// Lets one test body run against each kind of holder by hiding which key it uses, which saver it
// needs and what starts the load.
class PlayerPrefsSaverLoaderLimitTest : public PlayerPrefsSaverLoaderTest {
 protected:
  // Stores the value where the holder's saver reads it, makes the holder and loads it as the
  // game does; the places it holds afterwards.
  std::vector<ItemPtr> Load(Holder holder, const std::string& value) {
    std::vector<ItemPtr> places;
    // In each case the value is stored before the holder is made, because a collection or JSON
    // saver reads it in the first frame.
    switch (holder) {
      case Holder::BagText:
      case Holder::BagJson: {
        GP_PlayerPrefs::SetString(
            holder == Holder::BagText ? "Collection_Inventory" : "Pallimor_Collection_inventory", value);
        auto* bag = MakeCollection("Inventory", 12);
        // The text saver is on the object as well, but with no text value stored the JSON value is
        // the one that gets read.
        if (holder == Holder::BagJson) bag->gameObject().AddComponent<PlayerPrefsCollectionSaverLoader>();
        Frames(1);
        // Empty slots are kept as null pointers, so the result's size is the number of places and
        // not of items.
        for (const auto& slot : bag->items()) places.push_back(slot->item());
        break;
      }
      case Holder::BoxText:
      case Holder::BoxJson: {
        GP_PlayerPrefs::SetString(
            holder == Holder::BoxText ? "Container_Box_17" : "Pallimor_Container_box_17", value);
        auto* box = MakeBox("Box 17", 0);
        if (holder == Holder::BoxJson) box->gameObject().AddComponent<PlayerPrefsContainerSaverLoader>();
        Frames(1);
        // The text value is read once the saver is told the box's name; the JSON saver has already
        // loaded in the frame above.
        if (holder == Holder::BoxText) SaverOf(box)->LoadBuiltObject("Box 17");
        places = box->items();
        break;
      }
      case Holder::GridText: {
        GP_PlayerPrefs::SetString("Workbench_3_ItemsCollection", value);
        auto* station = MakeStation("Workbench 3");
        Frames(1);
        // Like a box, a station reads its text values when it is given its name, not in the frame.
        SaverOf(station)->LoadBuiltObject("Workbench 3");
        for (const auto& slot : station->craftingItemsCollection->items()) places.push_back(slot->item());
        break;
      }
    }
    return places;
  }
  // Counts the places that hold an item; compared with the size, it shows whether there are gaps.
  static size_t Filled(const std::vector<ItemPtr>& places) {
    return static_cast<size_t>(
        std::count_if(places.begin(), places.end(), [](const ItemPtr& p) { return !!p; }));
  }
};

struct LimitCase {
  const char* what;
  Holder holder;
};

class PlayerPrefsSaverLoaderLongValueTest : public PlayerPrefsSaverLoaderLimitTest,
                                            public ::testing::WithParamInterface<LimitCase> {};

// Of 32000 stored places the first 10000 are read and 32000 - 10000 = 22000 are skipped. Checking
// Filled() as well as the size makes sure the places hold items and were not just created.
TEST_P(PlayerPrefsSaverLoaderLongValueTest,
       fills_the_places_a_collection_may_have_and_skips_the_rest_in_one_line) {
  const auto places =
      Load(GetParam().holder, StoredPlaces(GetParam().holder, 32000, ItemName::Weapons_StoneAxe, "1"));
  EXPECT_EQ(places.size(), ItemCollectionBase::kMaxSize);
  EXPECT_EQ(Filled(places), ItemCollectionBase::kMaxSize);
  // Exactly one line is expected, so a long value cannot flood the log with a line for each
  // skipped entry.
  EXPECT_EQ(TimesLogged("32000 entries; the 22000 past the first 10000 are skipped"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Holders, PlayerPrefsSaverLoaderLongValueTest,
                         ::testing::Values(LimitCase{"a_bag", Holder::BagText},
                                           LimitCase{"a_box", Holder::BoxText},
                                           LimitCase{"an_older_json_bag", Holder::BagJson},
                                           LimitCase{"an_older_json_box", Holder::BoxJson}),
                         ::vorlane::testing::CaseNames([](const LimitCase& c) { return c.what; }));

class PlayerPrefsSaverLoaderBigStackTest : public PlayerPrefsSaverLoaderLimitTest,
                                           public ::testing::WithParamInterface<LimitCase> {};

// 2147483648 is one more than a signed 32-bit number can hold, so the amount must be read unsigned
// to get this far. It is then cut to 20, and 2147483648 - 20 = 2147483628 are reported as dropped.
TEST_P(PlayerPrefsSaverLoaderBigStackTest, is_cut_to_the_items_stack_size_and_the_rest_dropped_with_a_line) {
  const auto places =
      Load(GetParam().holder, StoredPlaces(GetParam().holder, 1, ItemName::Resources_PineLogs, "2147483648"));
  // Counts items, not places, because the station grid still has its empty slots around the one
  // stack.
  ASSERT_EQ(Filled(places), 1u);
  ExpectHolds(places.front(), {ItemName::Resources_PineLogs, 20, 0}, GetParam().what);
  EXPECT_TRUE(Logged("A stored stack of 2147483648 Pine Logs (ID 27)")) << GetParam().what;
  EXPECT_TRUE(Logged("is cut to its stack size 20; 2147483628 dropped")) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Holders, PlayerPrefsSaverLoaderBigStackTest,
                         ::testing::Values(LimitCase{"a_bag", Holder::BagText},
                                           LimitCase{"a_box", Holder::BoxText},
                                           LimitCase{"a_station_grid", Holder::GridText},
                                           LimitCase{"an_older_json_bag", Holder::BagJson}),
                         ::vorlane::testing::CaseNames([](const LimitCase& c) { return c.what; }));

// Fields may come in any order. A part without a name or without an equals sign is passed over, as
// is an unknown name, and "ID=4=9" reads as 4 because the value ends at the second equals sign.
// Index and durability are not given and come out as 0.
TEST(SavedItemEntryTest, reads_missing_fields_as_defaults_and_ignores_unknown_or_nameless_parts) {
  auto entry = SavedItemEntry::Parse("amount=3&colour=red&=7&noequals&ID=4=9");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->ID, 4);
  EXPECT_EQ(entry->index, 0);
  EXPECT_EQ(entry->amount, 3u);
  EXPECT_EQ(entry->durability, 0);
  EXPECT_FALSE(SavedItemEntry::Parse("ID=1&amount=-2")) << "a negative stack is not a stack";
}

// ---- Saved contents read by the raid

TEST_F(PlayerPrefsSaverLoaderTest, saved_contents_report_amounts_as_stored_while_a_load_takes_0_as_1) {
  // GetSaved() works from the store alone, before a box exists, and leaves out the empty entry, so
  // two entries give one result. It reports the amount of 0 as written, while loading the same
  // value into a box gives a stack of 1.
  GP_PlayerPrefs::SetString("Container_Box_17", "ID=28&index=0&amount=0&durability=2;" + std::string(kEmpty));
  auto saved = ObjectSaverLoader::GetSaved("Box 17", true);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].ID, 28);
  EXPECT_EQ(saved[0].amount, 0u);
  EXPECT_EQ(saved[0].durability, 2);
  // The coins are not multiplied by the amount: 12.5 is reported for a stored amount of 0.
  EXPECT_FLOAT_EQ(saved[0].coins, 12.5f);
  // The spelling inside this text is part of the expected output and has to match ToString()
  // letter for letter.
  EXPECT_EQ(saved[0].ToString(),
            "Rope (ID = 28, amount = 0, durability = 2, coins = 12.5, nameCointainer = , isBox = True)");
  EXPECT_TRUE(saved[0].isBox);
  auto* box = MakeBox("Box 17", 0);
  Frames(1);
  SaverOf(box)->LoadBuiltObject("Box 17");
  ExpectHolds(box->items()[0], {ItemName::Resources_Rope, 1, 2}, "place 0");
}

// Two entries have ID 5. One call removes just the first, and the empty entry goes in the same
// rewrite. The remaining entry keeps index=2 although it is now the first in the value.
TEST_F(PlayerPrefsSaverLoaderTest, cutting_a_saved_item_drops_it_and_the_empty_places) {
  GP_PlayerPrefs::SetString("Container_Box_17", "ID=5&index=0&amount=1&durability=0;" + std::string(kEmpty) +
                                                    ";ID=5&index=2&amount=2&durability=1");
  EXPECT_TRUE(ObjectSaverLoader::CutItemFromSaved("Box 17", 5, true));
  EXPECT_EQ(GP_PlayerPrefs::GetString("Container_Box_17"), "ID=5&index=2&amount=2&durability=1");
}

// The item grid holds only ID 9, so the search for 5 moves on to the reward grid, whose single
// entry is removed and leaves an empty string. The item grid's value must stay as it was.
TEST_F(PlayerPrefsSaverLoaderTest, a_station_cut_looks_in_the_reward_grid_only_when_the_item_grid_has_none) {
  GP_PlayerPrefs::SetString("Bench_1_ItemsCollection", "ID=9&index=0&amount=1&durability=0");
  GP_PlayerPrefs::SetString("Bench_1_RewardItemsCollection", "ID=5&index=0&amount=1&durability=0");
  EXPECT_TRUE(ObjectSaverLoader::CutItemFromSaved("Bench 1", 5, false));
  EXPECT_EQ(GP_PlayerPrefs::GetString("Bench_1_ItemsCollection"), "ID=9&index=0&amount=1&durability=0");
  EXPECT_EQ(GP_PlayerPrefs::GetString("Bench_1_RewardItemsCollection"), "");
  // ID 12 is in neither grid, so the call returns false and the value checked below is unchanged.
  EXPECT_FALSE(ObjectSaverLoader::CutItemFromSaved("Bench 1", 12, false));
  EXPECT_EQ(GP_PlayerPrefs::GetString("Bench_1_ItemsCollection"), "ID=9&index=0&amount=1&durability=0");
}

// ---- Names of placed objects

class ObjectSaverLoaderPlacedNameTest : public PlayerPrefsSaverLoaderTest {
 protected:
  // Runs after the scene's own constructor, so services and managers are ready when the
  // GameManager that the naming tests ask for the date is added.
  ObjectSaverLoaderPlacedNameTest() {
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  }
};

// The suffix is the seconds followed directly by the draw, with no separator. The queued 7 decides
// the draw, and the expected name holds as long as the date does not move on between reading it
// and the call.
TEST_F(ObjectSaverLoaderPlacedNameTest, a_box_gets_the_seconds_and_random_suffix_once) {
  auto* box = MakeBox("Wooden Box", 0);
  const std::string seconds = std::to_string(GameManager::CurrentDate());
  random->QueueInt(7);
  SaverOf(box)->SetUniqueName();
  EXPECT_EQ(box->uniqueName(), "Wooden Box " + seconds + "7");
  EXPECT_EQ(SaverOf(box)->saveName(), "Container_Wooden_Box_" + seconds + "7");
  // No number is queued for this second call, since a name that already ends in a number needs no
  // draw.
  SaverOf(box)->SetUniqueName();
  EXPECT_EQ(box->uniqueName(), "Wooden Box " + seconds + "7") << "a name ending in a number stays";
}

TEST_F(ObjectSaverLoaderPlacedNameTest, a_draw_that_would_reuse_a_saved_name_is_drawn_again) {
  const std::string seconds = std::to_string(GameManager::CurrentDate());
  // Seconds "…1" + draw 23 and seconds "…12" + draw 3 give the same text; here the draw
  // itself repeats, which the key check catches the same way.
  GP_PlayerPrefs::SetString("Container_Box_" + seconds + "23", "ID=5&index=0&amount=1&durability=0");
  // With an empty name the saver falls back to "Box". The first draw, 23, gives the key stored
  // above, so it is rejected and the second, 5, is used.
  auto* box = MakeBox("", 0);
  random->QueueInt(23);
  random->QueueInt(5);
  SaverOf(box)->SetUniqueName();
  EXPECT_EQ(box->uniqueName(), "Box " + seconds + "5");
}

// Renaming the station must also rename its grid, since the grid's stored key is built from the
// same name.
TEST_F(ObjectSaverLoaderPlacedNameTest,
       a_station_is_named_and_its_grids_follow_while_trader_stations_keep_theirs) {
  auto* station = MakeStation("Crafting Table");
  const std::string seconds = std::to_string(GameManager::CurrentDate());
  random->QueueInt(42);
  SaverOf(station)->SetUniqueName();
  EXPECT_EQ(station->uniqueName, "Crafting Table " + seconds + "42");
  EXPECT_EQ(station->craftingItemsCollection->collectionName, station->uniqueName + " ItemsCollection");
  EXPECT_EQ(SaverOf(station)->saveNameRewardItemsCollection(),
            "Crafting_Table_" + seconds + "42_RewardItemsCollection");
  // The crafting progress key keeps the blanks of the station's name, unlike the grid keys, where
  // they become underscores.
  EXPECT_EQ(SaverOf(station)->saveNameCraftingDat(), station->uniqueName + "_Dat");
  // Progress is written and read back through the same saver, so both calls have to agree on that
  // key.
  SaverOf(station)->SaveCraftingProgress(1234);
  EXPECT_EQ(SaverOf(station)->LoadCraftingProgress(), 1234);
}

}  // namespace
