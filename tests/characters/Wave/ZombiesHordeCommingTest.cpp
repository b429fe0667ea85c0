// The horde marker of the world map on a fake clock: the first view stamps the approach, later
// views show what is left and where the marker stands, an approach that ran out while away
// flags the absent wave and starts over, resuming recomputes, and the marker's arrival flags the
// wave at home.
#include <gtest/gtest.h>

#include <string>

#include "characters/Wave/HordeApproach.h"
#include "characters/Wave/ZombiesHordeComming.h"
#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

class ZombiesHordeCommingTest : public EngineFixture {
 protected:
  ZombiesHordeComming* MakeMarker() {
    // Created first and under the marker's own constant, because no field below hands the line
    // over.
    line = engine.CreateObject(std::string(ZombiesHordeComming::kLineObjectName))
               ->AddComponent<engine::LineRenderer>();
    engine::GameObject* map = engine.CreateObject("Map");
    engine::GameObject* zombies = engine::GameObject::Create("ZombiesLock", map);
    zombies->transform().LocalPosition({300, 200, 0});
    engine::GameObject* home = engine::GameObject::Create("HomeLock", map);
    home->transform().LocalPosition({-100, -50, 0});
    image = engine::GameObject::Create("ZombiesImage", map);
    // Starts hidden, so an image seen active later was switched on by the marker.
    image->SetActive(false);
    engine::GameObject* timer = engine::GameObject::Create("Timer", image);
    text = timer->AddComponent<engine::TextMesh>();
    engine::GameObject* object = engine.CreateObject("Horde");
    // The object stays inactive until its four fields are set; switching it on is what starts the
    // marker.
    object->SetActive(false);
    auto* marker = object->AddComponent<ZombiesHordeComming>();
    marker->ZombiesLock = zombies;
    marker->HomeLock = home;
    marker->ZombiesImage = image;
    marker->CountTimerObject = timer;
    object->SetActive(true);
    return marker;
  }
  // Moves the clock alone. Frames advance the countdown but not this clock, so tests can tell time
  // read from the stamps from time counted in frames.
  void Advance(int seconds) {
    services.Clock().Advance(platform::TickSpan(platform::DateTime::kTicksPerSecond) * seconds);
  }
  platform::DateTime Now() { return services.Get().Clock().LocalNow(); }

  platform::fakes::PlatformTestServices services;
  engine::LineRenderer* line = nullptr;
  engine::GameObject* image = nullptr;
  engine::TextMesh* text = nullptr;
};

TEST_F(ZombiesHordeCommingTest, the_first_view_stamps_the_approach_and_a_day_later_its_arrival) {
  const platform::DateTime first = Now();
  ZombiesHordeComming* marker = MakeMarker();
  // A frame of zero length lets the marker start without using up countdown time, so the values
  // below are exact.
  Frames(1, 0);
  EXPECT_EQ(HordeApproach::Read(HordeApproach::kBeganKey), first);
  EXPECT_EQ(HordeApproach::Read(HordeApproach::kArrivalKey),
            first + platform::TickSpan(platform::DateTime::kTicksPerDay));
  EXPECT_EQ(marker->ZombFloatSeconds, 86400);
  EXPECT_EQ(text->text, "24:00:00");
  EXPECT_TRUE(image->ActiveSelf());
  ASSERT_EQ(line->PositionCount(), 2);
  // For x, 300 - 110 + 150 = 340; for y, 200 - 50 + 50 = 200. The home's end below is -100 + 110 =
  // 10 and -50 + 50 = 0.
  EXPECT_EQ(line->GetPosition(0), glm::vec3(340, 200, 0))
      << "the zombies' place shifted by (-110, -50), +150, +50";
  EXPECT_EQ(line->GetPosition(1), glm::vec3(10, 0, 0)) << "the home shifted by (110, 50)";
}

TEST_F(ZombiesHordeCommingTest, ten_hours_after_the_stamp_fourteen_are_left_and_the_marker_is_on_its_way) {
  HordeApproach::Begin();
  // The clock moves before the marker exists, so its first view meets a stamp that is ten hours
  // old.
  Advance(10 * 3600);
  ZombiesHordeComming* marker = MakeMarker();
  Frames(1, 0);
  EXPECT_EQ(marker->ZombFloatSeconds, 50400);
  EXPECT_EQ(text->text, "14:00:00");
  EXPECT_EQ(marker->differenceTime, 36000);
  // 190 and 150 are the zombies' place after the shift, 300 - 110 and 200 - 50, covered evenly in
  // a day. After 36000 s, x is 190 - 79.17 + 110 = 220.83 and y is 150 - 62.5 + 60 = 147.5.
  const float perSecondX = 190.0f / 86400, perSecondY = 150.0f / 86400;
  EXPECT_EQ(marker->ZombStartImageVEctor3,
            glm::vec3(190 - perSecondX * 36000 + 110, 150 - perSecondY * 36000 + 60, 0));
  EXPECT_EQ(image->transform().LocalPosition(), marker->ZombStartImageVEctor3);
  Frames(1, 0.25f);
  // 50399.75 s are left; the display drops the fraction, so a quarter of a second already turns
  // 14:00:00 into 13:59:59.
  EXPECT_EQ(text->text, "13:59:59");
}

