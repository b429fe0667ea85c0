// The stone and log pick-up tutorial: the arrow and hero-state line while the player is near,
// the trigger volume sized to the interaction distance, "HintTwo" stored by the first pick-up,
// read once per class per run, and after a restart.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "locations/pickups/PickUpScene.h"
#include "locations/pickups/PineLogPickUpObject.h"
#include "locations/pickups/StonePickUpObject.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformSqliteServices.h"

namespace {

using vorlane::testing::CaseNames;

// Follows the "HintTwo" flag between the stored preferences and the answer that each tutorial
// class keeps from its first read. A pick-up stores the flag and ends the tutorial for the class
// of the object that was picked up, while another class that has already read "not done" goes on.
// Contacts are sent by calling OnContactEnter and OnContactExit directly, and the arrow's active
// state and the hero-state list show the result. The restart case has its own fixture, which
// reopens the stored preferences in the middle of the test.
class TutorialPickUpObjectTest : public vorlane::testing::PickUpScene {
 protected:
  TutorialPickUpObjectTest() {
    player = engine.CreateObject("Player");
    player->Tag("Player");
    stranger = engine.CreateObject("Zombie");
    stranger->Tag("Enemy");
  }

  template <class Kind>
  Kind* Tutorial(const std::string& name, ItemName item) {
    // Make has already activated the object when the volume and the arrow are added. That is early
    // enough, because the component picks up its volume at the first frame; callers must therefore
    // step a frame before they read hintCollider.
    auto* kind = Make<Kind>(name, item);
    kind->MaximumInteractionDistance = 1.8f;
    auto* volume = kind->gameObject().template AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    kind->hintArrow = engine.CreateObject("Arrow", &kind->gameObject());
    kind->hintArrow->SetActive(false);
    return kind;
  }
  PineLogPickUpObject* Log() { return Tutorial<PineLogPickUpObject>("Log", ItemName::Resources_PineLogs); }
  StonePickUpObject* Stone() { return Tutorial<StonePickUpObject>("Stone", ItemName::Resources_Limestone); }

  // Whether the arrow shows while the player stands in the volume.
  static bool ShowsArrow(TutorialPickUpObject& object, engine::GameObject& who) {
    // No exit follows, so the object is left as if the visitor were still inside, and a later exit
    // can build on that.
    object.OnContactEnter(engine::Contact{&who, nullptr, true});
    return object.hintArrow->ActiveSelf();
  }
  void PickUp(TutorialPickUpObject& object) {
    // Without a new search the class could answer with what an earlier check stored.
    NewSearch();
    // A failed ASSERT returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(object.CheckInventory());
    object.ApplyIteraction();
  }

