// The door's open and closed states: tags, materials, obstacle, interaction, sound and
// animation, the flags the location save sets on restore, the boss fight its opening starts,
// the clip of its closing, the family's shared icon, and the broken door's road through the
// repair window.
#include <gtest/gtest.h>

#include <memory>

#include "characters/Enemies/BossFight.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/triggers/Trigger.h"
#include "inventory/windows/UIWindow.h"
#include "locations/doors/DoorObject.h"
#include "quests/RepairTrigger.h"
#include "quests/RepairUI.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using Velkin::Pallimor::InventoryManager;

// Counts the starts and runs no real fight, since the override does not call the base class. A
// door finds it as a component on its own object.
class CountedFight : public BossFight {
 public:
  void StartFight() override { ++starts; }
  int starts = 0;
};

// Door builds a plain door with an obstacle and a cover object that hides the room behind. Tests
// open and close it through its different entry points and compare the tag, flags and attached
// components. Most checks need no frames, because the state changes within the call; only a use by
// the player waits a second.
class DoorObjectTest : public vorlane::testing::EngineFixture {
 protected:
  static engine::AudioClipPtr Clip() {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "DoorOpen";
    clip->length = 2;
    return clip;
  }
  // The object is active when the component is added, so the door's creation step runs before the
  // obstacle and the cover are assigned. Tests that need a reference at creation build an inactive
  // object themselves. A second call makes obstacle and cover point to the newer door's objects.
  DoorObject* Door() {
    engine::GameObject* o = engine.CreateObject("Door");
    // Set to something else first, so that "Resource" can only come from the door itself.
    o->Tag("Untagged");
    obstacle = o->AddComponent<engine::NavObstacle>();
    cover = engine.CreateObject("Cover");
    auto* door = o->AddComponent<DoorObject>();
    door->MeshObstracle = obstacle;
    // The null entry has to be passed over when the room is uncovered.
    door->hiddenRoomObjects = {cover, nullptr};
    return door;
  }

  platform::fakes::PlatformTestServices services;
  engine::NavObstacle* obstacle = nullptr;
  engine::GameObject* cover = nullptr;
};

TEST_F(DoorObjectTest, a_door_starts_closed_and_a_use_opens_it_a_second_later) {
  DoorObject* door = Door();
  EXPECT_EQ(door->gameObject().Tag(), "Resource");
  EXPECT_FALSE(door->IsBroken()) << "no trigger, not broken";
  door->ApplyIteraction();
  door->ApplyIteraction();  // a second use while the first waits opens once
  // 55 frames are just under the second's delay and 65 just over it.
  Frames(55);
  EXPECT_FALSE(door->IsOpen());
  Frames(10);
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen");
  EXPECT_FALSE(door->canInteract);
  EXPECT_FALSE(obstacle->Enabled());
  EXPECT_FALSE(cover->ActiveSelf()) << "the room behind shows";

  // Closing undoes the tag, the interaction and the obstacle, so the door can be used again.
  door->CloseDoor();
  EXPECT_FALSE(door->IsOpen());
  EXPECT_EQ(door->gameObject().Tag(), "Resource");
  EXPECT_TRUE(door->canInteract);
  EXPECT_TRUE(obstacle->Enabled());
}

TEST_F(DoorObjectTest, a_broken_door_without_a_repair_trigger_does_nothing_when_used) {
  DoorObject* door = Door();
  // Without a trigger there is no repair window to show, and the flag alone keeps the use from
  // opening the door.
  door->IsBroken(true);  // as saved data may have it
  door->ApplyIteraction();
  Frames(90);
  EXPECT_FALSE(door->IsOpen());
  // Opens at once, without the delay and without looking at the flag. The flag is left set, so
  // code that reads it later still sees a broken door.
  door->Repaired();
  EXPECT_TRUE(door->IsOpen());
  EXPECT_TRUE(door->IsBroken()) << "a repair opens the door and leaves its flag";
}

TEST_F(DoorObjectTest, setting_open_opens_silently_and_clearing_it_only_clears_the_flag) {
  DoorObject* door = Door();
  auto* source = door->gameObject().AddComponent<engine::AudioSource>();
  source->clip = Clip();
  // The source and its clip are in place, so the silence below is the setter's doing and not a
  // missing sound.
  door->audioSource = source;
  door->IsOpen(true);
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen");
  EXPECT_FALSE(source->IsPlaying()) << "a restored door opens without a sound";
  // The setter is not symmetric: true runs the whole silent opening, while false changes only the
  // stored flag. CloseDoor is the call that restores tag, obstacle and interaction.
  door->IsOpen(false);
  EXPECT_FALSE(door->IsOpen());
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen") << "the door stays open on screen";
  EXPECT_FALSE(door->canInteract);
}

