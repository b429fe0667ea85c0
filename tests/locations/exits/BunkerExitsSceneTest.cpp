// The bunker's ways out played from its scene files on Detour, every scene change through the
// game's own scene change and the loading scene with the scenes bundle: the stairs lead down and
// up again, each storey placing the player at its own stairs and keeping its own doors; the front
// exit leads to the world map; the emergency exit inside the card room, reached through the
// workshop at the back, opens the card door without a card, and only from the inside.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavigationService.h"
#include "engine/ui/EventSystem.h"
#include "locations/doors/CardAccessObject.h"
#include "locations/doors/DoorObject.h"
#include "locations/machines/DoorPCLock.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/HoldStick.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedBundles.h"
#include "support/ShippedContent.h"
#include "support/WalkWithStick.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr glm::vec3 kStairs{-17.5f, 0, -15};
constexpr glm::vec3 kByTheStairs{-14, 0, -15};
constexpr glm::vec3 kHallStart{0, 0, -14};

class BunkerExitsSceneTest : public vorlane::testing::EngineFixture {
 protected:
  BunkerExitsSceneTest() {
    const std::filesystem::path content = vorlane::testing::UseShippedContent(engine);
    platform::Current().Localisation().LoadFolder((content / "localisation").string());
    engine.Module<engine::NavigationService>().UseDetour();
    engine.Module<engine::EventSystem>().ReadsInput(false);
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    vorlane::testing::UseShippedBundles(engine, content, services.DataFolder().Path(), *game);
    Frames(1, kFrame);
  }
  // From the world map, as its travel sends the player.
  void Enter() {
    game->LoadScene("bunker_01");
    ASSERT_TRUE(Arrives("bunker_01"));
  }
  // The loading scene opens the target; a few frames more for the first frames of its objects.
  bool Arrives(const std::string& scene) {
    const bool arrived =
        FramesUntil([&] { return engine.Scenes().ActiveScene().name == scene; }, 30 * 30, kFrame);
    if (!arrived) {
      for (const auto& [level, line] : services.LogLines().Lines()) ADD_FAILURE() << line;
    }
    Frames(3, kFrame);
    return arrived;
  }
  static engine::GameObject& Player() { return *engine::GameObject::Find("Player"); }
  static glm::vec3 At() { return Player().transform().Position(); }
  bool WalkTo(glm::vec3 to) { return vorlane::testing::WalkWithStick(engine, Player(), to, 0.5f, kFrame); }
  // Holds the stick from where the player stands towards `to` until the scene is left; answers
  // whether it was, and into the loading scene.
  bool WalkOutTowards(glm::vec3 to) {
    const std::string here = engine.Scenes().ActiveScene().name;
    const glm::vec3 d = to - At();
    const glm::vec2 flat = glm::normalize(glm::vec2(d.x, d.z));
    const bool left = vorlane::testing::HoldStick(
        engine, flat.y, flat.x, [&] { return engine.Scenes().ActiveScene().name != here; }, 30 * 10, kFrame);
    return left && engine.Scenes().ActiveScene().name == "IntermediateScene";
  }
  template <class T>
  static T* Find(const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }
  static float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

  platform::fakes::PlatformTestServices services;
  GameManager* game = nullptr;
};

