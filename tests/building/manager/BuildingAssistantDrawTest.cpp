// Drawing the saved base with the shipped templates and item database: where each item stands,
// ruins with and without a ruin model, items whose blueprint is gone, removing by key, selecting
// a built item by the open tab, and the next level of a construction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/file/BuildingCollection.h"
#include "building/manager/BuildingAssistant.h"
#include "building/objects/BuildingController.h"
#include "building/windows/BuildingEvent.h"
#include "building/windows/UIAssistant.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Renderer.h"
#include "hud/UIEvent.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "platform/Services.h"
#include "platform/events/Messenger.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace vorlane::testing {
namespace {

using Side = Cell::Positions;
using Tab = BuildingInventoryType::BuildingInventoryTypes;

class BuildingAssistantDrawTest : public EngineFixture {
 protected:
  // Content and item database come first, because drawing a saved item looks up its blueprint and
  // builds it from a template.
  BuildingAssistantDrawTest() {
    UseShippedContent(engine);
    engine::GameObject::Create("Items")->AddComponent<Velkin::Pallimor::ItemManager>()->database =
        LoadShippedItemDatabase();
    PlayerPrefsX::SetBool("isGameHasBeenInstalled", true);
  }

  // Takes the row before the column, as the keys do: Item("Floor1", 2, 3, ...) sets cellJ to 2 and
  // cellI to 3. A durability of 0 makes the item a ruin.
  static std::shared_ptr<BuildingItem> Item(const std::string& blueprint, int j, int i, Side side,
                                            float durability = 100) {
    auto item = std::make_shared<BuildingItem>();
    item->blueprintName = blueprint;
    item->uniqueName = blueprint;
    item->cellJ = j;
    item->cellI = i;
    item->position = side;
    item->durability = durability;
    return item;
  }

  // The home on a 10 x 10 map plane in cells of 2 (rows and columns 1 to 8), with the items saved.
  BuildingAssistant* Home(const std::vector<std::shared_ptr<BuildingItem>>& items) {
    // Saved before the manager exists, because the manager draws what it finds in the file when it
    // starts. The items passed in are therefore not the ones it works with; a test finds those in
    // service->buildingCollection.
    BuildingCollection saved;
    saved.buildingItems = items;
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot be used in
    // a function that returns one.
    EXPECT_TRUE(saved.Save());
    // The scene objects stand beside the manager, which starts once they are all there.
    engine::GameObject* object = engine::GameObject::Create("Building");
    object->SetActive(false);
    auto* service = object->AddComponent<BuildingAssistant>();
    engine::GameObject* map = engine::GameObject::Create("Map");
    map->transform().LocalScale({20, 0.01f, 20});
    map->AddComponent<engine::Renderer>();
    service->mapP = map;
    service->gridCont = engine::GameObject::Create("Grid");
    service->gridCont->SetActive(false);
    service->buildingsCont = engine::GameObject::Create("Buildings");
    service->mainNavFloor = engine::GameObject::Create("Floor");
    service->mainNavFloor->SetActive(false);
    service->selectIndicator = engine.Templates().Instantiate("Building/SelectIndicator");
    service->selectIndicator->SetActive(false);
    service->cellTemplate = "Building/Cell";
    // Copied while the manager is still inactive, so a test that needs vehicle points sets the
    // fixture's member before calling Home.
    service->vehiclesLocationPoints = vehiclesLocationPoints;
    object->SetActive(true);
    return service;
  }

