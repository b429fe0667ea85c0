// Trees and other things cut down: strokes, the last stroke's loot, sounds, markers and trunk,
// and how a cut object differs from a tree.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "locations/gathering/CuttingObject.h"
#include "locations/gathering/PineTreeObject.h"
#include "locations/gathering/TreeFelling.h"
#include "player/ResourceController.h"
#include "support/CaseName.h"
#include "support/locations/GatheringScene.h"
#include "worldmap/MapMarker.h"

namespace vorlane::testing {
namespace {

// Handles to the parts of one felled object, filled by Make. They are raw pointers, so take a Ref
// to the trunk before running the frames that remove it. The object is held by its base type to
// fit both kinds, and tests cast it back to reach fields such as HitCount.
struct Felled {
  InteractionObject* object = nullptr;
  engine::GameObject* trunk = nullptr;
  TreeFelling* felling = nullptr;
  ResourceController* marker = nullptr;
  MapMarker* radar = nullptr;
};

// Builds trees and cut objects from one recipe, so any difference a test sees comes from the class
// and not from the setup.
class PineTreeObjectTest : public GatheringScene {
 protected:
  PineTreeObjectTest() {
    auto& resources = engine.Module<engine::Resources>();
    resources.RegisterClip("Sounds/Chop", 0.2f);
    resources.RegisterClip("Sounds/Crash", 1.0f);
  }

