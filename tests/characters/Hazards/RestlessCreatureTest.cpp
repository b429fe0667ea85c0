// The decorative creatures: two seconds moving, two resting, forever.
#include <gtest/gtest.h>

#include <vector>

#include "characters/Hazards/HazardScene.h"
#include "characters/Hazards/JackController.h"
#include "characters/Hazards/QueenController.h"
#include "engine/animation/Animator.h"

namespace {

// Both creature types run side by side on their own animators, and the tests read the animator's
// flags instead of any state of the creature. The cycle opens with a rest, so "move" first turns
// on about two seconds after the start.
class RestlessCreatureTest : public vorlane::testing::HazardScene {
 protected:
  template <class Creature>
  engine::Animator* MakeCreature() {
    engine::GameObject* o = engine.CreateObject("Creature");
    o->SetActive(false);
    auto* animator = o->AddComponent<engine::Animator>();
    animator->ControllerPath("Hazards/Creature");
    o->AddComponent<Creature>();
    o->SetActive(true);
    return animator;
  }
};

TEST_F(RestlessCreatureTest, jack_and_the_queen_move_and_rest_by_turns_of_two_seconds) {
  const std::vector<engine::Animator*> creatures{MakeCreature<JackController>(),
                                                 MakeCreature<QueenController>()};
  Frames(1);
  // Set by hand so that the check at 2.1 s can show that the start of a move clears it.
  for (engine::Animator* a : creatures) a->SetBool("explosion", true);
  Seconds(1.9f);
  for (engine::Animator* a : creatures) EXPECT_FALSE(a->GetBool("move"));
  Seconds(0.2f);
  for (engine::Animator* a : creatures) {
    EXPECT_TRUE(a->GetBool("move"));
    EXPECT_FALSE(a->GetBool("explosion"));
  }
  // The checks now fall at 4.1 s and 6.1 s, just past each change.
  Seconds(2);
  for (engine::Animator* a : creatures) EXPECT_FALSE(a->GetBool("move"));
  Seconds(2);
  for (engine::Animator* a : creatures) EXPECT_TRUE(a->GetBool("move")) << "again, and so on";
}

}  // namespace
