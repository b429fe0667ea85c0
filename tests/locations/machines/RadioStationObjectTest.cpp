// The radio station: broken exactly when it has a repair trigger; its repair starts its
// animators and takes it out of reach, as a restore of a powered station does.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/triggers/Trigger.h"
#include "locations/machines/RadioStationObject.h"
#include "quests/RepairUI.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Checks a station through the repair window it opens and the state it leaves on itself and its
// animators. The constructor needs just the inventory manager and the repair window, and the
// station helper adds two child animators with a minimal controller. Two paths, a finished repair
// and a restore that sets the open flag, must end alike: open, out of reach, retagged, with both
// animators triggered. The animator array is shared by the fixture and refilled by each call of
// the helper, so it refers to the station made last.
class RadioStationObjectTest : public vorlane::testing::EngineFixture {
 protected:
  RadioStationObjectTest() {
    auto* inventory = engine.CreateObject("Managers")->AddComponent<Velkin::Pallimor::InventoryManager>();
    repair = engine.CreateObject("RepairWindow")->AddComponent<Tessaro::Inventory::RepairUI>();
    inventory->repair = repair;
  }
  RadioStationObject* Station(bool broken) {
    engine::GameObject* o = engine.CreateObject("RadioStation");
    o->SetActive(false);
    if (broken) o->AddComponent<Velkin::General::Trigger>();
    auto* station = o->AddComponent<RadioStationObject>();
    for (engine::Animator*& animator : animators) {
      animator = engine.CreateObject("Antenna", o)->AddComponent<engine::Animator>();
      auto controller = std::make_shared<engine::AnimatorController>();
      controller->parameters.push_back({"StartAnimation", engine::AnimatorParameterType::Trigger, 0});
      // One state and no transitions: nothing in the controller uses up the trigger, so it can
      // still be read back after it was set.
      controller->states.resize(1);
      controller->states[0].clip.name = "Idle";
      animator->Controller(controller);
      station->RadioStationAnimator.emplace_back(animator);
    }
    // An empty entry after the two real ones: starting the animators has to pass over it.
    station->RadioStationAnimator.emplace_back(nullptr);
    o->SetActive(true);
    return station;
  }

  platform::fakes::PlatformTestServices services;
  Tessaro::Inventory::RepairUI* repair = nullptr;
  engine::Animator* animators[2] = {};
};

TEST_F(RadioStationObjectTest, a_broken_station_opens_the_repair_window_and_a_working_one_ignores_use) {
  RadioStationObject* broken = Station(true);
  EXPECT_TRUE(broken->IsBroken());
  EXPECT_EQ(broken->gameObject().Tag(), "Resource");
  EXPECT_EQ(broken->interactionType, InteractionType::Interacting);
  broken->ApplyIteraction();
  EXPECT_EQ(repair->interactable.Get(), broken);

  // Emptied first, so a null afterwards shows that using the working station opened nothing.
  repair->interactable = nullptr;
  RadioStationObject* working = Station(false);
  EXPECT_FALSE(working->IsBroken());
  working->ApplyIteraction();
  EXPECT_EQ(repair->interactable.Get(), nullptr);
}

TEST_F(RadioStationObjectTest, the_repair_and_a_powered_restore_start_every_animator) {
  RadioStationObject* station = Station(true);
  station->Repaired();
  EXPECT_TRUE(station->IsOpen());
  EXPECT_TRUE(station->IsBroken()) << "the flag stays as it was";
  EXPECT_FALSE(station->canInteract);
  EXPECT_EQ(station->gameObject().Tag(), "DoorOpen");
  for (engine::Animator* animator : animators) EXPECT_TRUE(animator->GetBool("StartAnimation"));

  // This call replaces both animators in the array, so the loop below checks new ones that the
  // repair above never touched.
  RadioStationObject* restored = Station(true);
  restored->IsOpen(true);
  EXPECT_TRUE(restored->IsOpen());
  EXPECT_FALSE(restored->canInteract);
  EXPECT_EQ(restored->gameObject().Tag(), "DoorOpen");
  for (engine::Animator* animator : animators) EXPECT_TRUE(animator->GetBool("StartAnimation"));
}

}  // namespace