  engine::GameObject* player = nullptr;
  engine::GameObject* stranger = nullptr;
};

struct TutorialKind {
  std::string what;
  bool stone;
};

class TutorialKindTest : public TutorialPickUpObjectTest, public ::testing::WithParamInterface<TutorialKind> {
 protected:
  TutorialPickUpObject* One() {
    // Two returns and not one conditional expression, since pointers to the two sibling classes
    // have no common type there; each return converts to the base by itself.
    if (GetParam().stone) return Stone();
    return Log();
  }
};

TEST_P(TutorialKindTest, near_the_player_the_arrow_and_the_line_show_until_one_is_picked_up) {
  TutorialPickUpObject* object = One();
  Frames(1);
  ASSERT_TRUE(object->hintCollider);
  EXPECT_TRUE(object->hintCollider->Enabled());
  EXPECT_FLOAT_EQ(object->hintCollider->radius, 1.8f) << "the maximum interaction distance";

  // The stranger comes before the player, while the arrow is still hidden. After the player's
  // entry the arrow would be active whatever the stranger's contact did.
  EXPECT_FALSE(ShowsArrow(*object, *stranger)) << "only the player counts";
  EXPECT_TRUE(hud->StateHeroList.empty());
  EXPECT_TRUE(ShowsArrow(*object, *player));
  ASSERT_EQ(hud->StateHeroList.size(), 1u);
  EXPECT_EQ(hud->StateHeroList.front().text, "EventShowMessage/PickUp_Tutorial");
  object->OnContactExit(engine::Contact{player, nullptr, true});
  EXPECT_FALSE(object->hintArrow->ActiveSelf());

  // Read after an entry and an exit, so it also shows that walking past stores nothing.
  EXPECT_FALSE(PlayerPrefsX::GetBool("HintTwo"));
  PickUp(*object);
  EXPECT_TRUE(PlayerPrefsX::GetBool("HintTwo"));
  EXPECT_EQ(game->Experience(), 10);
  EXPECT_EQ(ItemRows().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TutorialKindTest,
                         ::testing::Values(TutorialKind{"a stone", true}, TutorialKind{"a log", false}),
                         CaseNames([](const TutorialKind& k) { return k.what; }));

TEST_F(TutorialPickUpObjectTest, a_class_that_read_the_flag_before_it_was_stored_keeps_its_arrows_this_run) {
  PineLogPickUpObject* log = Log();
  StonePickUpObject* stone = Stone();
  // This frame has to come before the pick-up. Without it the log class would first read the flag
  // after it was stored and show no arrow, as in the next test.
  Frames(1);  // both classes read "not done"
  PickUp(*stone);
  EXPECT_TRUE(PlayerPrefsX::GetBool("HintTwo"));

  // Created after the flag was stored, yet it follows the log class's earlier read, because the
  // answer belongs to the class and not to the object.
  PineLogPickUpObject* later = Log();
  Frames(1);
  EXPECT_TRUE(later->hintCollider->Enabled());
  EXPECT_TRUE(ShowsArrow(*later, *player)) << "logs show theirs until a log is picked up";
  EXPECT_TRUE(ShowsArrow(*log, *player));
  StonePickUpObject* second = Stone();
  Frames(1);
  EXPECT_FALSE(second->hintCollider->Enabled());
  // The contact is sent by hand and so arrives although the volume is disabled; the handler itself
  // has to refuse it.
  EXPECT_FALSE(ShowsArrow(*second, *player));

  PickUp(*log);
  later->OnContactExit(engine::Contact{player, nullptr, true});
  EXPECT_FALSE(later->hintArrow->ActiveSelf()) << "an arrow shown when the tutorial ended goes on leaving";
  EXPECT_FALSE(ShowsArrow(*later, *player)) << "the log class is done too";
}

TEST_F(TutorialPickUpObjectTest, a_class_that_first_reads_the_flag_after_it_was_stored_shows_no_arrow) {
  StonePickUpObject* stone = Stone();
  Frames(1);
  PickUp(*stone);
  // No log exists until the flag is stored, so the first read of the log class already finds it
  // true.
  PineLogPickUpObject* log = Log();
  Frames(1);
  EXPECT_FALSE(log->hintCollider->Enabled());
  EXPECT_FALSE(ShowsArrow(*log, *player));
  EXPECT_TRUE(hud->StateHeroList.empty());
}

TEST_F(TutorialPickUpObjectTest, without_a_trigger_volume_the_tutorial_still_ends_on_the_pick_up) {
  // Make and not Tutorial, so the object has neither a volume nor an arrow and the component has
  // to cope with both being absent.
  auto* stone = Make<StonePickUpObject>("Bare", ItemName::Resources_Limestone);
  Frames(1);
  EXPECT_FALSE(stone->hintCollider);
  stone->OnContactEnter(engine::Contact{player, nullptr, true});
  EXPECT_EQ(hud->StateHeroList.size(), 1u) << "the line shows without an arrow";
  PickUp(*stone);
  EXPECT_TRUE(PlayerPrefsX::GetBool("HintTwo"));
}

// A second run of the app over the same stored preferences.
class TutorialPickUpObjectRestartTest : public vorlane::testing::EngineFixture {
 protected:
  template <class Kind>
  Kind* Tutorial(const std::string& name) {
    // These objects get no item because the test only approaches them and never uses them.
    engine::GameObject* object = engine.CreateObject(name);
    object->SetActive(false);
    auto* kind = object->template AddComponent<Kind>();
    kind->MaximumInteractionDistance = 1.8f;
    object->template AddComponent<engine::SphereCollider>()->isTrigger = true;
    kind->hintArrow = engine.CreateObject("Arrow", object);
    kind->hintArrow->SetActive(false);
    object->SetActive(true);
    return kind;
  }
  platform::fakes::PlatformSqliteServices services;
};

TEST_F(TutorialPickUpObjectRestartTest, after_a_restart_neither_class_shows_the_tutorial) {
  // Makes the stone class read "not done" before the restart, so the second stone also shows that
  // this answer does not outlive the run.
  auto* first = Tutorial<StonePickUpObject>("Stone");
  Frames(1);
  ASSERT_TRUE(first->hintCollider->Enabled());
  PlayerPrefsX::SetBool("HintTwo", true);  // what the first run's pick-up stored
  // Saved before the reopening, so that the value is in the store from which the second run reads.
  GP_PlayerPrefs::Save();
  services.Reopen();

  auto* player = engine.CreateObject("Player");
  player->Tag("Player");
  auto* stone = Tutorial<StonePickUpObject>("NextStone");
  auto* log = Tutorial<PineLogPickUpObject>("NextLog");
  Frames(1);
  // The casts give the braced list one element type, which cannot be deduced from pointers to two
  // different classes.
  for (TutorialPickUpObject* object :
       {static_cast<TutorialPickUpObject*>(stone), static_cast<TutorialPickUpObject*>(log)}) {
    EXPECT_FALSE(object->hintCollider->Enabled()) << object->gameObject().Name();
    object->OnContactEnter(engine::Contact{player, nullptr, true});
    EXPECT_FALSE(object->hintArrow->ActiveSelf()) << object->gameObject().Name();
  }
}

}  // namespace
