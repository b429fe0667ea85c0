// The kit bag and equipment on the shipped hero and item table (0 axe, 1 sword, 2 shield, 3 key,
// 4 potion, 5 staff, 6 helmet): pickups, removals, the worn items' numbers and the equipment text.
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "starterkit/character/inventory/CharacterInventory.h"
#include "starterkit/character/stats/CharacterStatus.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

// Positions in the shipped item table; a change of its order has to be followed here.
constexpr int32_t kAxe = 0, kSword = 1, kShield = 2, kPotion = 4, kStaff = 5, kHelmet = 6;

class CharacterInventoryTest : public EngineFixture {
 protected:
  // The table comes before the hero, whose items refer to it. One frame lets the starter axe
  // arrive, since removing before that would leave it to turn up later, and the next lets its
  // removal settle. Each test then starts with an empty bag.
  CharacterInventoryTest() {
    UseShippedContent(engine);
    engine.Templates().Instantiate("Kit/ItemManager");
    hero = engine.Templates().Instantiate("Kit/Hero");
    bag = hero->GetComponent<CharacterInventory>();
    stats = hero->GetComponent<CharacterStatus>();
    Frames(1);
    bag->RemoveAllItem();  // the hero's starter axe
    Frames(1);
  }
  // Counts the objects hanging on an attachment point, which is what a player would see. Taking an
  // item off shows here only after a frame, so tests step one before they expect 0.
  size_t Worn(size_t point) const { return bag->ItemEmbedSlot[point]->Children().size(); }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* hero = nullptr;
  CharacterInventory* bag = nullptr;
  CharacterStatus* stats = nullptr;
};

// The frame before the last check would bring out a second sword object on the same point, if the
// second pickup had put one there.
TEST_F(CharacterInventoryTest, a_first_pickup_is_worn_at_once_and_a_second_only_adds_to_the_count) {
  bag->AddItem(kSword, 1);
  EXPECT_EQ(Worn(0), 1u);
  EXPECT_TRUE(bag->CheckEquiped(bag->ItemSlots[0]));
  bag->AddItem(kSword, 1);
  EXPECT_EQ(bag->ItemSlots.size(), 1u);
  EXPECT_EQ(bag->GetItemNum(kSword), 2);
  Frames(1);
  EXPECT_EQ(Worn(0), 1u);
}

TEST_F(CharacterInventoryTest, a_worn_sword_raises_damage_and_arms_the_character) {
  Frames(2);  // the stats take the worn items' sums a frame after the inventory adds them up
  const int32_t bare = stats->Damage;
  EXPECT_FALSE(bag->IsArmed);
  bag->AddItem(kSword, 1);
  Frames(2);
  EXPECT_TRUE(bag->IsArmed);
  EXPECT_EQ(stats->Damage, bare + 5);
  EXPECT_FLOAT_EQ(stats->PrimaryWeaponDistance, 2.5f);
}

// The staff is worn in the normal way, while the sword is written straight into the second point,
// so it has no bag entry. Type and distance come from the later point alone, but damage is summed
// over both: 9 in all, 5 of it from the sword.
TEST_F(CharacterInventoryTest, with_two_primary_weapons_the_later_attachment_point_wins) {
  bag->AddItem(kStaff, 1);
  bag->ItemsEquiped[1] =
      std::make_shared<ItemSlot>(ItemSlot{kSword, 1, true});  // a sword counted on the second
  Frames(1);
  EXPECT_EQ(stats->PrimaryWeaponType, WeaponType::Melee);
  EXPECT_FLOAT_EQ(stats->PrimaryWeaponDistance, 2.5f);
  EXPECT_EQ(stats->DamageInventory, 9);
}

// Removing even one of a worn stack takes the item off, although two are left in the bag.
// CheckEquiped answers at once; the object on the attachment point goes with the next frame.
TEST_F(CharacterInventoryTest, removing_one_of_three_worn_swords_leaves_two_and_takes_it_off) {
  bag->AddItem(kSword, 3);
  bag->RemoveItem(kSword, 1);
  EXPECT_EQ(bag->GetItemNum(kSword), 2);
  EXPECT_FALSE(bag->CheckEquiped(bag->ItemSlots[0]));
  Frames(1);
  EXPECT_EQ(Worn(0), 0u);
  EXPECT_TRUE(services.LogLines().Contains("Remove"));
}

