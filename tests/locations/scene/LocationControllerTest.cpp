// The location controller: placing the arriving player, the spawn counts and points with
// scripted draws, the free-point test, the copies and their parents, the generated crates'
// names, and nothing spawned over a saved state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/LocationSaverLoader.h"
#include "locations/LocationSettings.h"
#include "locations/scene/LocationController.h"
#include "starterkit/cameras/FollowTarget.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/locations/SpawnOffsets.h"

namespace {

// Tests describe rules with Rule, put them on an inactive controller with Controller, queue
// scripted random draws, and then call Start, which wakes the controller and runs the frame in
// which it spawns. Draws have to be queued before Start, in the order in which the controller
// takes them. Results are read back through Copies, by name and tag, or from the log.
class LocationControllerTest : public vorlane::testing::EngineFixture {
 protected:
  LocationControllerTest() {
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    // The saved-state test stores its save under a key that ends in this name.
    game->CurrentLocation = "GhostForest";
    game->difficulty = DifficultyType::Easy;
    // Templates are registered as the rule's type, a slash and its object name. The tag matters
    // twice: Copies finds objects by it, and a tagged copy blocks later spawn points.
    engine.Templates().Register("Resource/PineTree", [](engine::GameObject& root) { root.Tag("Resource"); });
    engine.Templates().Register("Resource/StoneMine", [](engine::GameObject& root) { root.Tag("Resource"); });
    engine.Templates().Register("Decorations/Rock",
                                [](engine::GameObject& root) { root.Tag("Decorations"); });
    engine.Templates().Register("Resource/LootCrate", [](engine::GameObject& root) {
      root.Tag("Resource");
      root.AddComponent<Velkin::Pallimor::BoxTrigger>();
    });
  }

  static SpawnSettings Rule(const char* object, int32_t min, int32_t max, float radius,
                            const char* type = "Resource") {
    SpawnSettings rule;
    rule.Object = object;
    rule.enemyCountMin = min;
    rule.enemyCountMax = max;
    rule.radius = radius;
    rule.Type = type;
    return rule;
  }
  // A controller whose first frame spawns the rules on the current difficulty.
  LocationController* Controller(std::vector<SpawnSettings> rules, glm::vec3 at = {0, 0, 0}) {
    engine::GameObject* o = engine.CreateObject("LocationController");
    // Stays inactive until Start, so a test can still change the rules or add difficulties before
    // the controller reads them.
    o->SetActive(false);
    o->transform().Position(at);
    auto* controller = o->AddComponent<LocationController>();
    SpawnSettingsDifficulty easy;
    easy.difficulty = DifficultyType::Easy;
    easy.spawnSettingsArray = std::move(rules);
    controller->spawnSettingsDifficultyArray.push_back(std::move(easy));
    return controller;
  }
  void Start(LocationController* controller) {
    controller->gameObject().SetActive(true);
    Frames(1);
  }
  // Looks only under these two tags, so a copy from a template with another tag would not be seen.
  // The results are grouped by tag, Resource first.
  std::vector<glm::vec3> Copies(const std::string& name) {
    std::vector<glm::vec3> at;
    for (auto* tag : {"Resource", "Decorations"}) {
      for (engine::GameObject* o : engine::GameObject::FindAllWithTag(tag)) {
        if (o->Name() == name + "(Clone)") at.push_back(o->transform().Position());
      }
    }
    return at;
  }
  engine::GameObject* Tagged(const char* name, const char* tag, glm::vec3 at) {
    engine::GameObject* o = engine.CreateObject(name);
    o->Tag(tag);
    o->transform().Position(at);
    return o;
  }
  // Each pair is an x and z offset from the controller for one candidate point, used in the order
  // given.
  void Draws(const std::vector<std::pair<float, float>>& offsets) {
    vorlane::testing::QueueOffsets(services.Random(), offsets);
  }
  bool Logged(const std::string& part) { return services.LogLines().Contains(part); }

