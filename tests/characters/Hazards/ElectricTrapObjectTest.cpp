// The electric trap: working at creation (zone shown, sparks on), broken exactly when it has a
// repair trigger, handed to the repair window when used, and off for good once repaired, also
// after the scene is loaded again.
#include <gtest/gtest.h>

#include "characters/Hazards/ElectricTrapObject.h"
#include "characters/Hazards/HazardScene.h"
#include "engine/render/ParticleSystem.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/triggers/Trigger.h"
#include "quests/RepairUI.h"
#include "startup/prefs/PlayerPrefsX.h"

namespace {

// A trap in these tests needs an inventory manager and a repair window in the scene, since using a
// broken trap passes it on to that window.
class ElectricTrapObjectTest : public vorlane::testing::HazardScene {
 protected:
  ElectricTrapObjectTest() {
    engine::GameObject* managers = engine.CreateObject("Managers");
    auto* inventory = managers->AddComponent<Velkin::Pallimor::InventoryManager>();
    repair = engine.CreateObject("RepairWindow")->AddComponent<Tessaro::Inventory::RepairUI>();
    // This link is the one connection the fixture makes between the manager and the window.
    inventory->repair = repair;
  }
  struct Trap {
    ElectricTrapObject* trap;
    engine::GameObject* zone;
    engine::ParticleSystem* sparks;
  };
  // The unique name doubles as the key of the saved repair state, so two traps with one name share
  // that state and different names keep them apart.
  Trap MakeTrap(bool withRepairTrigger, const char* uniqueName = "BunkerTrap1") {
    engine::GameObject* o = engine.CreateObject("ElectricTrap");
    o->SetActive(false);
    // Added before the trap component and before activation, because the trap decides whether it
    // is broken by the presence of this trigger.
    if (withRepairTrigger) o->AddComponent<Velkin::General::Trigger>();
    auto* trap = o->AddComponent<ElectricTrapObject>();
    trap->_uniqueName = uniqueName;
    engine::GameObject* effect = engine.CreateObject("Sparks", o);
    auto* sparks = effect->AddComponent<engine::ParticleSystem>();
    // Sparks and zone both start off, so finding them on after activation proves that the trap
    // switched them on.
    sparks->playOnAwake = false;
    engine::GameObject* zone = engine.CreateObject("Zone", o);
    zone->SetActive(false);
    trap->ElectricEffect = effect;
    trap->ElectricDamageObject = zone;
    o->SetActive(true);
    return {trap, zone, sparks};
  }

  Tessaro::Inventory::RepairUI* repair = nullptr;
};

TEST_F(ElectricTrapObjectTest, a_new_trap_works_is_tagged_a_trap_and_is_used_by_interacting) {
  Trap t = MakeTrap(true);
  EXPECT_TRUE(t.zone->ActiveSelf());
  EXPECT_TRUE(t.sparks->IsPlaying());
  EXPECT_TRUE(t.trap->gameObject().CompareTag("Trap"));
  EXPECT_EQ(t.trap->interactionType, InteractionType::Interacting);
  EXPECT_TRUE(t.trap->IsBroken());
  EXPECT_FALSE(t.trap->isRepaired);
}

TEST_F(ElectricTrapObjectTest, using_a_broken_trap_hands_it_to_the_repair_window) {
  Trap t = MakeTrap(true);
  t.trap->ApplyIteraction();
  EXPECT_EQ(repair->interactable.Get(), t.trap);
  EXPECT_TRUE(t.zone->ActiveSelf()) << "only the repair switches it off";
}

TEST_F(ElectricTrapObjectTest, a_trap_without_a_repair_trigger_is_not_broken_and_ignores_use) {
  Trap t = MakeTrap(false);
  EXPECT_FALSE(t.trap->IsBroken());
  t.trap->ApplyIteraction();
  // Use must leave the window empty here; without a trigger there is nothing to repair.
  EXPECT_EQ(repair->interactable.Get(), nullptr);
  EXPECT_TRUE(t.zone->ActiveSelf());
}

TEST_F(ElectricTrapObjectTest, a_repaired_trap_is_off_for_good_and_stays_off_after_a_reload) {
  Trap t = MakeTrap(true);
  t.trap->Repaired();
  EXPECT_FALSE(t.zone->ActiveSelf());
  EXPECT_FALSE(t.sparks->IsPlaying());
  EXPECT_TRUE(t.trap->gameObject().CompareTag("Untagged"));
  EXPECT_TRUE(t.trap->isRepaired);
  // Code that asks whether a trap still needs work must look at isRepaired, since IsBroken stays
  // true after the repair.
  EXPECT_TRUE(t.trap->IsBroken()) << "the repair does not clear the broken flag";
  // Read with a default of false, so true shows that the repair was saved at once, without waiting
  // for the scene to be left.
  EXPECT_TRUE(PlayerPrefsX::GetBool("BunkerTrap1", false));

  // Removing the object and running a frame stands for leaving the scene. The new trap shares
  // nothing with the old one but its name, so its state can come only from the preferences.
  engine::Remove(&t.trap->gameObject());
  Frames(1);
  Trap again = MakeTrap(true);
  EXPECT_TRUE(again.trap->isRepaired);
  EXPECT_FALSE(again.zone->ActiveSelf());
  EXPECT_TRUE(again.trap->gameObject().CompareTag("Untagged"));
  Trap other = MakeTrap(true, "BunkerTrap2");
  EXPECT_TRUE(other.zone->ActiveSelf()) << "each trap keeps its own state";
}

}  // namespace