// The request for 5 out of 3 is refused as a whole and not cut down to the 3 that are there.
TEST_F(CharacterInventoryTest, removing_more_than_a_slot_holds_leaves_it_as_it_was) {
  bag->AddItem(kPotion, 3);
  bag->RemoveItem(bag->ItemSlots[0], 5);
  EXPECT_EQ(bag->GetItemNum(kPotion), 3);
}

// The search stops at the first entry for the item, whatever its count. Here that entry holds 0,
// so the result is -1 although the next one holds 4.
TEST_F(CharacterInventoryTest, an_emptied_first_entry_hides_a_later_one_of_the_same_item) {
  bag->AddItem(kPotion, 1);
  bag->ItemSlots[0]->Num = 0;
  bag->ItemSlots.push_back(std::make_shared<ItemSlot>(ItemSlot{kPotion, 4, false}));
  EXPECT_EQ(bag->FindSlotIndexFromItem(kPotion), -1);
  EXPECT_FALSE(bag->IsExist(kPotion));
}

TEST_F(CharacterInventoryTest, equipping_by_bag_position_refuses_the_first_position) {
  bag->AddItem(kPotion, 1);
  bag->AddItem(kAxe, 1);
  bag->UnEquipAll();
  bag->EquipItem(1);
  EXPECT_TRUE(bag->CheckEquiped(bag->ItemSlots[1]));
  bag->UnEquipAll();
  // Puts the axe, just shown to be equippable from position 1, into position 0. The refusal that
  // follows is then due to the position and not to the potion that was there.
  bag->ItemSlots[0] = bag->ItemSlots[1];
  bag->EquipItem(0);
  EXPECT_FALSE(bag->CheckEquiped(bag->ItemSlots[0]));
}

// The text has one item number for each attachment point, then one flag for each telling whether
// it is filled. A 0 with False is therefore an empty point and not the axe. Whatever the two
// pickups put on the second and third points has to come off.
TEST_F(CharacterInventoryTest, the_equipment_text_wears_and_clears_points_and_reads_back_the_same) {
  bag->AddItem(kShield, 1);
  bag->AddItem(kHelmet, 1);
  ASSERT_TRUE(bag->ReadItemEquipCharData("1,0,0,|True,False,False,"));
  Frames(1);
  EXPECT_EQ(Worn(0), 1u);
  EXPECT_EQ(Worn(1), 0u);
  EXPECT_EQ(Worn(2), 0u);
  EXPECT_EQ(bag->GetItemEquipCharData(), "1,0,0,|True,False,False,");
}

TEST_F(CharacterInventoryTest, an_equal_equipment_text_is_ignored) {
  bag->AddItem(kSword, 1);
  // Holding the old slot keeps it alive, so a rebuilt slot could not get the same address. Equal
  // pointers then prove that nothing was replaced, which equal contents would not.
  const auto worn = bag->ItemsEquiped[0];
  bag->InventoryUpdate(bag->GetItemEquipCharData());
  EXPECT_EQ(bag->ItemsEquiped[0], worn);
}

struct BadText {
  const char* text;
};

class CharacterInventoryTextTest : public CharacterInventoryTest,
                                   public ::testing::WithParamInterface<BadText> {};

// The text is compared before and after because a refusal must come ahead of any change to the
// worn items.
TEST_P(CharacterInventoryTextTest, a_malformed_equipment_text_is_refused_whole) {
  bag->AddItem(kSword, 1);
  const std::string before = bag->GetItemEquipCharData();
  EXPECT_FALSE(bag->ReadItemEquipCharData(GetParam().text));
  EXPECT_EQ(bag->GetItemEquipCharData(), before);
}

// In order: no flags at all, one flag too few, a number that is not one, a number past the table,
// a negative number, and a third section after the flags.
INSTANTIATE_TEST_SUITE_P(Texts, CharacterInventoryTextTest,
                         ::testing::Values(BadText{"1,0,0,"}, BadText{"1,0,0,|True,False,"},
                                           BadText{"x,0,0,|True,False,False,"},
                                           BadText{"99,0,0,|True,False,False,"},
                                           BadText{"-1,0,0,|True,False,False,"},
                                           BadText{"1,0,0,|True,False,False,|"}),
                         CaseNames([](const BadText& c) { return c.text; }));

}  // namespace
}  // namespace vorlane::testing
