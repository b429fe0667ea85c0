// The home played from its scene file for its building grid: the cells laid over the map plane
// under their hidden container, the HUD's building button showing them, and a tap through the
// camera's ray on a cell picking its side while a blueprint is chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "building/grid/CellController.h"
#include "building/manager/BuildingAssistant.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "hud/UIController.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/PlayerManager.h"
#include "platform/Services.h"
#include "platform/l10n/Localisation.h"
#include "player/CameraController.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformSqliteServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

constexpr float kFrame = 0.05f;

class Level01BuildingSceneTest : public EngineFixture {
 protected:
  Level01BuildingSceneTest() {
    const std::filesystem::path content = UseShippedContent(engine);
    platform::Current().Localisation().LoadFolder((content / "localisation").string());
    engine.Module<engine::NavigationService>().UseDetour();
    engine.Module<engine::Screen>().SetResolution(1920, 1080);
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    engine.KeepAcrossScenes(*managers);
    managers->AddComponent<Velkin::General::PlayerManager>();
    managers->AddComponent<Velkin::Pallimor::InventoryManager>();
    managers->AddComponent<GameManager>();
  }

  // A finger down and up at the screen point.
  void Tap(const glm::vec2& at) {
    auto& input = engine.Module<engine::Input>();
    input.BeginTouch(0, at);
    Frames(1, kFrame);
    input.EndTouch(0);
    Frames(1, kFrame);
  }

  platform::fakes::PlatformSqliteServices services;
};

TEST_F(Level01BuildingSceneTest, the_grid_shows_in_building_mode_and_a_tap_on_a_cell_picks_its_side) {
  ASSERT_TRUE(engine.Scenes().LoadScene("Level01"));
  Frames(2, kFrame);
  BuildingAssistant* building = BuildingAssistant::Instance();
  ASSERT_NE(building, nullptr);
  EXPECT_TRUE(PlayerPrefsX::GetBool("isGameHasBeenInstalled")) << "a new install is wiped and marked";

  // The 32 x 32 map plane in cells of 2: columns and rows 1 to 14.
  ASSERT_EQ(building->grid.size(), 14u * 14u);
  EXPECT_EQ(building->lastI, 14);
  EXPECT_EQ(building->lastJ, 14);
  EXPECT_FLOAT_EQ(building->deltaX, 1);
  EXPECT_FLOAT_EQ(building->deltaZ, 1);
  ASSERT_TRUE(building->gridCont);
  EXPECT_FALSE(building->gridCont->ActiveSelf()) << "hidden outside building mode";
  engine::GameObject* cellObject = building->gridCont->FindChild("cell_5,6");
  ASSERT_NE(cellObject, nullptr);
  EXPECT_EQ(cellObject->Tag(), "Cell");
  EXPECT_EQ(cellObject->Layer(), 0);
  auto* cell = cellObject->GetComponent<CellController>();
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->cell);
  EXPECT_FLOAT_EQ(cellObject->transform().Position().x, 13);
  EXPECT_FLOAT_EQ(cellObject->transform().Position().z, 11);

  // The HUD's building button shows the grid and lifts the camera.
  auto* router = engine::FindObjectOfType<UIController>();
  ASSERT_NE(router, nullptr);
  ASSERT_TRUE(router->buldingBtn);
  router->buldingBtn->Press();
  Frames(1, kFrame);
  EXPECT_TRUE(building->isBuildingMode);
  EXPECT_TRUE(building->gridCont->ActiveSelf());
  CameraController* camera = CameraController::Instance();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return camera->isCanUseClick && !camera->isFollowTarget; }, 100, kFrame));
  Frames(15, kFrame);  // the glide into building mode

  // With a blueprint chosen (as placing will), a tap a little east of the cell's centre reaches
  // its controller through the camera's ray and picks the right side.
  building->currentBlueprint = std::make_shared<Velkin::Pallimor::CraftingBlueprint>();
  engine::Camera* view = engine::Camera::Main();
  ASSERT_NE(view, nullptr);
  const glm::vec3 screen = view->WorldToScreenPoint({13.6f, 0.02f, 11.1f});
  ASSERT_GT(screen.z, 0);
  ASSERT_GT(screen.x, 0);
  ASSERT_LT(screen.x, 1920);
  ASSERT_GT(screen.y, 0);
  ASSERT_LT(screen.y, 1080);
  Tap(glm::vec2(screen));
  ASSERT_EQ(building->currentCell, cell->cell);
  EXPECT_EQ(building->currentCell->mapJ, 5);
  EXPECT_EQ(building->currentCell->mapI, 6);
  EXPECT_EQ(building->currentCell->position, Cell::Positions::Right);
}

}  // namespace
}  // namespace vorlane::testing
