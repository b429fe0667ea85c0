// The building service's grid: the cells a map plane gives, their objects under the grid's
// container, the creation step's wipe of a new install, and ending a placement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/file/BuildingCollection.h"
#include "building/grid/CellController.h"
#include "building/manager/BuildingAssistant.h"
#include "building/objects/BuildingController.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "hud/UIEvent.h"
#include "inventory/database/CraftingBlueprint.h"
#include "platform/Services.h"
#include "platform/events/Messenger.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// Cells 2 wide (x) and 3 deep (z), standing 0.25 high, so a swapped axis shows.
constexpr float kCellWidth = 2;
constexpr float kCellDepth = 3;
constexpr float kCellHeight = 0.25f;

// Lays each home in the fixture's engine with a cell template of its own, so the cell size is set
// here and not by shipped content. Home returns with the grid already laid, without a frame being
// run, and the tests then read the service's public state directly.
class BuildingAssistantGridTest : public EngineFixture {
 protected:
  BuildingAssistantGridTest() {
    engine.Templates().Register("Building/Cell", [](engine::GameObject& root) {
      root.transform().LocalPosition({0, kCellHeight, 0});
      root.transform().LocalScale({kCellWidth, 0.02f, kCellDepth});
      root.AddComponent<engine::Renderer>();
      root.AddComponent<engine::BoxCollider>()->isTrigger = true;
      root.AddComponent<CellController>();
    });
    // Counts as installed by default, so a home loads the saved building instead of wiping it.
    // Tests of a new install set this back to false before they call Home.
    PlayerPrefsX::SetBool("isGameHasBeenInstalled", true);
  }

  // A home whose map plane is `columns` by `rows` cells.
  BuildingAssistant* Home(float columns, float rows, const std::string& name = "Building") {
    engine::GameObject* object = engine::GameObject::Create(name);
    // The object stays inactive while its fields are filled, since going active at the end is what
    // makes the service read them and lay the grid.
    object->SetActive(false);
    auto* service = object->AddComponent<BuildingAssistant>();
    engine::GameObject* map = engine::GameObject::Create("Map", object);
    map->transform().Position({-50, 0, 70});  // only its size counts
    map->transform().LocalScale({columns * kCellWidth, 0.01f, rows * kCellDepth});
    map->AddComponent<engine::Renderer>();
    service->mapP = map;
    engine::GameObject* grid = engine::GameObject::Create("Grid", object);
    // Stands off the origin so that a cell placed in world space, instead of under the container,
    // would show up 100 off along x.
    grid->transform().Position({100, 0, 0});
    grid->SetActive(false);
    service->gridCont = grid;
    service->buildingsCont = engine::GameObject::Create("Buildings", object);
    service->cellTemplate = "Building/Cell";
    object->SetActive(true);
    return service;
  }

  // A building file holding one wall.
  static void SaveOneWall() {
    BuildingCollection saved;
    auto wall = std::make_shared<BuildingItem>();
    wall->blueprintName = "Wall";
    saved.buildingItems.push_back(wall);
    ASSERT_TRUE(saved.Save());
  }

  // As a member, the fake platform is up before the constructor body writes its preference, and it
  // goes down before the EngineFixture base does.
  platform::fakes::PlatformTestServices services;
};

// Whole cells are counted and the outer one on each side is dropped: 10.5 wide gives 10, less 2 is
// 8 columns; 8 deep gives 6 rows; 8 * 6 = 48. The dropped edge cell keeps number 0, so the first
// one laid is 1,1.
TEST_F(BuildingAssistantGridTest, a_plane_10_5_cells_wide_and_8_deep_gives_columns_1_to_8_and_rows_1_to_6) {
  BuildingAssistant* service = Home(10.5f, 8);
  ASSERT_EQ(service->grid.size(), 48u);
  EXPECT_EQ(service->lastI, 8);
  EXPECT_EQ(service->lastJ, 6);
  const Cell& first = *service->grid.front();
  EXPECT_EQ(first.mapI, 1);
  EXPECT_EQ(first.mapJ, 1);
  // Cell centres, counted from the dropped cell 0: (1 + 0.5) * 2 = 3 along x and (1 + 0.5) * 3 =
  // 4.5 along z.
  EXPECT_FLOAT_EQ(first.posX, 1.5f * kCellWidth);
  EXPECT_FLOAT_EQ(first.posY, kCellHeight);
  EXPECT_FLOAT_EQ(first.posZ, 1.5f * kCellDepth);
  EXPECT_EQ(first.position, Cell::Positions::Right);
  // Ascending rows, within a row ascending columns.
  EXPECT_EQ(service->grid[7]->mapI, 8);
  // With 8 columns the index is (mapJ - 1) * 8 + (mapI - 1), so 7 ends row 1 and 8 starts row 2.
  EXPECT_EQ(service->grid[8]->mapJ, 2);
  EXPECT_EQ(service->grid[8]->mapI, 1);
  EXPECT_EQ(service->grid.back()->mapJ, 6);
  EXPECT_EQ(service->grid.back()->mapI, 8);
  EXPECT_FLOAT_EQ(service->cellWidth, kCellWidth);
  // cellHeight is the depth along z, here 3, and not the 0.25 the cells stand high; that value is
  // in posY.
  EXPECT_FLOAT_EQ(service->cellHeight, kCellDepth);
  EXPECT_FLOAT_EQ(service->cellOffsetZ, kCellDepth / 2);
  EXPECT_FLOAT_EQ(service->deltaX, kCellWidth / 2);
  EXPECT_FLOAT_EQ(service->deltaZ, kCellDepth / 2);
}

