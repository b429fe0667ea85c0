// The generator: broken exactly when it carries a repair trigger, handed to the repair window
// when used; its repair powers it up (lights, smoke, "Start"), takes it out of reach and
// switches its portal on; a powered generator restored on a later visit powers up without it.
// Created first, it gives the door family the machines' icon.
#include <gtest/gtest.h>

#include "characters/Hazards/PortalTrap.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/triggers/Trigger.h"
#include "locations/doors/DoorObject.h"
#include "locations/machines/GeneratorObject.h"
#include "quests/RepairUI.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Checks how a generator reacts to use, repair and restore, and how it shares its icon with the
// doors. The constructor provides the repair window and the portal, and Generator builds the
// machine with a lamp, smoke and an animator that the members point to. From there a test takes
// one of two ways to power, Repaired or IsOpen(true), and compares the effects. The portal tells
// the two apart: only the repair switches it on.
class GeneratorObjectTest : public vorlane::testing::EngineFixture {
 protected:
  GeneratorObjectTest() {
    auto* inventory = engine.CreateObject("Managers")->AddComponent<Velkin::Pallimor::InventoryManager>();
    repair = engine.CreateObject("RepairWindow")->AddComponent<Tessaro::Inventory::RepairUI>();
    inventory->repair = repair;
    portal = engine.CreateObject("Portal")->AddComponent<PortalTrap>();
  }
  // Returns an active generator. Its parts are created and assigned while the object is inactive,
  // so they are in place when it wakes; the stopped smoke checked in the first test depends on
  // that.
  GeneratorObject* Generator(bool broken) {
    engine::GameObject* o = engine.CreateObject("Generator");
    o->SetActive(false);
    // This component alone decides whether the generator starts out broken.
    if (broken) o->AddComponent<Velkin::General::Trigger>();
    auto* generator = o->AddComponent<GeneratorObject>();
    light = engine.CreateObject("Lamp", o)->AddComponent<engine::Light>();
    smoke = engine.CreateObject("Smoke", o)->AddComponent<engine::ParticleSystem>();
    animator = o->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // The generator sets this trigger by name when it powers up. No transition uses it up, since
    // the controller has a single state, so GetBool still reads true afterwards.
    controller->parameters.push_back({"Start", engine::AnimatorParameterType::Trigger, 0});
    controller->states.resize(1);
    controller->states[0].clip.name = "Idle";
    animator->Controller(controller);
    generator->SpotLight = {light};
    generator->Smoke = {smoke};
    generator->GeneratorAnimator = animator;
    // The portal belongs to the fixture and is not a child of the generator; the generator reaches
    // it only through this reference.
    generator->PortalTrap = portal;
    o->SetActive(true);
    return generator;
  }

  platform::fakes::PlatformTestServices services;
  Tessaro::Inventory::RepairUI* repair = nullptr;
  PortalTrap* portal = nullptr;
  engine::Light* light = nullptr;
  engine::ParticleSystem* smoke = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(GeneratorObjectTest, a_generator_with_a_repair_trigger_is_broken_and_its_smoke_stopped) {
  GeneratorObject* generator = Generator(true);
  EXPECT_TRUE(generator->IsBroken());
  EXPECT_TRUE(generator->repairTrigger);
  EXPECT_EQ(generator->gameObject().Tag(), "Resource");
  EXPECT_EQ(generator->interactionType, InteractionType::Interacting);
  // The smoke runs only on a powered generator, so it must stand still here.
  EXPECT_FALSE(smoke->IsPlaying());
  generator->ApplyIteraction();
  EXPECT_EQ(repair->interactable.Get(), generator);
}

TEST_F(GeneratorObjectTest, a_working_generator_ignores_use) {
  GeneratorObject* generator = Generator(false);
  EXPECT_FALSE(generator->IsBroken());
  generator->ApplyIteraction();
  // The repair window is given nothing to repair, unlike after the same call on a broken
  // generator.
  EXPECT_EQ(repair->interactable.Get(), nullptr);
}

// The repair goes straight to the powered state, without a further use by the player. It reuses
// the door's open state for this, so the tag and the blocked use are those of an open door.
TEST_F(GeneratorObjectTest, the_repair_powers_it_up_and_switches_its_portal_on) {
  GeneratorObject* generator = Generator(true);
  generator->Repaired();
  EXPECT_TRUE(generator->IsOpen()) << "powered is kept as open";
  EXPECT_EQ(generator->gameObject().Tag(), "DoorOpen");
  EXPECT_FALSE(generator->canInteract);
  EXPECT_FLOAT_EQ(light->intensity, GeneratorObject::kPoweredIntensity);
  EXPECT_TRUE(smoke->IsPlaying());
  EXPECT_TRUE(animator->GetBool("Start"));
  EXPECT_TRUE(portal->isSpawn);
  // After a repair, IsOpen and not IsBroken tells whether the generator runs. Code that reads the
  // broken flag alone would take a repaired generator for a broken one.
  EXPECT_TRUE(generator->IsBroken()) << "the flag stays as it was";
}

// The generator still has its repair trigger, so the saved state has to win over the broken start.
// Lights and smoke come back, but the portal must stay off, or each restore would switch it on
// again.
TEST_F(GeneratorObjectTest, a_powered_generator_restored_powers_up_without_its_portal) {
  GeneratorObject* generator = Generator(true);
  generator->IsOpen(true);
  EXPECT_TRUE(generator->IsOpen());
  EXPECT_EQ(generator->gameObject().Tag(), "DoorOpen");
  EXPECT_FALSE(generator->canInteract);
  EXPECT_TRUE(smoke->IsPlaying());
  EXPECT_FLOAT_EQ(light->intensity, GeneratorObject::kPoweredIntensity);
  EXPECT_FALSE(portal->isSpawn);
}

TEST_F(GeneratorObjectTest, created_first_it_gives_the_door_family_the_machines_icon) {
  // Sprites first, generator second, door last: the icon is settled by the first member of the
  // family, so the order of these lines decides the outcome. With the generator and the door
  // swapped, both would show icon_opendoor.
  engine.Module<engine::Resources>().RegisterSprite("icon_opendoor", 64, 64);
  engine.Module<engine::Resources>().RegisterSprite("icon_craft", 64, 64);
  GeneratorObject* generator = Generator(true);
  ASSERT_NE(generator->GetInteractionIcon(), nullptr);
  EXPECT_EQ(generator->GetInteractionIcon()->name, "icon_craft");
  auto* door = engine.CreateObject("Door")->AddComponent<DoorObject>();
  ASSERT_NE(door->GetInteractionIcon(), nullptr);
  EXPECT_EQ(door->GetInteractionIcon()->name, "icon_craft") << "a later door keeps what is there";
}

}  // namespace