  // Looks only among the children of the buildings' container and gives null when no child has
  // that name. A vehicle hangs under its own point and is not found this way.
  static engine::GameObject* Built(BuildingAssistant& service, const std::string& name) {
    return service.buildingsCont->FindChild(name);
  }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* vehiclesLocationPoints = nullptr;
};

// Object names separate row and column with a comma, as in Floor1_2,3_Right, whereas keys use an
// underscore. The cell in row 2, column 3 has its centre at x = 2 * 3 + 1 = 7 and z = 2 * 2 + 1 =
// 5. The floor stands there, and each wall moves by 1 to its own edge: Left to x = 6, Top to z =
// 6.
TEST_F(BuildingAssistantDrawTest, each_item_stands_on_its_cell_named_after_it_and_a_wall_on_its_side) {
  BuildingAssistant* service = Home(
      {Item("Floor1", 2, 3, Side::Right), Item("Wall1", 2, 3, Side::Left), Item("Wall1", 2, 3, Side::Top)});
  ASSERT_EQ(service->buildedItemsGO.size(), 3u);
  engine::GameObject* floor = Built(*service, "Floor1_2,3_Right");
  ASSERT_NE(floor, nullptr);
  EXPECT_FLOAT_EQ(floor->transform().Position().x, 7);
  EXPECT_FLOAT_EQ(floor->transform().Position().y, 0) << "built items stand at the container's height";
  EXPECT_FLOAT_EQ(floor->transform().Position().z, 5);
  engine::GameObject* left = Built(*service, "Wall1_2,3_Left");
  ASSERT_NE(left, nullptr);
  EXPECT_FLOAT_EQ(left->transform().Position().x, 6);
  // The side alone decides the turn, 90 degrees for Left and 180 for Top; the items were saved
  // with no angle of their own.
  EXPECT_NEAR(left->transform().EulerAngles().y, 90, 1e-3f);
  engine::GameObject* top = Built(*service, "Wall1_2,3_Top");
  ASSERT_NE(top, nullptr);
  EXPECT_FLOAT_EQ(top->transform().Position().z, 6);
  EXPECT_NEAR(top->transform().EulerAngles().y, 180, 1e-3f);
  // Each object shows the collection's own item; the walkable floor is on its layer.
  auto* controller = left->GetComponentInChildren<BuildingController>();
  ASSERT_NE(controller, nullptr);
  // The same object and not a copy, so a change made through the placed building reaches the
  // collection that gets saved. Index 1 is the left wall, in the order the items were passed.
  EXPECT_EQ(controller->buildingItem, service->buildingCollection.buildingItems[1]);
  EXPECT_FALSE(controller->Enabled()) << "outside building mode";
  EXPECT_EQ(floor->FindChild("Model")->Layer(), BuildingAssistant::kNavmeshWalkableLayer);
  EXPECT_EQ(left->FindChild("Model")->Layer(), 0);
  EXPECT_TRUE(service->mainNavFloor->ActiveSelf());
  // Half of the cell size of 2. The file does not hold this member, so it has to be filled in
  // after loading.
  EXPECT_FLOAT_EQ(service->buildingCollection.buildingItems[0]->deltaX, 1);
}

TEST_F(BuildingAssistantDrawTest, a_ruin_shows_its_ruin_model_and_a_ruin_without_one_leaves_the_file) {
  // The shipped floors have no ruin model; one worn to nothing is made ruinable here.
  const auto floor = Velkin::Pallimor::InventoryManager::GetBuildingBlueprint("Floor1");
  ASSERT_TRUE(floor);
  // Has to be set before Home, which draws at once and decides there what becomes of the worn
  // floor.
  floor->isCanBeRuined = true;
  BuildingAssistant* service = Home({Item("Wall1", 2, 3, Side::Left, 0), Item("Floor1", 4, 4, Side::Right, 0),
                                     Item("Floor1", 5, 5, Side::Right, 50)});
  // The wall at zero durability has a ruin model, so it stays and only swaps which model is
  // active.
  engine::GameObject* ruin = Built(*service, "Wall1_2,3_Left");
  ASSERT_NE(ruin, nullptr);
  EXPECT_FALSE(ruin->FindChild("Model")->ActiveSelf());
  EXPECT_TRUE(ruin->FindChild("Ruin")->ActiveSelf());
  // Of the three items the floor at zero is dropped, while the ruined wall and the floor at 50
  // remain. The file must agree, so the removal is saved during drawing.
  ASSERT_EQ(service->buildedItemsGO.size(), 2u);
  const auto saved = BuildingCollection::Load().buildingItems;
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0]->Key(), "Wall1_2_3_Left");
  EXPECT_EQ(saved[1]->Key(), "Floor1_5_5_Right");
  // Accepts an object that is already out of the container as well as one that is still listed but
  // dead.
  EXPECT_FALSE(Built(*service, "Floor1_4,4_Right") && Built(*service, "Floor1_4,4_Right")->IsAlive());
}

// Two items name the same lost blueprint but only one line is logged, so a base full of them does
// not flood the log. The floor after them is still drawn, so a skipped item does not end the loop.
TEST_F(BuildingAssistantDrawTest, an_item_whose_blueprint_is_gone_is_skipped_kept_and_logged_once) {
  BuildingAssistant* service = Home(
      {Item("Gone", 2, 2, Side::Left), Item("Gone", 3, 3, Side::Left), Item("Floor1", 2, 2, Side::Right)});
  EXPECT_EQ(service->buildedItemsGO.size(), 1u);
  EXPECT_EQ(service->buildingCollection.buildingItems.size(), 3u);
  EXPECT_EQ(services.LogLines().Count("no blueprint \"Gone\""), 1u);
  // Saves again from memory, since a collection that had dropped the two items would lose them
  // from the file only at this point.
  service->buildingCollection.Save();
  EXPECT_EQ(BuildingCollection::Load().buildingItems.size(), 3u) << "kept in the file";
}

