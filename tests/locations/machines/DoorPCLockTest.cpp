// The terminal door: its use shows the terminal window, or the repair window while broken; the
// repair only clears the broken flag; it opens and closes by its animator's triggers, silently
// and without the boss fight of its object; a restore opens it as any door. It takes the door's
// materials and the door family's icon.
#include <gtest/gtest.h>

#include <memory>

#include "characters/Enemies/BossFight.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/triggers/Trigger.h"
#include "locations/doors/BunkerDoor.h"
#include "locations/machines/DoorPCLock.h"
#include "locations/machines/RadioStationObject.h"
#include "quests/RepairUI.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Counts the fights it is asked to start.
class CountingFight : public BossFight {
 public:
  static void Describe(engine::TypeDescription&) {}
  // Does not call the base, so no real fight begins; a test reads started to see whether the door
  // asked for one.
  void StartFight() override { ++started; }
  int started = 0;
};
ENGINE_REGISTER(CountingFight);

// Fixture for the terminal door. The constructor sets up what a use of the door can reach, the
// repair window through the inventory manager and the terminal window, and Door builds the door
// itself with everything it may touch: animator, fight, obstacle and a cover object. The pointers
// to these are kept in members, so a test can act on the door and then look at its surroundings. A
// second call of Door would repoint them to the new door's parts.
class DoorPCLockTest : public vorlane::testing::EngineFixture {
 protected:
  DoorPCLockTest() {
    auto* inventory = engine.CreateObject("Managers")->AddComponent<Velkin::Pallimor::InventoryManager>();
    repair = engine.CreateObject("RepairWindow")->AddComponent<Tessaro::Inventory::RepairUI>();
    inventory->repair = repair;
    window = engine.CreateObject("TerminalWindow");
    // Hidden at the start, so that finding it active later proves that the door showed it.
    window->SetActive(false);
  }
  // Returns an active door that has already started. The object stays inactive while it is put
  // together, because the door looks at its own object and fields when it wakes; a component or
  // field added after activation could come too late.
  DoorPCLock* Door(bool broken) {
    engine::GameObject* o = engine.CreateObject("TerminalDoor");
    o->SetActive(false);
    // The repair trigger is what makes the door broken, so it has to be there before the object is
    // activated.
    if (broken) o->AddComponent<Velkin::General::Trigger>();
    auto* door = o->AddComponent<DoorPCLock>();
    door->PCLockWindow = window;
    animator = o->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // Both triggers are declared as animator parameters. The controller has one state and no
    // transitions that could use a trigger up, so GetBool can still read it after the door has set
    // it.
    for (const char* trigger : {"Open", "Close"})
      controller->parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0});
    controller->states.resize(1);
    controller->states[0].clip.name = "Closed";
    animator->Controller(controller);
    fight = o->AddComponent<CountingFight>();
    obstacle = engine.CreateObject("Obstacle", o)->AddComponent<engine::NavObstacle>();
    door->MeshObstracle = obstacle;
    cover = engine.CreateObject("Cover");
    // The null entry checks that opening the door passes over empty places in the list and still
    // hides the cover.
    door->hiddenRoomObjects = {cover, nullptr};
    o->SetActive(true);
    return door;
  }

  platform::fakes::PlatformTestServices services;
  Tessaro::Inventory::RepairUI* repair = nullptr;
  engine::GameObject* window = nullptr;
  engine::GameObject* cover = nullptr;
  engine::Animator* animator = nullptr;
  CountingFight* fight = nullptr;
  engine::NavObstacle* obstacle = nullptr;
};

TEST_F(DoorPCLockTest, using_a_working_door_shows_the_terminal_and_leaves_the_door_closed) {
  DoorPCLock* door = Door(false);
  EXPECT_FALSE(door->IsBroken());
  EXPECT_EQ(door->gameObject().Tag(), "Resource");
  EXPECT_EQ(door->interactionType, InteractionType::Interacting);
  door->ApplyIteraction();
  EXPECT_TRUE(window->ActiveSelf());
  // At 60 frames a second this is 2 s, enough for a delayed opening to show itself.
  Frames(120);
  EXPECT_FALSE(door->IsOpen()) << "only the terminal opens it";
}

TEST_F(DoorPCLockTest, a_broken_door_opens_the_repair_window_and_its_repair_only_clears_the_flag) {
  DoorPCLock* door = Door(true);
  ASSERT_TRUE(door->IsBroken());
  door->ApplyIteraction();
  // The door hands itself to the repair window as the object to be repaired, and the terminal
  // window stays hidden.
  EXPECT_EQ(repair->interactable.Get(), door);
  EXPECT_FALSE(window->ActiveSelf());
  door->Repaired();
  EXPECT_FALSE(door->IsBroken());
  // The repair does not open the door or show the terminal; the player has to use the door again,
  // and that use now takes the path of a working door.
  EXPECT_FALSE(door->IsOpen());
  door->ApplyIteraction();
  EXPECT_TRUE(window->ActiveSelf()) << "the next use shows the terminal";
}

