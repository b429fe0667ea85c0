// The catalogue: filled once by the first live catalogue, with its lists shared where two keys
// name one, its default row values, the count packs sold for gold, and the wheel's two drawn
// counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "store/catalogue/StorePacks.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// The services member belongs to the derived fixture, so it is built after the engine of the base
// and destroyed before it.
class StorePacksTest : public EngineFixture {
 protected:
  StorePacks* Make(const char* name = "Packs") {
    return engine::GameObject::Create(name)->AddComponent<StorePacks>();
  }
  platform::fakes::PlatformTestServices services;
};

TEST_F(StorePacksTest, the_first_catalogue_fills_every_key_in_order_and_a_second_one_stays_empty) {
  StorePacks* first = Make();
  StorePacks* second = Make("Other");
  EXPECT_EQ(StorePacks::Instance(), first);
  EXPECT_EQ(first->packs.size(), 42u);
  EXPECT_TRUE(second->packs.empty());
  // The lists are dereferenced here, so a catalogue that stays unfilled must still own them,
  // merely empty.
  EXPECT_TRUE(second->pack0->empty());
  EXPECT_EQ(first->pack0->size(), 20u);
  EXPECT_NE(first->Find("pack_4"), nullptr);
  EXPECT_NE(first->Find("packGift_1"), nullptr);
  EXPECT_EQ(first->Find("pack_3"), nullptr) << "only the keys of the tables exist";
}

TEST_F(StorePacksTest, a_catalogue_reads_as_absent_once_its_object_is_gone_and_the_next_one_fills) {
  StorePacks* first = Make();
  engine.Remove(&first->gameObject());
  // No frame has run since Remove, so the removal alone must end the answer of Instance; a later
  // catalogue could otherwise find the place taken and stay empty.
  EXPECT_EQ(StorePacks::Instance(), nullptr);
  Frames(1);
  StorePacks* next = Make();
  EXPECT_EQ(StorePacks::Instance(), next);
  EXPECT_EQ(next->packs.size(), 42u);
}

TEST_F(StorePacksTest, packs_naming_one_list_share_its_rows_and_marks) {
  StorePacks& packs = *Make();
  // These compare the handles and not the rows, so two separate lists with equal rows would fail.
  // The sharing matters because inBox marks live in the rows: marking through pack_37 must show
  // through pack_49.
  EXPECT_EQ(packs.Find("pack_49")->pack, packs.Find("pack_37")->pack);
  EXPECT_EQ(packs.Find("pack_52")->pack, packs.Find("pack_41")->pack);
  EXPECT_EQ(packs.Find("pack_41")->pack, packs.pack41);
  EXPECT_EQ(packs.Find("pack_52")->pack->size(), 5u) << "filled with pack_41 after the offers";
  (*packs.Find("pack_37")->pack)[0].inBox = true;
  EXPECT_TRUE((*packs.Find("pack_49")->pack)[0].inBox);
  PackData copy = *packs.Find("pack_24");
  EXPECT_EQ(copy.pack, packs.Find("pack_24")->pack) << "a copy shares the rows";
  EXPECT_TRUE(packs.Find("pack_35")->pack->empty());
}