// Row 30 lies outside rows 1 to 8, so the lookup gives the all-zero cell. Its side is Left, and
// that shows in the name although the item was saved with Right.
TEST_F(BuildingAssistantDrawTest, an_anchor_outside_the_grid_draws_at_the_zero_cell) {
  BuildingAssistant* service = Home({Item("Floor1", 30, 2, Side::Right)});
  engine::GameObject* floor = Built(*service, "Floor1_0,0_Left");
  ASSERT_NE(floor, nullptr) << "the zero cell's row, column and side name it";
  EXPECT_FLOAT_EQ(floor->transform().Position().x, 0);
  EXPECT_FLOAT_EQ(floor->transform().Position().z, 0);
}

TEST_F(BuildingAssistantDrawTest,
       clearing_the_scene_objects_keeps_the_building_and_a_redraw_brings_them_back) {
  BuildingAssistant* service = Home({Item("Floor1", 2, 2, Side::Right), Item("Wall1", 2, 2, Side::Left)});
  // A building controller outside the container, there to show that clearing goes by parent and
  // not by component type.
  engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
  elsewhere->AddComponent<BuildingController>();
  service->ResetBuildingContainer();
  EXPECT_TRUE(service->buildedItemsGO.empty());
  EXPECT_EQ(service->buildingCollection.buildingItems.size(), 2u);
  EXPECT_TRUE(elsewhere->IsAlive()) << "only the buildings' container is cleared";
  service->DrawBuildedItems();
  // Lets the destroyed objects leave the container; counted too early, they could still be among
  // its children beside the two new ones.
  Frames(1);
  EXPECT_EQ(service->buildedItemsGO.size(), 2u);
  EXPECT_EQ(service->buildingsCont->Children().size(), 2u);
}

// Drawn objects, the collection and the file have to stay in step, so one call changes all three.
// With equal keys it takes out one entry only, the first.
TEST_F(BuildingAssistantDrawTest,
       removing_by_key_takes_the_first_of_equal_keys_out_of_both_lists_and_the_file) {
  BuildingAssistant* service = Home(
      {Item("Wall1", 2, 2, Side::Left), Item("Wall1", 2, 2, Side::Left), Item("Floor1", 2, 2, Side::Right)});
  ASSERT_EQ(service->buildedItemsGO.size(), 3u);
  // Holds on to the entry after it leaves the list, so that its object reference can still be
  // checked.
  auto first = service->buildedItemsGO[0];
  // A newly made item: it shares no pointer with the lists and can only be matched by its key,
  // Wall1_2_2_Left.
  service->RemoveBuildedItemObject(Item("Wall1", 2, 2, Side::Left));
  ASSERT_EQ(service->buildedItemsGO.size(), 2u);
  EXPECT_NE(service->buildedItemsGO[0], first);
  EXPECT_FALSE(first->buildingItemGO) << "its object is destroyed";
  EXPECT_EQ(BuildingCollection::Load().buildingItems.size(), 2u);
  service->RemoveBuildedItemObject(Item("Wall1", 7, 7, Side::Left));
  EXPECT_EQ(service->buildedItemsGO.size(), 2u) << "no item has that key";
}

TEST_F(BuildingAssistantDrawTest, an_assembled_vehicle_stands_at_its_vehicle_point_whatever_its_cell) {
  // No shipped blueprint is an assembled vehicle yet: the chest stands in for one.
  const auto vehicle = Velkin::Pallimor::InventoryManager::GetBuildingBlueprint("Box");
  ASSERT_TRUE(vehicle);
  // Changes the blueprint that the drawing looks up later, so both members must be set before
  // Home.
  vehicle->constructionType = ConstructionTypes::VehicleCompleted;
  vehicle->assembledName = "VehiclesCompleted_MotoCompleted";
  engine::GameObject* points = engine::GameObject::Create("VehiclesLocationPoints");
  // The point is found by its name, which has to equal the blueprint's assembledName.
  engine::GameObject* spot = engine::GameObject::Create("VehiclesCompleted_MotoCompleted", points);
  spot->transform().Position({26, 0, 4});
  vehiclesLocationPoints = points;
  BuildingAssistant* service = Home({Item("Box", 5, 5, Side::Right)});
  ASSERT_EQ(service->buildedItemsGO.size(), 1u);
  engine::GameObject* moto = service->buildedItemsGO[0]->buildingItemGO.Get();
  ASSERT_NE(moto, nullptr);
  // The vehicle becomes a child of the point and not of the buildings' container, so it is reached
  // through the list of drawn items. Row 5 and column 5 would have put it at x = 11 and z = 11;
  // the point's 26 and 4 win.
  EXPECT_EQ(moto->Parent(), spot);
  EXPECT_FLOAT_EQ(moto->transform().Position().x, 26);
  EXPECT_FLOAT_EQ(moto->transform().Position().z, 4);
  EXPECT_TRUE(moto->ActiveSelf());
}