  platform::fakes::PlatformTestServices services;
  GameManager* game = nullptr;
};

// ---- Counts

struct CountCase {
  // Becomes part of the generated test name, so it may hold only letters, digits and underscores.
  const char* what;
  int32_t min, max;
  std::vector<int32_t> countDraws;  // scripted; none takes the seeded draw
  size_t spawned;
};

class LocationControllerCountTest : public LocationControllerTest,
                                    public ::testing::WithParamInterface<CountCase> {};

TEST_P(LocationControllerCountTest, spawns_the_drawn_number_of_copies) {
  const CountCase& c = GetParam();
  for (int32_t n : c.countDraws) services.Random().QueueInt(n);
  // A copy without a free point is skipped, so the radius is wide enough for the count alone to
  // decide how many stand.
  Start(Controller({Rule("PineTree", c.min, c.max, 50)}));
  EXPECT_EQ(Copies("PineTree").size(), c.spawned);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocationControllerCountTest,
                         ::testing::Values(CountCase{"zero_to_zero_spawns_nothing", 0, 0, {}, 0},
                                           CountCase{"two_to_two_spawns_two", 2, 2, {}, 2},
                                           CountCase{"one_to_four_drawn_three", 1, 4, {3}, 3}),
                         vorlane::testing::CaseNames([](const CountCase& c) { return std::string(c.what); }));

// Forty rules of 0 to 1 must give a total strictly between 0 and 40, which shows that both ends
// can be drawn. If the maximum were excluded, the total would be 0.
TEST_F(LocationControllerTest, the_count_reaches_its_maximum) {
  std::vector<SpawnSettings> rules(40, Rule("PineTree", 0, 1, 200));
  Start(Controller(rules));
  const size_t spawned = Copies("PineTree").size();
  EXPECT_GT(spawned, 0u) << "a rule of 0 to 1 must sometimes draw 1";
  EXPECT_LT(spawned, 40u);
}

// ---- Points

TEST_F(LocationControllerTest,
       radius_zero_tries_the_controller_first_and_then_straight_above_at_twice_its_height) {
  // The first copy takes the controller's own point. The second goes to height 2 * 2 = 4, which is
  // 2 units away and so beyond the 1.73 that blocks. The third has only that same point left to
  // try.
  Start(Controller({Rule("PineTree", 3, 3, 0)}, {5, 2, 5}));
  EXPECT_EQ(Copies("PineTree"), (std::vector<glm::vec3>{{5, 2, 5}, {5, 4, 5}}))
      << "the third copy finds no free point and is skipped";
}

TEST_F(LocationControllerTest, candidates_around_the_controller_lie_at_twice_its_height) {
  Draws({{3, -4}});
  // The offset applies to x and z and the height is doubled: (10 + 3, 1 * 2, 10 - 4) gives (13, 2,
  // 6).
  Start(Controller({Rule("PineTree", 1, 1, 10)}, {10, 1, 10}));
  EXPECT_EQ(Copies("PineTree"), std::vector<glm::vec3>{glm::vec3(13, 2, 6)});
}

// The draws list blocked candidates first and the free one last. The controller stands at the
// origin, so each offset is also the candidate's position, at height 0.
struct PointCase {
  const char* what;
  const char* blockerTag;
  glm::vec3 blockerAt;
  std::vector<std::pair<float, float>> draws;
  glm::vec3 spawnedAt;
};

class LocationControllerPointTest : public LocationControllerTest,
                                    public ::testing::WithParamInterface<PointCase> {};

TEST_P(LocationControllerPointTest, a_copy_goes_to_the_first_free_candidate) {
  const PointCase& c = GetParam();
  Tagged("Blocker", c.blockerTag, c.blockerAt);
  Draws(c.draws);
  Start(Controller({Rule("StoneMine", 1, 1, 10)}));
  EXPECT_EQ(Copies("StoneMine"), std::vector<glm::vec3>{c.spawnedAt});
}

// A decoration blocks below 3 units, so 2.9 is refused and exactly 3 is accepted. Other listed
// tags block below a squared distance of 3: 1.7 gives 2.89 and is refused, 1.74 gives 3.03 and is
// accepted. The enemy case refuses its own spot and accepts one 1.8 away, while the untagged
// object is ignored even at distance 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocationControllerPointTest,
    ::testing::Values(
        PointCase{
            "a_decoration_blocks_within_3", "Decorations", {0, 0, 0}, {{1, 1}, {2.9f, 0}, {3, 0}}, {3, 0, 0}},
        PointCase{"another_tagged_object_blocks_within_1_73",
                  "Resource",
                  {0, 0, 0},
                  {{1.7f, 0}, {1.74f, 0}},
                  {1.74f, 0, 0}},
        PointCase{"an_enemy_blocks_like_a_resource", "Enemy", {4, 0, 4}, {{4, 4}, {4, 5.8f}}, {4, 0, 5.8f}},
        PointCase{"an_untagged_object_does_not_block", "Untagged", {1, 0, 1}, {{1, 1}}, {1, 0, 1}}),
    vorlane::testing::CaseNames([](const PointCase& c) { return std::string(c.what); }));

