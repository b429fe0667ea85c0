// The raiders' march on the world map, on a fake clock: the first view stamps the start, later
// views place the icon on its way and count the rest down; arrival or a late return settles the
// raid (stage 60, loot, breach, start deleted); paying buys it off; resuming jumps to the true time.
#include <gtest/gtest.h>

#include <chrono>

#include "building/manager/BuildingAssistant.h"
#include "characters/Raiders/RaidersComming.h"
#include "engine/Templates.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "quests/RaiderTrigger.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

using Tessaro::Inventory::RaiderTrigger;

// Each test sets the stage, and where needed a camp, and then calls View(). The stage, the camp
// and the start stamp live in the prefs rather than in the view, so calling View() a second time
// plays a return to the map with the march still under way.
class RaidersCommingTest : public EngineFixture {
 protected:
  RaidersCommingTest() {
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    // No test hands this line to the view. The march has to get hold of it by its name, so the
    // name must come from kLineName.
    line = engine.CreateObject(std::string(RaidersComming::kLineName))->AddComponent<engine::LineRenderer>();
    engine.Templates().Register("UI/StoreMain", [](engine::GameObject& root) {
      engine::GameObject::Create("Shop", &root)->AddComponent<Store>();
    });
  }
  void Stage(int32_t stage) { GP_PlayerPrefs::SetInt(RaiderTrigger::kStatusKey, stage); }
  int32_t Stage() { return GP_PlayerPrefs::GetInt(RaiderTrigger::kStatusKey, 0); }
  void Camp(const glm::vec3& position) { PlayerPrefsX::SetVector3(RaidersComming::kCampKey, position); }
  // Moves the device clock only and runs no frame. A view notices the gap when it is opened or
  // resumed, not while it stands idle.
  void Hours(double hours) {
    services.Clock().Advance(
        std::chrono::duration_cast<platform::TickSpan>(std::chrono::duration<double>(hours * 3600)));
  }
  // The map's view of the march, as the world-map scene builds it.
  RaidersComming* View(engine::GameObject* icon = nullptr) {
    // The old view goes first, so two marches never drive the same line and prefs at once.
    if (last != nullptr) engine.Remove(&last->gameObject());
    engine::GameObject* object = engine.CreateObject("RaidersComming");
    // The object stays inactive while its fields are filled, because activation at the end starts
    // the march and needs the price, icon, timer and popup in place.
    object->SetActive(false);
    auto* march = object->AddComponent<RaidersComming>();
    march->CoinPrice = 50;
    march->TextPriceInBtn = engine.CreateObject("Price", object)->AddComponent<engine::Text>();
    march->RaidersAttackPopup = engine.CreateObject("Popup", object);
    march->HomeLock = engine.CreateObject("Home");
    march->WrapperRaidersModel = engine.CreateObject("Gang");
    march->RaideriesImage = icon != nullptr ? icon : engine.CreateObject("Icon");
    engine::GameObject* timer = engine.CreateObject("Timer");
    timer->AddComponent<engine::TextMesh>();
    march->CountTimerObject = timer;
    object->SetActive(true);
    // A frame of zero length lets the view do its first work without using up march time, so tests
    // can expect exact values such as "01:30:00".
    Frames(1, 0);
    last = march;
    return march;
  }
  static std::string Countdown(RaidersComming* march) {
    return march->CountTimerObject->GetComponent<engine::TextMesh>()->text;
  }
  // Stage 60 alone is not enough, since buying the raiders off reaches it too. The breach and the
  // loot tell a raid that took place from one that was paid off.
  bool Settled() {
    return Stage() == RaidersComming::kOverStage && BuildingAssistant::IsRaiderAttackPassed() &&
           !GP_PlayerPrefs::HasKey(RaidersComming::kStartKey) && GP_PlayerPrefs::HasKey("RaiderItems");
  }
  // Returns null while no store has been opened. The Store component sits on the "Shop" child of
  // the template, hence the search through the children.
  Store* OpenedStore() {
    engine::GameObject* store = engine::GameObject::Find("StoreMain");
    return store != nullptr ? store->GetComponentInChildren<Store>(true) : nullptr;
  }

  // As a member it is built before the constructor body runs, so the fakes are in place when
  // GameManager is added there.
  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
  engine::LineRenderer* line = nullptr;
  RaidersComming* last = nullptr;
};

