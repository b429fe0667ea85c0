// Every shipped location places the whole location kit and wires it by content fields alone:
// the player's stats, the character window's wearer and the interaction tags come from the
// scene and its templates, each location loads without a warning, every text it shows has its
// term, and its camera follows the player. A test scene without the kit loads with one warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/localisation/LocalisedText.h"
#include "engine/localisation/Translations.h"
#include "engine/navigation/NavigationService.h"
#include "engine/ui/Slider.h"
#include "hud/Status.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "locations/scene/LocationKit.h"
#include "platform/Services.h"
#include "player/CameraController.h"
#include "player/PlayerMainCharacterController.h"
#include "starterkit/cameras/FollowTarget.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedBundles.h"
#include "support/ShippedContent.h"

namespace {

using engine::LogLevel;

class LocationKitTest : public vorlane::testing::EngineFixture {
 protected:
  LocationKitTest() {
    content = vorlane::testing::UseShippedContent(engine);
    platform::Current().Localisation().LoadFolder((content / "localisation").string());
    engine.Module<engine::NavigationService>().UseDetour();
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    engine.KeepAcrossScenes(game->gameObject());
    // The forest's terrain comes from the downloaded bundle, as in play.
    vorlane::testing::UseShippedBundles(engine, content, services.DataFolder().Path(), *game);
  }
  void Open(const std::string& scene) {
    game->CurrentLocation = scene;
    ASSERT_TRUE(engine.Scenes().LoadScene(scene));
    Frames(2);
  }
  std::vector<std::string> Warnings() {
    std::vector<std::string> found;
    for (const auto& [level, line] : services.LogLines().Lines()) {
      // A new player has no saved collections yet: the framework says so, and that is no fault.
      if (line.rfind("No serialized data found with key", 0) == 0) continue;
      if (level == LogLevel::Warning || level == LogLevel::Error) found.push_back(line);
    }
    for (const auto& line : diagnostics.lines)
      if (line.level == LogLevel::Warning || line.level == LogLevel::Error) found.push_back(line.text);
    return found;
  }

  vorlane::testing::DiagnosticsRecorder diagnostics;
  platform::fakes::PlatformTestServices services;
  std::filesystem::path content;
  GameManager* game = nullptr;
};

class LocationKitShippedTest : public LocationKitTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LocationKitShippedTest, the_location_places_the_whole_kit_and_loads_without_a_warning) {
  Open(GetParam());
  EXPECT_EQ(engine.Scenes().ActiveScene().name, GetParam());
  EXPECT_TRUE(LocationKit::Missing().empty()) << LocationKit::Missing().front();
  for (const std::string& line : Warnings()) ADD_FAILURE() << line;
  // Every text the scene shows through a term has that term.
  engine.ForEachObject(
      [&](engine::GameObject& o) {
        // A text without a term shows what the scene or the code gave it.
        auto* text = o.GetComponent<engine::LocalisedText>();
        if (text != nullptr && !text->Term().empty()) {
          EXPECT_TRUE(engine::Translate(text->Term()).has_value()) << o.Name() << ": " << text->Term();
        }
      },
      true);
}

TEST_P(LocationKitShippedTest, the_players_stats_wearer_and_interaction_tags_come_from_the_content) {
  Open(GetParam());
  PlayerMainCharacterController* controller = PlayerMainCharacterController::Instance();
  ASSERT_NE(controller, nullptr);
  auto* player = controller->gameObject().GetComponent<Velkin::Pallimor::InventoryPlayer>();
  ASSERT_NE(player, nullptr);
  for (const char* stat : {"Health", "Hunger", "Water", "Radiation", "Experience", "Level"})
    EXPECT_TRUE(player->stats.ContainsStat("Player", stat)) << stat;
  ASSERT_NE(player->_characterUI.Get(), nullptr);
  EXPECT_EQ(player->_characterUI->character(), player) << "the character window's wearer";
  ASSERT_EQ(player->_inventoryCollections.size(), 1u);
  EXPECT_EQ(player->_inventoryCollections.front()->collectionName, "Inventory");
  ASSERT_NE(player->_skillbarCollection.Get(), nullptr);
  for (const char* tag : {"Resource", "Bench"}) {
    const auto& tags = controller->InteractionTag;
    EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag;
  }
  auto* window = Tessaro::Inventory::InventoryWindow::Instance();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window->statHP.get(), nullptr);
  EXPECT_NE(window->statHunger.get(), nullptr);
  EXPECT_NE(window->statWater.get(), nullptr);
  // The HUD's health bar shows the player's stat, and moves with it.
  Status* hud = Status::Instance();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->sliderHp.Get(), nullptr);
  player->stats.Get("Player", "Health")->SetCurrentValueRaw(40, true);
  EXPECT_NEAR(hud->sliderHp->Value(), 0.4f, 1e-4f);
  EXPECT_NE(hud->InteractionButton.Get(), nullptr);
}

TEST_P(LocationKitShippedTest, the_camera_keeps_the_player_in_view) {
  Open(GetParam());
  engine::GameObject* hero = &PlayerMainCharacterController::Instance()->gameObject();
  engine::GameObject* eye = engine::GameObject::FindWithTag("MainCamera");
  ASSERT_NE(eye, nullptr);
  glm::vec3 offset{0};
  if (auto* follow = eye->GetComponent<FollowTarget>()) {
    EXPECT_EQ(follow->target.Get(), hero);
    offset = follow->offset;
  } else {
    auto* camera = eye->GetComponent<CameraController>();
    ASSERT_NE(camera, nullptr) << "the rig carries a follower or the location camera";
    EXPECT_EQ(camera->target.Get(), hero);
    offset = camera->offset;
  }
  Frames(30);
  const glm::vec3 gap = eye->transform().Position() - (hero->transform().Position() + offset);
  EXPECT_LT(glm::length(gap), 0.05f) << "the rig stands at the player plus its offset";
}

INSTANTIATE_TEST_SUITE_P(Locations, LocationKitShippedTest,
                         ::testing::Values("Level01", "GhostForest", "TentTown", "bunker_01",
                                           "bunker_01_floor1"),
                         vorlane::testing::CaseNames([](const char* scene) { return scene; }));

TEST_F(LocationKitTest, a_test_scene_without_the_kit_still_plays_with_one_warning) {
  Open("TestYard");
  ASSERT_EQ(engine.Scenes().ActiveScene().name, "TestYard");
  EXPECT_FALSE(LocationKit::Missing().empty());
  int kit = 0;
  for (const std::string& line : Warnings())
    if (line.find("location kit") != std::string::npos) ++kit;
  EXPECT_EQ(kit, 1);
  Frames(10);
  EXPECT_NE(PlayerMainCharacterController::Instance(), nullptr) << "the scene plays on";
}

}  // namespace
