// The item dropper: the number thrown (drawn or given), each copy one unit up with its impulse
// and torque, its sound, the copies' lifetime, and the dropper removing itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "locations/pickups/ItemsDroperPack.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

using vorlane::testing::CaseNames;

// Sets up a dropper at (2, 0, 3) that throws coins, lets it act in its first frame, and looks for
// the copies among the engine's root objects. A test must set the dropper's fields and queue its
// random draws before that frame, since the throw happens in it. The dropper usually destroys
// itself then, so later checks ask handle, which turns false, and leave the raw dropper pointer
// alone.
class ItemsDroperPackTest : public vorlane::testing::EngineFixture {
 protected:
  ItemsDroperPackTest() {
    engine.Module<engine::Resources>().RegisterClip("Sounds/Drop", 0.5f);
    // The coin's body records the forces and torques put on it; the pebble has no body at all.
    engine.Templates().Register("Drops/Coin",
                                [](engine::GameObject& coin) { coin.AddComponent<engine::Rigidbody>(); });
    engine.Templates().Register("Drops/Pebble", [](engine::GameObject&) {});
    dropper = engine.CreateObject("Dropper")->AddComponent<ItemsDroperPack>();
    dropper->transform().Position({2, 0, 3});
    dropper->Item = "Drops/Coin";
    handle = &dropper->gameObject();
  }
  // Looks at root objects only, so a copy parented to something else would not be counted. The
  // pointers are good only while the copies live.
  std::vector<engine::GameObject*> Copies(const std::string& name = "Coin(Clone)") const {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* object : engine.Roots()) {
      if (object->Name() == name) found.push_back(object);
    }
    return found;
  }

  platform::fakes::PlatformTestServices services;
  ItemsDroperPack* dropper = nullptr;
  engine::Ref<engine::GameObject> handle;
};

// draws holds the random answers queued for the dropper; with randomNum on, number is the bound
// for the draw and not the count itself.
struct Count {
  std::string what;
  int32_t number;
  bool randomNum;
  std::vector<int32_t> draws;
  size_t thrown;
};

// A draw runs from 0 up to, but not including, the number. With 5, a draw of 3 throws three; with
// 1, only 0 is possible, so that row queues nothing.
const std::vector<Count> kCounts = {
    {"a drawn number from one is always none", 1, true, {}, 0},
    {"a drawn number below the given one", 5, true, {3}, 3},
    {"the given number", 2, false, {}, 2},
    {"none", 0, false, {}, 0},
};

class ItemsDroperPackCountTest : public ItemsDroperPackTest, public ::testing::WithParamInterface<Count> {};

TEST_P(ItemsDroperPackCountTest, the_dropper_throws_its_number_and_removes_itself) {
  const Count& c = GetParam();
  dropper->Number = c.number;
  dropper->RandomNum = c.randomNum;
  for (int32_t draw : c.draws) services.Random().QueueInt(draw);
  Frames(1);
  EXPECT_EQ(Copies().size(), c.thrown);
  EXPECT_FALSE(handle) << "gone after its one frame";
}

INSTANTIATE_TEST_SUITE_P(Counts, ItemsDroperPackCountTest, ::testing::ValuesIn(kCounts),
                         CaseNames([](const Count& c) { return c.what; }));

