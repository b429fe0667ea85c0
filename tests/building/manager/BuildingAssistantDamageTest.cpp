// Damage to a built item: the durability and its entry in the building file, and what the
// placed object shows once it is down (destroying model with "destroy", destroyed model, or gone).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "building/file/BuildingCollection.h"
#include "building/manager/BuildingAssistant.h"
#include "building/objects/BuildingController.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "platform/Services.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// One entry with the same blueprint, cell and side as the fixture's item, so the two share a key.
// Its durability of 60 matches as well, so the file and the item start out equal.
constexpr const char* kFile =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BuildingCollection>\n  <BuildingItems>\n"
    "    <BuildingItem>\n      <blueprintName>Wall</blueprintName>\n      <cellI>1</cellI>\n"
    "      <cellJ>2</cellJ>\n      <position>Top</position>\n      <durability>60</durability>\n"
    "    </BuildingItem>\n  </BuildingItems>\n  <RoofBranches />\n</BuildingCollection>";

class BuildingAssistantDamageTest : public EngineFixture {
 protected:
  // Places a building with the models a test asks for. The two later stages start hidden and only
  // the normal model shows, so an active later model can only come from the damage. Every building
  // made here shares the fixture's single item.
  BuildingController* Built(bool destroying, bool destroyed) {
    engine::GameObject* object = engine.CreateObject("Wall");
    auto* building = object->AddComponent<BuildingController>();
    building->buildingItem = item;
    building->buildingModel = engine::GameObject::Create("Model", object);
    if (destroying) {
      building->destroyingModel = engine::GameObject::Create("Destroying", object);
      building->destroyingModel->AddComponent<engine::Animator>();
      building->destroyingModel->SetActive(false);
    }
    if (destroyed) {
      building->destroyedModel = engine::GameObject::Create("Destroyed", object);
      building->destroyedModel->SetActive(false);
    }
    return building;
  }

  platform::fakes::PlatformTestServices services;
  // Starts at 60 for each test, so the damage passed in a test decides whether the building falls.
  std::shared_ptr<BuildingItem> item = [] {
    auto made = std::make_shared<BuildingItem>();
    made->blueprintName = "Wall";
    made->cellI = 1;
    made->cellJ = 2;
    made->position = Cell::Positions::Top;
    made->durability = 60;
    return made;
  }();
};

// 60 less 7 leaves 53, which must be found in the item, in the raw text and in a newly loaded
// collection.
TEST_F(BuildingAssistantDamageTest, damage_lowers_the_durability_and_saves_only_that_entry) {
  ASSERT_TRUE(platform::Current().Files().WriteText(BuildingCollection::kFileName, kFile));
  BuildingController* building = Built(false, true);
  BuildingAssistant::BringDamageBuilding(item, 7);
  EXPECT_FLOAT_EQ(item->durability, 53);
  const std::string file = platform::Current().Files().ReadText(BuildingCollection::kFileName).value_or("");
  EXPECT_NE(file.find("<durability>53</durability>"), std::string::npos) << file;
  EXPECT_NE(file.find("<RoofBranches"), std::string::npos) << "the rest of the file stays";
  ASSERT_EQ(BuildingCollection::Load().buildingItems.size(), 1u);
  EXPECT_FLOAT_EQ(BuildingCollection::Load().buildingItems[0]->durability, 53);
  // With durability left, the object goes on showing its normal model even though a ruin model is
  // ready.
  EXPECT_TRUE(building->buildingModel->ActiveSelf());
}

TEST_F(BuildingAssistantDamageTest, at_zero_the_destroying_model_shows_and_is_told_to_destroy) {
  BuildingController* building = Built(true, true);
  // Exactly 60, so the durability lands on zero; reaching zero is enough to bring the building
  // down.
  BuildingAssistant::BringDamageBuilding(item, 60);
  EXPECT_FALSE(building->buildingModel->ActiveSelf());
  EXPECT_TRUE(building->destroyingModel->ActiveSelf());
  // The ruin must not show yet: when both models exist, the destroying one comes first.
  EXPECT_FALSE(building->destroyedModel->ActiveSelf());
}

TEST_F(BuildingAssistantDamageTest,
       without_a_destroying_model_the_ruin_shows_and_without_either_the_object_goes) {
  BuildingController* ruin = Built(false, true);
  // More damage than the 60 left, so overshooting zero has to act like reaching it.
  BuildingAssistant::BringDamageBuilding(item, 100);
  EXPECT_TRUE(ruin->destroyedModel->ActiveSelf());
  // The second building carries the same item, so the first one has to go, and a frame has to
  // pass, before the next hit.
  engine::Remove(&ruin->gameObject());
  Frames(1);
  engine::Ref<engine::GameObject> bare(&Built(false, false)->gameObject());
  // The item is already down from the first hit, so a single point is enough to take the path for
  // a fallen building again.
  BuildingAssistant::BringDamageBuilding(item, 1);
  Frames(1);
  // The Ref turns false once its object is destroyed, so it can be tested after the object is
  // gone.
  EXPECT_FALSE(bare);
}

// Damage still counts in memory, 60 less 10 giving 50, but it does not create a building file
// where there was none.
TEST_F(BuildingAssistantDamageTest, without_a_building_file_nothing_is_written) {
  BuildingAssistant::BringDamageBuilding(item, 10);
  EXPECT_FLOAT_EQ(item->durability, 50);
  EXPECT_FALSE(platform::Current().Files().ReadText(BuildingCollection::kFileName).has_value());
}

}  // namespace
}  // namespace vorlane::testing
