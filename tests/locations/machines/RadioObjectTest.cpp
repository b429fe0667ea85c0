// The radio: a working one shows the radio window, a broken one opens the repair window, and a
// completed repair makes it work, so the next use shows the radio window and takes nothing.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/triggers/Trigger.h"
#include "inventory/windows/UIWindow.h"
#include "locations/machines/RadioObject.h"
#include "quests/RadioUI.h"
#include "quests/RepairUI.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace {

// Drives a radio through its use and repair calls and reads the outcome from two windows: the
// visibility of the radio window and the object the repair window was opened for. The constructor
// hangs both windows on the inventory manager and runs one frame before a test makes its radio.
// Whether a radio is broken is settled by the presence of a repair trigger, so each test picks its
// case through the flag it passes to the helper. A broken radio hands itself to the repair window;
// after its repair call the same use leads to the radio window instead.
class RadioObjectTest : public vorlane::testing::EngineFixture {
 protected:
  RadioObjectTest() {
    vorlane::testing::UseShippedContent(engine);
    auto* inventory = engine.CreateObject("Managers")->AddComponent<Velkin::Pallimor::InventoryManager>();
    repair = engine.CreateObject("RepairWindow")->AddComponent<Tessaro::Inventory::RepairUI>();
    inventory->repair = repair;
    engine::GameObject* radioWindow = engine.CreateObject("RadioWindow");
    window = radioWindow->AddComponent<Velkin::General::UI::UIWindow>();
    inventory->radio = radioWindow->AddComponent<Tessaro::Inventory::RadioUI>();
    Frames(1);
  }
  RadioObject* Radio(bool broken) {
    engine::GameObject* o = engine.CreateObject("Radio");
    // The object stays inactive while it is put together, so the trigger is already there when the
    // radio is switched on.
    o->SetActive(false);
    if (broken) o->AddComponent<Velkin::General::Trigger>();
    auto* radio = o->AddComponent<RadioObject>();
    o->SetActive(true);
    return radio;
  }

  platform::fakes::PlatformTestServices services;
  Tessaro::Inventory::RepairUI* repair = nullptr;
  Velkin::General::UI::UIWindow* window = nullptr;
};

TEST_F(RadioObjectTest, a_radio_without_a_repair_trigger_shows_the_radio_window_on_its_first_use) {
  RadioObject* radio = Radio(false);
  EXPECT_FALSE(radio->IsBroken());
  EXPECT_EQ(radio->gameObject().Tag(), "Resource");
  EXPECT_EQ(radio->interactionType, InteractionType::Interacting);
  EXPECT_TRUE(radio->GetInteractionIcon()) << "the radios' own icon";
  radio->ApplyIteraction();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(repair->interactable.Get(), nullptr);
}

TEST_F(RadioObjectTest, a_repaired_radio_works_from_then_on) {
  RadioObject* radio = Radio(true);
  ASSERT_TRUE(radio->IsBroken());
  radio->ApplyIteraction();
  EXPECT_EQ(repair->interactable.Get(), radio);
  EXPECT_FALSE(window->isVisible());

  // Cleared by hand so that the last check can tell a second opening of the repair window from the
  // first.
  repair->interactable = nullptr;
  radio->Repaired();
  EXPECT_FALSE(radio->IsBroken());
  radio->ApplyIteraction();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(repair->interactable.Get(), nullptr) << "no second repair";
}

}  // namespace
