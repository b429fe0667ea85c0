/*
 * Checks which values SeededRandom may draw and that equal seeds repeat a sequence, then that
 * FakeRandom hands out queued values before it draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/random/SeededRandom.h"
#include "support/FakeRandom.h"

namespace platform {
namespace {

TEST(SeededRandomTest, the_same_seed_draws_the_same_sequence) {
  SeededRandom a(42), b(42);
  // Integer and float draws take turns, so both kinds must keep the two generators in step.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000)) << "draw " << i;
    EXPECT_EQ(a.Range(-1.0f, 1.0f), b.Range(-1.0f, 1.0f)) << "draw " << i;
  }
}

TEST(SeededRandomTest, integer_draws_exclude_the_upper_end) {
  SeededRandom random(7);
  // One slot for each of 2, 3 and 4. The ASSERTs in the loop keep value - 2 within 0 to 2 before
  // it is used as an index.
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 3000; ++i) {
    const int value = random.Range(2, 5);
    ASSERT_GE(value, 2);
    ASSERT_LT(value, 5);
    ++seen[value - 2];
  }
  for (int count : seen) EXPECT_GT(count, 0);
}

TEST(SeededRandomTest, an_empty_integer_range_gives_its_minimum) {
  SeededRandom random(7);
  EXPECT_EQ(random.Range(4, 4), 4);
  // An upper end below the minimum counts as empty too.
  EXPECT_EQ(random.Range(4, 1), 4);
}

TEST(SeededRandomTest, float_draws_stay_between_the_ends_in_either_order) {
  SeededRandom random(9);
  for (int i = 0; i < 1000; ++i) {
    const float up = random.Range(1.5f, 2.5f);
    ASSERT_GE(up, 1.5f);
    ASSERT_LE(up, 2.5f);
    const float down = random.Range(2.5f, 1.5f);
    ASSERT_GE(down, 1.5f);
    ASSERT_LE(down, 2.5f);
  }
  EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(FakeRandomTest, answers_queued_values_first_then_seeded_draws) {
  fakes::FakeRandom random;
  random.QueueInt(3);
  random.QueueFloat(0.25f);
  EXPECT_EQ(random.Range(0, 10), 3);
  EXPECT_EQ(random.Value(), 0.25f);
  const int next = random.Range(0, 10);
  EXPECT_GE(next, 0);
  EXPECT_LT(next, 10);
}

}  // namespace
}  // namespace platform
