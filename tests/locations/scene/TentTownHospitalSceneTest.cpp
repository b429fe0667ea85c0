// The tent town's hospital walked with the real player on Detour and physics contacts, left through
// the town's exit and come back to as the game travels: a roof the player walked under stays gone
// for good, a roof never walked under is kept by the location save and still goes when he walks in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "locations/scene/TentTownFixture.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/records/JsonHelper.h"
#include "startup/records/SaveObject.h"
#include "startup/state/GameManager.h"
#include "support/HoldStick.h"
#include "support/WalkWithStick.h"

namespace {

class TentTownHospitalSceneTest : public vorlane::testing::TentTownFixture {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  void SetUp() override { UseSceneBundles(); }

  // Travels to the town as the world map does, through the game's scene change.
  void Travel() {
    game->LoadScene("TentTown");
    ASSERT_TRUE(ArriveIn("TentTown", kFrame)) << engine.Scenes().ActiveScene().name;
  }
  // Walks to the town's exit and on through it onto the world map.
  void Leave() {
    ASSERT_TRUE(WalkTo({-14, 0, 0}));
    const bool left = vorlane::testing::HoldStick(
        engine, 0, -1, [&] { return engine.Scenes().ActiveScene().name != "TentTown"; }, 300, kFrame);
    ASSERT_TRUE(left) << "through the exit";
    ASSERT_TRUE(ArriveIn("Locations", kFrame)) << engine.Scenes().ActiveScene().name;
  }
  void WalkUnderTheRoof() {
    ASSERT_TRUE(WalkTo({-4, 0, 10}));
    ASSERT_TRUE(WalkTo({4, 0, 15})) << "into the hospital";
  }
  void WalkOut() { ASSERT_TRUE(WalkTo({4, 0, 10})) << "out of the hospital"; }
  bool WalkTo(glm::vec3 to) {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    return player != nullptr &&
           vorlane::testing::WalkWithStick(engine, player->gameObject(), to, 0.6f, kFrame);
  }

  // Every object of the scene that is a hospital roof, shown or not.
  std::vector<engine::GameObject*> Roofs() {
    std::vector<engine::GameObject*> found;
    engine.ForEachObject([&](engine::GameObject& o) {
      if (o.IsAlive() && o.Name().starts_with("HospitalRoof")) found.push_back(&o);
    });
    return found;
  }
  // The hospital roof's record in the town's saved state.
  std::optional<SaveObject> SavedRoof() {
    auto records = JsonHelper::FromJson<SaveObject>(GP_PlayerPrefs::GetString("LocationSaveTentTown", ""));
    EXPECT_TRUE(records.has_value()) << "the town was saved";
    if (!records) return std::nullopt;
    for (const SaveObject& record : *records) {
      if (record.name == "HospitalRoof") return record;
    }
    return std::nullopt;
  }
  void ExpectNoRestoreErrors() {
    for (const auto& [level, line] : services.LogLines().Lines()) {
      EXPECT_EQ(line.find("not exitst"), std::string::npos) << line;
    }
  }
};

TEST_F(TentTownHospitalSceneTest, a_roof_walked_under_stays_gone_after_a_leave_and_return) {
  Travel();
  ASSERT_EQ(Roofs().size(), 1u);
  engine::GameObject* roof = Roofs().front();
  EXPECT_EQ(roof->Parent(), engine::GameObject::Find("Hospital"));
  EXPECT_TRUE(roof->ActiveSelf());
  WalkUnderTheRoof();
  EXPECT_FALSE(roof->ActiveSelf()) << "walking in takes the roof off";
  WalkOut();
  EXPECT_FALSE(roof->ActiveSelf()) << "nothing puts it back during the visit";

  Leave();
  EXPECT_FALSE(SavedRoof().has_value()) << "a roof taken off is inactive and not written";
  Travel();
  EXPECT_TRUE(Roofs().empty()) << "the restore removes the scene's roof and nothing makes it again";
  WalkUnderTheRoof();
  WalkOut();
  Leave();
  Travel();
  EXPECT_TRUE(Roofs().empty()) << "gone on every later visit";
  ExpectNoRestoreErrors();
}

TEST_F(TentTownHospitalSceneTest, a_roof_never_walked_under_comes_back_and_still_goes_when_walked_under) {
  Travel();
  Leave();
  const auto saved = SavedRoof();
  ASSERT_TRUE(saved.has_value()) << "a shown roof is written";
  EXPECT_EQ(saved->tag, "DoorOpen");
  EXPECT_NE(saved->paramsJson.find(R"("key":"HospitaleRoofActive","value":"True")"), std::string::npos)
      << saved->paramsJson;

  Travel();
  ASSERT_EQ(Roofs().size(), 1u) << "the restore makes the written roof again";
  engine::GameObject* roof = Roofs().front();
  EXPECT_TRUE(roof->ActiveSelf());
  EXPECT_LT(glm::distance(roof->transform().Position(), glm::vec3(4, 3.2f, 15)), 0.01f) << "where it stood";
  WalkUnderTheRoof();
  EXPECT_FALSE(roof->ActiveSelf()) << "the roof made again goes as the scene's own did";
  WalkOut();
  Leave();
  EXPECT_FALSE(SavedRoof().has_value());
  Travel();
  EXPECT_TRUE(Roofs().empty());
  ExpectNoRestoreErrors();
}

}  // namespace