TEST_F(DoorObjectTest, opening_with_sound_starts_the_boss_fight_and_the_silent_opening_does_not) {
  DoorObject* silent = Door();
  auto* quiet = silent->gameObject().AddComponent<CountedFight>();
  // This path shares the state change with OpenDoor but leaves out both the sound and the fight.
  silent->OpenDoorNoSound();
  EXPECT_TRUE(silent->IsOpen());
  EXPECT_EQ(quiet->starts, 0);
  silent->IsOpen(true);
  EXPECT_EQ(quiet->starts, 0) << "a restored open door starts no fight";

  DoorObject* door = Door();
  auto* fight = door->gameObject().AddComponent<CountedFight>();
  door->OpenDoor();
  door->OpenDoor();
  EXPECT_EQ(fight->starts, 1) << "an open door does not open again";
  // Closing makes the next opening a real one again, which is why the count goes from one to two.
  door->CloseDoor();
  door->OpenDoor();
  EXPECT_EQ(fight->starts, 2) << "one fight start per opening";
}

TEST_F(DoorObjectTest, the_opening_sound_plays_once_from_the_doors_own_source) {
  engine::GameObject* o = engine.CreateObject("Door");
  o->SetActive(false);
  auto* source = o->AddComponent<engine::AudioSource>();
  // Otherwise the source could start by itself on activation, and the last check would prove
  // nothing about the door.
  source->playOnAwake = false;
  source->clip = Clip();
  auto* door = o->AddComponent<DoorObject>();
  // Activation runs the creation step, in which the door picks up the audio source next to it. The
  // source must therefore be added earlier.
  o->SetActive(true);
  EXPECT_EQ(door->audioSource.Get(), source) << "found at creation";
  door->OpenDoor();
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(DoorObjectTest, materials_follow_the_state_when_a_renderer_is_set) {
  engine::GameObject* o = engine.CreateObject("Door");
  o->SetActive(false);
  auto* renderer = o->AddComponent<engine::Renderer>();
  auto* door = o->AddComponent<DoorObject>();
  door->DoorRenderer = renderer;
  door->OpenDoorMaterial = std::make_shared<engine::Material>();
  door->OpenDoorMaterial->name = "Open";
  door->CloseDoorMaterial = std::make_shared<engine::Material>();
  door->CloseDoorMaterial->name = "Closed";
  // The materials are assigned before activation because the door puts on the closed one as it is
  // created, without waiting for a frame.
  o->SetActive(true);
  EXPECT_EQ(renderer->SharedMaterial(), door->CloseDoorMaterial);
  door->OpenDoor();
  EXPECT_EQ(renderer->SharedMaterial(), door->OpenDoorMaterial);
  door->CloseDoor();
  EXPECT_EQ(renderer->SharedMaterial(), door->CloseDoorMaterial);

  DoorObject* bare = Door();  // without a renderer the door opens all the same
  bare->OpenDoor();
  EXPECT_TRUE(bare->IsOpen());
}

TEST_F(DoorObjectTest, an_animated_door_gets_the_open_trigger_and_a_plain_one_plays_its_clip) {
  DoorObject* animated = Door();
  auto* animator = animated->gameObject().AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"Open", engine::AnimatorParameterType::Trigger, 0});
  // One state with no transitions: nothing consumes the trigger, so it can still be read as set
  // after the opening.
  controller->states.resize(1);
  controller->states[0].clip.name = "Idle";
  animator->Controller(controller);
  animated->OpenDoorNoSound();
  EXPECT_TRUE(animator->GetBool("Open")) << "the trigger waits for the controller";

  DoorObject* plain = Door();
  auto* animation = plain->gameObject().AddComponent<engine::Animation>();
  animation->clips.resize(2);
  animation->clips[0].name = "Open";
  animation->clips[1].name = "Close12";
  // The default clip is the opening one, while closing plays "Close12" by name.
  animation->clip = "Open";
  // The door has not been opened yet, so closing must return before it reaches the animation.
  plain->CloseDoor();
  EXPECT_FALSE(animation->IsPlaying("Close12")) << "nothing when already closed";
  plain->OpenDoor();
  EXPECT_TRUE(animation->IsPlaying("Open"));
  plain->CloseDoor();
  EXPECT_TRUE(animation->IsPlaying("Close12"));
}