struct PlaneCase {
  std::string what;
  float columns;
  float rows;
  size_t cells;
};

class BuildingAssistantPlaneTest : public BuildingAssistantGridTest,
                                   public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(BuildingAssistantPlaneTest, a_plane_gives_its_whole_cells_less_two_each_way) {
  const PlaneCase& c = GetParam();
  BuildingAssistant* service = Home(c.columns, c.rows);
  EXPECT_EQ(service->grid.size(), c.cells);
  EXPECT_EQ(service->gridCont->Children().size(), c.cells);
}

// With no size each side comes to 0 - 2 = -2, and a bare product of the two would claim 4 cells;
// the last case pins that to none. At 2.99 wide the floor is 2, so no column is left however many
// rows there are.
INSTANTIATE_TEST_SUITE_P(Cases, BuildingAssistantPlaneTest,
                         ::testing::ValuesIn(std::vector<PlaneCase>{
                             {"under_three_cells_wide_gives_none", 2.99f, 8, 0},
                             {"three_cells_wide_gives_one_column", 3, 8, 6},
                             {"under_three_cells_deep_gives_none", 8, 2.5f, 0},
                             {"no_size_gives_none", 0, 0, 0},
                         }),
                         CaseNames([](const PlaneCase& c) { return c.what; }));

TEST_F(BuildingAssistantGridTest, each_cell_object_is_named_by_row_and_column_and_shares_its_grid_cell) {
  BuildingAssistant* service = Home(10.5f, 8);
  const auto& objects = service->gridCont->Children();
  ASSERT_EQ(objects.size(), 48u);
  for (size_t k = 0; k < objects.size(); ++k) {
    const Cell& cell = *service->grid[k];
    EXPECT_EQ(objects[k]->Name(), "cell_" + std::to_string(cell.mapJ) + "," + std::to_string(cell.mapI));
    auto* controller = objects[k]->GetComponent<CellController>();
    ASSERT_NE(controller, nullptr);
    // Comparing the shared pointers tests identity: a change made to the cell through the service
    // is seen by its controller.
    EXPECT_EQ(controller->cell, service->grid[k]) << "the same cell, not a copy";
    // Local to the container, which stands 100 along x.
    EXPECT_FLOAT_EQ(objects[k]->transform().Position().x, 100 + cell.posX);
    EXPECT_FLOAT_EQ(objects[k]->transform().Position().z, cell.posZ);
  }
  // The row comes first in the name: index 10 is 8 + 2, the third cell of row 2.
  EXPECT_EQ(objects[10]->Name(), "cell_2,3");
  service->ShowGrid();
  EXPECT_TRUE(service->gridCont->ActiveSelf());
  service->HideGrid();
  EXPECT_FALSE(service->gridCont->ActiveSelf());
}

// Each count comes after a frame, to let removed objects go first. Five by five cells leave 3 * 3
// = 9; old and new objects together would be 18.
TEST_F(BuildingAssistantGridTest, drawing_the_grid_again_replaces_its_cell_objects) {
  BuildingAssistant* service = Home(5, 5);
  ASSERT_EQ(service->gridCont->Children().size(), 9u);
  service->DrawGrid();
  Frames(1);
  EXPECT_EQ(service->gridCont->Children().size(), 9u);
  service->RemoveGrid();
  Frames(1);
  EXPECT_TRUE(service->gridCont->Children().empty());
}

