// The vehicle hint of a new player: the arrow for 30 s once the joystick was used, the
// container arrow at the vehicle; the container hint never shows once it is done.
#include <gtest/gtest.h>

#include "engine/Contact.h"
#include "engine/GameObject.h"
#include "locations/exits/BusHint.h"
#include "player/PlayerMovementController.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Drives the vehicle's hint by passing time and by contacts handed to it directly. The constructor
// makes the tagged player first; Hint() then builds the vehicle with both arrows and runs one
// frame so that the hint can start. Stored hints must therefore be set before Hint() is called.
class BusHintTest : public vorlane::testing::EngineFixture {
 protected:
  BusHintTest() {
    player = engine.CreateObject("Player");
    player->Tag("Player");
    movement = player->AddComponent<PlayerMovementController>();
  }
  BusHint* Hint() {
    engine::GameObject* bus = engine.CreateObject("Bus");
    auto* hint = bus->AddComponent<BusHint>();
    hint->BusArrow = busArrow = engine.CreateObject("BusArrow");
    hint->HintArrow = boxArrow = engine.CreateObject("HintArrow");
    Frames(1);
    return hint;
  }
  // Runs in frames of 0.1 s, so 1.5 s are 15 frames; the cast drops anything below a tenth.
  void Seconds(float s) { Frames(static_cast<int>(s * 10), 0.1f); }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* player = nullptr;
  PlayerMovementController* movement = nullptr;
  engine::GameObject* busArrow = nullptr;
  engine::GameObject* boxArrow = nullptr;
};

TEST_F(BusHintTest, the_vehicle_arrow_shows_for_thirty_seconds_after_the_joystick_and_is_not_stored) {
  BusHint* hint = Hint();
  EXPECT_FALSE(busArrow->ActiveSelf());
  EXPECT_FALSE(boxArrow->ActiveSelf());
  Seconds(3);
  EXPECT_FALSE(busArrow->ActiveSelf()) << "nothing before the joystick was used";
  movement->bHint_Joystic_done = true;
  Seconds(1.5f);
  EXPECT_TRUE(busArrow->ActiveSelf());
  // The arrow still shows 30.5 s after the joystick flag was set and is gone at 32 s: its 30 s
  // count from when the hint notices the flag, not from the flag itself.
  Seconds(29);
  EXPECT_TRUE(busArrow->ActiveSelf());
  Seconds(1.5f);
  EXPECT_FALSE(busArrow->ActiveSelf());
  EXPECT_TRUE(hint->hintFindBus);
  EXPECT_FALSE(PlayerPrefsX::GetBool("HintFindBus")) << "a timed-out hint comes again on a later visit";
  Seconds(3);
  EXPECT_FALSE(busArrow->ActiveSelf()) << "not again in this visit";
}

TEST_F(BusHintTest, reaching_the_vehicle_stores_its_hint_and_points_at_the_container_while_there) {
  BusHint* hint = Hint();
  movement->bHint_Joystic_done = true;
  Seconds(2);
  ASSERT_TRUE(busArrow->ActiveSelf());
  hint->OnContactEnter(engine::Contact{player, nullptr, true});
  EXPECT_FALSE(busArrow->ActiveSelf());
  EXPECT_FALSE(hint->busHintTimer.IsRunning());
  EXPECT_TRUE(PlayerPrefsX::GetBool("HintFindBus"));
  EXPECT_TRUE(boxArrow->ActiveSelf());
  hint->OnContactExit(engine::Contact{player, nullptr, true});
  EXPECT_FALSE(boxArrow->ActiveSelf());
}

TEST_F(BusHintTest, a_done_container_hint_never_shows_at_the_vehicle) {
  // Stored before the hint exists, as an earlier visit would have left it.
  PlayerPrefsX::SetBool("HintThree", true);
  BusHint* hint = Hint();
  hint->OnContactEnter(engine::Contact{player, nullptr, true});
  EXPECT_FALSE(boxArrow->ActiveSelf());
  // Unlike in the test above, the joystick was not used and no vehicle arrow was showing, and here
  // the contact stores nothing.
  EXPECT_FALSE(PlayerPrefsX::GetBool("HintFindBus"));
}

}  // namespace