TEST_F(DoorObjectTest, the_family_icon_is_filled_once_by_the_first_door) {
  // Both sprites are registered before the first door exists, because creating a door is what
  // loads the icon.
  engine.Module<engine::Resources>().RegisterSprite("icon_opendoor", 64, 64);
  engine.Module<engine::Resources>().RegisterSprite("icon_craft", 64, 64);
  DoorObject* door = Door();
  // The icon is shared by the whole class and filled only while it is empty, so this test needs it
  // empty at the start.
  ASSERT_NE(door->GetInteractionIcon(), nullptr);
  EXPECT_EQ(door->GetInteractionIcon()->name, "icon_opendoor");
  EXPECT_EQ(InteractionObject::InteractionIcon(), nullptr) << "the base's icon is another one";

  // InteractionIcon returns a reference, so this replaces the shared icon itself. A door made
  // afterwards finds it filled and does not load "icon_opendoor" over it.
  DoorObject::InteractionIcon() = engine.Module<engine::Resources>().LoadSprite("icon_craft");
  EXPECT_EQ(Door()->GetInteractionIcon()->name, "icon_craft") << "a later door keeps what is there";
}

// The broken door: a usable trigger on it, with the repair trigger naming its recipe.
class DoorObjectRepairTest : public vorlane::testing::InventoryTestScene {
 protected:
  // The window, its recipe and the manager are set up before the door. The door itself is built
  // inactive, with its triggers added first, because it decides during creation whether it is
  // broken.
  DoorObjectRepairTest() {
    bag = MakeCollection("Inventory", 8);
    InventoryManager::AddInventoryCollection(bag, 0);
    manager = engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
    engine::GameObject* w = engine::GameObject::Create("RepairWindow");
    shown = w->AddComponent<Velkin::General::UI::UIWindow>();
    repair = w->AddComponent<Tessaro::Inventory::RepairUI>();
    // Connected by hand so that showing the window reaches RepairUI. The connection is kept in a
    // member, since a scoped connection ends when its holder is destroyed.
    shownCall = shown->OnShow.Connect(*repair, [this] { repair->OnWindowShown(); });
    manager->repair = repair;
    repair->category = std::make_shared<Velkin::Pallimor::CraftingCategory>();
    auto recipe = std::make_shared<Velkin::Pallimor::CraftingBlueprint>();
    // The same number that the door's repair option selects. With another one the window would
    // find no matching recipe.
    recipe->_ID = 144;
    recipe->requiredItems = {{Item(ItemName::Food_Water), 3}};
    repair->category->blueprints = {recipe};

    engine::GameObject* o = engine::GameObject::Create("BrokenDoor");
    o->SetActive(false);
    trigger = o->AddComponent<Velkin::General::Trigger>();
    // Set directly because no player walks up to the door in this scene.
    trigger->_inRange = true;
    o->AddComponent<Tessaro::Inventory::RepairTrigger>()->repairOptions =
        RepairOptions::Wire1_InsulatingTape1_Transistor2;
    door = o->AddComponent<DoorObject>();
    o->SetActive(true);
  }

  Velkin::Pallimor::ItemCollectionBase* bag = nullptr;
  InventoryManager* manager = nullptr;
  Velkin::General::UI::UIWindow* shown = nullptr;
  Tessaro::Inventory::RepairUI* repair = nullptr;
  engine::ScopedConnection shownCall;
  Velkin::General::Trigger* trigger = nullptr;
  DoorObject* door = nullptr;
};

TEST_F(DoorObjectRepairTest, a_broken_door_opens_the_repair_window_and_opens_only_when_repaired) {
  EXPECT_TRUE(door->IsBroken()) << "broken exactly because it carries a trigger";
  EXPECT_EQ(door->repairTrigger.Get(), trigger);
  // The use goes through the trigger to the window, which then holds both the recipe's number and
  // this door as the object to call back.
  door->ApplyIteraction();
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(repair->blueprintID, 144);
  EXPECT_EQ(repair->interactable.Get(), door);
  Frames(90);
  EXPECT_FALSE(door->IsOpen()) << "no delayed opening for a broken door";

  // The bag is empty, so the three units the recipe needs are missing and the door must stay shut.
  repair->Repair();
  EXPECT_FALSE(door->IsOpen()) << "nothing carried, nothing repaired";
  // Five are added and the recipe takes three, which leaves the two counted at the end. The
  // successful repair also hides the window and opens the door in the same call.
  bag->AddItem(Item(ItemName::Food_Water, 5));
  repair->Repair();
  EXPECT_TRUE(door->IsOpen());
  EXPECT_TRUE(door->IsBroken()) << "the flag stays; the open door is not offered again";
  EXPECT_FALSE(door->canInteract);
  EXPECT_EQ(InventoryManager::GetItemCount(ItemName::Food_Water, InventoryManager::kSkipBank), 2u);
  EXPECT_FALSE(shown->isVisible());
}

}  // namespace
