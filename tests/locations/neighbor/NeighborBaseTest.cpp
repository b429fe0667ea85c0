// Neighbour bases: the raid target's layout draw and its keys, the loot choice on first and
// later visits, the "Big_box" numbers, strokes and the break (noise once, roofs, ruin, pooled
// wrecking models), the fixed base's rooms, and what a missing template or a bad layout does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Noise/NoiseController.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "locations/doors/BunkerDoor.h"
#include "locations/neighbor/DisableAnothersWallObject.h"
#include "locations/neighbor/HiddenRoom.h"
#include "locations/neighbor/NeighborBaseScene.h"
#include "locations/neighbor/NeighborLocationController.h"
#include "locations/neighbor/NeighborLocationFromRaiders.h"
#include "locations/neighbor/NeighborObjectPool.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

using Velkin::Pallimor::BoxTrigger;

// Roof groups 0, 1 and 2; a wall under groups 0 and 2, a wall of a missing template, a wall
// under group 1; a carpet, a cupboard and a box.
const char* kLayout = R"({
  "Floors": [{"PrefabName": "Floor", "PrefabPosition": {"x": 0, "y": 0, "z": 0}}],
  "Mechanism": [
    {"PrefabName": "Cupboard", "PrefabPosition": {"x": 2, "y": 0, "z": 2},
     "PrefabRotation": {"x": 0, "y": 0, "z": 0, "w": 1}, "RoomNumber": 1, "UniqueName": "cupboard_1"},
    {"PrefabName": "Carpet", "PrefabPosition": {"x": 1, "y": 0, "z": 1},
     "PrefabRotation": {"x": 0, "y": 0, "z": 0, "w": 1}, "RoomNumber": -1, "UniqueName": "carpet_1"},
    {"PrefabName": "Box", "PrefabPosition": {"x": 3, "y": 0, "z": 3},
     "PrefabRotation": {"x": 0, "y": 0, "z": 0, "w": 1}, "RoomNumber": 0, "UniqueName": "box_1"}],
  "Roofs": [{"Number": 0, "RoofPosition": [{"x": 0, "y": 3, "z": 0}, {"x": 1, "y": 3, "z": 0}]},
            {"Number": 1, "RoofPosition": [{"x": 5, "y": 3, "z": 0}]},
            {"Number": 2, "RoofPosition": [{"x": 9, "y": 3, "z": 0}]}],
  "Walls": [
    {"PrefabName": "Wall", "PrefabPosition": {"x": 4, "y": 0, "z": 0},
     "PrefabRotation": {"x": 0, "y": 0.7071068, "z": 0, "w": 0.7071068}, "Roofs": [0, 2], "UniqueName": "wall_a"},
    {"PrefabName": "NoSuchWall", "PrefabPosition": {"x": 5, "y": 0, "z": 0},
     "PrefabRotation": {"x": 0, "y": 0, "z": 0, "w": 1}, "Roofs": [1], "UniqueName": "wall_missing"},
    {"PrefabName": "Wall", "PrefabPosition": {"x": 6, "y": 0, "z": 0},
     "PrefabRotation": {"x": 0, "y": 0, "z": 0, "w": 1}, "Roofs": [1], "UniqueName": "wall_b"}]
})";

// Writes a layout of the given number of big boxes in a row, named big_0, big_1 and so on, with x
// equal to the index. The comma goes before each entry but the first, so a count of 0 still gives
// valid text with an empty list.
std::string BigBoxes(int count) {
  std::string entries;
  for (int i = 0; i < count; ++i) {
    if (i > 0) entries += ",";
    entries += R"({"PrefabName": "Big_box", "PrefabPosition": {"x": )" + std::to_string(i) +
               R"(, "y": 0, "z": 9}, "UniqueName": "big_)" + std::to_string(i) + R"("})";
  }
  return R"({"Mechanism": [)" + entries + "]}";
}

