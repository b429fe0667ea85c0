/*
 * Checks two ways of calling listeners by name: Messenger, whose messages carry typed arguments,
 * and EventManager, whose triggers carry none. Both hand back a Subscription through which a
 * listener leaves, and both call handlers directly inside the broadcast or trigger, so a handler
 * can change the list that is being walked. Handlers append to a vector, from which the tests read
 * who was called and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/events/EventManager.h"
#include "platform/events/Messenger.h"
#include "support/PlatformLogRecorder.h"

namespace platform {
namespace {

// The order of the members matters: log_ is built on recorder_ and messenger_ on log_, and
// destruction runs in reverse, so messenger_ goes before the log it was given.
class MessengerTest : public ::testing::Test {
 protected:
  fakes::PlatformLogRecorder recorder_;
  Log log_{recorder_.Writer()};
  Messenger messenger_{log_};
  std::vector<std::string> heard_;
};

TEST_F(MessengerTest, a_broadcast_reaches_listeners_at_once_in_subscription_order) {
  auto first = messenger_.AddListener<std::string>(
      "UPDATE_BUILDING_HINT", [&](const std::string& hint) { heard_.push_back("1:" + hint); });
  auto second = messenger_.AddListener<std::string>(
      "UPDATE_BUILDING_HINT", [&](const std::string& hint) { heard_.push_back("2:" + hint); });
  messenger_.Broadcast(MessengerMode::DontRequireListener, "UPDATE_BUILDING_HINT", "Place the wall");
  EXPECT_EQ(heard_, (std::vector<std::string>{"1:Place the wall", "2:Place the wall"}));
}

TEST_F(MessengerTest, a_message_nobody_hears_is_dropped_silently_or_logged_when_a_listener_is_required) {
  messenger_.Broadcast(MessengerMode::DontRequireListener, "SHOW_UI");
  EXPECT_TRUE(recorder_.Lines().empty());
  messenger_.Broadcast(MessengerMode::RequireListener, "UPDATE_REQUIRED_INVENTORY_ITEM", 3);
  ASSERT_EQ(recorder_.Lines().size(), 1u);
  EXPECT_EQ(recorder_.Lines()[0].first, LogLevel::Error);
  EXPECT_TRUE(recorder_.Contains("UPDATE_REQUIRED_INVENTORY_ITEM"));
}

TEST_F(MessengerTest, argument_types_that_disagree_are_logged_and_nothing_is_called) {
  auto listener =
      messenger_.AddListener<int, bool>("OPEN_WINDOW", [&](int, bool) { heard_.push_back("called"); });
  // The first listener fixed int and bool as the arguments of this name. A string is refused with
  // a log line even in DontRequireListener mode, and the float listener below gets an unconnected
  // Subscription; these make the two lines counted.
  messenger_.Broadcast(MessengerMode::DontRequireListener, "OPEN_WINDOW", std::string("x"));
  auto other = messenger_.AddListener<float>("OPEN_WINDOW", [&](float) { heard_.push_back("other"); });
  EXPECT_FALSE(other.Connected());
  EXPECT_TRUE(heard_.empty());
  EXPECT_EQ(recorder_.Lines().size(), 2u);
  messenger_.Broadcast(MessengerMode::RequireListener, "OPEN_WINDOW", 1, true);
  EXPECT_EQ(heard_, (std::vector<std::string>{"called"}));
}

TEST_F(MessengerTest, once_every_listener_has_gone_a_name_may_take_other_argument_types) {
  {
    // The Subscription ends with this block and takes the listener with it, which frees the name
    // for another signature.
    auto listener = messenger_.AddListener<int>("CLOSE_WINDOW", [](int) {});
  }
  auto listener = messenger_.AddListener<>("CLOSE_WINDOW", [&] { heard_.push_back("none"); });
  EXPECT_TRUE(listener.Connected());
  messenger_.Broadcast(MessengerMode::RequireListener, "CLOSE_WINDOW");
  EXPECT_EQ(heard_.size(), 1u);
}

TEST_F(MessengerTest, listeners_may_leave_and_join_during_a_broadcast) {
  // Both are declared before the handler that captures them by reference; second is filled in
  // after first is registered, but before the broadcast runs the handler.
  Subscription second;
  Subscription late;
  auto first = messenger_.AddListener<>("HIDE_UI", [&] {
    heard_.push_back("first");
    second.Disconnect();
    late = messenger_.AddListener<>("HIDE_UI", [&] { heard_.push_back("late"); });
  });
  second = messenger_.AddListener<>("HIDE_UI", [&] { heard_.push_back("second"); });
  messenger_.Broadcast(MessengerMode::RequireListener, "HIDE_UI");
  EXPECT_EQ(heard_, (std::vector<std::string>{"first"})) << "removed ones stop at once, new ones wait";
  heard_.clear();
  // Otherwise the first handler would run again and swap late for a new listener that has to wait
  // once more.
  first.Disconnect();
  messenger_.Broadcast(MessengerMode::RequireListener, "HIDE_UI");
  EXPECT_EQ(heard_, (std::vector<std::string>{"late"}));
}

TEST_F(MessengerTest, a_listener_removing_itself_mid_broadcast_is_safe) {
  Subscription self;
  self = messenger_.AddListener<>("SHOW_UI", [&] {
    heard_.push_back("once");
    // Ends the registration of the very handler that is running, so the messenger must cope with
    // an entry leaving during its own loop.
    self.Disconnect();
  });
  messenger_.Broadcast(MessengerMode::RequireListener, "SHOW_UI");
  messenger_.Broadcast(MessengerMode::DontRequireListener, "SHOW_UI");
  EXPECT_EQ(heard_.size(), 1u);
}

TEST(SubscriptionTest, outliving_its_messenger_is_harmless) {
  fakes::PlatformLogRecorder recorder;
  Log log{recorder.Writer()};
  Subscription kept;
  {
    Messenger messenger{log};
    kept = messenger.AddListener<>("SHOW_UI", [] {});
  }
  // The messenger is already destroyed, so this call must do nothing instead of reaching into it.
  kept.Disconnect();
  EXPECT_FALSE(kept.Connected());
}

TEST(EventManagerTest, triggers_reach_the_listeners_of_that_name_only_in_order) {
  EventManager events;
  std::vector<std::string> heard;
  auto a = events.StartListening("EnemyDied", [&] { heard.push_back("a"); });
  auto b = events.StartListening("EnemyDied", [&] { heard.push_back("b"); });
  auto c = events.StartListening("PlayerDamageTaken", [&] { heard.push_back("c"); });
  events.TriggerEvent("EnemyDied");
  events.TriggerEvent("NobodyListens");
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
}

TEST(EventManagerTest, stopping_during_a_trigger_takes_effect_at_once) {
  EventManager events;
  std::vector<std::string> heard;
  Subscription b;
  auto a = events.StartListening("SetBlueprint", [&] {
    heard.push_back("a");
    b.Disconnect();
    // Adds another name and drops it at once, which changes the manager's listeners while the
    // trigger for SetBlueprint is still running.
    events.StartListening("Other", [] {}).Disconnect();
  });
  b = events.StartListening("SetBlueprint", [&] { heard.push_back("b"); });
  events.TriggerEvent("SetBlueprint");
  EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
  EXPECT_EQ(events.ListenerCount("SetBlueprint"), 1u);
  a.Disconnect();
  EXPECT_EQ(events.ListenerCount("SetBlueprint"), 0u);
}

}  // namespace
}  // namespace platform