// The way from (0, 0) to (300, 400) is 500 long. Taking 150 off leaves 350, or 0.7 of it, which
// gives (210, 280).
TEST_F(RaidersCommingTest, the_line_stops_150_short_of_both_ends) {
  EXPECT_LT(
      glm::distance(RaidersComming::Recalculate({0, 0, 0}, {300, 400, 0}, -150), glm::vec3(210, 280, 0)),
      1e-3);
  // From the other end the same 0.7 is walked back: 300 - 210 = 90 and 400 - 280 = 120.
  EXPECT_LT(glm::distance(RaidersComming::Recalculate({300, 400, 0}, {0, 0, 0}, -150), glm::vec3(90, 120, 0)),
            1e-3);
  // Equal ends have no direction to shorten along, and dividing by their zero distance would give
  // no usable point, so the point itself must come back.
  EXPECT_EQ(RaidersComming::Recalculate({5, 5, 0}, {5, 5, 0}, -150), glm::vec3(5, 5, 0)) << "no way, no move";
}

// The whole march takes three hours, 10800 s. After 1.5 hours 5400 s are left, and the second view
// has to work that out from the stamp left by the first.
TEST_F(RaidersCommingTest,
       a_view_ninety_minutes_after_the_first_starts_the_icon_halfway_and_arrives_in_5400_s) {
  Stage(40);
  Camp({1080, 0, 0});
  View();
  ASSERT_TRUE(GP_PlayerPrefs::HasKey(RaidersComming::kStartKey)) << "the first view stamps the start";
  EXPECT_EQ(GameManager::ReadTimestamp(RaidersComming::kStartKey, {}), services.Get().Clock().LocalNow());
  Hours(1.5);
  RaidersComming* march = View();
  EXPECT_EQ(march->RaiderFloatSeconds, 5400);
  EXPECT_EQ(march->differenceTime, 5400);
  // The camp end lies at 930, the home end at 150; the icon starts halfway from 930 to the origin.
  EXPECT_NEAR(march->RaiderStartImageVEctor3.x, 465 - 20, 1e-3);
  // The icon is shifted by -20 on both axes from its point on the way, so y is -20 although the
  // way itself runs along y = 0.
  EXPECT_NEAR(march->RaiderStartImageVEctor3.y, -20, 1e-3);
  EXPECT_EQ(march->RaiderFinishImageVEctor3, glm::vec3(150, 0, 0));
  EXPECT_EQ(line->GetPosition(0), glm::vec3(930, 0, 0));
  EXPECT_EQ(line->GetPosition(1), glm::vec3(150, 0, 0));
  EXPECT_EQ(Countdown(march), "01:30:00");
  EXPECT_TRUE(march->RaideriesImage->ActiveSelf());

  // At a scale of 100 a frame of 1/3 s counts as 33.33 s of march. After 161 frames 5366.67 s are
  // gone and 33.33 s remain, shown as 33 because the fraction is dropped.
  engine.Time().TimeScale(100);
  for (int i = 0; i < 161; ++i) Frames(1, 1.0f / 3);  // 5366.7 s of march
  EXPECT_FALSE(Settled());
  EXPECT_EQ(Countdown(march), "00:00:33");
  // The 162nd frame brings the sum to 5400 s. Up to three frames are allowed, so that rounding in
  // the summed float times cannot fail the test.
  EXPECT_TRUE(FramesUntil([&] { return Settled(); }, 3, 1.0f / 3));
  EXPECT_FALSE(march->RaideriesImage->ActiveSelf());
  // On arrival the line is folded back to the origin, so no way stays drawn on the map.
  EXPECT_EQ(line->GetPosition(0), glm::vec3(0));
}

// 3.01 hours are 10836 s, just past the 10800 s of the march. Only the zero-length frame inside
// View() runs, so the raid must be settled on opening and not by the icon reaching its goal.
TEST_F(RaidersCommingTest, coming_back_after_three_hours_settles_the_raid_at_once) {
  Stage(40);
  Camp({1080, 0, 0});
  View();
  Hours(3.01);
  RaidersComming* march = View();
  EXPECT_TRUE(Settled());
  EXPECT_FALSE(march->RaideriesGoImageBoolRun);
  EXPECT_FALSE(march->RaideriesImage->ActiveSelf());
}

// The gold equals the price of 50, so the comparison must let an equal amount through. The stage
// becomes 60 as after a raid, but the breach flag must stay unset.
TEST_F(RaidersCommingTest, paying_the_exact_price_buys_the_raiders_off_without_a_breach) {
  Stage(40);
  manager->SaveGold(50);
  RaidersComming* march = View();
  march->CancelRaidersAttack();
  EXPECT_FLOAT_EQ(manager->gold(), 0);
  EXPECT_EQ(Stage(), 60);
  EXPECT_FALSE(BuildingAssistant::IsRaiderAttackPassed());
  EXPECT_FALSE(GP_PlayerPrefs::HasKey(RaidersComming::kStartKey));
  EXPECT_FALSE(march->RaidersAttackPopup->ActiveSelf());
  EXPECT_EQ(march->TextPriceInBtn->text, "50");
}

