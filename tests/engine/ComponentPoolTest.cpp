// Where components live: one kind side by side in creation order, memory handed back when they
// go, and a freed place poisoned for AddressSanitizer.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/ComponentPool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#if defined(__SANITIZE_ADDRESS__)
// Checks how component memory is laid out, counted, reused and poisoned, using one small component
// and one too large for the pool. The tests create components on fresh objects, remove the objects
// and run a frame, because removal empties handles at once but gives memory back only when the
// frame ends. The poisoning test is built only when this macro is defined, that is, under
// AddressSanitizer.
#define VORLANE_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature query has its own nested #if because a compiler without __has_feature could not
// parse it inside the #elif.
#define VORLANE_TEST_ASAN 1
#endif
#endif
#ifdef VORLANE_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace vorlane::testing {
namespace {

struct PoolTestSmall : engine::Component {
  int32_t value = 0;
};
struct PoolTestLarge : engine::Component {
  char payload[3000] = {};  // past the pool's largest place: from the system
};

class ComponentPoolTest : public EngineFixture {};

TEST_F(ComponentPoolTest, components_of_one_kind_lie_side_by_side_in_creation_order) {
  std::vector<PoolTestSmall*> made;
  for (int i = 0; i < 200; ++i) made.push_back(engine.CreateObject("o")->AddComponent<PoolTestSmall>());
  size_t adjacent = 0;
  for (size_t i = 1; i < made.size(); ++i) {
    // The subtraction is unsigned, so a component placed below its predecessor gives a huge gap
    // and fails the upper bound.
    const auto gap = reinterpret_cast<uintptr_t>(made[i]) - reinterpret_cast<uintptr_t>(made[i - 1]);
    if (gap > 0 && gap <= 2 * sizeof(PoolTestSmall) + 32) ++adjacent;
  }
  // A chunk boundary (or a place freed earlier by another test) may break the run now and then.
  EXPECT_GE(adjacent, made.size() - 10);
}

TEST_F(ComponentPoolTest, memory_goes_back_when_components_go_and_large_ones_come_from_the_system) {
  const size_t before = engine::detail::LiveComponents();
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 50; ++i) {
    auto* o = engine.CreateObject("o");
    o->AddComponent<PoolTestSmall>();
    // Writing the last byte of the 3000 shows that the whole payload is usable memory.
    o->AddComponent<PoolTestLarge>()->payload[2999] = 1;
    objects.push_back(o);
  }
  // 100 components were added but the count rises by 50, since the large ones are not counted by
  // the pool.
  EXPECT_EQ(engine::detail::LiveComponents(), before + 50);
  for (auto* o : objects) engine.Remove(o);
  Frames(1);
  EXPECT_EQ(engine::detail::LiveComponents(), before);
}

TEST_F(ComponentPoolTest, order_of_removal_and_handles_are_as_without_the_pool) {
  auto* first = engine.CreateObject("first")->AddComponent<PoolTestSmall>();
  auto* second = engine.CreateObject("second")->AddComponent<PoolTestSmall>();
  engine::Ref<PoolTestSmall> first_handle = first;
  engine::Ref<PoolTestSmall> second_handle = second;
  engine.Remove(&first->gameObject());
  EXPECT_FALSE(first_handle) << "empty at once";
  EXPECT_TRUE(second_handle);
  Frames(1);
  auto* third = engine.CreateObject("third")->AddComponent<PoolTestSmall>();
  // The third component may reuse the first one's memory, so a handle that compared addresses
  // alone could come back to life here.
  EXPECT_FALSE(first_handle) << "a new component in the old place is not the old one";
  EXPECT_EQ(third->value, 0);
  EXPECT_TRUE(second_handle);
}

#ifdef VORLANE_TEST_ASAN
TEST_F(ComponentPoolTest, a_freed_place_is_poisoned_until_it_is_handed_out_again) {
  auto* doomed = engine.CreateObject("doomed")->AddComponent<PoolTestSmall>();
  auto* keep = engine.CreateObject("keep")->AddComponent<PoolTestSmall>();
  void* place = &doomed->value;
  EXPECT_FALSE(__asan_address_is_poisoned(place));
  engine.Remove(&doomed->gameObject());
  EXPECT_FALSE(__asan_address_is_poisoned(place)) << "removed, but its memory lasts to the frame's end";
  Frames(1);
  // The query inspects the address without reading the memory, so asking about a freed place
  // raises no report.
  EXPECT_TRUE(__asan_address_is_poisoned(place));
  EXPECT_FALSE(__asan_address_is_poisoned(&keep->value));
}
#endif

}  // namespace
}  // namespace vorlane::testing
