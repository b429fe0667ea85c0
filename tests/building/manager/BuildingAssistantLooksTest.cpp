// How built items look and answer in building mode: the hidden category of the open tab, the
// mark and its undoing, the range objects' layer, the layers a placement leaves them on, and
// their controllers switched with the building window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/file/BuildingCollection.h"
#include "building/manager/BuildingAssistant.h"
#include "building/objects/BuildingController.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "inventory/database/ItemManager.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace vorlane::testing {
namespace {

using Tab = BuildingInventoryType::BuildingInventoryTypes;

// A floor, a wall and a chest on one cell, drawn from the shipped templates.
class BuildingAssistantLooksTest : public EngineFixture {
 protected:
  // The order matters: templates, item database, installed flag and saved file must be in place
  // before the manager's object goes active, since that is when it loads and builds the items.
  BuildingAssistantLooksTest() {
    UseShippedContent(engine);
    engine::GameObject::Create("Items")->AddComponent<Velkin::Pallimor::ItemManager>()->database =
        LoadShippedItemDatabase();
    PlayerPrefsX::SetBool("isGameHasBeenInstalled", true);
    BuildingCollection saved;
    // The saving order fixes the indices the tests use: 0 is the floor, 1 the wall, 2 the chest.
    for (const char* blueprint : {"Floor1", "Wall1", "Box"}) {
      auto item = std::make_shared<BuildingItem>();
      item->blueprintName = blueprint;
      item->uniqueName = blueprint;
      item->cellI = 2;
      item->cellJ = 2;
      item->durability = 100;
      saved.buildingItems.push_back(item);
    }
    saved.Save();
    engine::GameObject* object = engine::GameObject::Create("Building");
    object->SetActive(false);
    service = object->AddComponent<BuildingAssistant>();
    service->buildingsCont = engine::GameObject::Create("Buildings");
    service->hiddenDrawMaterial = std::make_shared<engine::Material>();
    service->hiddenDrawMaterial->name = "Hidden";
    service->markMaterial = std::make_shared<engine::Material>();
    service->markMaterial->name = "Mark";
    object->SetActive(true);
    // Every mesh of the chest gets a texture of its own, so keeping it shows; the record takes
    // them as its materials.
    auto& chest = service->buildedItemsGO.at(2);
    for (engine::Renderer* mesh : BuildedItemObject::MeshRenderers(*chest->buildingItemModel)) {
      mesh->material().mainTexture = "Items/Furniture_Box";
      chestMaterials.push_back(mesh->SharedMaterial());
    }
    // chest is a reference into the list, so this replaces the record in place. The record made at
    // load knew the materials from before the textures were set, and undoing a mark would bring
    // those back.
    chest = std::make_shared<BuildedItemObject>(chest->buildingItem, chest->buildingItemGO.Get());
  }
  engine::GameObject* Model(size_t k) { return service->buildedItemsGO.at(k)->buildingItemModel.Get(); }
  // Gives the names of the shared materials in mesh order, joined by commas. A model with two
  // meshes would read Hidden,Hidden, so a test that expects the bare name relies on a single mesh.
  std::string Look(size_t k) {
    std::string names;
    for (engine::Renderer* mesh : BuildedItemObject::MeshRenderers(*Model(k))) {
      if (!names.empty()) names += ",";
      names += mesh->SharedMaterial() ? mesh->SharedMaterial()->name : "none";
    }
    return names;
  }

