/*
 * Checks when a Trigger may be used, what its window does then, and how the use ends. MakeChest
 * ties a trigger to its own window, a UseProbe and a range sphere; WalkTo moves the player and
 * runs frames so that the range state catches up. Window events and probe callbacks write into one
 * shared `log`, which lets the tests compare their order. TriggerManager knows the trigger in use,
 * so several tests also check that it is replaced or cleared there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/PointerEventData.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/triggers/ITriggerCallbacks.h"
#include "inventory/triggers/Trigger.h"
#include "inventory/triggers/TriggerInputHandler.h"
#include "inventory/triggers/TriggerManager.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "inventory/triggers/TriggerUtility.h"
#include "inventory/windows/UIWindow.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

using Velkin::General::Player;
using Velkin::General::Trigger;
using Velkin::General::TriggerBase;
using Velkin::General::TriggerManager;
using Velkin::General::UI::UIWindow;

// Notes each use and un-use of the trigger on its object.
class UseProbe : public engine::Component, public Velkin::General::ITriggerCallbacks {
 public:
  bool OnTriggerUsed(Player*) override {
    log->push_back(name + " used");
    return false;
  }
  bool OnTriggerUnUsed(Player*) override {
    log->push_back(name + " unused");
    return false;
  }
  // Points to the fixture's list. It must be set before the trigger is used, since both callbacks
  // write through it.
  std::vector<std::string>* log = nullptr;
  std::string name;
};

class TriggerTest : public vorlane::testing::EngineFixture {
 protected:
  TriggerTest() {
    engine::GameObject::Create("Managers")->AddComponent<Velkin::General::PlayerManager>();
    hero = engine::GameObject::Create("Player");
    // The player's 0.5 adds to a trigger's range: a range of 2 is met from 2.5 units away.
    hero->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    player = hero->AddComponent<Player>();
  }

  // A chest at `x` with its own window and a range sphere of `range` on a child.
  Trigger* MakeChest(const std::string& name, float x, float range, bool blocking = false) {
    // A separate object, not a child of the chest, so the window outlives a chest that is removed.
    engine::GameObject* windowObject = engine::GameObject::Create(name + "Window");
    engine::GameObject::Create("Body", windowObject);
    auto* window = windowObject->AddComponent<UIWindow>();
    window->blockUIInput = blocking;
    window->OnShow.Connect([this, name] { log.push_back(name + " window shown"); });
    window->OnHide.Connect([this, name] { log.push_back(name + " window hidden"); });
    engine::GameObject* chest = engine::GameObject::Create(name);
    chest->transform().Position({x, 0, 0});
    auto* trigger = chest->AddComponent<Trigger>();
    trigger->window(window);
    auto* probe = chest->AddComponent<UseProbe>();
    probe->log = &log;
    probe->name = name;
    // Made inactive so the range is set before the handler builds its sphere.
    engine::GameObject* rangeObject = engine::GameObject::Create("Range", chest);
    rangeObject->SetActive(false);
    rangeObject->AddComponent<Velkin::General::TriggerRangeHandler>()->_useRange = range;
    rangeObject->SetActive(true);
    return trigger;
  }
  void WalkTo(float x) {
    hero->transform().Position({x, 0, 0});
    // Setting the position does not by itself tell a trigger anything; the frames give physics and
    // the range handler time to notice who overlaps.
    Frames(3);
  }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* hero = nullptr;
  Player* player = nullptr;
  std::vector<std::string> log;
};

TEST_F(TriggerTest, a_trigger_opens_its_window_only_while_the_player_is_in_range) {
  Trigger* chest = MakeChest("Chest", 10, 2);
  WalkTo(0);
  // The chest is 10 units away and its reach is 2.5, so Use refuses, and neither the window nor
  // the probe hears of it. From 9 the distance is 1.
  EXPECT_FALSE(chest->Use());
  EXPECT_TRUE(log.empty());
  WalkTo(9);
  EXPECT_TRUE(chest->Use());
  EXPECT_TRUE(chest->isInUse());
  EXPECT_TRUE(chest->window()->isVisible());
  // The window is already shown when the callback runs.
  EXPECT_EQ(log, (std::vector<std::string>{"Chest window shown", "Chest used"}));
  log.clear();
  EXPECT_TRUE(chest->Use()) << "using a trigger in use answers true";
  EXPECT_TRUE(log.empty()) << "and does nothing else";
}

TEST_F(TriggerTest, using_a_second_trigger_first_closes_the_one_in_use) {
  Trigger* a = MakeChest("A", 1, 3);
  Trigger* b = MakeChest("B", -1, 3);
  // One unit from both chests and inside both ranges, so range plays no part in what follows.
  WalkTo(0);
  std::vector<std::pair<TriggerBase*, TriggerBase*>> changes;
  TriggerManager::OnCurrentTriggerChanged().Connect(
      [&changes](TriggerBase* before, TriggerBase* after) { changes.emplace_back(before, after); });
  ASSERT_TRUE(a->Use());
  log.clear();
  ASSERT_TRUE(b->Use());
  EXPECT_EQ(log, (std::vector<std::string>{"A window hidden", "A unused", "B window shown", "B used"}));
  EXPECT_EQ(TriggerManager::currentActiveTrigger(), b);
  // A is closed completely before B starts, so the current trigger passes through null: the last
  // change is from null to B, not from A to B.
  EXPECT_EQ(changes.back(), (std::pair<TriggerBase*, TriggerBase*>{nullptr, b}));
}

TEST_F(TriggerTest, a_second_trigger_refuses_while_a_blocking_window_of_the_first_is_open) {
  Trigger* a = MakeChest("A", 1, 3, /*blocking=*/true);
  Trigger* b = MakeChest("B", -1, 3);
  WalkTo(0);
  ASSERT_TRUE(a->Use());
  // With the same layout and a window that does not block, B would take over as in the test above.
  // The blocking window makes B refuse and leaves A in use.
  EXPECT_FALSE(b->Use());
  EXPECT_TRUE(a->isInUse());
  EXPECT_TRUE(a->window()->isVisible());
  EXPECT_FALSE(b->window()->isVisible());
}

