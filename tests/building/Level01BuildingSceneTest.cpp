// The home played from its scene file for its building grid and saved base: the cells laid over
// the map plane under their hidden container, the HUD's building button showing them, a tap
// through the camera's ray on a cell picking its side while a blueprint is chosen, and a
// hand-made building file drawn (a walled room, a chest with its contents, a ruin), a wall
// selected with its frame, and drawn again after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "building/file/BuildingCollection.h"
#include "building/grid/CellController.h"
#include "building/manager/BuildingAssistant.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "hud/UIController.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/ItemName.h"
#include "inventory/triggers/BoxTrigger.h"
#include "platform/Services.h"
#include "platform/l10n/Localisation.h"
#include "player/CameraController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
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

  engine::NavPathStatus PathTo(const glm::vec3& from, const glm::vec3& to) {
    engine::NavPath path;
    engine.Module<engine::NavigationService>().navigation().CalculatePath(from, to, engine::NavAreas::kAll,
                                                                          path);
    return path.status;
  }

  platform::fakes::PlatformSqliteServices services;
};

// A 2 x 2 floor at rows and columns 3 and 4 walled round, a chest on it, and a ruined wall apart.
std::string SavedBase() {
  std::string items;
  auto add = [&](const std::string& blueprint, const std::string& unique, int j, int i, const char* side,
                 const char* durability) {
    items += "    <BuildingItem>\n      <blueprintName>" + blueprint +
             "</blueprintName>\n      <uniqueName>" + unique + "</uniqueName>\n      <cellI>" +
             std::to_string(i) + "</cellI>\n      <cellJ>" + std::to_string(j) +
             "</cellJ>\n      <rotateAngle>0</rotateAngle>\n      <position>" + side +
             "</position>\n      <durability>" + durability + "</durability>\n    </BuildingItem>\n";
  };
  for (int j : {3, 4})
    for (int i : {3, 4}) add("Floor1", "Floor1", j, i, "Right", "100");
  add("Wall1", "Wall1", 3, 3, "Bottom", "100");
  add("Wall1", "Wall1", 3, 4, "Bottom", "100");
  add("Wall1", "Wall1", 4, 3, "Top", "100");
  add("Wall1", "Wall1", 4, 4, "Top", "100");
  add("Wall1", "Wall1", 3, 3, "Left", "100");
  add("Wall1", "Wall1", 4, 3, "Left", "100");
  add("Wall1", "Wall1", 3, 4, "Right", "100");
  add("Wall1", "Wall1", 4, 4, "Right", "60");
  add("Box", "Box 1700000000123", 3, 3, "Right", "150");
  add("Wall1", "Wall1", 8, 8, "Left", "0");
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BuildingCollection "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <BuildingItems>\n" +
         items + "  </BuildingItems>\n  <RoofBranches />\n</BuildingCollection>";
}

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

  // The shown cells under the home's tree (on the line between two of them) and iron mine are
  // taken; their neighbours are free.
  auto taken = [&](int j, int i) {
    engine::GameObject* o =
        building->gridCont->FindChild("cell_" + std::to_string(j) + "," + std::to_string(i));
    return o != nullptr && o->GetComponent<CellController>()->cell->isPlacedSomeResource;
  };
  EXPECT_TRUE(taken(6, 10));
  EXPECT_TRUE(taken(6, 11));
  EXPECT_FALSE(taken(6, 12));
  EXPECT_TRUE(taken(13, 13));
  EXPECT_FALSE(taken(12, 13));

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