TEST_F(ItemsDroperPackTest,
       each_copy_starts_one_unit_up_with_its_impulse_and_torque_and_goes_after_its_lifetime) {
  dropper->Number = 1;
  dropper->Force = 50.7f;  // cut to 50
  dropper->LifeTimeItem = 2;
  dropper->transform().Forward({1, 0, 0});
  // Taken in this order: x, y and z of the impulse, then the torque. With the force cut to 50, -50
  // is the lowest sideways draw and 49 the highest.
  for (int32_t draw : {-50, 49, 7, -3}) services.Random().QueueInt(draw);
  Frames(1);
  auto copies = Copies();
  ASSERT_EQ(copies.size(), 1u);
  engine::Ref<engine::GameObject> copy = copies[0];
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(copy->transform().Position(), glm::vec3(2, 1, 3));
  auto* body = copy->GetComponent<engine::Rigidbody>();
  ASSERT_EQ(body->forces.size(), 1u);
  EXPECT_EQ(body->forces[0].amount, glm::vec3(-50, 49, 7));
  EXPECT_EQ(body->forces[0].mode, engine::ForceMode::Impulse);
  ASSERT_EQ(body->torques.size(), 1u);
  // The fourth draw, -3, feeds two axes: with forward along x, the torque is -3 times (-1, 1, 0),
  // which is (3, -3, 0).
  const glm::vec3 torque = body->torques[0].amount;
  EXPECT_NEAR(torque.x, 3, 1e-4);
  EXPECT_NEAR(torque.y, -3, 1e-4);
  EXPECT_NEAR(torque.z, 0, 1e-4);
  // 19 steps of 0.1 make 1.9 seconds, inside the lifetime of 2; two more make 2.1 and end it.
  Frames(19, 0.1f);
  EXPECT_TRUE(copy) << "still there before its lifetime";
  Frames(2, 0.1f);
  EXPECT_FALSE(copy);
}

// No draws are queued, so the numbers come from the service's own generator. For a force of 3 the
// sideways parts run from -3 to 2, because the upper end is left out, and the upward part starts
// at 0, so no copy is thrown downwards.
TEST_F(ItemsDroperPackTest, the_draws_stay_within_the_force) {
  dropper->Number = 40;
  dropper->Force = 3;
  Frames(1);
  for (engine::GameObject* copy : Copies()) {
    const glm::vec3 impulse = copy->GetComponent<engine::Rigidbody>()->forces.at(0).amount;
    EXPECT_GE(impulse.x, -3);
    EXPECT_LE(impulse.x, 2);
    EXPECT_GE(impulse.y, 0);
    EXPECT_LE(impulse.y, 2);
    EXPECT_GE(impulse.z, -3);
    EXPECT_LE(impulse.z, 2);
  }
}

TEST_F(ItemsDroperPackTest, the_sound_plays_once_at_the_dropper_at_the_sound_volume) {
  // With sound off the clip is still played, but at volume 0, so the setting acts on the volume
  // and does not skip the call.
  PlayerPrefsX::SetBool("IsSoundON", false);
  dropper->Sounds = engine.Module<engine::Resources>().LoadClip("Sounds/Drop");
  // Nothing is thrown, which shows that the sound does not depend on a copy being made.
  dropper->Number = 0;
  Frames(1);
  auto plays = engine.Module<engine::Audio>().Recorder()->EventsOf("Drop");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].kind, engine::AudioEventKind::PlayAtPoint);
  EXPECT_EQ(plays[0].position, glm::vec3(2, 0, 3));
  EXPECT_FLOAT_EQ(plays[0].volume, 0);
}

TEST_F(ItemsDroperPackTest, without_a_model_nothing_happens_and_the_dropper_stays) {
  // With an empty path the dropper does not even remove itself, unlike with a number of 0 or an
  // unknown path.
  dropper->Item.clear();
  dropper->Number = 3;
  Frames(2);
  EXPECT_TRUE(Copies().empty());
  EXPECT_TRUE(handle);
}

TEST_F(ItemsDroperPackTest, a_model_without_a_rigid_body_is_thrown_all_the_same) {
  // The pebble has nothing to push, so the impulse and torque are left out while both copies still
  // appear.
  dropper->Item = "Drops/Pebble";
  dropper->Number = 2;
  Frames(1);
  EXPECT_EQ(Copies("Pebble(Clone)").size(), 2u);
}

TEST_F(ItemsDroperPackTest, an_unknown_model_throws_nothing_and_the_dropper_still_goes) {
  // Created before the frame so that it is listening when the throw fails.
  vorlane::testing::DiagnosticsRecorder diagnostics;
  dropper->Item = "Drops/Nothing";
  dropper->Number = 2;
  Frames(1);
  EXPECT_TRUE(Copies().empty());
  // Two copies were asked for but one error is expected, so the failure must not be reported again
  // for the second.
  EXPECT_EQ(diagnostics.Errors().size(), 1u) << "the unknown path is reported once";
  EXPECT_FALSE(handle);
}

}  // namespace