  platform::fakes::PlatformTestServices services;
  BuildingAssistant* service = nullptr;
  std::vector<engine::MaterialPtr> chestMaterials;
};

// The looks taken at the start are the reference for the later comparisons. Changing from Building
// to Furniture needs no ShowAllBuildigs in between, as the same pass that hides the wall also
// brings back the chest.
TEST_F(BuildingAssistantLooksTest, each_tab_hides_the_category_it_does_not_edit_and_keeps_textures) {
  ASSERT_EQ(service->buildedItemsGO.size(), 3u);
  const std::string floor = Look(0);
  const std::string wall = Look(1);
  const std::string chest = Look(2);
  service->currentBuildingType = Tab::Building;
  service->HideSomeBuildings();
  EXPECT_EQ(Look(0), floor) << "floors are never hidden";
  EXPECT_EQ(Look(1), wall);
  EXPECT_EQ(Look(2), "Hidden");
  // The texture on the hidden mesh and the empty one on the manager's material together show that
  // hiding gives the mesh a copy. Writing to the manager's material would carry one item's texture
  // over to others hidden with it.
  for (engine::Renderer* mesh : BuildedItemObject::MeshRenderers(*Model(2)))
    EXPECT_EQ(mesh->SharedMaterial()->mainTexture, "Items/Furniture_Box");
  EXPECT_EQ(service->hiddenDrawMaterial->mainTexture, "") << "the manager's material stays untouched";
  service->currentBuildingType = Tab::Furniture;
  service->HideSomeBuildings();
  EXPECT_EQ(Look(1), "Hidden");
  EXPECT_EQ(Look(2), chest) << "the chest's own again";
  EXPECT_EQ(Look(0), floor);
  // The wall is still hidden from the step before, so an unset tab must neither hide nor restore.
  service->currentBuildingType.reset();
  service->HideSomeBuildings();
  EXPECT_EQ(Look(1), "Hidden") << "no tab changes nothing";
  service->ShowAllBuildigs();
  EXPECT_EQ(Look(1), wall);
}

// Compares pointers, not names, because an equal-looking copy would no longer be the material the
// mesh had. ShowAllBuildigs and SetUnmarkMaterial are two ways back from a mark, the first for all
// items, the second for one.
TEST_F(BuildingAssistantLooksTest, all_buildings_shown_after_a_mark_bring_back_the_very_materials) {
  service->SetMarkMaterial(*service->buildedItemsGO[2]);
  EXPECT_EQ(Look(2), "Mark");
  service->ShowAllBuildigs();
  const auto meshes = BuildedItemObject::MeshRenderers(*Model(2));
  ASSERT_EQ(meshes.size(), chestMaterials.size());
  for (size_t i = 0; i < meshes.size(); ++i) EXPECT_EQ(meshes[i]->SharedMaterial(), chestMaterials[i]);
  service->SetMarkMaterial(*service->buildedItemsGO[2]);
  service->SetUnmarkMaterial(*service->buildedItemsGO[2]);
  EXPECT_EQ(meshes[0]->SharedMaterial(), chestMaterials[0]);
}

// Unlike the reset after a placement, which goes down to active children, this sets the layer of
// one object. The child made here starts on 0 and has to stay there.
TEST_F(BuildingAssistantLooksTest, the_range_object_alone_goes_on_the_layer) {
  auto* chest = service->buildedItemsGO[2]->buildingItemGO->GetComponentInChildren<BuildingController>();
  ASSERT_TRUE(chest && chest->_RangeHandler);
  engine::GameObject* below = engine::GameObject::Create("Below", chest->_RangeHandler.Get());
  service->SetRangeHandlerLayer(2);
  EXPECT_EQ(chest->_RangeHandler->Layer(), 2);
  EXPECT_EQ(below->Layer(), 0);
}

// The open tab decides: with Building open the wall goes to 0 and the chest keeps the building
// layer; with Furniture open the chest goes to 0 as well.
TEST_F(BuildingAssistantLooksTest, ending_a_placement_on_the_building_tab_leaves_furniture_on_building) {
  service->currentBuildingType = Tab::Building;
  service->ResetCurrentBuildingItem();
  EXPECT_EQ(Model(2)->Layer(), BuildingAssistant::kBuildingLayer);
  EXPECT_EQ(Model(1)->Layer(), 0);
  service->currentBuildingType = Tab::Furniture;
  service->ResetCurrentBuildingItem();
  EXPECT_EQ(Model(2)->Layer(), 0);
}

TEST_F(BuildingAssistantLooksTest, controllers_answer_taps_only_while_switched_on_or_made_in_building_mode) {
  auto* wall = service->buildedItemsGO[1]->buildingItemGO->GetComponentInChildren<BuildingController>();
  ASSERT_NE(wall, nullptr);
  EXPECT_FALSE(wall->Enabled());
  service->AllBuildsSetBuildingControllerEnable(true);
  EXPECT_TRUE(wall->Enabled());
  service->AllBuildsSetBuildingControllerEnable(false);
  EXPECT_FALSE(wall->Enabled());
  BuildingAssistant::SetBuildingControllerEnable(nullptr, true);  // nothing to switch
  service->isBuildingMode = true;
  // Nobody hands the manager to the new controller; it finds the mode by itself as it is added, so
  // the flag has to be set first.
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<BuildingController>();
  EXPECT_TRUE(placed->Enabled()) << "placed in building mode";
}

TEST_F(BuildingAssistantLooksTest,
       a_press_on_a_built_object_selects_it_only_in_building_mode_without_a_blueprint) {
  auto* wall = service->buildedItemsGO[1]->buildingItemGO->GetComponentInChildren<BuildingController>();
  service->currentBuildingType = Tab::Building;
  engine::PointerEventData press;
  // Called directly, so the press arrives even though the controller is switched off; the refusal
  // has to come from the handler's own checks.
  wall->OnPointerDown(press);
  EXPECT_FALSE(service->currentBuildedItemObject) << "not in building mode";
  service->isBuildingMode = true;
  service->currentBlueprint = service->buildedItemsGO[1]->buildingItem->BuildingInventoryItem();
  wall->OnPointerDown(press);
  EXPECT_FALSE(service->currentBuildedItemObject) << "a blueprint is being placed";
  service->currentBlueprint.reset();
  wall->OnPointerDown(press);
  ASSERT_TRUE(service->currentBuildedItemObject);
  // The selection is the very record from the list, not a copy, so both see the same item.
  EXPECT_EQ(service->currentBuildedItemObject, service->buildedItemsGO[1]);
}

}  // namespace
}  // namespace vorlane::testing