TEST_F(Level01BuildingSceneTest,
       a_saved_base_is_drawn_walled_with_its_chest_and_ruin_and_again_after_a_restart) {
  PlayerPrefsX::SetBool("isGameHasBeenInstalled", true);
  ASSERT_TRUE(platform::Current().Files().WriteText(BuildingCollection::kFileName, SavedBase()));
  const std::string water =
      "ID=" + std::to_string(static_cast<int>(ItemName::Food_Water)) + "&index=0&amount=2&durability=0";
  const std::string nails =
      "ID=" + std::to_string(static_cast<int>(ItemName::Resources_Nails)) + "&index=1&amount=5&durability=0";
  GP_PlayerPrefs::SetString("Container_Box_1700000000123", water + ";" + nails);
  ASSERT_TRUE(engine.Scenes().LoadScene("Level01"));
  Frames(3, kFrame);
  BuildingAssistant* building = BuildingAssistant::Instance();
  ASSERT_NE(building, nullptr);
  ASSERT_EQ(building->buildedItemsGO.size(), 14u);
  ASSERT_EQ(building->buildingsCont->Children().size(), 14u);
  engine::GameObject* wall = building->buildingsCont->FindChild("Wall1_3,4_Bottom");
  ASSERT_NE(wall, nullptr);
  EXPECT_NEAR(wall->transform().Position().x, 9, 1e-4f);
  EXPECT_NEAR(wall->transform().Position().z, 6, 1e-4f) << "on the cell's south edge";
  engine::GameObject* side = building->buildingsCont->FindChild("Wall1_4,3_Left");
  ASSERT_NE(side, nullptr);
  EXPECT_NEAR(side->transform().Position().x, 6, 1e-4f);
  EXPECT_NEAR(side->transform().EulerAngles().y, 90, 1e-3f);

  // The chest got its saved name before its contents were loaded.
  engine::GameObject* chest = building->buildingsCont->FindChild("Box_3,3_Right");
  ASSERT_NE(chest, nullptr);
  auto* box = chest->GetComponent<Velkin::Pallimor::BoxTrigger>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->uniqueName(), "Box 1700000000123");
  std::vector<std::pair<int, uint32_t>> held;
  for (const auto& item : box->items())
    if (item) held.emplace_back(static_cast<int>(item->ID()), item->currentStackSize());
  EXPECT_EQ(held, (std::vector<std::pair<int, uint32_t>>{{static_cast<int>(ItemName::Food_Water), 2},
                                                         {static_cast<int>(ItemName::Resources_Nails), 5}}));

  // The ruin shows its ruin model and lets the way through; the room is closed.
  engine::GameObject* ruin = building->buildingsCont->FindChild("Wall1_8,8_Left");
  ASSERT_NE(ruin, nullptr);
  EXPECT_FALSE(ruin->FindChild("Model")->ActiveSelf());
  EXPECT_TRUE(ruin->FindChild("Ruin")->ActiveSelf());
  ASSERT_TRUE(building->mainNavFloor->ActiveSelf());
  Frames(2, kFrame);
  const glm::vec3 start{0, 0, 0};
  EXPECT_EQ(PathTo(start, {8, 0.1f, 8}), engine::NavPathStatus::Partial) << "into the walled room";
  EXPECT_EQ(PathTo(start, {16, 0, 17}), engine::NavPathStatus::Complete) << "past the ruin";
  auto* floor = building->buildingsCont->FindChild("Floor1_3,3_Right");
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->FindChild("Model")->Layer(), BuildingAssistant::kNavmeshWalkableLayer);

  // Building mode on the Building tab: a wall tapped through the camera is selected with its frame.
  auto* router = engine::FindObjectOfType<UIController>();
  ASSERT_NE(router, nullptr);
  router->buldingBtn->Press();
  Frames(1, kFrame);
  CameraController* camera = CameraController::Instance();
  ASSERT_TRUE(FramesUntil([&] { return camera->isCanUseClick && !camera->isFollowTarget; }, 100, kFrame));
  Frames(15, kFrame);
  building->currentBuildingType = BuildingInventoryType::BuildingInventoryTypes::Building;
  engine::Camera* view = engine::Camera::Main();
  const glm::vec3 onWall = view->WorldToScreenPoint({9, 1.5f, 6});
  Tap(glm::vec2(onWall));
  ASSERT_TRUE(building->currentBuildedItemObject);
  EXPECT_EQ(building->currentBuildedItemObject->buildingItemGO.Get(), wall);
  ASSERT_TRUE(building->selectIndicator);
  EXPECT_TRUE(building->selectIndicator->ActiveSelf());
  EXPECT_NEAR(building->selectIndicator->transform().Position().x, 9, 1e-4f);
  EXPECT_NEAR(building->selectIndicator->transform().Position().z, 6, 1e-4f);
  engine::GameObject* area = building->selectIndicator->FindChild("Area");
  ASSERT_NE(area, nullptr);
  EXPECT_NEAR(area->transform().LocalScale().x, 2, 1e-4f) << "fitted to the wall";

  // A restart draws the same base from the same file.
  const std::string before = platform::Current().Files().ReadText(BuildingCollection::kFileName).value_or("");
  ASSERT_TRUE(engine.Scenes().LoadScene("Level01"));
  Frames(3, kFrame);
  building = BuildingAssistant::Instance();
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(building->buildedItemsGO.size(), 14u);
  EXPECT_NE(building->buildingsCont->FindChild("Wall1_8,8_Left"), nullptr);
  EXPECT_EQ(platform::Current().Files().ReadText(BuildingCollection::kFileName).value_or(""), before);
}

}  // namespace
}  // namespace vorlane::testing
