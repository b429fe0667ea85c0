// The test map played from its scene file: at the march stage the raiders' icon sets off along
// the line from the camp toward the home with the countdown running, and the pay button of the
// shipped popup buys the raiders off; the zombie horde's marker, stamped at this first view, sets
// off along its own line with a day to go.
#include <gtest/gtest.h>

#include "characters/Raiders/RaidersComming.h"
#include "characters/Wave/HordeApproach.h"
#include "characters/Wave/ZombiesHordeComming.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "quests/RaiderTrigger.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

using Tessaro::Inventory::RaiderTrigger;

// The constructor prepares the saved state first and loads the scene second, so that the scene's
// components start from the march stage, the camp's place and 80 gold. The tests then look the
// scene's objects up by path or type.
class TestMapSceneTest : public EngineFixture {
 protected:
  TestMapSceneTest() {
    UseShippedContent(engine);
    engine::GameObject* kept = engine.CreateObject("GameManager");
    manager = kept->AddComponent<GameManager>();
    // Without this the scene load would take the manager away, and with it the gold that the pay
    // test reads.
    engine.KeepAcrossScenes(*kept);
    GP_PlayerPrefs::SetInt(RaiderTrigger::kStatusKey, 40);
    PlayerPrefsX::SetVector3(RaidersComming::kCampKey, {600, 800, 0});
    manager->SaveGold(80);
    // ASSERT macros return from the function and cannot be used in a constructor, so a failed load
    // is only recorded here. march may then be null, which is why the test that uses it checks it
    // first.
    EXPECT_TRUE(engine.Scenes().LoadScene("TestMap"));
    Frames(1);
    march = engine.FindObjectOfType<RaidersComming>();
  }

  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
  RaidersComming* march = nullptr;
};

TEST_F(TestMapSceneTest, the_icon_walks_the_line_home_and_the_pay_button_buys_the_raiders_off) {
  ASSERT_NE(march, nullptr);
  engine::GameObject* icon = engine::GameObject::Find("Canvas/Map/RaideriesImage");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->ActiveSelf());
  auto* line =
      engine::GameObject::Find("Canvas/Map/RaideriesLineRenderer")->GetComponent<engine::LineRenderer>();
  // The camp at (600, 800) lies 1000 from the home at the origin. The line starts at 0.85 of that,
  // (510, 680), and ends at 0.15, (90, 120), so it stops 150 short of both places.
  EXPECT_LT(glm::distance(line->GetPosition(0), glm::vec3(510, 680, 0)), 1e-3);
  EXPECT_LT(glm::distance(line->GetPosition(1), glm::vec3(90, 120, 0)), 1e-3);
  EXPECT_EQ(engine::GameObject::Find("Canvas/RaidersAttackPopup/PayButton/Price")
                ->GetComponent<engine::Text>()
                ->text,
            "50");
  const glm::vec3 start = icon->transform().LocalPosition();
  Frames(30);
  // Comparing the distances left to the finish point proves the direction of the walk without
  // fixing the icon's speed.
  EXPECT_LT(glm::length(icon->transform().LocalPosition() - march->RaiderFinishImageVEctor3),
            glm::length(start - march->RaiderFinishImageVEctor3));
  EXPECT_EQ(engine::GameObject::Find("RaidersCountdown")->GetComponent<engine::TextMesh>()->text, "02:59:59");

  // The price of 50 leaves 30 of the 80 gold, and the status moves from 40 to 60.
  engine::GameObject::Find("Canvas/RaidersAttackPopup/PayButton")->GetComponent<engine::Button>()->Press();
  EXPECT_FLOAT_EQ(manager->gold(), 30);
  EXPECT_EQ(GP_PlayerPrefs::GetInt(RaiderTrigger::kStatusKey, 0), 60);
  EXPECT_FALSE(icon->ActiveSelf());
  // A hidden popup shows itself by Find no longer returning it, whereas the icon is still reached
  // through the pointer taken earlier.
  EXPECT_FALSE(engine::GameObject::Find("RaidersAttackPopup") != nullptr) << "the popup hides";
}

TEST_F(TestMapSceneTest, the_horde_marker_stamped_at_the_first_view_sets_off_with_a_day_to_go) {
  auto* horde = engine.FindObjectOfType<ZombiesHordeComming>();
  ASSERT_NE(horde, nullptr);
  // The fixture writes no horde stamp, so the value read here comes from loading the map and
  // running its first frame. It equals the clock's present time because the test has not advanced
  // that clock.
  EXPECT_EQ(HordeApproach::Read(HordeApproach::kBeganKey), services.Get().Clock().LocalNow());
  engine::GameObject* marker = engine::GameObject::Find("Canvas/Map/ZombiesImage");
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->ActiveSelf());
  auto* line =
      engine::GameObject::Find("Canvas/Map/ZombiesLineRenderer")->GetComponent<engine::LineRenderer>();
  // Worked through, x is -700 - 110 + 150 = -660 and y is 600 - 50 + 50 = 600. The home end takes
  // the shift with the opposite sign and no further offset, which gives (110, 50).
  EXPECT_LT(glm::distance(line->GetPosition(0), glm::vec3(-660, 600, 0)), 1e-3)
      << "the zombies' place (-700, 600) shifted by (-110, -50), +150, +50";
  EXPECT_LT(glm::distance(line->GetPosition(1), glm::vec3(110, 50, 0)), 1e-3)
      << "the home shifted by (110, 50)";
  const glm::vec3 start = marker->transform().LocalPosition();
  Frames(30);
  // The horde is measured against its own finish point, separate from that of the raiders.
  EXPECT_LT(glm::length(marker->transform().LocalPosition() - horde->ZombFinishImageVEctor3),
            glm::length(start - horde->ZombFinishImageVEctor3));
  EXPECT_EQ(engine::GameObject::Find("ZombiesCountdown")->GetComponent<engine::TextMesh>()->text, "23:59:59");
}

}  // namespace
}  // namespace vorlane::testing
