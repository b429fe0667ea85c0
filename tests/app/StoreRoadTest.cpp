// Runs the built program along the shipped store walk on a fresh data folder whose services file
// lets the desktop's billing stand-in grant purchases: the mail's food, two gold packs, the fuel
// refused and then bought, its canisters, and a mechanic's pack opened; then reads the saved
// store back.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "support/StoreFileProbe.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kWater = 5, kCanister = 40;
constexpr int kMechanicRows[] = {90, 32, 80, 33, 73, 119, 41};

class StoreRoadTest : public ProgramFixture {
 protected:
  void SetUp() override {
    fs::create_directories(data);
    std::ofstream(data / "services.json") << R"({"payments": "grant"})";
  }
};

TEST_F(StoreRoadTest, a_new_player_buys_gold_fuel_and_a_pack_and_takes_them_from_the_mail) {
  ProgramRun run =
      PlayFile(fs::path(VORLANE_SOURCE_DIR) / "content" / "scripts" / "store.txt", {"--frames", "20000"});
  ASSERT_EQ(run.status, 0) << run.output;
  std::string missing;
  EXPECT_TRUE(
      InOrder(run.output,
              {"vorlane: scene Level01", "vorlane: shows StoreMain/Store/StoreCanvas",
               "vorlane: shows StoreMain/Store/ItemBuyingWnd", "vorlane: shows StoreMain/Store/NotEnoughGold",
               "vorlane: shows StoreMain/Store/ItemBuyingWnd",
               "vorlane: shows StoreMain/Store/PackDetailsWnd", "vorlane: shows StoreMain/Store/PackOpenWnd"},
              missing))
      << missing << "\n"
      << run.output;

  const fs::path store = data / "preferences.sqlite";
  // A float is stored as the text of its bits: 25 + 50 + 50 - 75.
  EXPECT_EQ(StoredText(store, "Gold"), std::to_string(std::bit_cast<std::int32_t>(50.0f)));
  // Left in the mail: the canned food.
  EXPECT_EQ(StoredText(store, "MailsCount"), "1");
  EXPECT_EQ(StoredText(store, "MailsItem_0"), "14");
  EXPECT_EQ(StoredText(store, "Store_pack_24"), "0");
  const auto bag = StoredText(store, "Collection_Inventory");
  ASSERT_TRUE(bag.has_value());
  EXPECT_TRUE(Holds(*bag, kWater)) << *bag;
  EXPECT_TRUE(Holds(*bag, kCanister)) << *bag;
  int revealed = 0;
  for (int id : kMechanicRows) revealed += Holds(*bag, id) ? 1 : 0;
  EXPECT_EQ(revealed, 3) << *bag;
}

}  // namespace
}  // namespace vorlane::testing
