// Yuccas: the product as a plain pick-up, and a seed on draws at or above 0.6, shown only when
// it was added; without its product or seeds a yucca is never usable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locations/pickups/PickUpScene.h"
#include "locations/pickups/YuccaObject.h"
#include "support/CaseName.h"

namespace {

using vorlane::testing::CaseNames;

// Harvests a yucca with the random draw queued in advance and reads the bag, the pop-ups, the
// reports and the experience afterwards. The product and the seed are separate adds with separate
// reports, so a seed can be refused while the harvest itself succeeds. The last test sets the
// shared flag and the class's answer by hand, to show which of them a use obeys and that missing
// seeds overrule a yes.
class YuccaObjectTest : public vorlane::testing::PickUpScene {
 protected:
  YuccaObject* Yucca() {
    auto* yucca = Make<YuccaObject>("Yucca", ItemName::Food_Yucca);
    yucca->pickupSeeds.SetItem(db->Item(ItemName::Resources_YuccaSeeds));
    return yucca;
  }
};

struct Draw {
  std::string what;
  float draw;
  bool seedRoom;
  uint32_t seeds;
  std::vector<std::string> popUps;
  std::vector<std::string> reports;
};

// The last two rows use the same draw and differ only in the free slot, so the refused seed is due
// to the room and not to the draw.
const std::vector<Draw> kDraws = {
    {"a draw of 0.59 gives no seed", 0.59f, true, 0, {"+1 Yucca"}, {"Yucca|Ok"}},
    {"a draw of 0.6 gives a seed",
     0.6f,
     true,
     1,
     {"+1 Yucca", "+1 Yucca Seeds"},
     {"Yucca|Ok", "Yucca Seeds|Ok"}},
    {"a seed that finds no room is reported and not shown",
     0.6f,
     false,
     0,
     {"+1 Yucca"},
     {"Yucca|Ok", "Yucca Seeds|Inventories is full"}},
};

class YuccaDrawTest : public YuccaObjectTest, public ::testing::WithParamInterface<Draw> {};

TEST_P(YuccaDrawTest, a_harvest_gives_the_product_and_on_a_high_draw_a_seed) {
  const Draw& c = GetParam();
  Room(ItemName::Food_Yucca, 1);  // room for one yucca on its stack, no free slot
  // Keeps the stack of yuccas and adds one empty slot, the only place a seed can go.
  if (c.seedRoom) bag->Resize(2, false);
  YuccaObject* yucca = Yucca();
  Frames(1);
  NewSearch();
  ASSERT_TRUE(yucca->CheckInventory());
  // Queued after the frame and the check, so that the harvest is the next to draw.
  services.Random().QueueFloat(c.draw);
  yucca->ApplyIteraction();
  // Room left nine on a stack of ten, and the harvest adds one.
  EXPECT_EQ(Carried(ItemName::Food_Yucca), 10u);
  EXPECT_EQ(Carried(ItemName::Resources_YuccaSeeds), c.seeds);
  EXPECT_EQ(ItemRows(), c.popUps);
  EXPECT_EQ(Reports(), c.reports);
  // Ten in each row: a seed brings no experience of its own.
  EXPECT_EQ(game->Experience(), 10);
  EXPECT_FALSE(yucca->CanInteract());
}

INSTANTIATE_TEST_SUITE_P(Draws, YuccaDrawTest, ::testing::ValuesIn(kDraws),
                         CaseNames([](const Draw& d) { return d.what; }));

TEST_F(YuccaObjectTest, a_seed_that_fills_the_last_room_is_shown) {
  bag->Resize(2, false);
  bag->SetItem(0, Item(ItemName::Food_Yucca, 8), false);
  // A stack of seeds holds 50, so exactly one more fits and both slots are then closed to seeds. A
  // pop-up decided by asking for room after the add would be missing here; it has to follow the
  // result of the add.
  bag->SetItem(1, Item(ItemName::Resources_YuccaSeeds, 49), false);
  YuccaObject* yucca = Yucca();
  Frames(1);
  NewSearch();
  ASSERT_TRUE(yucca->CheckInventory());
  services.Random().QueueFloat(0.9f);
  yucca->ApplyIteraction();
  EXPECT_EQ(Carried(ItemName::Resources_YuccaSeeds), 50u);
  EXPECT_FALSE(InventoryManager::CanAddItem(*db->Item(ItemName::Resources_YuccaSeeds))) << "the room is gone";
  EXPECT_EQ(ItemRows(), (std::vector<std::string>{"+1 Yucca", "+1 Yucca Seeds"}));
}

TEST_F(YuccaObjectTest, a_yucca_acts_on_its_classs_answer_and_is_never_usable_without_its_items) {
  YuccaObject* yucca = Yucca();
  Frames(1);
  InteractionObject::hasChecked() = true;
  // The bag has room for a yucca, so a use that tested for itself would harvest one.
  yucca->canPickUp() = false;  // the class's answer of this search
  yucca->ApplyIteraction();
  EXPECT_EQ(Carried(ItemName::Food_Yucca), 0u) << "no fresh check of its own";

  yucca->pickupSeeds.SetItem(nullptr);
  NewSearch();
  EXPECT_FALSE(yucca->CheckInventory());
  // Overrules the no of the check above, which leaves the missing seeds as the only thing that can
  // stop the use.
  yucca->canPickUp() = true;  // another yucca answered
  yucca->ApplyIteraction();
  EXPECT_EQ(Carried(ItemName::Food_Yucca), 0u);
  EXPECT_TRUE(yucca->CanInteract());
}

}  // namespace
