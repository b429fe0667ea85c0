/*
 * Exercises the shared services around the inventory: manager lookup, log filter, input limits,
 * object pool, notices, JSON saving and transform reset. The tests run in a prepared inventory
 * scene and judge a service by its return values, the state of scene objects and the log. Much of
 * the state sits behind static calls, so the order of calls within a test matters, most of all for
 * input limits, which stack up until they are removed or cleared.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "inventory/database/GeneralSettingsManager.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/IPlayerInputCallbacks.h"
#include "inventory/framework/InputManager.h"
#include "inventory/framework/InventoryUtility.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/saving/JsonSerializer.h"
#include "inventory/windows/GameObjectPool.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using Velkin::General::InputManager;
using Velkin::General::VelkinLogger;

class FrameworkServicesTest : public vorlane::testing::InventoryTestScene {};

// The manager found first is given out again until its object is removed. After that the lookup
// answers null instead of a stale pointer, and a manager created later is picked up by the next
// call.
TEST_F(FrameworkServicesTest, a_manager_is_looked_up_again_once_its_object_is_gone) {
  auto* first = Velkin::Pallimor::ItemManager::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Velkin::Pallimor::ItemManager::instance(), first);
  engine.Remove(&first->gameObject());
  Frames(1);
  EXPECT_EQ(Velkin::Pallimor::ItemManager::instance(), nullptr);
  EXPECT_EQ(Velkin::Pallimor::ItemManager::Database(), nullptr);
  EXPECT_TRUE(services.LogLines().Contains("No ItemDatabase found, can't continue."));
  auto* next = engine::GameObject::Create("NextScene")->AddComponent<Velkin::Pallimor::ItemManager>();
  EXPECT_EQ(Velkin::Pallimor::ItemManager::instance(), next);
}

TEST_F(FrameworkServicesTest, the_log_filter_lets_everything_through_by_default) {
  VelkinLogger::LogVerbose("fine detail");
  EXPECT_TRUE(services.LogLines().Contains("fine detail"));
  // The threshold includes its own level: at Warning, a warning still passes and an ordinary line
  // is dropped.
  VelkinLogger::minimaLog(Velkin::General::LogType::Warning);
  VelkinLogger::Log("ordinary line");
  VelkinLogger::LogWarning("warning line");
  EXPECT_FALSE(services.LogLines().Contains("ordinary line"));
  EXPECT_TRUE(services.LogLines().Contains("warning line"));
}

// Limits form a stack in which the newest one decides. With A and then B limited, only B and its
// children get input; removing B hands it back to A, and clearing leaves no limit. The signal
// reports whether a limit is in force after each change, so removing B still sends true because A
// remains, and only the clearing sends false.
TEST_F(FrameworkServicesTest, input_reaches_only_the_topmost_limit_and_what_lies_below_it) {
  auto* windowA = engine::GameObject::Create("WindowA");
  auto* buttonA = engine::GameObject::Create("ButtonA", windowA);
  auto* windowB = engine::GameObject::Create("WindowB");
  auto* buttonB = engine::GameObject::Create("ButtonB", windowB);
  std::vector<bool> changes;
  InputManager::OnUIInputLimitChanged().Connect([&](bool limited) { changes.push_back(limited); });

  EXPECT_TRUE(InputManager::CanReceiveUIInput(buttonB));
  InputManager::LimitUIInputTo(windowA);
  InputManager::LimitUIInputTo(windowB);
  EXPECT_TRUE(InputManager::CanReceiveUIInput(buttonB));
  EXPECT_FALSE(InputManager::CanReceiveUIInput(buttonA));
  EXPECT_TRUE(InputManager::IsUIInputLimitedTo(windowB));
  InputManager::RemoveUILimitInput(windowB);
  EXPECT_TRUE(InputManager::CanReceiveUIInput(buttonA));
  EXPECT_FALSE(InputManager::CanReceiveUIInput(buttonB));
  // Lying below the limiting window is not enough: an inactive object gets no input, and neither
  // does null.
  buttonA->SetActive(false);
  EXPECT_FALSE(InputManager::CanReceiveUIInput(buttonA));
  EXPECT_FALSE(InputManager::CanReceiveUIInput(nullptr));
  InputManager::ClearUIInputLimits(windowA);
  EXPECT_EQ(InputManager::GetLimitedUIInputObject(), nullptr);
  EXPECT_EQ(changes, (std::vector<bool>{true, true, true, false}));
}

// The limit is never taken back here and no frame runs after the removal, so the query itself has
// to notice that the limiting object is gone.
TEST_F(FrameworkServicesTest, a_removed_limit_object_stops_limiting) {
  auto* window = engine::GameObject::Create("Window");
  auto* other = engine::GameObject::Create("Other");
  InputManager::LimitUIInputTo(window);
  engine.Remove(window);
  EXPECT_TRUE(InputManager::CanReceiveUIInput(other));
}

// Records each value it is called with, so a test can check both the order and the number of
// calls.
class InputProbe : public engine::Component, public Velkin::General::IPlayerInputCallbacks {
 public:
  void SetInputActive(bool active) override { seen.push_back(active); }
  std::vector<bool> seen;
};

TEST_F(FrameworkServicesTest, the_player_passes_input_changes_to_its_callbacks) {
  auto* hero = &player->gameObject();
  // The probe sits on a child of the player's object, so this also shows that callbacks are found
  // below the player and not just on it.
  auto* probe = engine::GameObject::Create("Hand", hero)->AddComponent<InputProbe>();
  Frames(1);
  auto* trigger = engine::GameObject::Create("Trigger");
  InputManager::LimitPlayerInputTo(trigger);
  InputManager::RemovePlayerLimitInput(trigger);
  // Limiting the player's input reaches the callback as true and removing the limit as false, once
  // each.
  EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
  EXPECT_NE(hero->FindChild("_TriggerHandler"), nullptr);
  auto* manager = Velkin::General::PlayerManager::instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->currentPlayer(), hero->GetComponent<Velkin::General::Player>());
  EXPECT_EQ(manager->currentPlayer()->inventoryPlayer(), player);
}

TEST_F(FrameworkServicesTest, a_pool_grows_past_its_start_size_with_a_hint) {
  // Created before the pool, whose root object is placed under the settings object.
  engine::GameObject::Create("Settings")->AddComponent<Velkin::General::GeneralSettingsManager>();
  auto* row = engine::GameObject::Create("Row");
  Velkin::General::GameObjectPool pool(row, 6);
  EXPECT_EQ(pool.InactiveCount(), 6u);
  EXPECT_EQ(pool.rootObject->Parent()->Name(), "Settings");
  std::vector<engine::GameObject*> taken;
  for (int i = 0; i < 6; ++i) taken.push_back(pool.Get(false));
  // With all six rows handed out, Get(false) answers null and creates nothing. Get(true) makes a
  // seventh, already active, and logs the hint.
  EXPECT_EQ(pool.Get(false), nullptr);
  EXPECT_FALSE(services.LogLines().Contains("New object created"));
  auto* seventh = pool.Get(true);
  ASSERT_NE(seventh, nullptr);
  EXPECT_TRUE(seventh->ActiveSelf());
  EXPECT_EQ(pool.ActiveObjects().size(), 7u);
  EXPECT_TRUE(services.LogLines().Contains(
      "New object created, considering increasing the pool size if this is logged often"));
  // Despite its name, DestroyAll puts the objects back: all seven become inactive and remain in
  // the pool, so the pointer to the seventh can still be read afterwards.
  pool.DestroyAll();
  EXPECT_EQ(pool.ActiveObjects().size(), 0u);
  EXPECT_EQ(pool.InactiveCount(), 7u);
  EXPECT_FALSE(seventh->ActiveSelf());
}

// Without a translation the message is its own key, and with one it is the pattern with {0} still
// unfilled. The window receives the message and the parameters joined by a bar.
TEST_F(FrameworkServicesTest, a_notice_takes_its_parameters_and_reaches_the_notice_window) {
  inventory->lang.itemCannotBeDropped._message = "Inventory/NotDroppable";
  inventory->lang.itemCannotBeDropped.Show({"Rope", "A rope"});
  EXPECT_EQ(inventory->notices, std::vector<std::string>{"Inventory/NotDroppable|Rope|A rope"});
  EXPECT_EQ(inventory->lang.itemCannotBeDropped.message(), "Inventory/NotDroppable");
  ASSERT_TRUE(
      services.Get().Localisation().LoadTable("English", R"({"Inventory": {"NotDroppable": "{0} stays"}})"));
  EXPECT_EQ(inventory->lang.itemCannotBeDropped.message(), "{0} stays");
  // Showing with an empty list keeps the parameters of the previous call instead of clearing them.
  inventory->lang.itemCannotBeDropped.Show({});
  EXPECT_EQ(inventory->lang.itemCannotBeDropped.parameters, (std::vector<std::string>{"Rope", "A rope"}));
}

}  // namespace

namespace {

struct SavedBox {
  std::string name;
  int32_t count = 0;
};
// The JSON library finds this pair of functions by argument lookup, so they have to stay in the
// same namespace as SavedBox.
void to_json(engine::Json& j, const SavedBox& b) { j = {{"name", b.name}, {"count", b.count}}; }
// at() throws on a missing key and get_to() on a wrong type. The facade turns such a failure into
// a false result and a log line.
void from_json(const engine::Json& j, SavedBox& b) {
  j.at("name").get_to(b.name);
  j.at("count").get_to(b.count);
}

TEST_F(FrameworkServicesTest, the_json_facade_round_trips_and_keeps_the_object_on_bad_text) {
  const std::string text = Velkin::General::JsonSerializer::Serialize(SavedBox{"Box", 3}, "SavedBox");
  EXPECT_EQ(text, R"({"name":"Box","count":3})");
  SavedBox box;
  EXPECT_TRUE(Velkin::General::JsonSerializer::DeserializeTo(box, text, "SavedBox"));
  EXPECT_EQ(box.count, 3);
  // Two kinds of failure: this text parses but has a number where a string belongs, while the next
  // one does not parse at all. Both must leave the box as it was.
  EXPECT_FALSE(Velkin::General::JsonSerializer::DeserializeTo(box, R"({"name": 5})", "SavedBox"));
  EXPECT_FALSE(Velkin::General::JsonSerializer::DeserializeTo(box, "{", "SavedBox"));
  EXPECT_EQ(box.name, "Box");
  EXPECT_TRUE(services.LogLines().Contains("Couldn't deserialize type SavedBox - "));
}

// Position, scale and anchored position all start away from their resting values, so each check
// can pass only if the reset touched that value. Scale returns to 1, not 0.
TEST_F(FrameworkServicesTest, a_pooled_row_is_reset_to_its_parents_origin) {
  auto* row = engine::GameObject::Create("Row");
  auto* rect = row->AddComponent<engine::RectTransform>();
  rect->anchoredPosition = {40, 12};
  row->transform().LocalPosition({1, 2, 3});
  row->transform().LocalScale(glm::vec3(2.0f));
  Velkin::Pallimor::InventoryUtility::ResetTransform(row->transform());
  EXPECT_EQ(row->transform().LocalPosition(), glm::vec3(0.0f));
  EXPECT_EQ(row->transform().LocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(rect->anchoredPosition, glm::vec2(0.0f));
}

}  // namespace
