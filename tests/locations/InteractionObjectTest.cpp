// The interaction contract: what the base answers, its defaults and the shared inventory check,
// the interaction points of a document, and the progress panel.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "locations/InteractionProgressUI.h"
#include "locations/LocationSettings.h"
#include "player/ResourceController.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/locations/TestInteractable.h"

namespace {

using vorlane::testing::OtherTestInteractable;
using vorlane::testing::TestInteractable;

// Uses TestInteractable, a small concrete class, to reach what InteractionObject answers for its
// subclasses.
class InteractionObjectTest : public vorlane::testing::EngineFixture {
 protected:
  TestInteractable* Object(const char* name = "Bush") {
    return engine.CreateObject(name)->AddComponent<TestInteractable>();
  }

  platform::fakes::PlatformTestServices services;
};

TEST_F(InteractionObjectTest, a_new_object_has_the_contracts_defaults) {
  TestInteractable* bush = Object();
  IInteractable& contract = *bush;
  EXPECT_EQ(contract.GetInstrumentDurabilityChange(), 1);
  EXPECT_TRUE(contract.CanInteract());
  // The qualified name skips the virtual call, so this asks the base's own check and not the test
  // class's.
  EXPECT_TRUE(static_cast<InteractionObject&>(*bush).InteractionObject::CheckInventory());
  EXPECT_TRUE(contract.GetInteractionPositions().empty());
  EXPECT_EQ(contract.GetInteractionIcon(), InteractionObject::InteractionIcon());
  EXPECT_EQ(contract.GetResourceController(), nullptr);
  // Breaking off on a fresh object must be harmless; the use counted afterwards is the first one.
  contract.BrakeInteraction();
  contract.ApplyIteraction();
  EXPECT_EQ(bush->uses, 1);
}

TEST_F(InteractionObjectTest, without_an_object_point_the_objects_own_transform_answers) {
  TestInteractable* tree = Object("Tree");
  tree->transform().Position({4, 0, 2});
  // Compares addresses: the answer is the object's own transform, not a copy with equal values.
  EXPECT_EQ(&tree->GetObjectPoint(), &tree->transform());
  auto* trunk = engine.CreateObject("Trunk", &tree->gameObject());
  // One unit above a tree at (4, 0, 2), hence the world position (4, 1, 2) below.
  trunk->transform().LocalPosition({0, 1, 0});
  tree->ObjectPoint = trunk;
  EXPECT_EQ(tree->GetObjectPoint().Position(), glm::vec3(4, 1, 2));
  // No frame runs after the removal, so the point must read as gone at once.
  engine::Remove(trunk);
  EXPECT_EQ(&tree->GetObjectPoint(), &tree->transform()) << "a removed point reads as none";
}

TEST_F(InteractionObjectTest, an_empty_tool_list_stores_one_none_and_a_given_one_is_kept) {
  TestInteractable* bush = Object();
  // Asking is what fills the field: the getter writes one None into an empty list and returns a
  // reference to it, so callers can count on at least one entry.
  const auto& tools = bush->GetRequiredInstruments();
  ASSERT_EQ(tools.size(), 1u);
  EXPECT_EQ(tools[0], RequiredInstrument::None);
  EXPECT_EQ(bush->RequiredInstrument.size(), 1u) << "stored in the field";
  TestInteractable* rock = Object("Rock");
  rock->RequiredInstrument = {RequiredInstrument::StonePickaxe, RequiredInstrument::IronPickaxe};
  EXPECT_EQ(rock->GetRequiredInstruments().size(), 2u);
}

TEST_F(InteractionObjectTest, the_marker_is_looked_up_once_and_the_shared_check_is_reset_for_all_classes) {
  TestInteractable* bush = Object();
  auto* marker = bush->gameObject().AddComponent<ResourceController>();
  EXPECT_EQ(bush->GetResourceController(), marker);
  // hasChecked() returns a reference to one shared flag, so it is set here through the base and
  // cleared below through another class.
  InteractionObject::hasChecked() = true;
  OtherTestInteractable* other = engine.CreateObject("Other")->AddComponent<OtherTestInteractable>();
  other->ResetInventoryCheck();
  EXPECT_FALSE(InteractionObject::hasChecked()) << "one flag for every class";
}

TEST_F(InteractionObjectTest, interaction_points_and_tools_come_from_the_document) {
  // References name an object's "id", not its "name". The document gives enums as numbers: tools 3
  // and 4 read back as the stone and iron pickaxes, and interaction type 1 as Mining.
  engine.Scenes().RegisterDocument("Yard", engine::Json::parse(R"({
    "objects": [
      {"id": "registry", "name": "LocationSettings", "components": [{"type": "LocationSettings"}]},
      {"id": "stand", "name": "Stand", "position": [1, 0, 0]},
      {"id": "face", "name": "Face", "position": [2, 0, 0]},
      {"id": "rock", "name": "Rock", "tag": "Resource", "position": [2, 0, 1], "components": [
        {"type": "TestInteractable", "fields": {
          "RequiredInstrument": [3, 4], "MinimumInteractionDistance": 0.5, "MaximumInteractionDistance": 2,
          "InteractionPosition": [{"InteractionPosition": {"ref": "stand"}, "LookAtPoint": {"ref": "face"}},
                                  {"InteractionPosition": {"ref": "stand"}}],
          "interactionType": 1, "ObjectName": "Stone", "InteractionTime": 3, "inventoryFits": false}}]}
    ]})"));
  ASSERT_TRUE(engine.Scenes().LoadScene("Yard"));
  // The registry is read only after a frame, when the scene's objects have started.
  Frames(1);
  auto* rock = engine::GameObject::Find("Rock")->GetComponent<TestInteractable>();
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(
      rock->GetRequiredInstruments(),
      (std::vector<RequiredInstrument>{RequiredInstrument::StonePickaxe, RequiredInstrument::IronPickaxe}));
  ASSERT_EQ(rock->GetInteractionPositions().size(), 2u);
  EXPECT_EQ(rock->GetInteractionPositions()[0].InteractionPosition.Get(), engine::GameObject::Find("Stand"));
  EXPECT_EQ(rock->GetInteractionPositions()[0].LookAtPoint.Get(), engine::GameObject::Find("Face"));
  // The second point leaves out "LookAtPoint", which must read as empty and not take over the
  // first point's target.
  EXPECT_FALSE(rock->GetInteractionPositions()[1].LookAtPoint);
  EXPECT_EQ(rock->GetInteractionType(), InteractionType::Mining);
  EXPECT_EQ(rock->Name(), "Stone");
  EXPECT_EQ(rock->GetInteractionTime(), 3);
  // The "inventoryFits" field set to false in the document decides this answer.
  EXPECT_FALSE(rock->CheckInventory());
  // Rock is the only interactable; Stand and Face are plain objects and must not be registered.
  ASSERT_EQ(LocationSettings::Instance()->Interactables.size(), 1u);
  EXPECT_EQ(LocationSettings::Instance()->Interactables[0].Get(), rock);
}

TEST_F(InteractionObjectTest, the_first_progress_panel_is_the_one_used_and_every_panel_hides_itself) {
  auto* first = engine.CreateObject("Progress")->AddComponent<InteractionProgressUI>();
  auto* second = engine.CreateObject("Progress2")->AddComponent<InteractionProgressUI>();
  EXPECT_EQ(InteractionProgressUI::Instance(), first);
  // Both panels hide, although just the first becomes the instance. No frame has run, so this
  // happens at creation.
  EXPECT_FALSE(first->gameObject().ActiveSelf());
  EXPECT_FALSE(second->gameObject().ActiveSelf());
}

}  // namespace
