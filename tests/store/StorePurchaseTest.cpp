// Buying with real money through the platform's billing: the desktop stand-in grants only while
// the setting `payments` is "grant", and its answer comes with the next poll.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/StorePurchase.h"
#include "store/StoreScene.h"
#include "store/windows/PackDetails.h"

namespace vorlane::testing {
namespace {

platform::ServiceSettings Payments(const char* mode) {
  platform::ServiceSettings settings;
  settings.Set("payments", mode);
  return settings;
}

// The payment mode goes to the scene's constructor, so the services have it before any store
// object exists. "FirstFood" is likewise set before MakeStore, and the shop is opened on the gold
// tab with one frame to settle.
class StorePurchaseTest : public StoreScene {
 protected:
  explicit StorePurchaseTest(const char* mode = "grant") : StoreScene(Payments(mode)) {
    GP_PlayerPrefs::SetInt("FirstFood", 4);
    MakeStore();
    store->OpenShop("test", Store::GOLD_INDEX_TAB);
    Frames(1);
  }
  // The search includes inactive objects, and the result is null when no tile has this key.
  StorePurchase* GoldTile(const std::string& key) {
    for (auto* b : engine.FindObjectsOfType<StorePurchase>(true)) {
      if (b->packID == key) return b;
    }
    return nullptr;
  }
};

class StorePurchaseRefusedTest : public StorePurchaseTest {
 protected:
  StorePurchaseRefusedTest() : StorePurchaseTest("") {}
};

// The tile carries the bare key, while the product id in the log has "_1" added. Pressing only
// starts the purchase; Poll delivers the answer, and 25 + 50 = 75.
TEST_F(StorePurchaseTest, a_gold_tile_bought_with_the_stand_in_adds_its_gold_on_the_next_poll) {
  manager->SaveGold(25);
  StorePurchase* tile = GoldTile("pack_30");
  ASSERT_NE(tile, nullptr);
  tile->gameObject().GetComponent<engine::Button>()->Press();
  EXPECT_EQ(manager->gold(), 25) << "the answer comes later";
  services.Get().Poll();
  EXPECT_EQ(manager->gold(), 75);
  EXPECT_TRUE(services.LogLines().Contains("pack_30_1 granted without charge"));
}

TEST_F(StorePurchaseTest, the_random_pack_window_buys_one_unopened_pack_of_its_key) {
  auto* details = store->gameObject().GetComponentInChildren<PackDetails>(true);
  details->gameObject().SetActive(true);
  // The window must be filled before the button is pressed, since the purchase is for the pack it
  // shows.
  details->FillInfo("pack_24");
  Find("StoreMain/Store/PackDetailsWnd/BuyButton")->GetComponent<engine::Button>()->Press();
  services.Get().Poll();
  EXPECT_EQ(Int("Store_pack_24"), 1);
  EXPECT_EQ(details->packNumber->text, "1");
}

// The answer still arrives through Poll, so the unchanged gold is checked after it.
TEST_F(StorePurchaseRefusedTest, without_the_grant_setting_every_purchase_fails_and_grants_nothing) {
  manager->SaveGold(25);
  GoldTile("pack_33")->Press();
  services.Get().Poll();
  EXPECT_EQ(manager->gold(), 25);
  EXPECT_TRUE(services.LogLines().Contains("pack_33_1 failed"));
  EXPECT_FALSE(StorePurchase::Buy("", StorePurchase::Grant::Gold));
}

}  // namespace
}  // namespace vorlane::testing