TEST_F(TriggerTest, hiding_the_window_un_uses_the_trigger_and_a_new_use_opens_it_again) {
  Trigger* chest = MakeChest("Chest", 1, 3);
  WalkTo(0);
  ASSERT_TRUE(chest->Use());
  // The window is closed directly, not through the trigger, and the trigger has to follow. If it
  // stayed in use, the next Use would answer true without opening anything.
  chest->window()->Hide();
  EXPECT_FALSE(chest->isInUse());
  EXPECT_EQ(TriggerManager::currentActiveTrigger(), nullptr);
  EXPECT_EQ(log.back(), "Chest unused");
  ASSERT_TRUE(chest->Use());
  EXPECT_TRUE(chest->window()->isVisible());
}

TEST_F(TriggerTest, leaving_the_range_of_a_trigger_in_use_closes_its_window) {
  Trigger* chest = MakeChest("Chest", 1, 3);
  WalkTo(0);
  ASSERT_TRUE(chest->Use());
  // 11 units from the chest, past its reach of 3.5.
  WalkTo(-10);
  EXPECT_FALSE(chest->isInUse());
  EXPECT_FALSE(chest->window()->isVisible());
  EXPECT_FALSE(chest->inRange());
}

TEST_F(TriggerTest, a_trigger_without_a_range_handler_is_in_range_only_once_told_so) {
  engine::GameObject* object = engine::GameObject::Create("Bank");
  auto* bank = object->AddComponent<Trigger>();
  // Nothing reports a range for this object, so it stays out of range after its first frame until
  // the Notify call. It was given no window either, and Use still succeeds.
  Frames(1);
  EXPECT_FALSE(bank->Use());
  bank->NotifyCameInRange(player);
  EXPECT_TRUE(bank->Use());
  bank->NotifyWentOutOfRange(player);
  EXPECT_FALSE(bank->isInUse());
}

TEST_F(TriggerTest, a_trigger_used_on_coming_in_range_opens_at_once) {
  Trigger* chest = MakeChest("Chest", 5, 1);
  // Set before the walk, because the flag acts at the moment of entry. At 4.8 the player is 0.2
  // from the chest, and the test itself never calls Use.
  chest->useWhenPlayerComesInRange = true;
  WalkTo(4.8f);
  EXPECT_TRUE(chest->isInUse());
}

TEST_F(TriggerTest, the_range_sphere_sits_on_a_kinematic_body_on_the_ray_ignoring_layer) {
  Trigger* chest = MakeChest("Chest", 5, 2.25f);
  Frames(1);
  // MakeChest gives the chest no other child, so Child(0) is the Range object.
  engine::GameObject* range = chest->gameObject().Child(0);
  auto* sphere = range->GetComponent<engine::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_TRUE(sphere->isTrigger);
  EXPECT_FLOAT_EQ(sphere->radius, 2.25f);
  auto* body = range->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  // Kinematic and without gravity, the body is not pushed or pulled by physics, so the range stays
  // centred on its chest.
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(body->useGravity);
  EXPECT_EQ(range->Layer(), 2);
}

TEST_F(TriggerTest, removing_the_trigger_in_use_un_uses_it) {
  Trigger* chest = MakeChest("Chest", 1, 3);
  WalkTo(0);
  ASSERT_TRUE(chest->Use());
  // Fetched now because the trigger goes away with the chest, while the window lives on and can
  // still be asked.
  UIWindow* window = chest->window();
  engine.Remove(&chest->gameObject());
  Frames(1);
  EXPECT_EQ(TriggerManager::currentActiveTrigger(), nullptr);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(TriggerTest, a_click_on_the_object_uses_the_trigger_and_the_pointer_marks_it) {
  Trigger* chest = MakeChest("Chest", 1, 3);
  auto* input = chest->gameObject().AddComponent<Velkin::General::TriggerInputHandler>();
  WalkTo(0);
  // The handler's methods are called directly, so no raycast decides what is hit. mouseOnTrigger
  // is asked without an object, as state shared by all triggers, and the exit has to reset it.
  engine::PointerEventData pointer;
  input->OnPointerEnter(pointer);
  EXPECT_TRUE(Velkin::General::TriggerUtility::mouseOnTrigger());
  input->OnPointerClick(pointer);
  EXPECT_TRUE(chest->isInUse());
  input->OnPointerExit(pointer);
  EXPECT_FALSE(Velkin::General::TriggerUtility::mouseOnTrigger());
}

}  // namespace