// Adds the raid target and lookups by unique name to the scene. Stored keys, layouts and queued
// random numbers have to be in place before the raid target is made, because it reads them during
// the frames run there.
class NeighborBaseTest : public NeighborBaseScene {
 protected:
  NeighborLocationFromRaiders* RaidTarget() {
    engine::GameObject* object = engine.CreateObject("NeighborLocation");
    // Kept in the fixture before the builder exists: template callbacks read its rebuild count
    // while the pieces are being placed.
    surface = object->AddComponent<engine::NavMeshSurface>();
    auto* builder = object->AddComponent<NeighborLocationFromRaiders>();
    builder->Surface = surface;
    // The frames run here, so callers get a target whose layout has been chosen and whose pieces
    // have started.
    Frames(2);
    return builder;
  }
  // Registers the same text under each layout number, so what gets built does not depend on which
  // number is drawn.
  void RaidLayouts(const std::string& json) {
    for (int n = 0; n < NeighborLocationFromRaiders::kLayouts; ++n) {
      Layout("NeighborBuildingsFromRaiders/Building" + std::to_string(n) + "/Step0", json);
    }
  }
  std::vector<AnothersWallObject*> Pieces() { return engine::FindObjectsOfType<AnothersWallObject>(true); }
  // Gives the first piece with that name, or null if there is none; the tests of skipped pieces
  // count on the null.
  AnothersWallObject* Piece(const std::string& uniqueName) {
    for (AnothersWallObject* piece : Pieces()) {
      if (piece->UniqueName() == uniqueName) return piece;
    }
    return nullptr;
  }
  std::vector<GeneratorSelection*> Selections() {
    return engine::FindObjectsOfType<GeneratorSelection>(true);
  }
  bool Logged(const std::string& part) { return services.LogLines().Contains(part); }

  engine::NavMeshSurface* surface = nullptr;
};

// ---- The raid target's draw

struct DrawCase {
  std::string name;
  int32_t previous;  // -1: none stored
  // Handed out in order by the scripted random source; a rejected number uses up one entry.
  std::vector<int32_t> draws;
  int32_t expected;
};

class NeighborDrawTest : public NeighborBaseTest, public ::testing::WithParamInterface<DrawCase> {};