  // A tree (or a cut object) at (5, 0, 0) with its trunk, target marker and radar marker.
  template <class Kind>
  Felled Make(uint32_t hits = 2) {
    engine::GameObject* root = engine.CreateObject("Pine");
    // The last stroke is expected to change this tag to "Untagged", which is how tests see that
    // the object has left the targets.
    root->Tag("Resource");
    root->transform().Position({5, 0, 0});
    Felled f;
    auto* k = root->AddComponent<Kind>();
    f.object = k;
    k->interactionType = InteractionType::Felling;
    k->HitCount = static_cast<int32_t>(hits);
    k->LootItem.item = db->Item(ItemName::Resources_PineLogs);
    // More than one unit, so a test can tell the full load from a single log.
    k->LootCount = 3;
    k->TimeObjectDestroy = 4;
    auto& resources = engine.Module<engine::Resources>();
    k->SoundHit = resources.LoadClip("Sounds/Chop");
    k->SoundDestruct = resources.LoadClip("Sounds/Crash");
    f.trunk = engine.CreateObject("Trunk", root);
    f.felling = f.trunk->AddComponent<TreeFelling>();
    // The trunk is a separate child object because it falls and is removed by itself,
    // TimeObjectDestroy seconds after the last stroke.
    k->ObjectDestroy = f.trunk;
    f.marker = root->AddComponent<ResourceController>();
    f.radar = root->AddComponent<MapMarker>();
    f.radar->markerImage = engine.CreateObject("RadarDot", root)->AddComponent<engine::Image>();
    // Lets all the components start before the first stroke reaches them.
    Frames(1);
    return f;
  }
  engine::RecordingAudioBackend& Recorder() { return *engine.Module<engine::Audio>().Recorder(); }
};

// With two strokes, the first gives only 10 experience and the second gives the wood, starts the
// fall and ends the work. The trunk outlasts the tree's usefulness: CanInteract is false at once,
// but the trunk stays for four seconds.
TEST_F(PineTreeObjectTest, the_last_stroke_fells_the_tree_and_takes_it_out_of_the_targets) {
  Bag(4);
  Felled tree = Make<PineTreeObject>();
  engine::Ref<engine::GameObject> trunk = tree.trunk;
  const int32_t before = game->Experience();
  tree.object->ApplyIteraction();
  EXPECT_EQ(game->Experience(), before + 10);
  EXPECT_EQ(Count(ItemName::Resources_PineLogs), 0u);
  EXPECT_FALSE(tree.felling->flagFall);
  tree.object->ApplyIteraction();
  EXPECT_EQ(game->Experience(), before + 20);
  EXPECT_EQ(Count(ItemName::Resources_PineLogs), 3u);
  EXPECT_EQ(ItemRows(), std::vector<std::string>{"+3 Pine Logs"});
  EXPECT_TRUE(tree.felling->flagFall);
  EXPECT_EQ(tree.object->gameObject().Tag(), "Untagged");
  EXPECT_TRUE(tree.marker->off);
  EXPECT_FALSE(tree.object->CanInteract());
  // At 60 frames a second this is 230 frames, about 3.8 s. The 20 that follow pass the 4 s mark at
  // about 4.2 s.
  Frames(60 * 4 - 10);
  EXPECT_TRUE(trunk) << "the trunk goes after TimeObjectDestroy";
  Frames(20);
  EXPECT_FALSE(trunk);
}

// The two kinds silence the radar in opposite ways: a tree hides the marker's image and leaves
// isActive set, while a cut object clears isActive and leaves the image shown.
struct LastStrokeCase {
  const char* name;
  bool cut;
  std::vector<std::string> sounds;  // in order
  bool radarImageShown;
  bool radarActive;
};

class TreeLastStrokeTest : public PineTreeObjectTest, public ::testing::WithParamInterface<LastStrokeCase> {};

// One stroke is enough, because Make gets a count of 1. A tree plays the hit sound and then the
// crash on its last stroke, where a cut object plays the crash alone.
TEST_P(TreeLastStrokeTest, sounds_and_radar_of_the_last_stroke) {
  const LastStrokeCase& c = GetParam();
  Bag(4);
  Felled f = c.cut ? Make<CuttingObject>(1) : Make<PineTreeObject>(1);
  f.object->ApplyIteraction();
  std::vector<std::string> played;
  for (const auto& e : Recorder().Events()) {
    played.push_back(e.clip);
    EXPECT_EQ(e.position, glm::vec3(5, 0, 0));
  }
  // Compares the whole list, so an extra sound or a swapped order fails as well.
  EXPECT_EQ(played, c.sounds);
  EXPECT_EQ(f.radar->markerImage->gameObject().ActiveSelf(), c.radarImageShown);
  EXPECT_EQ(f.radar->isActive, c.radarActive);
  EXPECT_EQ(f.object->gameObject().Tag(), "Untagged");
  EXPECT_TRUE(f.felling->flagFall);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TreeLastStrokeTest,
                         ::testing::ValuesIn(std::vector<LastStrokeCase>{
                             {"tree", false, {"Chop", "Crash"}, false, true},
                             {"cut_object", true, {"Crash"}, true, false},
                         }),
                         CaseNames([](const LastStrokeCase& c) { return c.name; }));

// The bag is full in both halves. The tree refuses the stroke before it counts, but the cut object
// answers yes regardless, so its stroke is spent and the loot is turned away only when it is
// handed over.
TEST_F(PineTreeObjectTest, a_tree_checks_the_room_for_its_wood_and_a_cut_object_never_does) {
  Bag(1);
  Give(ItemName::Food_Water, 1);
  Felled tree = Make<PineTreeObject>();
  tree.object->ResetInventoryCheck();
  EXPECT_FALSE(tree.object->CheckInventory());
  tree.object->ApplyIteraction();
  EXPECT_EQ(static_cast<PineTreeObject*>(tree.object)->HitCount, 2) << "a refused stroke does not count";
  Felled cut = Make<CuttingObject>(1);
  cut.object->ResetInventoryCheck();
  EXPECT_TRUE(cut.object->CheckInventory());
  cut.object->ApplyIteraction();
  EXPECT_FALSE(cut.object->CanInteract()) << "every stroke counts";
  EXPECT_EQ(Count(ItemName::Resources_PineLogs), 0u);
  EXPECT_TRUE(ItemRows().empty()) << "the refused unit shows no row";
  // LootCount is 3, yet a single refused report remains. It also shows that the tree's refused
  // stroke reported nothing.
  ASSERT_EQ(analytics->reports.size(), 1u);
  EXPECT_FALSE(analytics->reports[0].second);
}

// Removing the trunk on time must not depend on TreeFelling, which is only one possible component
// of it.
TEST_F(PineTreeObjectTest, a_trunk_without_a_fall_is_still_removed_on_time) {
  Bag(4);
  Felled tree = Make<PineTreeObject>(1);
  engine::Remove(tree.felling);
  // Lets the removal of the component take effect before the stroke looks for it.
  Frames(1);
  engine::Ref<engine::GameObject> trunk = tree.trunk;
  tree.object->ApplyIteraction();
  EXPECT_EQ(Count(ItemName::Resources_PineLogs), 3u);
  // 245 frames, a little over the 4 s of TimeObjectDestroy.
  Frames(60 * 4 + 5);
  EXPECT_FALSE(trunk);
}

// The tree has to be marked as used up even when there is no trunk to fell, so that step cannot
// hang on ObjectDestroy being set.
TEST_F(PineTreeObjectTest, a_tree_without_a_trunk_is_spent_after_its_last_stroke) {
  Bag(4);
  Felled tree = Make<PineTreeObject>(1);
  static_cast<PineTreeObject*>(tree.object)->ObjectDestroy = nullptr;
  tree.object->ApplyIteraction();
  EXPECT_FALSE(tree.object->CanInteract()) << "else each further stroke of the loop gives the wood again";
  EXPECT_EQ(Count(ItemName::Resources_PineLogs), 3u);
}

// Target marker, radar marker and both clips are optional: the last stroke must get past each
// missing one and still give the wood.
TEST_F(PineTreeObjectTest, a_tree_without_markers_or_sounds_is_felled_all_the_same) {
  Bag(4);
  Felled tree = Make<PineTreeObject>(1);
  engine::Remove(tree.marker);
  engine::Remove(tree.radar);
  auto* pine = static_cast<PineTreeObject*>(tree.object);
  pine->SoundHit = nullptr;
  pine->SoundDestruct = nullptr;
  Frames(1);
  pine->ApplyIteraction();
  EXPECT_EQ(Count(ItemName::Resources_PineLogs), 3u);
  EXPECT_TRUE(Recorder().Events().empty());
  EXPECT_FALSE(pine->CanInteract());
}

// The tool comes from the object's own field, so setting requiredInstrument is enough to change
// what is asked of the player.
TEST_F(PineTreeObjectTest, a_cut_object_offers_its_one_tool) {
  Felled cut = Make<CuttingObject>();
  auto* c = static_cast<CuttingObject*>(cut.object);
  c->requiredInstrument = RequiredInstrument::CircularSaw;
  EXPECT_EQ(c->GetRequiredInstrument(), RequiredInstrument::CircularSaw);
}

}  // namespace
}  // namespace vorlane::testing
