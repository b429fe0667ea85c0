// Runs the built program along the shipped first day on a fresh data folder: the home with its
// whole HUD, the boot's stone axe worn from the bag, the meat eaten; the forest's crate, deposit
// and zombie; home with the loot; the tent town's trader; the bunker's plain door; a death in the
// forest and the revival by the drone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "engine/Json.h"
#include "support/StoreFileProbe.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kStoneAxe = 30, kStonePickaxe = 147, kLimestone = 29;

class DayRoadTest : public ProgramFixture {};

TEST_F(DayRoadTest, a_new_players_first_day_plays_from_the_home_to_a_revival) {
  ProgramRun run =
      PlayFile(fs::path(VORLANE_SOURCE_DIR) / "content" / "scripts" / "day.txt", {"--frames", "60000"});
  ASSERT_EQ(run.status, 0) << run.output;
  std::string missing;
  EXPECT_TRUE(InOrder(
      run.output,
      {"vorlane: scene Level01", "vorlane: shows Canvas/UI/InteractionButton",
       "vorlane: shows ItemWindows/BoxWindow/TakeAllButton",
       "vorlane: shows ItemWindows/CharacterWindow/Background", "vorlane: shows ItemWindows/ExitPopup",
       "vorlane: scene Locations", "vorlane: scene GhostForest", "vorlane: shows Canvas/InteractionProgress",
       "vorlane: shows Canvas/UI/TargetBar", "vorlane: scene Level01", "vorlane: scene TentTown",
       "vorlane: shows ItemWindows/TradeWindow/Close", "vorlane: scene bunker_01",
       "vorlane: scene GhostForest", "vorlane: shows Canvas/DeathPopup"},
      missing))
      << missing << "\n"
      << run.output;

  const fs::path store = data / "preferences.sqlite";
  // The axe is worn, the pickaxe the forest gave is in the bag: both came home and went on.
  const auto worn = StoredText(store, "Collection_Character");
  ASSERT_TRUE(worn.has_value());
  EXPECT_TRUE(Holds(*worn, kStoneAxe)) << *worn;
  const auto bag = StoredText(store, "Collection_Inventory");
  ASSERT_TRUE(bag.has_value());
  EXPECT_TRUE(Holds(*bag, kStonePickaxe)) << *bag;
  // The deposit's limestone came home too; the bunker keeps its plain door open.
  EXPECT_TRUE(Holds(*bag, kLimestone)) << *bag;
  const auto bunker = StoredText(store, "LocationSavebunker_01");
  ASSERT_TRUE(bunker.has_value());
  const engine::Json saved = engine::Json::parse(*bunker, nullptr, false);
  ASSERT_TRUE(saved.is_object()) << *bunker;
  bool open = false;
  for (const engine::Json& record : saved.value("Items", engine::Json::array()))
    open = open || (record.value("name", std::string()) == "PlainDoor" && record.value("isOpen", false));
  EXPECT_TRUE(open) << *bunker;
  // Died once and revived by the drone: the revive is spent and the player is whole again.
  EXPECT_EQ(StoredText(store, "Reanimator"), "0");
  EXPECT_EQ(StoredText(store, "UseFirstReanimator"), "1");
  EXPECT_EQ(StoredText(store, "Die"), "0");
}

}  // namespace
}  // namespace vorlane::testing