TEST_F(LocationControllerTest, nothing_spawns_within_a_unit_of_a_not_for_spawn_collider) {
  engine::GameObject* pond = Tagged("Pond", "NotForSpawn", {0, 0, 0});
  // Here the collider's surface counts, not the object's centre: with radius 2, a point at 2.5 is
  // only 0.5 from it and is refused, while 3.2 leaves 1.2. Both points are further than 1.73 from
  // the centre, so the tag distance alone would not refuse the first.
  pond->AddComponent<engine::SphereCollider>()->radius = 2;
  Draws({{2.5f, 0}, {3.2f, 0}});
  Start(Controller({Rule("StoneMine", 1, 1, 10)}));
  EXPECT_EQ(Copies("StoneMine"), std::vector<glm::vec3>{glm::vec3(3.2f, 0, 0)});
}

// The check is static and needs no controller. The rock is 2 units from the point, so it blocks at
// distance 3, does not block at distance 1, and is not considered when its tag is left out of the
// list.
TEST_F(LocationControllerTest, the_free_point_test_is_open_to_other_spawners) {
  Tagged("Rock", "Decorations", {0, 0, 0});
  const std::vector<std::string> tags{"Enemy", "Decorations"};
  EXPECT_FALSE(LocationController::CheckEmptySpawnPoint({2, 0, 0}, tags, 3));
  EXPECT_TRUE(LocationController::CheckEmptySpawnPoint({2, 0, 0}, tags, 1));
  EXPECT_TRUE(LocationController::CheckEmptySpawnPoint({2, 0, 0}, {"Enemy"}, 3));
}

// ---- Copies

TEST_F(LocationControllerTest, rules_of_one_type_share_a_parent_and_paths_follow_the_rule) {
  // No "Decorations/Boulder" template is registered, so the copy can only come from the path, as
  // "Decorations/Rock".
  SpawnSettings rock = Rule("Boulder", 1, 1, 0, "Decorations");
  rock.path = "Rock";
  rock.radius = 30;
  // One draw per rule, with points over 28 units apart, so no candidate is refused and no further
  // draw is taken.
  Draws({{0, 0}, {20, 20}, {-20, -20}});
  Start(Controller({Rule("PineTree", 1, 1, 30), Rule("StoneMine", 1, 1, 30), rock}));
  engine::GameObject* parent = engine::GameObject::Find("Resource");
  ASSERT_NE(parent, nullptr);
  // The parent is named after the rule type, and its children follow the order of the rules.
  ASSERT_EQ(parent->ChildCount(), 2u);
  EXPECT_EQ(parent->Child(0)->Name(), "PineTree(Clone)");
  EXPECT_EQ(parent->Child(1)->Name(), "StoneMine(Clone)");
  EXPECT_EQ(engine::GameObject::FindAllWithTag("Decorations").size(), 1u)
      << "the path takes the place of the name";
}

TEST_F(LocationControllerTest, a_missing_template_is_logged_and_the_other_rules_still_spawn) {
  // The missing template comes first, so a controller that stopped at it would leave no PineTree.
  Start(Controller({Rule("Birch", 1, 1, 30), Rule("PineTree", 1, 1, 30)}));
  EXPECT_TRUE(Logged("Resource Resource\\Birch not exitst"));
  EXPECT_EQ(Copies("PineTree").size(), 1u);
}