// With 3 stored as the last layout and 3, 3, 5 queued, both threes are refused and 5 is taken. The
// result is then stored under the building key, for later visits, and under the previous key, for
// the next draw to avoid.
TEST_P(NeighborDrawTest, the_layout_drawn_is_never_the_last_one) {
  const DrawCase& c = GetParam();
  // A negative value leaves the key unwritten, which is a different case from a stored 0: without
  // a stored number, 0 may be drawn.
  if (c.previous >= 0) GP_PlayerPrefs::SetInt(NeighborLocationFromRaiders::kPreviousKey, c.previous);
  for (int32_t draw : c.draws) services.Random().QueueInt(draw);
  // An empty object is a readable layout that places nothing, enough when just the choice of
  // number matters.
  RaidLayouts(R"({})");
  NeighborLocationFromRaiders* builder = RaidTarget();
  EXPECT_EQ(builder->_buildingNumber, c.expected);
  EXPECT_TRUE(builder->_isFirstTime);
  EXPECT_EQ(GP_PlayerPrefs::GetInt(NeighborLocationFromRaiders::kBuildingKey, -1), c.expected);
  EXPECT_EQ(GP_PlayerPrefs::GetInt(NeighborLocationFromRaiders::kPreviousKey, -1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NeighborDrawTest,
                         ::testing::ValuesIn(std::vector<DrawCase>{
                             {"last_3_draws_again_past_3", 3, {3, 3, 5}, 5},
                             {"none_stored_takes_0", -1, {0}, 0},
                             {"none_stored_takes_6", -1, {6}, 6},
                             {"last_0_takes_the_first_other", 0, {0, 4}, 4},
                         }),
                         CaseNames([](const DrawCase& c) { return c.name; }));

// No text is registered for number 9, so the stored choice cannot be used. The target logs this,
// draws 2 and counts the visit as a first one, although a number had been stored.
TEST_F(NeighborBaseTest, a_stored_number_without_a_layout_draws_anew) {
  GP_PlayerPrefs::SetInt(NeighborLocationFromRaiders::kBuildingKey, 9);
  RaidLayouts(R"({})");
  services.Random().QueueInt(2);
  NeighborLocationFromRaiders* builder = RaidTarget();
  EXPECT_EQ(builder->_buildingNumber, 2);
  EXPECT_TRUE(builder->_isFirstTime);
  EXPECT_TRUE(Logged("has no layout"));
}

TEST_F(NeighborBaseTest, a_layout_that_does_not_read_builds_nothing_and_says_so) {
  // A stored number that does have a layout skips the draw, so the failure comes from reading the
  // text and not from choosing it.
  GP_PlayerPrefs::SetInt(NeighborLocationFromRaiders::kBuildingKey, 1);
  RaidLayouts("[not a layout");
  NeighborLocationFromRaiders* builder = RaidTarget();
  EXPECT_FALSE(builder->Location().has_value());
  EXPECT_TRUE(Pieces().empty());
  EXPECT_TRUE(Logged("does not read; nothing is built"));
}

// ---- Visits and the loot choice

TEST_F(NeighborBaseTest, a_first_visit_names_every_option_and_chooses_the_loot_afresh) {
  RaidLayouts(kLayout);
  // The order of the queue matters: the layout is drawn while the target starts, and the cupboard
  // chooses its loot after it has been placed.
  services.Random().QueueInt(4);  // the layout
  services.Random().QueueInt(2);  // the cupboard's option of 1..2
  RaidTarget();
  AnothersWallObject* cupboard = Piece("cupboard_1");
  ASSERT_NE(cupboard, nullptr);
  GeneratorSelection* selection = cupboard->GeneratorSelection();
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->IsFirst);
  // On a first visit all three containers carry the piece's name, so whichever is chosen can be
  // found under it.
  for (const auto& option : selection->LootOptions) EXPECT_EQ(option->uniqueName(), "cupboard_1");
  EXPECT_EQ(selection->CurrentLoot.Get(), selection->LootOptions[2].Get());
  // The template leaves option 0 active, so the choice of option 2 has to switch it off.
  EXPECT_FALSE(selection->LootOptions[0]->gameObject().ActiveSelf());
  EXPECT_FALSE(selection->CurrentLoot->gameObject().ActiveSelf()) << "hidden inside the intact piece";
}

// The stored building number makes this a later visit. Nothing is drawn for the loot: option 0
// alone takes the name and becomes the current loot, while the other two keep empty names.
TEST_F(NeighborBaseTest, a_second_visit_keeps_the_layout_and_names_only_option_0) {
  GP_PlayerPrefs::SetInt(NeighborLocationFromRaiders::kBuildingKey, 5);
  GP_PlayerPrefs::SetInt(NeighborLocationFromRaiders::kPreviousKey, 5);
  RaidLayouts(kLayout);
  NeighborLocationFromRaiders* builder = RaidTarget();
  EXPECT_EQ(builder->_buildingNumber, 5);
  EXPECT_FALSE(builder->_isFirstTime);
  GeneratorSelection* selection = Piece("cupboard_1")->GeneratorSelection();
  EXPECT_FALSE(selection->IsFirst);
  EXPECT_EQ(selection->LootOptions[0]->uniqueName(), "cupboard_1");
  EXPECT_EQ(selection->LootOptions[1]->uniqueName(), "");
  EXPECT_EQ(selection->LootOptions[2]->uniqueName(), "");
  EXPECT_EQ(selection->CurrentLoot.Get(), selection->LootOptions[0].Get());
}

// The numbers run from 1 to 4 and start over: the box at index 3 gets 4 and the one at index 4
// gets 1. The template has five options, so each number is a valid index into them, and option 0
// is never the loot of a numbered box.
TEST_F(NeighborBaseTest, five_big_boxes_get_the_numbers_1_2_3_4_1) {
  RaidLayouts(BigBoxes(5));
  RaidTarget();
  std::vector<int32_t> numbers;
  for (int i = 0; i < 5; ++i) {
    AnothersWallObject* box = Piece("big_" + std::to_string(i));
    // Each box is looked up by name, so the numbers are compared in layout order whatever order
    // the search returns the pieces in.
    ASSERT_NE(box, nullptr) << i;
    GeneratorSelection* selection = box->GeneratorSelection();
    numbers.push_back(selection->BigBoxNumber);
    EXPECT_EQ(selection->CurrentLoot.Get(),
              selection->LootOptions[static_cast<size_t>(selection->BigBoxNumber)].Get());
  }
  EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3, 4, 1}));
}