// Opening is more than the animation: the cover is hidden, the obstacle switched off, the door
// taken out of use and its tag changed. Closing puts back the obstacle, the use and the tag.
TEST_F(DoorPCLockTest, it_opens_and_closes_by_its_triggers_without_the_fight) {
  DoorPCLock* door = Door(false);
  door->OpenDoor();
  EXPECT_TRUE(door->IsOpen());
  EXPECT_TRUE(animator->GetBool("Open"));
  EXPECT_FALSE(cover->ActiveSelf());
  EXPECT_FALSE(obstacle->Enabled());
  EXPECT_FALSE(door->canInteract);
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen");
  EXPECT_EQ(fight->started, 0);
  // A second opening of an open door must not start the fight either.
  door->OpenDoor();
  EXPECT_EQ(fight->started, 0);

  door->CloseDoor();
  EXPECT_FALSE(door->IsOpen());
  EXPECT_TRUE(animator->GetBool("Close"));
  EXPECT_TRUE(obstacle->Enabled());
  EXPECT_TRUE(door->canInteract);
  EXPECT_EQ(door->gameObject().Tag(), "Resource");
  // CallMethod finds the methods by their names and returns whether it did, so renaming OpenDoor
  // or CloseDoor breaks callers that use the strings. Opening comes first, so the closed door at
  // the end is the work of the second call.
  EXPECT_TRUE(door->CallMethod("OpenDoor"));
  EXPECT_TRUE(door->CallMethod("CloseDoor"));
  EXPECT_FALSE(door->IsOpen()) << "by name too";
}

TEST_F(DoorPCLockTest, a_restored_open_door_opens_silently_without_the_fight) {
  DoorPCLock* door = Door(false);
  // IsOpen with an argument sets the state, as a restore does; without one it only reads it.
  door->IsOpen(true);
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen");
  EXPECT_EQ(fight->started, 0);
}

TEST_F(DoorPCLockTest, it_takes_the_door_materials_its_bolt_and_the_family_icon_but_no_sound) {
  // Both sprites are registered before any door exists, because the icon is looked up when the
  // first of the family is created. With both present, the name found below shows a choice and not
  // a missing sprite.
  engine.Module<engine::Resources>().RegisterSprite("icon_opendoor", 64, 64);
  engine.Module<engine::Resources>().RegisterSprite("icon_craft", 64, 64);
  engine::GameObject* o = engine.CreateObject("TerminalDoor");
  o->SetActive(false);
  auto* renderer = o->AddComponent<engine::Renderer>();
  auto* bolt = o->AddComponent<BunkerDoor>();
  // The object does carry an audio source, so the null reference checked below means that the door
  // leaves it alone, not that there was none to find.
  o->AddComponent<engine::AudioSource>();
  auto* door = o->AddComponent<DoorPCLock>();
  // Renderer and materials are set before the activation, since the door puts its closed material
  // on the renderer at once, before anybody opens or closes it.
  door->DoorRenderer = renderer;
  door->OpenDoorMaterial = std::make_shared<engine::Material>();
  door->CloseDoorMaterial = std::make_shared<engine::Material>();
  o->SetActive(true);
  EXPECT_EQ(renderer->SharedMaterial(), door->CloseDoorMaterial);
  EXPECT_EQ(door->bunkerDoor.Get(), bolt);
  EXPECT_EQ(door->audioSource.Get(), nullptr) << "it opens silently";
  ASSERT_NE(door->GetInteractionIcon(), nullptr);
  EXPECT_EQ(door->GetInteractionIcon()->name, "icon_opendoor");
  door->OpenDoor();
  EXPECT_EQ(renderer->SharedMaterial(), door->OpenDoorMaterial);
  door->CloseDoor();
  EXPECT_EQ(renderer->SharedMaterial(), door->CloseDoorMaterial);

  // The station comes after the door and shares the family's icon, so it shows the door's although
  // the machines' sprite is registered as well.
  auto* station = engine.CreateObject("RadioStation")->AddComponent<RadioStationObject>();
  ASSERT_NE(station->GetInteractionIcon(), nullptr);
  EXPECT_EQ(station->GetInteractionIcon()->name, "icon_opendoor") << "the first of the family decides";
}

}  // namespace