TEST_F(LocationControllerTest, a_copy_turns_and_grows_by_its_draws) {
  SpawnSettings rule = Rule("PineTree", 1, 1, 0);
  rule.randomRotate = true;
  rule.coeffScale = 0.5f;
  services.Random().QueueFloat(0);
  services.Random().QueueFloat(1);
  Start(Controller({rule}));
  engine::GameObject* tree = engine::GameObject::Find("PineTree(Clone)");
  ASSERT_NE(tree, nullptr);
  // The first candidate of radius 0 draws nothing: the two draws are the turn and the growth.
  EXPECT_NEAR(tree->transform().EulerAngles().y, 0, 1e-3f);
  // The second draw is used as the scale itself on all three axes: 1 gives (1, 1, 1) here, and 1.5
  // below gives (1.5, 1.5, 1.5).
  EXPECT_EQ(tree->transform().LocalScale(), glm::vec3(1, 1, 1));

  // This controller is never activated. Spawn is called on it directly with a chosen point, so the
  // only draws taken are again the turn and then the growth.
  auto* controller = Controller({});
  services.Random().QueueFloat(90);
  services.Random().QueueFloat(1.5f);
  engine::GameObject* second = controller->Spawn(rule, {3, 0, 3});
  EXPECT_NEAR(second->transform().EulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(second->transform().LocalScale(), glm::vec3(1.5f, 1.5f, 1.5f));
}

TEST_F(LocationControllerTest, generated_crates_are_named_by_the_savers_box_counter) {
  // The saver must exist before Start, since the crates take their numbers from it while they
  // spawn. Numbering starts at 1.
  engine.CreateObject("LocationSaver")->AddComponent<LocationSaverLoader>();
  Start(Controller({Rule("LootCrate", 2, 2, 30)}));
  std::vector<std::string> names;
  for (auto* box : engine.FindObjectsOfType<Velkin::Pallimor::BoxTrigger>()) {
    EXPECT_TRUE(box->isGenDynamic);
    names.push_back(box->uniqueName());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"BoxDyn1", "BoxDyn2"}));
}

TEST_F(LocationControllerTest, over_a_saved_state_nothing_spawns_and_the_box_counter_stays_at_zero) {
  // The save has to be stored before the saver and the controller start. Even one with an empty
  // item list counts as a saved state and stops the spawning.
  GP_PlayerPrefs::SetString("LocationSaveGhostForest", R"({"Items":[]})");
  auto* saver = engine.CreateObject("LocationSaver")->AddComponent<LocationSaverLoader>();
  Start(Controller({Rule("LootCrate", 2, 2, 30), Rule("PineTree", 1, 1, 30)}));
  EXPECT_TRUE(engine.FindObjectsOfType<Velkin::Pallimor::BoxTrigger>().empty());
  EXPECT_TRUE(Copies("PineTree").empty());
  // 1 is the number the first crate takes in the test above, so getting it here shows that no
  // crate has used the counter.
  EXPECT_EQ(saver->numBoxDyn(), 1) << "no box was counted before";
  // The frame rate is still set when spawning is skipped for a save; in the disabled controller's
  // test below it is not.
  EXPECT_EQ(engine.Time().TargetFrameRate(), 30);
}

TEST_F(LocationControllerTest, a_disabled_controller_builds_its_tags_and_nothing_else) {
  LocationController* controller = Controller({Rule("PineTree", 1, 1, 30)});
  // Must be cleared before Start, because the spawning happens in the first frame.
  controller->spawnEnabled = false;
  Start(controller);
  EXPECT_EQ(controller->tags, (std::vector<std::string>{"Enemy", "Resource", "DoorOpen", "Decorations"}));
  EXPECT_TRUE(Copies("PineTree").empty());
  EXPECT_NE(engine.Time().TargetFrameRate(), 30);
}

TEST_F(LocationControllerTest, only_the_current_difficulty_spawns) {
  LocationController* controller = Controller({Rule("PineTree", 1, 1, 30)});
  SpawnSettingsDifficulty hard;
  hard.difficulty = DifficultyType::Hard;
  hard.spawnSettingsArray = {Rule("StoneMine", 2, 2, 30)};
  // The fixture sets the manager to Easy, so this entry must be passed over although it stands in
  // the same array.
  controller->spawnSettingsDifficultyArray.push_back(hard);
  Start(controller);
  EXPECT_EQ(Copies("PineTree").size(), 1u);
  EXPECT_TRUE(Copies("StoneMine").empty());
}

TEST_F(LocationControllerTest, spawning_rebuilds_the_navigation_surface) {
  engine::GameObject* floor = engine.CreateObject("Floor");
  floor->AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
  // The box is 1 high, so lowering its centre by half puts the walkable top at height 0, where the
  // controller stands.
  floor->transform().Position({0, -0.5f, 0});
  auto* surface = floor->AddComponent<engine::NavMeshSurface>();
  Frames(1);
  ASSERT_TRUE(surface->Installed());
  // Installing the surface may already have counted, so the test compares with this value and not
  // with zero.
  const int32_t before = surface->RebuildCount();
  Start(Controller({Rule("PineTree", 1, 1, 5)}));
  EXPECT_EQ(surface->RebuildCount(), before + 1);
  Start(Controller({}));
  EXPECT_EQ(surface->RebuildCount(), before + 1) << "nothing spawned, nothing rebuilt";
}