// Three options have the indexes 0 to 2, so number 4 points past the end. The choice then falls
// back to a random draw, as it does for a piece without a number, and the queued 1 selects option
// 1.
TEST_F(NeighborBaseTest, a_big_box_number_beyond_the_options_draws_like_0) {
  engine::GameObject* object = engine.CreateObject("Piece");
  // Inactive until the first-visit flag and the number are set, since the choice reads both when
  // the piece starts.
  object->SetActive(false);
  MakePiece(*object, "Cupboard", 3);
  auto* selection = object->GetComponent<GeneratorSelection>();
  selection->IsFirst = true;
  selection->BigBoxNumber = 4;
  services.Random().QueueInt(1);
  object->SetActive(true);
  Frames(1);
  EXPECT_EQ(selection->CurrentLoot.Get(), selection->LootOptions[1].Get());
}

// ---- Building

TEST_F(NeighborBaseTest, floors_and_carpets_stand_before_the_surface_is_rebuilt_and_walls_after_it) {
  RaidLayouts(kLayout);
  std::vector<std::pair<std::string, int32_t>> placed;  // template, surface rebuilds by then
  engine::Templates& t = engine.Templates();
  // Notes how often the surface had been rebuilt when a template was built: 0 means before the
  // rebuild, 1 after it.
  const auto probe = [&](const std::string& name) { placed.emplace_back(name, surface->RebuildCount()); };
  // Registering a path again replaces the template the scene set up. The wide, thin collider gives
  // the rebuild some ground that reaches under both walls, at x 4 and 6.
  t.Register("NeighborPrefabs/Floor", [probe](engine::GameObject& root) {
    probe("Floor");
    root.AddComponent<engine::BoxCollider>()->size = {30, 0.2f, 30};
  });
  t.Register("NeighborPrefabs/Carpet", [probe](engine::GameObject&) { probe("Carpet"); });
  t.Register("NeighborPrefabs/Cupboard", [probe](engine::GameObject& root) {
    probe("Cupboard");
    MakePiece(root, "Cupboard", 3);
  });
  t.Register("NeighborPrefabs/Wall", [probe](engine::GameObject& root) {
    probe("Wall");
    MakePiece(root, "Wall", 0);
    engine::GameObject* stand = engine::GameObject::Create("Stand", &root);
    // Within reach of the ground, so this point should be moved down onto the surface; the one at
    // height 6 is too far up and should stay where it is.
    stand->transform().LocalPosition({0, 0.8f, -1});
    engine::GameObject* far = engine::GameObject::Create("Far", &root);
    far->transform().LocalPosition({0, 6, -1});
    auto* piece = root.GetComponent<AnothersWallObject>();
    piece->InteractionPosition.push_back({stand, {}});
    piece->InteractionPosition.push_back({far, {}});
  });
  RaidTarget();
  // The carpet comes after the cupboard in the layout but is placed ahead of the rebuild. The wall
  // with the missing template leaves no entry, and the box is absent because its template has no
  // probe.
  EXPECT_EQ(placed, (std::vector<std::pair<std::string, int32_t>>{
                        {"Floor", 0}, {"Carpet", 0}, {"Wall", 1}, {"Wall", 1}, {"Cupboard", 1}}));
  // This wall is not turned, so the local offsets simply add to its position: the stand point
  // starts at (6, 0.8, -1). For the other wall, a quarter turn would swing them round.
  AnothersWallObject* wall = Piece("wall_b");
  ASSERT_NE(wall, nullptr);
  const glm::vec3 stand = wall->InteractionPosition[0].InteractionPosition->transform().Position();
  EXPECT_NEAR(stand.x, 6, 0.3f);
  EXPECT_NEAR(stand.z, -1, 0.3f);
  EXPECT_LT(stand.y, 0.4f) << "moved onto the surface";
  const glm::vec3 far = wall->InteractionPosition[1].InteractionPosition->transform().Position();
  EXPECT_FLOAT_EQ(far.y, 6) << "no surface point within 2";
}

