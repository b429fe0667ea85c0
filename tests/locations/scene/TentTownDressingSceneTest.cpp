// The tent town's dressing walked with the real player on Detour and physics contacts: the roofs
// and their markers of the two-room tent hide while he is inside and its upper part stays hidden
// until he has left both rooms, a single tent's roof comes back as he leaves, the lodge's stairs
// switch its storeys; with the time of day moved on, or the day's clock sped up, the merchant's
// lamp lights at dusk and the flashlight is on at night.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/Light.h"
#include "locations/scene/TentTownFixture.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/state/GameManager.h"
#include "support/WalkWithStick.h"

namespace {

class TentTownDressingSceneTest : public vorlane::testing::TentTownFixture {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  void Open() {
    OpenTentTown(kFrame);
    player = PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
  }
  // Walks the player to a point of the floor, waypoint by waypoint.
  bool WalkTo(glm::vec3 to) {
    return vorlane::testing::WalkWithStick(engine, player->gameObject(), to, 0.6f, kFrame);
  }
  bool Shown(const std::string& path) const {
    const engine::GameObject* o = engine::GameObject::Find(path);
    return o != nullptr && o->ActiveSelf();
  }
  // The shipped player carries no flashlight light yet: one is put in his hand.
  void GiveFlashlight() {
    engine::GameObject* hand = engine.CreateObject("Flashlight", &player->gameObject());
    player->flashlight = hand->AddComponent<engine::Light>();
  }
  void SetTime(float hours) {
    game->CurrentTimeOfDay(hours / 24);
    game->UpdateWorldTime();
    Frames(2, kFrame);
  }

  PlayerMainCharacterController* player = nullptr;
};

TEST_F(TentTownDressingSceneTest,
       roofs_markers_and_the_upper_part_hide_and_show_as_the_player_walks_through) {
  Open();
  ASSERT_TRUE(Shown("BigTent/Roof0"));
  ASSERT_TRUE(Shown("BigTent/Upper"));
  ASSERT_TRUE(WalkTo({8, 0, 1}));
  ASSERT_TRUE(WalkTo({12, 0, 8})) << "into the big tent's first room";
  EXPECT_FALSE(Shown("BigTent/Roof0"));
  EXPECT_FALSE(Shown("BigTent/Roof0/Marker/Icon"));
  EXPECT_FALSE(Shown("BigTent/Upper"));
  EXPECT_TRUE(Shown("BigTent/Roof1"));
  ASSERT_TRUE(WalkTo({16, 0, 8})) << "through into the second room";
  EXPECT_TRUE(Shown("BigTent/Roof0"));
  EXPECT_FALSE(Shown("BigTent/Roof1"));
  EXPECT_FALSE(Shown("BigTent/Upper")) << "still inside the tent";
  EXPECT_FALSE(Shown("BigTent/Roof0/Marker/Icon"));
  ASSERT_TRUE(WalkTo({16, 0, 3})) << "out of the tent";
  EXPECT_TRUE(Shown("BigTent/Roof1"));
  EXPECT_TRUE(Shown("BigTent/Upper"));
  EXPECT_TRUE(Shown("BigTent/Roof1/Marker/Icon"));
  EXPECT_FALSE(Shown("BigTent/Roof0/Marker/Icon"))
      << "the first room was left while the second was still taken: its markers stay hidden";

  ASSERT_TRUE(WalkTo({14, 0, -8})) << "into the single tent";
  EXPECT_FALSE(Shown("Tent/Roof"));
  EXPECT_FALSE(Shown("Tent/Roof/Marker/Icon"));
  ASSERT_TRUE(WalkTo({14, 0, -3}));
  EXPECT_TRUE(Shown("Tent/Roof"));
  EXPECT_TRUE(Shown("Tent/Roof/Marker/Icon"));
}

TEST_F(TentTownDressingSceneTest, the_lodges_stairs_show_one_storey_at_a_time) {
  Open();
  EXPECT_TRUE(Shown("Lodge/Floor1"));
  EXPECT_FALSE(Shown("Lodge/Floor2"));
  ASSERT_TRUE(WalkTo({-7, 0, 8}));
  ASSERT_TRUE(WalkTo({-7, 0, 12})) << "up the stairs";
  EXPECT_FALSE(Shown("Lodge/Floor1"));
  EXPECT_TRUE(Shown("Lodge/Floor2"));
  ASSERT_TRUE(WalkTo({-13, 0, 12})) << "down the other stairs";
  EXPECT_TRUE(Shown("Lodge/Floor1"));
  EXPECT_FALSE(Shown("Lodge/Floor2"));
}

TEST_F(TentTownDressingSceneTest, the_merchants_lamp_lights_at_dusk_and_the_flashlight_is_on_at_night) {
  Open();
  GiveFlashlight();
  SetTime(12);
  EXPECT_FALSE(Shown("MerchantLamp/Light"));
  EXPECT_FALSE(player->flashlight->Enabled());
  SetTime(17.5f);
  EXPECT_TRUE(Shown("MerchantLamp/Light"));
  SetTime(22);
  EXPECT_TRUE(Shown("MerchantLamp/Light"));
  EXPECT_TRUE(player->flashlight->Enabled());
  SetTime(12);
  EXPECT_FALSE(Shown("MerchantLamp/Light"));
}

TEST_F(TentTownDressingSceneTest, with_the_clock_sped_up_the_lamp_lights_as_dusk_comes_and_goes_out_by_day) {
  Open();
  GiveFlashlight();
  game->SecondsInFullDayInLocation = 24;  // an hour of the day each second
  SetTime(16);
  auto hourPast = [&](float hour) {
    return FramesUntil([&] { return game->CurrentTimeOfDay() * 24 >= hour; }, 600, kFrame);
  };
  ASSERT_TRUE(hourPast(16.9f));
  EXPECT_FALSE(Shown("MerchantLamp/Light")) << "still day";
  EXPECT_FALSE(player->flashlight->Enabled());
  ASSERT_TRUE(hourPast(17.1f));
  EXPECT_TRUE(Shown("MerchantLamp/Light")) << "dusk came";
  ASSERT_TRUE(hourPast(18.5f));
  EXPECT_TRUE(Shown("MerchantLamp/Light"));
  EXPECT_TRUE(player->flashlight->Enabled()) << "night";
  ASSERT_TRUE(hourPast(23.9f));
  ASSERT_TRUE(FramesUntil([&] { return game->CurrentTimeOfDay() * 24 < 1; }, 600, kFrame)) << "midnight";
  ASSERT_TRUE(hourPast(6.2f));
  EXPECT_FALSE(Shown("MerchantLamp/Light")) << "the next day";
  EXPECT_FALSE(player->flashlight->Enabled());
}

}  // namespace