// ---- Placement

class LocationControllerPlacementTest : public LocationControllerTest {
 protected:
  LocationControllerPlacementTest() {
    registry = engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    camera = engine.CreateObject("CameraRig")->AddComponent<FollowTarget>();
    // The camera's expected place is its target plus this offset, so the target (10, 0, 20) puts
    // it at (10, 10, 15).
    camera->offset = {0, 10, -5};
    player = Tagged("Player", "Player", {0, 0, 0});
  }
  // Returns the controller still inactive, so a test can append entries first. The entry has no
  // spawn rules, so only the placement is exercised.
  LocationController* Placed(DifficultyType difficulty, engine::GameObject* point) {
    engine::GameObject* o = engine.CreateObject("LocationController");
    o->SetActive(false);
    auto* controller = o->AddComponent<LocationController>();
    SpawnSettingsDifficulty entry;
    entry.difficulty = difficulty;
    entry.PointSpawnHero = point;
    controller->spawnSettingsDifficultyArray.push_back(entry);
    return controller;
  }
  engine::GameObject* Point(const char* name, glm::vec3 at) {
    engine::GameObject* o = engine.CreateObject(name);
    o->transform().Position(at);
    return o;
  }

  LocationSettings* registry = nullptr;
  FollowTarget* camera = nullptr;
  engine::GameObject* player = nullptr;
};

TEST_F(LocationControllerPlacementTest, on_foot_the_player_and_the_camera_go_to_the_difficultys_hero_point) {
  LocationController* controller = Placed(DifficultyType::Hard, Point("HardPoint", {50, 0, 50}));
  // Neither Easy entry sets its difficulty; both rely on the struct's default. The order is the
  // point of the test: the Hard entry and the Easy one without a hero point must both be passed
  // over before the last is used.
  SpawnSettingsDifficulty easyWithoutPoint;
  controller->spawnSettingsDifficultyArray.push_back(easyWithoutPoint);
  SpawnSettingsDifficulty easy;
  easy.PointSpawnHero = Point("EasyPoint", {10, 0, 20});
  controller->spawnSettingsDifficultyArray.push_back(easy);
  controller->gameObject().SetActive(true);
  EXPECT_EQ(player->transform().Position(), glm::vec3(10, 0, 20));
  EXPECT_EQ(camera->transform().Position(), glm::vec3(10, 10, 15));
  // On foot the registry stays where it was; only an arrival by vehicle moves it.
  EXPECT_EQ(registry->transform().Position(), glm::vec3(0, 0, 0));
}

TEST_F(LocationControllerPlacementTest, by_vehicle_the_registry_moves_and_the_camera_looks_at_the_road_end) {
  game->travelTransport = Transport::Moto;
  LocationSettings::TransportSettigns moto;
  moto.TransportType = Transport::Moto;
  moto.ArriveEndPosition = Point("RoadEnd", {30, 0, 4});
  registry->TransportTypes.push_back(moto);
  registry->transform().Position({1, 0, 1});
  LocationController* controller = Placed(DifficultyType::Easy, Point("EasyPoint", {10, 0, 20}));
  controller->gameObject().SetActive(true);
  // The registry is shifted 14 units along x, from 1 to 15. RoadEnd is not its child and stays
  // put, so the camera goes to (30, 0, 4) plus the offset, which is (30, 10, -1).
  EXPECT_EQ(registry->transform().Position(), glm::vec3(15, 0, 1));
  EXPECT_EQ(camera->transform().Position(), glm::vec3(30, 10, -1));
  EXPECT_EQ(player->transform().Position(), glm::vec3(0, 0, 0)) << "the drive places the player";
}

TEST_F(LocationControllerPlacementTest, by_vehicle_without_an_entry_for_it_the_camera_stays) {
  // No transport entry is added to the registry, so there is no road end to look at. The shift of
  // 14 along x still happens, which shows that it doesn't depend on finding an entry.
  game->travelTransport = Transport::HangGlider;
  camera->transform().Position({7, 7, 7});
  LocationController* controller = Placed(DifficultyType::Easy, Point("EasyPoint", {10, 0, 20}));
  controller->gameObject().SetActive(true);
  EXPECT_EQ(registry->transform().Position(), glm::vec3(14, 0, 0));
  EXPECT_EQ(camera->transform().Position(), glm::vec3(7, 7, 7));
}

}  // namespace