TEST_F(NeighborBaseTest, a_missing_template_is_skipped_and_the_following_pieces_get_their_places) {
  RaidLayouts(kLayout);
  RaidTarget();
  EXPECT_EQ(Piece("wall_missing"), nullptr);
  AnothersWallObject* wall = Piece("wall_b");
  ASSERT_NE(wall, nullptr);
  // The skipped wall between the two was meant for x 5. A piece taking the place of its
  // predecessor in the list would end up there instead of at 6.
  EXPECT_NEAR(wall->transform().Position().x, 6, 1e-5f);
  AnothersWallObject* first = Piece("wall_a");
  EXPECT_NEAR(first->transform().Position().x, 4, 1e-5f);
  EXPECT_NEAR(first->transform().Rotation().y, 0.7071068f, 1e-5f);
  EXPECT_TRUE(Logged("no template NeighborPrefabs/NoSuchWall"));
  engine::GameObject* roof0 = engine::GameObject::Find("Roof0");
  ASSERT_NE(roof0, nullptr);
  // Group 0 lists two roof positions, and each becomes a child tile of the group's object.
  EXPECT_EQ(roof0->ChildCount(), 2u);
}

// ---- Strokes and the break

TEST_F(NeighborBaseTest, a_piece_breaks_at_its_fifth_stroke_raising_on_hit_each_time_and_the_noise_once) {
  RaidLayouts(kLayout);
  // Present before the strokes, so the noise of the break has somewhere to go.
  auto* noise = engine.CreateObject("Noise")->AddComponent<Noise::NoiseController>();
  RaidTarget();
  int hits = 0;
  engine::Connection connection = AnothersWallObject::OnHit().Connect([&] { ++hits; });
  AnothersWallObject* wall = Piece("wall_a");
  // Four strokes raise the hit event four times but leave the piece intact and silent; the fifth
  // does the breaking.
  for (int stroke = 1; stroke <= 4; ++stroke) wall->ApplyIteraction();
  EXPECT_EQ(hits, 4);
  EXPECT_FALSE(wall->IsBroken());
  EXPECT_EQ(noise->noiseLevel, 0);
  wall->ApplyIteraction();
  EXPECT_EQ(hits, 5);
  EXPECT_TRUE(wall->IsBroken());
  EXPECT_FALSE(wall->canInteract);
  EXPECT_EQ(noise->noiseLevel, 10);
  wall->ApplyIteraction();
  EXPECT_EQ(hits, 5) << "a ruin takes no more strokes";
  EXPECT_EQ(noise->noiseLevel, 10);
  // The event is static and the callback refers to a local counter, so the connection is ended
  // before that counter goes out of scope.
  connection.Disconnect();
}

TEST_F(NeighborBaseTest, a_wall_under_roof_groups_0_and_2_hides_both_when_it_breaks) {
  RaidLayouts(kLayout);
  RaidTarget();
  std::vector<engine::Ref<engine::GameObject>> roofs;
  for (const char* name : {"Roof0", "Roof1", "Roof2"}) roofs.emplace_back(engine::GameObject::Find(name));
  for (const auto& roof : roofs) ASSERT_TRUE(roof && roof->ActiveSelf());
  AnothersWallObject* wall = Piece("wall_a");
  // One stroke left, so the next use breaks the wall at once.
  wall->HitCount = 1;
  wall->ApplyIteraction();
  EXPECT_FALSE(roofs[0]->ActiveSelf());
  // The wall lists groups 0 and 2, so the roof between them has to stay.
  EXPECT_TRUE(roofs[1]->ActiveSelf());
  EXPECT_FALSE(roofs[2]->ActiveSelf());
}

