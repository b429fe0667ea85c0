// Runs the built program along the shipped forest road on a fresh data folder: held back once at
// the home's exit, out to the forest, a crate searched and its pickaxe taken (and worn), a loot
// crate emptied, a deposit mined out, and the forest again as it was left, the pickaxe still worn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "engine/Json.h"
#include "support/StoreFileProbe.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;

// Where the forest's own deposit stands, and the item its first crate holds in its first place.
constexpr float kDepositX = -27.5f, kDepositZ = -9;
constexpr int kPickaxe = 147;

class ForestRoadTest : public ProgramFixture {
 protected:
  // The ids held by a saved container's items.
  static std::vector<int> Ids(const engine::Json& record) {
    std::vector<int> ids;
    const engine::Json items = engine::Json::parse(record.value("itemsJson", std::string("{}")));
    for (const auto& item : items.value("Items", engine::Json::array())) ids.push_back(item.value("id", -1));
    return ids;
  }
};

TEST_F(ForestRoadTest, the_home_holds_back_once_and_the_forest_keeps_what_was_left_as_it_was_left) {
  ProgramRun run =
      PlayFile(fs::path(VORLANE_SOURCE_DIR) / "content" / "scripts" / "forest.txt", {"--frames", "30000"});
  // Every expectation of the script held (the popup, the bars, the boxes) within the frames.
  ASSERT_EQ(run.status, 0) << run.output;
  std::string missing;
  EXPECT_TRUE(InOrder(
      run.output,
      {// The home: the popup while the scene stays, then out and in leads away.
       "vorlane: scene Level01", "vorlane: shows ItemWindows/ExitPopup", "vorlane: scene IntermediateScene",
       "vorlane: scene Locations",
       // The forest: the crate's bar, its box, the loot crate's bar and box.
       "vorlane: scene GhostForest", "vorlane: shows Canvas/InteractionProgress",
       "vorlane: shows ItemWindows/BoxWindow/TakeAllButton", "vorlane: shows Canvas/InteractionProgress",
       "vorlane: shows ItemWindows/BoxWindow/TakeAllButton",
       // Out through the exit and back: the crate's box again.
       "vorlane: scene IntermediateScene", "vorlane: scene Locations", "vorlane: scene GhostForest",
       "vorlane: shows ItemWindows/BoxWindow/TakeAllButton"},
      missing))
      << missing << "\n"
      << run.output;
  // The second visit opened the searched crate at once: no bar after the second arrival.
  const size_t back = run.output.rfind("vorlane: scene GhostForest\n");
  ASSERT_NE(back, std::string::npos);
  EXPECT_EQ(run.output.find("vorlane: shows Canvas/InteractionProgress\n", back), std::string::npos)
      << run.output;

  const fs::path store = data / "preferences.sqlite";
  EXPECT_EQ(StoredText(store, "isShowedLocationExitMess"), "1") << "the popup is shown once for good";
  EXPECT_EQ(StoredText(store, "isHomeLocationFirstExit"), "0") << "stepping out ended the first exit";

  const auto saved = StoredText(store, "LocationDynDataSave");
  ASSERT_TRUE(saved.has_value());
  const engine::Json forest = engine::Json::parse(*saved, nullptr, false);
  ASSERT_TRUE(forest.is_object()) << *saved;
  bool crate = false;
  for (const engine::Json& record : forest.value("Items", engine::Json::array())) {
    const std::string unique = record.value("uniqueName", std::string());
    EXPECT_NE(unique, "forest_loot") << "the emptied loot crate is not kept";
    if (unique == "forest_crate") {
      crate = true;
      EXPECT_EQ(Ids(record), (std::vector<int>{5, 4})) << "what was left after the pickaxe was taken";
      EXPECT_EQ(record.value("FirstCheck", true), false) << "searched";
    }
    const engine::Json& at = record["position"];
    const bool onDeposit =
        std::hypot(at.value("x", 0.0f) - kDepositX, at.value("z", 0.0f) - kDepositZ) < 0.1f;
    EXPECT_FALSE(record.value("name", std::string()) == "StoneMine" && onDeposit)
        << "the mined deposit is gone";
  }
  EXPECT_TRUE(crate) << *saved;
  EXPECT_EQ(saved->find("\"id\":" + std::to_string(kPickaxe)), std::string::npos)
      << "the pickaxe left the forest";

  // The program's quit stores the collections of the scene it ends in: the second visit's, which
  // hold only what the first visit's exit stored. So the pickaxe, worn by the mining, went through
  // the store into the next scene: taken from the crate with the weapon place empty, the player
  // wears it, so it is in the character window's collection.
  const auto worn = StoredText(store, "Collection_Character");
  ASSERT_TRUE(worn.has_value());
  const std::string entry = "ID=" + std::to_string(kPickaxe) + "&index=";
  const size_t pickaxe = worn->find(entry);
  ASSERT_NE(pickaxe, std::string::npos) << *worn;
  const size_t wear = worn->find("&durability=", pickaxe);
  ASSERT_NE(wear, std::string::npos) << *worn;
  EXPECT_GT(std::stoi(worn->substr(wear + 12)), 0) << "the pickaxe mined the deposit: " << *worn;
}

}  // namespace
}  // namespace vorlane::testing
