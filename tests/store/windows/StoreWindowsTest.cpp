// The shipped store's tiles and windows: a tile's pictures and "+" rest, the fixed pack's slots,
// the single-item window's purchase, and the long press on an item picture.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "hud/effects/InfoBox.h"
#include "store/StoreScene.h"
#include "store/windows/Item.h"
#include "store/windows/ItemBuying.h"
#include "store/windows/ItemLongPress.h"
#include "store/windows/NotEnoughGold.h"
#include "store/windows/PackDetailsStatic.h"
#include "store/windows/PackPreview.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

class StoreWindowsTest : public StoreScene {
 protected:
  // The preference is set before MakeStore so that no starting food is posted. The test framework
  // builds a new fixture for each test, so every body begins with the store open on tab 1 and one
  // frame stepped.
  StoreWindowsTest() {
    GP_PlayerPrefs::SetInt("FirstFood", 4);
    MakeStore();
    store->OpenShop("test", 1);
    Frames(1);
  }
  template <class T>
  T* Part() {
    return store->gameObject().GetComponentInChildren<T>(true);
  }
};

TEST_F(StoreWindowsTest, a_tile_with_four_pictures_for_a_pack_of_nine_rows_reads_plus_five) {
  PackPreview* tile = nullptr;
  for (auto* t : engine.FindObjectsOfType<PackPreview>(true)) {
    if (t->packID == "pack_26") tile = t;
  }
  ASSERT_NE(tile, nullptr);
  // Nine rows less the four pictures leave five.
  EXPECT_EQ(tile->restNumber->text, "+5");
  EXPECT_EQ(tile->itemIcons.size(), 4u);
  EXPECT_NE(tile->itemIcons[0]->sprite, nullptr);
  EXPECT_EQ(tile->packName->text, "Store/Equipment_SupperessionPack");
  // The tile holds the catalogue's own list and not a copy, so marks made on the rows are seen by
  // both.
  EXPECT_EQ(tile->basePack, StorePacks::Instance()->Find("pack_26")->pack);
}

TEST_F(StoreWindowsTest, the_pine_pack_shows_one_slot_and_clears_on_closing) {
  auto* window = Part<PackDetailsStatic>();
  window->gameObject().SetActive(true);
  window->FillInfo("pack_42");
  // The pack has a single row, so slot 0 shows 50 and the later slots are hidden through their
  // alpha; their objects are not checked for being switched off.
  EXPECT_EQ(window->slots[0]->itemIcon->color.a, 1);
  EXPECT_EQ(window->slots[0]->itemNumber->text, "50");
  for (size_t i = 1; i < window->slots.size(); ++i) {
    EXPECT_EQ(window->slots[i]->itemIcon->color.a, 0) << i;
    EXPECT_EQ(window->slots[i]->itemBG->color.a, 0) << i;
  }
  window->CloseWindow();
  EXPECT_FALSE(window->gameObject().ActiveSelf());
  // Closing undoes the hiding: slot 3, transparent a moment ago, is opaque again and the number of
  // slot 0 is blank, so nothing of this pack remains for the next one.
  EXPECT_EQ(window->slots[3]->itemIcon->color.a, 1);
  EXPECT_EQ(window->slots[0]->itemNumber->text, "");
}

TEST_F(StoreWindowsTest, the_single_item_window_closes_on_a_purchase_and_stays_under_the_notice) {
  auto* window = Part<ItemBuying>();
  window->gameObject().SetActive(true);
  window->FillInfo("pack_4");
  EXPECT_EQ(window->itemGold->text, "75");
  EXPECT_EQ(window->itemNumber->text, "10");
  EXPECT_TRUE(window->goldButton->ActiveSelf());
  // A balance equal to the price of 75 does not buy: the notice opens and the window stays. With
  // 80 the purchase goes through, leaves 5 and clears the window.
  manager->SaveGold(75);
  window->BuyWithGold();
  EXPECT_TRUE(window->gameObject().ActiveSelf());
  EXPECT_TRUE(store->notEnoughGoldWnd->gameObject().ActiveSelf());
  manager->SaveGold(80);
  window->BuyWithGold();
  EXPECT_FALSE(window->gameObject().ActiveSelf());
  EXPECT_FALSE(window->goldButton->ActiveSelf());
  EXPECT_EQ(window->itemGold->text, "");
  EXPECT_EQ(manager->gold(), 5);
}

// frames are steps of a tenth of a second, so 4 and 6 fall on either side of the half second.
struct PressCase {
  const char* what;
  int frames;
  bool shown;
};

class StoreLongPressTest : public StoreWindowsTest, public ::testing::WithParamInterface<PressCase> {};

// The press is timed by stepped frames and not by real time, which keeps both cases exact.
TEST_P(StoreLongPressTest, a_press_past_half_a_second_shows_the_box_until_release) {
  auto* window = Part<PackDetailsStatic>();
  window->gameObject().SetActive(true);
  window->FillInfo("pack_42");
  Item* slot = window->slots[0].Get();
  auto* press = slot->gameObject().GetComponent<ItemLongPress>();
  ASSERT_NE(press, nullptr);
  engine::PointerEventData e;
  press->OnPointerDown(e);
  Frames(GetParam().frames, 0.1f);
  EXPECT_EQ(slot->infoBox->gameObject().ActiveSelf(), GetParam().shown);
  if (GetParam().shown) {
    // The item number reaches the press component from the pack's only row, through the slot that
    // FillInfo filled.
    EXPECT_EQ(press->itemID, static_cast<std::int32_t>(ItemName::Resources_PineLogs));
    EXPECT_EQ(slot->infoBox->itemName->text, db->Item(ItemName::Resources_PineLogs)->nameLocalize());
  }
  press->OnPointerUp(e);
  // Checked in both cases: release hides a box that was shown and must not bring up one that was
  // not.
  EXPECT_FALSE(slot->infoBox->gameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Presses, StoreLongPressTest,
                         ::testing::Values(PressCase{"four_tenths", 4, false},
                                           PressCase{"six_tenths", 6, true}),
                         CaseNames([](const PressCase& c) { return c.what; }));

}  // namespace
}  // namespace vorlane::testing