TEST_F(NeighborBaseTest, the_break_shows_the_loot_hides_the_marker_and_borrows_the_pooled_wrecking_model) {
  RaidLayouts(kLayout);
  engine::GameObject* wrecking = engine.CreateObject("Cupboard_destroying");
  wrecking->AddComponent<engine::Animator>();
  wrecking->AddComponent<DisableAnothersWallObject>();
  wrecking->SetActive(false);
  // The pool's list is filled while the template builds the object, and the pool stands before the
  // target is made, ready for the break to borrow from.
  engine.Templates().Register("Test/Pool", [wrecking](engine::GameObject& root) {
    root.AddComponent<NeighborObjectPool>()->PoolObjects.emplace_back(wrecking);
  });
  engine.Templates().Instantiate("Test/Pool");
  // The first number picks the layout, the second the cupboard's loot option.
  services.Random().QueueInt(0);
  services.Random().QueueInt(1);  // the cupboard's choice at the start
  RaidTarget();
  AnothersWallObject* cupboard = Piece("cupboard_1");
  cupboard->HitCount = 1;
  cupboard->ApplyIteraction();
  EXPECT_TRUE(wrecking->ActiveSelf());
  // The borrowed model must be moved to the piece that broke: the cupboard stands at x 2.
  EXPECT_NEAR(wrecking->transform().Position().x, 2, 1e-5f);
  EXPECT_FALSE(Active(Models(*cupboard).buildingModel));
  EXPECT_TRUE(cupboard->GeneratorSelection()->CurrentLoot->gameObject().ActiveSelf());
  EXPECT_FALSE(Child(cupboard->gameObject(), "Marker")->ActiveSelf());
  // Called directly, without playing an animation to its end; the model then switches itself off,
  // as it was before it was borrowed.
  wrecking->GetComponent<DisableAnothersWallObject>()->ShowDestroyedModel();
  EXPECT_FALSE(wrecking->ActiveSelf());
}

// Sets the broken flag before the first frame, so the piece has to work out its look from that
// flag at its start, with no stroke and no break. The loot, the ruin, the roof above and the
// refusal of further use must all match a piece broken in play.
TEST_F(NeighborBaseTest, a_restored_broken_piece_shows_its_ruin_and_its_loot_at_the_start) {
  engine::GameObject* object = engine.CreateObject("Piece");
  object->SetActive(false);
  MakePiece(*object, "Cupboard", 3);
  auto* piece = object->GetComponent<AnothersWallObject>();
  engine::GameObject* roof = engine.CreateObject("Roof7");
  piece->RoofObjects.emplace_back(roof);
  object->SetActive(true);
  piece->IsBroken(true);  // what the location restore does before the piece's first frame
  Frames(1);
  EXPECT_TRUE(Active(Models(*piece).destroyedModel));
  EXPECT_FALSE(Active(Models(*piece).buildingModel));
  EXPECT_TRUE(piece->GeneratorSelection()->CurrentLoot->gameObject().ActiveSelf());
  EXPECT_FALSE(roof->ActiveSelf());
  EXPECT_FALSE(piece->canInteract);
}

// The counterpart of the restored ruin: without the flag, the same start shows the intact model
// and keeps the chosen loot hidden inside it.
TEST_F(NeighborBaseTest, an_intact_piece_shows_its_model_and_hides_its_loot) {
  engine::GameObject* object = engine.CreateObject("Piece");
  MakePiece(*object, "Cupboard", 3);
  Frames(1);
  auto* piece = object->GetComponent<AnothersWallObject>();
  EXPECT_TRUE(Active(Models(*piece).buildingModel));
  EXPECT_FALSE(Active(Models(*piece).destroyedModel));
  EXPECT_FALSE(piece->GeneratorSelection()->CurrentLoot->gameObject().ActiveSelf());
}

// ---- The fixed base

