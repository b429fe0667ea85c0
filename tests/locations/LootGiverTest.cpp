// Giving gathered items: fresh copies per unit, only what the inventory took reported and shown.
#include <gtest/gtest.h>

#include "locations/LootGiver.h"
#include "support/CaseName.h"
#include "support/locations/GatheringScene.h"

namespace vorlane::testing {
namespace {

// Runs LootGiver against a bag built by the gathering scene and reads back what was stored,
// reported and shown. GiveUnits puts a count in unit by unit and returns how many were added and
// refused, while GiveStack offers the whole stack and answers yes or no. The passed item must stay
// outside the bag on both routes, so the tests look at its collection after giving.
class LootGiverTest : public GatheringScene {};

TEST_F(LootGiverTest, every_unit_is_a_new_instance_and_the_objects_own_item_stays_out) {
  auto* inventory = Bag(3);
  auto own = Item(ItemName::Food_Berries, 7);
  const LootGiver::Given given = LootGiver::GiveUnits(own, 3);
  EXPECT_EQ(given.added, 3u);
  EXPECT_EQ(given.refused, 0u);
  EXPECT_EQ(Count(ItemName::Food_Berries), 3u) << "one unit per add, whatever the object's own stack";
  for (const auto& slot : inventory->items()) {
    if (slot && slot->item()) {
      // The count alone would not tell a copy from the passed object itself, so the pointers are
      // compared.
      EXPECT_NE(slot->item().get(), own.get());
    }
  }
  EXPECT_EQ(own->currentStackSize(), 7u);
  EXPECT_EQ(own->collection(), nullptr);
  EXPECT_EQ(db->Item(ItemName::Food_Berries)->collection(), nullptr)
      << "the database entry is not handed out";
}

struct RoomCase {
  const char* name;
  uint32_t freeUnits;  // room left in the one slot
  uint32_t count;
  uint32_t added;
  std::vector<std::string> rows;
};

class LootGiverRoomTest : public LootGiverTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(LootGiverRoomTest, only_added_units_are_reported_ok_and_shown) {
  const RoomCase& c = GetParam();
  Bag(1);
  // A single slot takes ten berries, so this leaves freeUnits places: with 1 free, nine berries go
  // in first. There is no second slot to catch the overflow.
  Give(ItemName::Food_Berries, 10 - c.freeUnits);
  // Drops anything the set-up reported, so that the sizes below count GiveUnits alone.
  analytics->reports.clear();
  const LootGiver::Given given = LootGiver::GiveUnits(Item(ItemName::Food_Berries), c.count);
  EXPECT_EQ(given.added, c.added);
  EXPECT_EQ(given.refused, c.count - c.added);
  EXPECT_EQ(Count(ItemName::Food_Berries), 10 - c.freeUnits + c.added);
  ASSERT_EQ(analytics->reports.size(), c.count);
  for (uint32_t i = 0; i < c.count; ++i) {
    EXPECT_EQ(analytics->reports[i].first, "Berries");
    // Units are tried in order, so the accepted ones come first: room for one of three reads true,
    // false, false.
    EXPECT_EQ(analytics->reports[i].second, i < c.added) << "unit " << i;
  }
  EXPECT_EQ(ItemRows(), c.rows);
  EXPECT_EQ(notices.size(), c.count - c.added) << "each refused unit shows the full notice";
}

INSTANTIATE_TEST_SUITE_P(Cases, LootGiverRoomTest,
                         ::testing::ValuesIn(std::vector<RoomCase>{
                             {"room_for_all", 5, 3, 3, {"+3 Berries"}},
                             {"room_for_one_of_three", 1, 3, 1, {"+1 Berries"}},
                             {"no_room", 0, 2, 0, {}},
                             {"nothing_asked", 5, 0, 0, {}},
                         }),
                         CaseNames([](const RoomCase& c) { return c.name; }));

TEST_F(LootGiverTest, a_stack_goes_in_whole_as_a_copy_without_report_or_row) {
  Bag(1);
  auto own = Item(ItemName::Resources_PineLogs, 4);
  EXPECT_TRUE(LootGiver::GiveStack(own));
  EXPECT_EQ(Count(ItemName::Resources_PineLogs), 4u);
  EXPECT_EQ(own->collection(), nullptr);
  EXPECT_TRUE(analytics->reports.empty());
  EXPECT_TRUE(ItemRows().empty());
  // 4 + 46 = 50 logs fill the slot, so the next stack of 4 is refused and the count stays at 50.
  Give(ItemName::Resources_PineLogs, 46);
  EXPECT_FALSE(LootGiver::GiveStack(own)) << "a full slot refuses the stack";
  EXPECT_EQ(Count(ItemName::Resources_PineLogs), 50u);
}

TEST_F(LootGiverTest, no_item_gives_nothing) {
  Bag(2);
  EXPECT_EQ(LootGiver::GiveUnits(nullptr, 3).added, 0u);
  EXPECT_FALSE(LootGiver::GiveStack(nullptr));
  EXPECT_EQ(LootGiver::FreshCopy(nullptr, 1), nullptr);
  EXPECT_TRUE(analytics->reports.empty());
}

}  // namespace
}  // namespace vorlane::testing