// No vehicle points are set here, so the name cannot be found. The item is skipped and logged but
// stays in the collection, like one whose blueprint is gone.
TEST_F(BuildingAssistantDrawTest, a_vehicle_without_its_point_is_not_drawn_and_stays_in_the_file) {
  const auto vehicle = Velkin::Pallimor::InventoryManager::GetBuildingBlueprint("Box");
  vehicle->constructionType = ConstructionTypes::VehicleCompleted;
  vehicle->assembledName = "Nowhere";
  BuildingAssistant* service = Home({Item("Box", 5, 5, Side::Right)});
  EXPECT_TRUE(service->buildedItemsGO.empty());
  EXPECT_EQ(service->buildingCollection.buildingItems.size(), 1u);
  EXPECT_TRUE(services.LogLines().Contains("no vehicle point \"Nowhere\""));
}

// An empty tab means that no tab is open, which is different from an open tab of the wrong kind.
struct SelectCase {
  std::string what;
  std::string blueprint;
  float durability;
  std::optional<Tab> tab;
  bool selected;
};

class BuildingAssistantSelectTest : public BuildingAssistantDrawTest,
                                    public ::testing::WithParamInterface<SelectCase> {};

TEST_P(BuildingAssistantSelectTest, a_tapped_item_is_selected_only_on_its_tab_and_never_as_a_ruin) {
  const SelectCase& c = GetParam();
  BuildingAssistant* service = Home({Item(c.blueprint, 3, 3, Side::Bottom, c.durability)});
  // Holds for the ruined wall too: Wall1 has a ruin model, so it is drawn and can be tapped, and
  // only the selection has to refuse it.
  ASSERT_EQ(service->buildedItemsGO.size(), 1u);
  service->currentBuildingType = c.tab;
  auto* controller =
      service->buildedItemsGO[0]->buildingItemGO->GetComponentInChildren<BuildingController>(true);
  ASSERT_NE(controller, nullptr);
  // Goes in through the placed object, as a tap would, so the way from the controller to the
  // service is covered as well.
  controller->SelectObject();
  EXPECT_EQ(service->currentBuildedItemObject != nullptr, c.selected);
  // Frame and selection must agree: a refused tap leaves no frame behind.
  EXPECT_EQ(service->selectIndicator->ActiveSelf(), c.selected);
}

// The same wall appears on the right tab, on the wrong tab, with no tab and as a ruin, so one
// condition changes at a time. Walls and floors belong to the Building tab and the chest to the
// Furniture tab.
INSTANTIATE_TEST_SUITE_P(Cases, BuildingAssistantSelectTest,
                         ::testing::ValuesIn(std::vector<SelectCase>{
                             {"a_wall_on_the_building_tab", "Wall1", 100, Tab::Building, true},
                             {"a_floor_on_the_building_tab", "Floor1", 100, Tab::Building, true},
                             {"a_chest_on_the_furniture_tab", "Box", 100, Tab::Furniture, true},
                             {"a_wall_on_the_furniture_tab", "Wall1", 100, Tab::Furniture, false},
                             {"a_chest_on_the_building_tab", "Box", 100, Tab::Building, false},
                             {"a_wall_with_no_tab", "Wall1", 100, std::nullopt, false},
                             {"a_ruined_wall_on_the_building_tab", "Wall1", 0, Tab::Building, false},
                         }),
                         CaseNames([](const SelectCase& c) { return c.what; }));