TEST_F(NeighborBaseTest, the_fixed_base_groups_walls_and_furniture_by_room_and_names_its_boxes) {
  Layout("NeighborBuildings/Building1/Step0", kLayout);
  auto* base = engine.CreateObject("Base")->AddComponent<NeighborLocationController>();
  // Selects the folder of the layout registered above, Building1.
  base->BuildingNumber = 1;
  Frames(1);
  ASSERT_TRUE(base->Location.has_value());
  ASSERT_EQ(base->Rooms.size(), 3u);
  // Three walls are listed but two are built: the first stands in rooms 0 and 2, the last in room
  // 1, and the one without a template in none.
  EXPECT_EQ(base->Rooms[0].Walls.size(), 1u);
  EXPECT_EQ(base->Rooms[1].Walls.size(), 1u);
  EXPECT_EQ(base->Rooms[2].Walls.size(), 1u);
  // A wall under two roof groups is one object referred to by both rooms, not a copy in each.
  EXPECT_EQ(base->Rooms[0].Walls[0].Get(), base->Rooms[2].Walls[0].Get());
  EXPECT_EQ(base->Rooms[1].Mechanism.size(), 1u);
  ASSERT_EQ(base->Rooms[0].Mechanism.size(), 1u);
  EXPECT_EQ(base->Rooms[0].Mechanism[0]->GetComponent<BoxTrigger>()->uniqueName(), "box_1");
  // The carpet has room number -1, so it appears in no room's list but still counts among the
  // items.
  EXPECT_EQ(base->Items.size(), 5u) << "two walls and three furniture pieces";
  EXPECT_EQ(Piece("cupboard_1"), nullptr) << "the fixed base names only the loot choice";
  // The two walls come first in the items, so index 2 is the first piece of furniture in the
  // layout, the cupboard.
  GeneratorSelection* selection = base->Items[2]->GetComponent<GeneratorSelection>();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->UniqueName, "cupboard_1");
}

// Rooms are matched by the number of a roof group, not by its place in the list: group 4 is the
// one at index 0. The numbers 6 and 9 match no group, so each is logged and left out, while the
// wall keeps its place in room 4 and that one roof.
TEST_F(NeighborBaseTest, a_room_number_without_a_roof_group_is_left_out_with_a_log_line) {
  Layout("NeighborBuildings/Building1/Step0", R"({
    "Roofs": [{"Number": 4, "RoofPosition": []}],
    "Walls": [{"PrefabName": "Wall", "Roofs": [4, 6], "UniqueName": "w"}],
    "Mechanism": [{"PrefabName": "Cupboard", "RoomNumber": 9, "UniqueName": "c"}]})");
  auto* base = engine.CreateObject("Base")->AddComponent<NeighborLocationController>();
  base->BuildingNumber = 1;
  Frames(1);
  ASSERT_EQ(base->Rooms.size(), 1u);
  EXPECT_EQ(base->Rooms[0].Walls.size(), 1u) << "group 4 is the first room";
  EXPECT_TRUE(base->Rooms[0].Mechanism.empty());
  EXPECT_TRUE(Logged("room 6"));
  EXPECT_TRUE(Logged("room 9"));
  EXPECT_EQ(Piece("w")->RoofObjects.size(), 1u);
}

// Two steps of a single building count as 2: the count goes by layout texts, not by buildings.
TEST_F(NeighborBaseTest, the_count_of_fixed_layouts_is_what_the_folder_holds) {
  Layout("NeighborBuildings/Building1/Step0", "{}");
  Layout("NeighborBuildings/Building1/Step1", "{}");
  EXPECT_EQ(NeighborLocationController::GetCountLocations(), 2);
}

// ---- The bunker's hidden rooms

TEST_F(NeighborBaseTest, the_bunker_door_opens_each_hidden_room_once) {
  engine::GameObject* doorObject = engine.CreateObject("BunkerDoor");
  auto* door = doorObject->AddComponent<BunkerDoor>();
  door->MeshObstracle = doorObject->AddComponent<engine::NavObstacle>();
  engine::GameObject* cover = engine.CreateObject("Cover");
  cover->AddComponent<HiddenRoom>();
  door->hiddenRoomObjects.emplace_back(cover);
  // An empty entry, which opening the door has to pass over.
  door->hiddenRoomObjects.emplace_back();
  // A reference that turns empty once the cover is destroyed, which shows after the next frame.
  engine::Ref<engine::GameObject> kept(cover);
  door->OpenDoor();
  EXPECT_TRUE(door->isOpen);
  EXPECT_FALSE(door->MeshObstracle->Enabled());
  Frames(1);
  EXPECT_FALSE(kept);
  // The door still lists the cover, which no longer exists by now; opening again has to cope with
  // that, and the test passes by getting through the call.
  door->OpenDoor();
}

}  // namespace
}  // namespace vorlane::testing