// Coming second, a manager neither takes over the instance nor is removed. Its 6 by 5 plane gives
// 4 * 3 = 12 cells, against 9 for the first.
TEST_F(BuildingAssistantGridTest, a_second_manager_keeps_the_first_as_instance_and_lays_its_own_grid) {
  BuildingAssistant* first = Home(5, 5);
  BuildingAssistant* second = Home(6, 5, "Second");
  EXPECT_EQ(BuildingAssistant::Instance(), first);
  EXPECT_TRUE(second->gameObject().IsAlive());
  EXPECT_EQ(second->grid.size(), 12u);
  engine::Remove(&first->gameObject());
  Frames(1);
  // The second manager is still there and isn't promoted, so callers must expect a null instance
  // even while a manager exists.
  EXPECT_EQ(BuildingAssistant::Instance(), nullptr) << "a gone manager leaves no instance behind";
}

TEST_F(BuildingAssistantGridTest, a_new_install_saves_an_empty_building_and_marks_itself_installed) {
  PlayerPrefsX::SetBool("isGameHasBeenInstalled", false);
  const auto& files = platform::Current().Files();
  ASSERT_FALSE(files.Exists(BuildingCollection::kFileName));
  Home(5, 5);
  EXPECT_TRUE(PlayerPrefsX::GetBool("isGameHasBeenInstalled"));
  const auto text = files.ReadText(BuildingCollection::kFileName);
  ASSERT_TRUE(text);
  // Self-closed elements show that the lists were written empty, rather than left out.
  EXPECT_NE(text->find("<BuildingItems />"), std::string::npos) << *text;
  EXPECT_NE(text->find("<RoofBranches />"), std::string::npos) << *text;
}

// The flag says new while a building file is still there. The wipe must not destroy that wall, so
// the old text is expected under the same file name with .damaged appended, and the file itself
// loads as empty.
TEST_F(BuildingAssistantGridTest, a_new_install_over_a_saved_base_keeps_the_old_file_aside) {
  SaveOneWall();
  PlayerPrefsX::SetBool("isGameHasBeenInstalled", false);
  BuildingAssistant* service = Home(5, 5);
  EXPECT_TRUE(service->buildingCollection.buildingItems.empty());
  const auto& files = platform::Current().Files();
  const auto aside = files.ReadText(std::string(BuildingCollection::kFileName) + ".damaged");
  ASSERT_TRUE(aside) << "the base a lost preference store forgot";
  EXPECT_NE(aside->find("<blueprintName>Wall</blueprintName>"), std::string::npos);
  EXPECT_EQ(BuildingCollection::Load().buildingItems.size(), 0u);
}

TEST_F(BuildingAssistantGridTest, an_installed_home_loads_its_building) {
  SaveOneWall();
  BuildingAssistant* service = Home(5, 5);
  ASSERT_EQ(service->buildingCollection.buildingItems.size(), 1u);
  EXPECT_EQ(service->buildingCollection.buildingItems[0]->blueprintName, "Wall");
}

TEST_F(BuildingAssistantGridTest, no_cell_while_a_blueprint_is_chosen_ends_the_placement) {
  BuildingAssistant* service = Home(5, 5);
  service->currentBlueprint = std::make_shared<Velkin::Pallimor::CraftingBlueprint>();
  service->currentBuildingMode = BuildingAssistant::BuildingModes::Create;
  service->preparedBuildingItemGO = engine::GameObject::Create("Preview", service->buildingsCont.Get());
  service->InitCell(service->grid[4], false, false);
  EXPECT_EQ(service->currentCell, service->grid[4]);
  EXPECT_FALSE(service->preparedBuildingItemGO) << "every new cell removes the preview";
  // A null cell while a blueprint is set cancels the placement: mode, blueprint and current cell
  // are all cleared. This overload is given the cell; the two-argument one below works on the
  // current cell.
  service->InitCell(nullptr, true, true);
  EXPECT_EQ(service->currentBuildingMode, BuildingAssistant::BuildingModes::None);
  EXPECT_FALSE(service->currentBlueprint);
  EXPECT_FALSE(service->currentCell);
  // The form without a cell does nothing when none is current.
  service->InitCell(true, false);
  EXPECT_FALSE(service->currentCell);
}