TEST_F(BuildingAssistantDrawTest, selecting_a_wall_frames_it_and_asks_for_its_next_level) {
  BuildingAssistant* service = Home({Item("Wall1", 3, 3, Side::Bottom)});
  engine::GameObject::Create("Broker")->AddComponent<UIAssistant>();
  service->currentBuildingType = Tab::Building;
  // All the listeners write to this one list, so the check covers the order between different
  // messages and not only their number.
  std::vector<std::string> heard;
  platform::Messenger& messenger = platform::Current().Messenger();
  auto open = messenger.AddListener<>(UIEvent::OPEN_MANAGE_BUILDING_WND, [&] { heard.emplace_back("open"); });
  auto improve = messenger.AddListener<>(BuildingEvent::UPDATE_BUILDING_IMPROVE_INF,
                                         [&] { heard.emplace_back("improve"); });
  auto hint = messenger.AddListener<std::string>(
      UIEvent::UPDATE_BUILDING_HINT, [&](const std::string& text) { heard.push_back("hint:" + text); });
  const auto next = BuildingAssistant::GetNextLevelBuildingBleprint(
      service->buildingCollection.buildingItems[0]->BuildingInventoryItem());
  ASSERT_TRUE(next);
  // The last two arguments are the centre and the size of the tapped object. The item is a new one
  // with the same key, so the service must find its own entry and must not keep this one.
  service->SelectBuildedItem(Item("Wall1", 3, 3, Side::Bottom), {7, 1.25f, 6}, {2, 2.5f, 0.2f});
  ASSERT_TRUE(service->currentBuildedItemObject);
  EXPECT_EQ(service->currentBuildedItemObject, service->buildedItemsGO[0]) << "matched by key";
  // The hint is cleared before the window opens, so no old text shows, and it is filled with the
  // next level's hint only at the end.
  EXPECT_EQ(heard, (std::vector<std::string>{"hint:", "open", "improve", "hint:" + next->hintLocalize()}));
  engine::GameObject* frame = service->selectIndicator.Get();
  EXPECT_TRUE(frame->ActiveSelf());
  EXPECT_FLOAT_EQ(frame->transform().Position().x, 7);
  // Only x and z follow the object; its centre height of 1.25 is not taken over, so the frame
  // stays near the ground.
  EXPECT_FLOAT_EQ(frame->transform().Position().y, 0.15f) << "its own height kept";
  EXPECT_FLOAT_EQ(frame->transform().Position().z, 6);
  EXPECT_FLOAT_EQ(frame->FindChild("Area")->transform().LocalScale().x, 2);
  EXPECT_FLOAT_EQ(frame->FindChild("Area")->transform().LocalScale().z, 0.2f);
  // The centre at x = 7 plus half the width of 2 gives 8.
  EXPECT_FLOAT_EQ(frame->FindChild("TopRightGO")->transform().Position().x, 8) << "markers at the corners";
  // Hiding also moves the frame back to x = 0, but window and actions can go on using the selected
  // item.
  service->HideSelectedIndicator();
  EXPECT_FALSE(frame->ActiveSelf());
  EXPECT_FLOAT_EQ(frame->transform().Position().x, 0);
  EXPECT_TRUE(service->currentBuildedItemObject) << "hiding the frame keeps the selection";
}

struct LevelCase {
  std::string blueprint;
  std::string next;  // empty for none
};

class BuildingAssistantLevelTest : public BuildingAssistantDrawTest,
                                   public ::testing::WithParamInterface<LevelCase> {};

// The lookup is static and needs only the item database, so no home is built here.
TEST_P(BuildingAssistantLevelTest, the_next_level_shares_the_construction_s_improve_name) {
  const LevelCase& c = GetParam();
  // For "Nothing" the inner lookup finds no blueprint, and the outer call has to take that and
  // answer with no next level.
  const auto next = BuildingAssistant::GetNextLevelBuildingBleprint(
      Velkin::Pallimor::InventoryManager::GetBuildingBlueprint(c.blueprint));
  // No blueprint turns into an empty string, so one comparison serves both the found and the
  // missing cases.
  EXPECT_EQ(next ? next->name() : std::string(), c.next);
}

// Floor1 to Floor3 walk a whole chain: each level leads to the one after it, and the last leads to
// none, not back to the first.
INSTANTIATE_TEST_SUITE_P(Shipped, BuildingAssistantLevelTest,
                         ::testing::ValuesIn(std::vector<LevelCase>{
                             {"Floor1", "Floor2"},
                             {"Floor2", "Floor3"},
                             {"Floor3", ""},
                             {"Wall1", "Wall2"},
                             {"Door2", "Door3"},
                             {"Window1", "Window2"},
                             {"Nothing", ""},
                         }),
                         CaseNames([](const LevelCase& c) { return c.blueprint; }));

}  // namespace
}  // namespace vorlane::testing