TEST_F(StorePacksTest, a_new_row_holds_the_defaults_and_catalogue_rows_change_only_what_the_tables_give) {
  const StoreItem row;
  EXPECT_EQ(row.item, ItemName::Money_Gold);
  EXPECT_EQ(row.number, 1);
  EXPECT_EQ(row.chanceBox, 99);
  EXPECT_EQ(row.chanceWin, 0);
  EXPECT_FALSE(row.inBox);
  EXPECT_EQ(row.group, SecretItemGroup::none);

  StorePacks& packs = *Make();
  // 100 here against the default 99 shows that the table's value really reached the rows.
  for (const StoreItem& r : *packs.Find("pack_23")->pack) EXPECT_EQ(r.chanceBox, 100);
  const StoreRows& mechanic = *packs.Find("pack_24")->pack;
  ASSERT_EQ(mechanic.size(), 7u);
  EXPECT_EQ(mechanic[0].item, ItemName::Resources_Wire);
  EXPECT_EQ(mechanic[0].number, 5);
  // Row 0 keeps the default 99 while row 6 carries 5, so a value left out for one row does not
  // leak in from another.
  EXPECT_EQ(mechanic[0].chanceBox, 99);
  EXPECT_EQ(mechanic[6].item, ItemName::Resources_MotorcycleFuelTank);
  EXPECT_EQ(mechanic[6].chanceBox, 5);
  EXPECT_EQ(packs.Find("pack_4")->number, 10);
  EXPECT_EQ(packs.Find("pack_4")->gold, 75);
  EXPECT_EQ(packs.Find("pack_33")->gold, 1150);
  EXPECT_EQ(packs.Find("pack_38")->namePack, "Offers/Offer_Name_pack_38");
  EXPECT_EQ(packs.Find("pack_38")->description, "Offers/Offer_Description_pack_38");
}

TEST_F(StorePacksTest, only_the_fuel_and_booster_packs_are_priced_in_gold) {
  StorePacks& packs = *Make();
  std::vector<std::string> priced;
  for (const auto& [key, pack] : packs.packs) {
    if (pack.IsPriceInGold()) priced.push_back(key);
  }
  // The vectors must match in order too, and the order is by characters: pack_14 stands before
  // pack_4, and pack_50 falls between pack_5 and pack_6.
  EXPECT_EQ(priced, (std::vector<std::string>{"pack_11", "pack_12", "pack_13", "pack_14", "pack_4", "pack_5",
                                              "pack_50", "pack_6"}));
  // The gold price is left at its default, yet the pack still counts as priced in gold; the log
  // line names it by namePack and gives the price 0.
  PackData free;
  free.number = 2;
  free.namePack = "Free";
  EXPECT_TRUE(free.IsPriceInGold());
  EXPECT_TRUE(services.LogLines().Contains("Free costs 0 gold"));
}

TEST_F(StorePacksTest, the_gift_has_no_picture_and_no_terms_while_the_others_take_theirs_from_the_template) {
  StorePacks* packs = engine::GameObject::Create("Packs")->AddComponent<StorePacks>();
  // A catalogue made in code has no pictures; the template's catalogue has 27 (see StoreMainTest).
  const PackData& gift = *packs->Find("packGift_1");
  EXPECT_EQ(gift.icon, nullptr);
  EXPECT_EQ(gift.namePack, "");
  EXPECT_EQ(gift.description, "");
  EXPECT_EQ(gift.namePackLocalize(), "");
  // With no localisation table loaded, both the localised and the English name fall back to the
  // term itself, so the terms can be compared directly.
  EXPECT_EQ(packs->Find("pack_24")->namePackLocalize(), "Store/Transport_MechanicPack")
      << "no table, the term";
  EXPECT_EQ(packs->Find("pack_24")->namePackEnglish(), "Store/Transport_MechanicPack");
}

TEST_F(StorePacksTest, the_wheel_list_draws_its_two_counts_of_three_or_four_once) {
  // Both answers must be queued before Make, because the counts are drawn while the catalogue
  // fills. Queued integers come out in order, so 4 goes to row 16 and 3 to row 18; another integer
  // draw placed ahead of them would take the 4 and shift both counts.
  services.Random().QueueInt(4);
  services.Random().QueueInt(3);
  StorePacks& packs = *Make();
  const StoreRows& wheel = *packs.pack0;
  EXPECT_EQ(wheel[16].item, ItemName::Resources_AshenLog);
  EXPECT_EQ(wheel[16].number, 4);
  EXPECT_EQ(wheel[18].item, ItemName::Resources_YuccaSeeds);
  EXPECT_EQ(wheel[18].number, 3);
  EXPECT_EQ(wheel[0].chanceWin, 95);
  EXPECT_EQ(wheel[1].group, SecretItemGroup::red);
  EXPECT_EQ(wheel[19].group, SecretItemGroup::blue);
}

}  // namespace
}  // namespace vorlane::testing