// While an item is being moved it is in neither list and is held by currentBuildedItemObject
// alone, so a reset that forgot it would lose it. In Update mode the reset appends it to both
// lists, which keeps their order alike: floor, then wall.
TEST_F(BuildingAssistantGridTest, ending_a_move_puts_the_item_back_last_with_its_object_shown) {
  BuildingAssistant* service = Home(5, 5);
  auto floor = std::make_shared<BuildingItem>();
  floor->blueprintName = "Floor";
  auto moved = std::make_shared<BuildingItem>();
  moved->blueprintName = "Wall";
  moved->cellI = 2;
  engine::GameObject* movedObject = engine::GameObject::Create("Wall", service->buildingsCont.Get());
  movedObject->AddComponent<BuildingController>();
  movedObject->SetActive(false);
  service->buildingCollection.buildingItems = {floor};
  // The floor's record has no object, so the reset has to cope with a null one as it goes over the
  // built items.
  service->buildedItemsGO = {std::make_shared<BuildedItemObject>(floor, nullptr)};
  service->currentBuildedItemObject = std::make_shared<BuildedItemObject>(moved, movedObject);
  service->currentBuildingMode = BuildingAssistant::BuildingModes::Update;
  service->currRotationPrepareBuilding = 90;
  service->autoBuildingType = BuildingInventoryType::BuildingInventoryTypes::Building;
  std::vector<std::string> heard;
  platform::Messenger& messenger = platform::Current().Messenger();
  // heard is declared before the handles, so it outlives the lambdas that write to it. One list
  // takes both events because their order is checked too.
  auto unchecked = messenger.AddListener<>(UIEvent::UNCHECK_ALL_INVENTORY_ITEM_TOGGLE,
                                           [&] { heard.emplace_back("uncheck"); });
  auto hint = messenger.AddListener<std::string>(
      UIEvent::UPDATE_BUILDING_HINT, [&](const std::string& text) { heard.push_back("hint:" + text); });
  service->ResetCurrentBuildingItem();
  ASSERT_EQ(service->buildingCollection.buildingItems.size(), 2u);
  EXPECT_EQ(service->buildingCollection.buildingItems.back(), moved);
  ASSERT_EQ(service->buildedItemsGO.size(), 2u);
  EXPECT_EQ(service->buildedItemsGO.back()->buildingItem, moved);
  EXPECT_TRUE(movedObject->ActiveSelf());
  EXPECT_EQ(BuildingCollection::Load().buildingItems.back()->blueprintName, "Wall") << "saved at once";
  EXPECT_EQ(service->currentBuildingMode, BuildingAssistant::BuildingModes::None);
  EXPECT_FALSE(service->currentBuildedItemObject);
  EXPECT_EQ(service->currRotationPrepareBuilding, 0);
  EXPECT_FALSE(service->autoBuildingType);
  EXPECT_EQ(heard, (std::vector<std::string>{"uncheck", "hint:"}));
  // A second reset has no move left to put back.
  service->ResetCurrentBuildingItem();
  // The first reset cleared the mode and the current object, so the repeat finds nothing to
  // append.
  EXPECT_EQ(service->buildingCollection.buildingItems.size(), 2u);
}

TEST_F(BuildingAssistantGridTest,
       ending_a_placement_puts_built_objects_and_their_active_children_on_default) {
  BuildingAssistant* service = Home(5, 5);
  engine::GameObject* wall = engine::GameObject::Create("Wall", service->buildingsCont.Get());
  engine::GameObject* shown = engine::GameObject::Create("Model", wall);
  engine::GameObject* hidden = engine::GameObject::Create("Ruin", wall);
  hidden->SetActive(false);
  for (engine::GameObject* o : {wall, shown, hidden}) o->Layer(BuildingAssistant::kBuildingLayer);
  service->buildedItemsGO = {std::make_shared<BuildedItemObject>(std::make_shared<BuildingItem>(), wall)};
  service->ResetCurrentBuildingItem();
  EXPECT_EQ(wall->Layer(), 0);
  EXPECT_EQ(shown->Layer(), 0);
  EXPECT_EQ(hidden->Layer(), BuildingAssistant::kBuildingLayer) << "inactive children keep their layer";
}

// Nothing in this fixture names a layer, so the numbers come with the engine. The 0 for Default is
// the layer the reset puts built objects on.
TEST_F(BuildingAssistantGridTest, every_engine_names_the_building_layers) {
  const auto& layers = engine.Module<engine::PhysicsWorld>().layers();
  EXPECT_EQ(layers.NameToLayer("Building"), 8);
  EXPECT_EQ(layers.NameToLayer("NavmeshWalkableCollider"), 9);
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
}

}  // namespace
}  // namespace vorlane::testing