TEST_F(BunkerExitsSceneTest, the_stairs_lead_down_and_up_by_each_storeys_stairs_and_each_keeps_its_doors) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_LT(FlatDistance(At(), kHallStart), 0.5f) << "a visit from the map starts in the hall";
  auto* plain = Find<DoorObject>("PlainDoor");
  auto* terminal = Find<DoorPCLock>("TerminalDoor");
  ASSERT_TRUE(plain && terminal);
  plain->OpenDoor();
  terminal->OpenDoor();  // as the right word on its terminal opens it; the stairs are behind it
  Frames(2, kFrame);
  ASSERT_TRUE(WalkTo({-8, 0, -7}));  // round the terminal room's corner
  ASSERT_TRUE(WalkTo({-16, 0, -8}));
  ASSERT_TRUE(WalkTo({-16, 0, -12}));
  ASSERT_TRUE(WalkOutTowards(kStairs));
  EXPECT_EQ(GP_PlayerPrefs::GetString("NameNextScene"), "bunker_01_floor1");
  EXPECT_EQ(game->CurrentLocation, "bunker_01_floor1");
  EXPECT_TRUE(PlayerPrefsX::GetBool("BunkerEnter"));

  ASSERT_TRUE(Arrives("bunker_01_floor1"));
  EXPECT_LT(FlatDistance(At(), kByTheStairs), 0.5f) << "beside the stairs, not at the storey's start";
  EXPECT_FALSE(PlayerPrefsX::GetBool("BunkerEnter")) << "the arrival takes the flag";
  auto* store = Find<DoorObject>("StoreDoor");
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->IsOpen()) << "the lower storey starts fresh";
  store->OpenDoor();
  ASSERT_TRUE(WalkOutTowards(kStairs));
  EXPECT_EQ(GP_PlayerPrefs::GetString("NameNextScene"), "bunker_01");
  EXPECT_EQ(game->CurrentLocation, "bunker_01");
  EXPECT_TRUE(PlayerPrefsX::GetBool("BunkerEnter"));

  ASSERT_TRUE(Arrives("bunker_01"));
  EXPECT_LT(FlatDistance(At(), kByTheStairs), 0.5f) << "by the upper stairs";
  plain = Find<DoorObject>("PlainDoor");
  terminal = Find<DoorPCLock>("TerminalDoor");
  ASSERT_TRUE(plain && terminal);
  EXPECT_TRUE(plain->IsOpen()) << "the upper storey kept its own state";
  EXPECT_TRUE(terminal->IsOpen());

  ASSERT_TRUE(WalkOutTowards(kStairs));
  ASSERT_TRUE(Arrives("bunker_01_floor1"));
  store = Find<DoorObject>("StoreDoor");
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->IsOpen()) << "and the lower one its own";
  EXPECT_LT(FlatDistance(At(), kByTheStairs), 0.5f);
}

TEST_F(BunkerExitsSceneTest, the_front_exit_leads_to_the_world_map_and_the_next_visit_starts_in_the_hall) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  auto* plain = Find<DoorObject>("PlainDoor");
  ASSERT_NE(plain, nullptr);
  plain->OpenDoor();
  ASSERT_TRUE(WalkOutTowards({0, 0, -18}));
  EXPECT_EQ(GP_PlayerPrefs::GetString("NameNextScene"), "Locations");
  EXPECT_EQ(game->CurrentLocation, "Locations");
  EXPECT_FALSE(PlayerPrefsX::GetBool("BunkerEnter"));
  ASSERT_TRUE(Arrives("Locations"));

  Enter();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_LT(FlatDistance(At(), kHallStart), 0.5f);
  plain = Find<DoorObject>("PlainDoor");
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->IsOpen()) << "saved on the way out";
}

TEST_F(BunkerExitsSceneTest, the_emergency_exit_opens_the_card_door_from_inside_without_a_card) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  auto* card = Find<CardAccessObject>("CardDoor");
  auto* workshop = Find<DoorObject>("BrokenDoor");
  ASSERT_TRUE(card && workshop);
  // From the hall the closed card door stays shut.
  ASSERT_TRUE(WalkTo({5, 0, -2.5f}));
  vorlane::testing::HoldStick(
      engine, 1, 0, [] { return false; }, 30, kFrame);
  EXPECT_FALSE(card->IsOpen());

  // Through the workshop and the passage at its back into the card room, then to the door.
  workshop->OpenDoor();  // as its repair opens it
  Frames(2, kFrame);
  ASSERT_TRUE(WalkTo({-5, 0, -2}));
  ASSERT_TRUE(WalkTo({-5, 0, 3}));
  ASSERT_TRUE(WalkTo({-5, 0, 14}));
  ASSERT_TRUE(WalkTo({4, 0, 14}));
  EXPECT_FALSE(card->IsOpen()) << "not before the player reaches the exit";
  ASSERT_TRUE(WalkTo({5, 0, 5}));
  ASSERT_TRUE(vorlane::testing::HoldStick(
      engine, -1, 0, [&] { return card->IsOpen(); }, 30 * 5, kFrame));
  EXPECT_GT(At().z, 0.5f) << "opened from inside the room";
  Frames(2, kFrame);
  ASSERT_TRUE(WalkTo({5, 0, -4})) << "out through the opened door";
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "bunker_01");
}

}  // namespace