TEST_F(ZombiesHordeCommingTest, an_approach_that_ran_out_while_away_flags_the_absent_wave_and_starts_over) {
  HordeApproach::Begin();
  Advance(25 * 3600);
  ZombiesHordeComming* marker = MakeMarker();
  Frames(1, 0);
  // An arrival missed while away sets the passed flag and not the one that brings the wave to the
  // home. The two outcomes must stay apart.
  EXPECT_TRUE(PlayerPrefsX::GetBool(HordeApproach::kPassedKey));
  EXPECT_FALSE(PlayerPrefsX::GetBool(HordeApproach::kComeInKey));
  EXPECT_FALSE(GP_PlayerPrefs::HasKey(HordeApproach::kBeganKey));
  EXPECT_FALSE(GP_PlayerPrefs::HasKey(HordeApproach::kArrivalKey));
  EXPECT_EQ(marker->ZombFloatSeconds, 86400);
  // Until this call the marker shows a full day with no stamps stored; the recalculation finds
  // none and writes them.
  marker->RecalculateZombPosition();
  EXPECT_EQ(HordeApproach::Read(HordeApproach::kBeganKey), Now()) << "the next view stamps the new approach";
}

TEST_F(ZombiesHordeCommingTest, an_unreadable_stamp_counts_as_absent_and_is_stamped_anew) {
  GP_PlayerPrefs::SetString(HordeApproach::kBeganKey, "yesterday");
  ZombiesHordeComming* marker = MakeMarker();
  Frames(1, 0);
  EXPECT_TRUE(services.LogLines().Contains("ZombiesIsComming holds no date-time"));
  EXPECT_EQ(HordeApproach::Read(HordeApproach::kBeganKey), Now());
  EXPECT_EQ(marker->ZombFloatSeconds, 86400);
  // Text that cannot be read must not pass for an approach that ran out, or the player would be
  // charged with a wave that never came.
  EXPECT_FALSE(PlayerPrefsX::GetBool(HordeApproach::kPassedKey));
}

TEST_F(ZombiesHordeCommingTest, resuming_recomputes_from_the_stamp_not_from_the_frames) {
  HordeApproach::Begin();
  ZombiesHordeComming* marker = MakeMarker();
  // One second of frame time, which the clock does not share.
  Frames(4, 0.25f);
  Advance(5 * 3600);
  marker->OnPause(true);
  // Pausing recomputes nothing: the clock is already five hours ahead, yet the text still shows
  // the one second counted by frames.
  EXPECT_EQ(text->text, "23:59:59");
  marker->OnPause(false);
  // 24 h less the 5 h on the clock. The second counted by frames is dropped, and ElapsedTime goes
  // back to 0 so that it is not subtracted from the new value.
  EXPECT_EQ(marker->ZombFloatSeconds, 19 * 3600);
  EXPECT_EQ(marker->ElapsedTime, 0);
  // The text is refreshed by a frame and not by the resume itself.
  Frames(1, 0);
  EXPECT_EQ(text->text, "19:00:00");
}

TEST_F(ZombiesHordeCommingTest, the_arrival_flags_the_wave_at_home_hides_the_marker_and_clears_the_stamps) {
  HordeApproach::Begin();
  Advance(86400 - 2);
  ZombiesHordeComming* marker = MakeMarker();
  Frames(1, 0.25f);
  // 1.75 s are still left here, so the marker must be visible; seven more frames of 0.25 s use
  // them up, well within the limit of 20.
  ASSERT_TRUE(image->ActiveSelf());
  ASSERT_TRUE(FramesUntil([&] { return !image->ActiveSelf(); }, 20, 0.25f));
  // The countdown ran out while the marker was running, so this time the wave is flagged for the
  // home and the passed flag stays unset.
  EXPECT_TRUE(PlayerPrefsX::GetBool(HordeApproach::kComeInKey));
  EXPECT_FALSE(PlayerPrefsX::GetBool(HordeApproach::kPassedKey));
  EXPECT_FALSE(GP_PlayerPrefs::HasKey(HordeApproach::kBeganKey));
  EXPECT_FALSE(GP_PlayerPrefs::HasKey(HordeApproach::kArrivalKey));
  EXPECT_FALSE(marker->ZombiesGoImageBoolRun);
  // Both ends of the line fall together at the origin, which leaves nothing of the route to draw.
  EXPECT_EQ(line->GetPosition(0), glm::vec3(0));
  EXPECT_EQ(line->GetPosition(1), glm::vec3(0));
  // The image ends on the home's shifted place, the same (10, 0, 0) at which the line ended on the
  // first view.
  EXPECT_EQ(image->transform().LocalPosition(), glm::vec3(10, 0, 0));
}

}  // namespace
}  // namespace vorlane::testing