// With 49 gold against a price of 50 the payment is refused as a whole: no gold is taken, and the
// start stamp stays so that the march goes on.
TEST_F(RaidersCommingTest, too_little_gold_opens_the_coins_and_changes_nothing_else) {
  Stage(40);
  manager->SaveGold(49);
  RaidersComming* march = View();
  march->CancelRaidersAttack();
  ASSERT_NE(OpenedStore(), nullptr);
  EXPECT_EQ(OpenedStore()->openedFrom, "Replenish energy");
  EXPECT_EQ(OpenedStore()->currentCategory, 4);
  EXPECT_FLOAT_EQ(manager->gold(), 49);
  EXPECT_EQ(Stage(), 40);
  EXPECT_TRUE(GP_PlayerPrefs::HasKey(RaidersComming::kStartKey));
  EXPECT_TRUE(march->RaidersAttackPopup->ActiveSelf());
}

// OnPause(false) is the resume. One hour on the clock leaves 10800 - 3600 = 7200 s, and
// ElapsedTime must fall back to 0, or the time already counted in frames would come off the fresh
// remainder as well.
TEST_F(RaidersCommingTest, resuming_the_app_jumps_to_the_true_time_left) {
  Stage(40);
  Camp({1080, 0, 0});
  RaidersComming* march = View();
  Frames(60);
  Hours(1);
  march->OnPause(false);
  EXPECT_EQ(march->RaiderFloatSeconds, 7200);
  EXPECT_FLOAT_EQ(march->ElapsedTime, 0);
  Frames(1, 0);
  EXPECT_EQ(Countdown(march), "02:00:00");
}

// With no stored camp both ends fall on the origin, and the zero-length way must still give finite
// points. Only the icon's -20 shift remains.
TEST_F(RaidersCommingTest, without_a_camp_position_everything_lies_at_the_origin) {
  Stage(40);
  RaidersComming* march = View();
  EXPECT_EQ(line->GetPosition(0), glm::vec3(0));
  EXPECT_EQ(line->GetPosition(1), glm::vec3(0));
  EXPECT_EQ(march->RaiderFinishImageVEctor3, glm::vec3(0));
  EXPECT_EQ(march->RaiderStartImageVEctor3, glm::vec3(-20, -20, 0));
}

// The icon already stands on the finish point (150, 0, 0) when the view opens. It has to be moved
// to its start before arrival is judged, or the raid would end in the first frame.
TEST_F(RaidersCommingTest, an_icon_left_on_the_finish_does_not_settle_the_raid_at_once) {
  Stage(40);
  Camp({1080, 0, 0});
  engine::GameObject* icon = engine.CreateObject("Icon");
  icon->transform().LocalPosition({150, 0, 0});
  RaidersComming* march = View(icon);
  Frames(3);
  EXPECT_EQ(Stage(), 40);
  EXPECT_TRUE(march->RaideriesGoImageBoolRun);
  // A fresh march starts at 930 - 20 = 910, which keeps x under this bound.
  EXPECT_LT(icon->transform().LocalPosition().x, 1000);
}

// Text that cannot be read as a time is treated like a missing stamp: the full 10800 s are left
// and the present time is stored over it.
TEST_F(RaidersCommingTest, an_unreadable_start_is_stamped_anew) {
  Stage(40);
  GP_PlayerPrefs::SetString(RaidersComming::kStartKey, "soon");
  RaidersComming* march = View();
  EXPECT_EQ(march->RaiderFloatSeconds, 10800);
  EXPECT_EQ(GameManager::ReadTimestamp(RaidersComming::kStartKey, {}), services.Get().Clock().LocalNow());
}

TEST_F(RaidersCommingTest, at_stage_60_the_march_is_cleared_and_at_other_stages_nothing_shows) {
  Stage(60);
  // The start is written by hand, because a view at stage 60 removes a stamp instead of making
  // one.
  GameManager::WriteTimestamp(RaidersComming::kStartKey, services.Get().Clock().LocalNow());
  RaidersComming* over = View();
  EXPECT_FALSE(GP_PlayerPrefs::HasKey(RaidersComming::kStartKey));
  EXPECT_FALSE(over->RaideriesImage->ActiveSelf());
  // Clearing at stage 60 is no second settlement, so the breach flag must not be set here.
  EXPECT_FALSE(BuildingAssistant::IsRaiderAttackPassed());
  // Before the raid's stage a view must not stamp a start either, or the three hours would begin
  // to run too early.
  Stage(30);
  RaidersComming* before = View();
  EXPECT_FALSE(GP_PlayerPrefs::HasKey(RaidersComming::kStartKey));
  EXPECT_FALSE(before->RaideriesGoImageBoolRun);
}

}  // namespace
}  // namespace vorlane::testing
