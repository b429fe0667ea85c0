/*
 * Pins down what happens when the set of listeners changes while a signal is being emitted, and
 * how connections behave once their signal or scope has ended. Listeners append to a list or raise
 * a counter, and a second emit separates effects that apply at once from those that wait for the
 * next dispatch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.h"

namespace vorlane::testing {
namespace {

TEST(SignalTest, listeners_run_in_connection_order_with_the_arguments) {
  engine::Signal<int, std::string> signal;
  std::vector<std::string> seen;
  signal.Connect([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
  signal.Connect([&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
  signal.Emit(1, "x");
  EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(SignalTest, a_listener_added_during_dispatch_waits_for_the_next_one) {
  engine::Signal<> signal;
  int late_calls = 0;
  bool added = false;
  // The guard keeps the second emit from adding another listener, so the expected count stays at
  // exactly one.
  signal.Connect([&] {
    if (!added) {
      added = true;
      signal.Connect([&] { ++late_calls; });
    }
  });
  signal.Emit();
  EXPECT_EQ(late_calls, 0);
  signal.Emit();
  EXPECT_EQ(late_calls, 1);
}

TEST(SignalTest, a_listener_removed_during_dispatch_is_not_called_and_removing_oneself_is_safe) {
  engine::Signal<> signal;
  std::vector<std::string> seen;
  // Both handles are declared before the listeners because the first lambda captures them by
  // reference. The second is assigned later, but before the emit that uses it.
  engine::Connection second;
  engine::Connection self;
  self = signal.Connect([&] {
    seen.push_back("first");
    second.Disconnect();
    self.Disconnect();
  });
  second = signal.Connect([&] { seen.push_back("second"); });
  signal.Connect([&] { seen.push_back("third"); });
  signal.Emit();
  signal.Emit();
  // The second listener never runs, and the first runs once. The third runs in both dispatches and
  // is the only one left.
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "third", "third"}));
  EXPECT_EQ(signal.Count(), 1u);
}

TEST(SignalTest, disconnecting_after_the_signal_is_gone_is_harmless) {
  engine::Connection c;
  {
    engine::Signal<> signal;
    c = signal.Connect([] {});
  }
  // The handle outlives its signal here and must notice that instead of reaching into freed
  // memory.
  c.Disconnect();
  SUCCEED();
}

TEST(SignalTest, a_listener_may_destroy_the_signal_it_is_called_from) {
  auto signal = std::make_unique<engine::Signal<>>();
  int after = 0;
  // Destroys the signal in the middle of its own dispatch; the second listener must still be
  // called.
  signal->Connect([&] { signal.reset(); });
  signal->Connect([&] { ++after; });
  signal->Emit();
  EXPECT_EQ(signal, nullptr);
  EXPECT_EQ(after, 1) << "the dispatch that began finishes on its own copy of the listeners";
}

TEST(SignalTest, a_scoped_connection_ends_with_its_scope) {
  engine::Signal<> signal;
  int calls = 0;
  {
    engine::ScopedConnection scoped = signal.Connect([&] { ++calls; });
    signal.Emit();
  }
  signal.Emit();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vorlane::testing
