// A walk from the stand-in world map to the forest and back: the "Locations" buttons, the
// loading scene, the forest spawned for the chosen difficulty around the player's start, a visit
// that changes it, and the return that finds it as it was left — on the same difficulty only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "characters/DamageType.h"
#include "characters/Enemies/EnemyCharacterController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationService.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/LocationSaverLoader.h"
#include "locations/containers/ContainerObject.h"
#include "locations/gathering/MiningObject.h"
#include "locations/gathering/PineTreeObject.h"
#include "locations/scene/LocationController.h"
#include "starterkit/cameras/FollowTarget.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedBundles.h"
#include "support/ShippedContent.h"

namespace {

using Velkin::Pallimor::BoxTrigger;

// Drives the real scenes through one engine and one GameManager that live for the whole test, so
// what one visit leaves behind is there for the next. A visit is Travel, some changes in the
// forest, then Leave; a second Travel is the return. Pointers found in the forest belong to that
// visit, so tests carry names, positions, item IDs and counts across a Leave and look the objects
// up again.
class GhostForestSceneTest : public vorlane::testing::EngineFixture {
 protected:
  GhostForestSceneTest() {
    const std::filesystem::path content = vorlane::testing::UseShippedContent(engine);
    // The bundle setup below takes both the content path and this manager, so it has to come last
    // of the three.
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    // The forest comes from the downloaded "scenes" bundle, where the loading scene looks for it.
    vorlane::testing::UseShippedBundles(engine, content, services.DataFolder().Path(), *game);
    Frames(1);
  }

  // Presses a button of the stand-in map and waits for the forest.
  void Travel(const std::string& label) {
    // The ASSERT macros return from the function they stand in, which is why these helpers return
    // void and why Entry, which returns a reference, uses ADD_FAILURE instead.
    ASSERT_TRUE(engine.Scenes().LoadScene("Locations"));
    Frames(1);
    // The label is the button's name under the canvas and picks the difficulty too: "GhostForest
    // Easy" is looked up as "Canvas/GhostForest Easy".
    engine::GameObject* pressed = engine::GameObject::Find("Canvas/" + label);
    ASSERT_NE(pressed, nullptr) << label;
    // Pressed inside a frame, as the pointer presses it.
    auto* button = pressed->GetComponent<engine::Button>();
    // The hook would run at the start of every frame while it is registered. Clearing the pointer
    // after the first press keeps it to one press, and because the lambda captures the local by
    // reference it has to be removed before Travel returns.
    const auto hook = engine.AddHook(engine::Phase::FrameStart, [&] {
      if (button != nullptr) button->Press();
      button = nullptr;
    });
    Frames(1);
    engine.RemoveHook(hook);
    const bool arrived =
        FramesUntil([&] { return engine.Scenes().ActiveScene().name == "GhostForest"; }, 600, 0.05f);
    // The log is reported before the assertion below leaves the function, so a failed journey
    // shows what the game logged on the way.
    if (!arrived) {
      for (const auto& [level, line] : services.LogLines().Lines()) ADD_FAILURE() << line;
    }
    ASSERT_TRUE(arrived) << engine.Scenes().ActiveScene().name;
    // The wait above ends as soon as the scene's name changes; these frames let the new scene run
    // before the caller inspects it.
    Frames(2);
  }
  // Goes through the GameManager, unlike Travel, which opens the map straight through the scene
  // manager. Returns once the map is the active scene.
  void Leave() {
    game->LoadScene("Locations");
    ASSERT_TRUE(FramesUntil([&] { return engine.Scenes().ActiveScene().name == "Locations"; }, 600, 0.05f));
  }
  // Matches the exact name with the "(Clone)" suffix, so "StoneMine" finds spawned copies but not
  // an object placed in the scene as plain "StoneMine". The pointers are not owned and hold only
  // while those objects live.
  std::vector<engine::GameObject*> Spawned(const std::string& name) {
    std::vector<engine::GameObject*> found;
    engine.ForEachObject(
        [&](engine::GameObject& o) {
          if (o.Name() == name + "(Clone)") found.push_back(&o);
        },
        false);
    return found;
  }
  // Needs a scene with a LocationController whose array is not empty. The result refers into that
  // controller, so it must not be kept across a scene change. A missing difficulty fails the test
  // but still returns the first entry, so the caller has something to read.
  const SpawnSettingsDifficulty& Entry(DifficultyType difficulty) {
    auto* controller = engine::FindObjectOfType<LocationController>();
    for (const auto& entry : controller->spawnSettingsDifficultyArray) {
      if (entry.difficulty == difficulty) return entry;
    }
    ADD_FAILURE() << "no entry";
    return controller->spawnSettingsDifficultyArray.front();
  }

  platform::fakes::PlatformTestServices services;
  // Not owned. The tests go on reading it after scene changes, so it has to outlive each visit.
  GameManager* game = nullptr;
};

// Three visits in one test: the first on Easy changes the forest, the second on Easy must find
// those changes, and the third on Medium must find none of them. Values recorded in the first
// visit are the expectations for the other two.
TEST_F(GhostForestSceneTest, a_visit_is_kept_on_its_difficulty_and_discarded_on_another) {
  Travel("GhostForest Easy");
  EXPECT_EQ(game->CurrentLocation, "GhostForest");
  EXPECT_EQ(game->difficulty, DifficultyType::Easy);
  // No transport means arriving on foot, the case in which the controller puts the player at the
  // hero point checked below.
  EXPECT_EQ(game->travelTransport, Transport::None);

  // The player stands at the Easy point, on the Detour surface.
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  const glm::vec3 start = Entry(DifficultyType::Easy).PointSpawnHero->transform().Position();
  EXPECT_LT(glm::distance(player->transform().Position(), start), 0.5f);
  auto* surface = engine::FindObjectOfType<engine::NavMeshSurface>();
  ASSERT_NE(surface, nullptr);
  EXPECT_TRUE(surface->Installed());
  EXPECT_TRUE(engine.Module<engine::NavigationService>().navigation().SamplePosition(start, 1).has_value());

  // Each rule's count stands, at free points.
  std::vector<glm::vec3> placed;
  // Copies are counted by object name, so each rule needs an Object of its own: two rules sharing
  // one would be counted together against each range.
  for (const SpawnSettings& rule : Entry(DifficultyType::Easy).spawnSettingsArray) {
    const auto copies = Spawned(rule.Object);
    EXPECT_GE(copies.size(), static_cast<size_t>(rule.enemyCountMin)) << rule.Object;
    EXPECT_LE(copies.size(), static_cast<size_t>(rule.enemyCountMax)) << rule.Object;
    for (auto* copy : copies) placed.push_back(copy->transform().Position());
  }
  // Compares each pair once. The limit is on the squared distance, so 3.0 means about 1.73 units:
  // copies 1.7 apart give 2.89 and fail, while 1.74 apart gives 3.03 and passes.
  for (size_t i = 0; i < placed.size(); ++i) {
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const glm::vec3 d = placed[i] - placed[j];
      EXPECT_GE(glm::dot(d, d), 3.0f) << "copies " << i << " and " << j << " stand too close";
    }
  }

  // The visit: mine a deposit out, fell a tree, hurt the zombie, take from a generated crate.
  const size_t deposits = Spawned("StoneMine").size();
  // The forest's own deposits come back from the save as copies, among the spawned ones.
  size_t ownDeposits = 0;
  // Counts the plain name without the suffix, so none of these is already in the spawned count.
  engine.ForEachObject([&](engine::GameObject& o) { ownDeposits += o.Name() == "StoneMine" ? 1 : 0; }, false);
  const size_t trees = Spawned("PineTree").size();
  // Both counts must be above zero before front() is called, and before one is subtracted from
  // them: they are unsigned, so 0 - 1 would wrap to a huge number.
  ASSERT_GT(deposits, 0u);
  ASSERT_GT(trees, 0u);
  engine::GameObject* deposit = Spawned("StoneMine").front();
  // The position is copied now because the deposit is gone after the frames below.
  const glm::vec3 minedAt = deposit->transform().Position();
  auto* mine = deposit->GetComponent<MiningObject>();
  ASSERT_NE(mine, nullptr);
  // Each stroke as the player's target search leaves it: the room check asked afresh.
  for (int stroke = 0; stroke < 50 && mine->canInteract; ++stroke) {
    mine->ResetInventoryCheck();
    mine->ApplyIteraction();
  }
  engine::GameObject* tree = Spawned("PineTree").front();
  const glm::vec3 felledAt = tree->transform().Position();
  auto* pine = tree->GetComponent<PineTreeObject>();
  ASSERT_NE(pine, nullptr);
  for (int stroke = 0; stroke < 50 && pine->canInteract; ++stroke) {
    pine->ResetInventoryCheck();
    pine->ApplyIteraction();
  }
  // Lets the effects of the last strokes play out. The two resources end differently: the deposit
  // leaves the scene, while the tree's object stays and loses its tag, so its pointer is still
  // read here.
  Frames(2);
  EXPECT_EQ(Spawned("StoneMine").size(), deposits - 1) << "the mined deposit is gone";
  EXPECT_EQ(tree->Tag(), "Untagged") << "the felled tree is spent";

  EnemyCharacterController* zombie = engine::FindObjectOfType<EnemyCharacterController>();
  ASSERT_NE(zombie, nullptr);
  // Also the reference for the Medium visit at the end, where an unhurt zombie must have this
  // health again.
  const int32_t full = zombie->Health();
  zombie->TakeDamage(25, DamageType::Hit);
  const int32_t hurt = zombie->Health();
  // Only a drop is required, not exactly 25, so the test doesn't depend on how damage is reduced.
  ASSERT_LT(hurt, full);
  auto crates = Spawned("LootCrate");
  ASSERT_FALSE(crates.empty());
  auto* crate = crates.front()->GetComponent<BoxTrigger>();
  ASSERT_TRUE(crate->isGenDynamic);
  const std::string crateName = crate->uniqueName();
  // A search from the end limited to position 0 is a "starts with" test: "BoxDyn1" gives 0, and a
  // name without that prefix gives npos.
  EXPECT_EQ(crateName.rfind("BoxDyn", 0), 0u);
  auto items = crate->items();
  // Slots may be empty, so this looks for the first one that holds an item. It is cleared in the
  // local list, and the setter then hands the changed list back to the crate.
  auto taken = std::find_if(items.begin(), items.end(), [](const auto& item) { return item != nullptr; });
  ASSERT_NE(taken, items.end()) << "the crate got its loot";
  *taken = nullptr;
  crate->items(items);
  // Empty slots are skipped, so the later comparison covers which items remain and their order,
  // not the slots they lie in.
  std::vector<uint32_t> left;
  for (const auto& item : items) {
    if (item) left.push_back(item->ID());
  }

  // From here on the objects of the first visit are not touched: the zombie is looked up again,
  // and of the crates list only the size is used.
  Leave();
  Travel("GhostForest Easy");
  EXPECT_TRUE(LocationSaverLoader::Instance()->isLoaded);
  zombie = engine::FindObjectOfType<EnemyCharacterController>();
  ASSERT_NE(zombie, nullptr);
  EXPECT_EQ(zombie->Health(), hurt) << "the zombie keeps its wounds";
  // The crate is a new object after the return, so its unique name is what identifies it.
  BoxTrigger* again = nullptr;
  for (auto* box : engine.FindObjectsOfType<BoxTrigger>()) {
    if (box->uniqueName() == crateName) again = box;
  }
  ASSERT_NE(again, nullptr) << "the generated crate is made again";
  std::vector<uint32_t> still;
  for (const auto& item : again->items()) {
    if (item) still.push_back(item->ID());
  }
  EXPECT_EQ(still, left) << "the crate keeps what was left in it";
  // If the spawn rules had run over the restored forest as well, there would be more crates than
  // before.
  EXPECT_EQ(Spawned("LootCrate").size(), crates.size()) << "nothing spawned on top";
  // With 5 spawned deposits and 2 of the forest's own, mining one leaves 5 - 1 + 2 = 6 copies.
  EXPECT_EQ(Spawned("StoneMine").size(), deposits - 1 + ownDeposits);
  EXPECT_EQ(Spawned("PineTree").size(), trees - 1);
  // The first letter picks the spot to compare with: the mined position for StoneMine, the felled
  // one for PineTree. Correct counts alone would not show that the right object is missing.
  for (const char* name : {"StoneMine", "PineTree"}) {
    for (auto* copy : Spawned(name)) {
      EXPECT_GT(glm::distance(copy->transform().Position(), name[0] == 'S' ? minedAt : felledAt), 0.01f)
          << name << " is not made again where it was spent";
    }
  }

  Leave();
  Travel("GhostForest Medium");
  EXPECT_EQ(game->difficulty, DifficultyType::Medium);
  zombie = engine::FindObjectOfType<EnemyCharacterController>();
  ASSERT_NE(zombie, nullptr);
  EXPECT_EQ(zombie->Health(), full) << "another difficulty starts anew";
  const glm::vec3 medium = Entry(DifficultyType::Medium).PointSpawnHero->transform().Position();
  EXPECT_LT(glm::distance(engine::GameObject::FindWithTag("Player")->transform().Position(), medium), 0.5f);
  for (const SpawnSettings& rule : Entry(DifficultyType::Medium).spawnSettingsArray) {
    const auto copies = Spawned(rule.Object);
    EXPECT_GE(copies.size(), static_cast<size_t>(rule.enemyCountMin)) << rule.Object;
    EXPECT_LE(copies.size(), static_cast<size_t>(rule.enemyCountMax)) << rule.Object;
  }
  // The log covers all three visits. The "not exitst" spelling is the one the game logs for a
  // missing template, so it has to stay as it is or this check would match nothing.
  bool saved = false;
  for (const auto& [level, line] : services.LogLines().Lines()) {
    saved = saved || line == "Save Location GhostForestEasy";
    EXPECT_EQ(line.find("not exitst"), std::string::npos) << line;
    EXPECT_EQ(line.find("does not read"), std::string::npos) << line;
  }
  EXPECT_TRUE(saved);
}

TEST_F(GhostForestSceneTest, a_killed_zombies_loot_box_is_searchable_and_kept_with_its_items) {
  Travel("GhostForest Easy");
  auto* zombie = engine::FindObjectOfType<EnemyCharacterController>();
  ASSERT_NE(zombie, nullptr);
  // Meant to exceed the zombie's health in one blow; the frames after it give the death time to
  // produce the box.
  zombie->TakeDamage(1000, DamageType::Hit);
  Frames(60);
  BoxTrigger* loot = nullptr;
  for (auto* box : engine.FindObjectsOfType<BoxTrigger>()) {
    // Inactive loot boxes may exist without having been dropped, so only an active one counts.
    if (box->isLoot && box->gameObject().ActiveInHierarchy()) loot = box;
  }
  ASSERT_NE(loot, nullptr) << "the zombie left its loot box";
  EXPECT_NE(loot->gameObject().GetComponent<ContainerObject>(), nullptr) << "the hand button searches it";
  std::vector<uint32_t> held;
  for (const auto& item : loot->items()) {
    if (item) held.push_back(item->ID());
  }
  // Without this, an empty box before and after the journey would compare equal and prove nothing.
  ASSERT_FALSE(held.empty()) << "its loot table filled it";

  Leave();
  Travel("GhostForest Easy");
  BoxTrigger* again = nullptr;
  for (auto* box : engine.FindObjectsOfType<BoxTrigger>()) {
    if (box->isLoot && box->gameObject().ActiveInHierarchy()) again = box;
  }
  ASSERT_NE(again, nullptr) << "the loot box is made again";
  std::vector<uint32_t> still;
  for (const auto& item : again->items()) {
    if (item) still.push_back(item->ID());
  }
  EXPECT_EQ(still, held);
}

TEST_F(GhostForestSceneTest, the_camera_rig_stays_over_the_walking_player) {
  Travel("GhostForest Easy");
  auto* rig = engine::FindObjectOfType<FollowTarget>();
  ASSERT_NE(rig, nullptr);
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  ASSERT_EQ(rig->target.Get(), hero);
  // Distance between the rig and its ideal place, the hero's position plus the offset. For a hero
  // at (10, 0, 20) and an offset of (0, 10, -5), the ideal place is (10, 10, 15).
  auto gap = [&] {
    return glm::length(rig->transform().Position() - (hero->transform().Position() + rig->offset));
  };
  EXPECT_LT(gap(), 0.05f) << "over the arrival point";
  const glm::vec3 start = hero->transform().Position();
  auto& input = engine.Module<engine::Input>();
  input.SetAxis("Horizontal", 1);
  float widest = 0;
  // Measured after every frame with the largest value kept, so a lag that closes before the end of
  // the walk is still caught.
  for (int frame = 0; frame < 90; ++frame) {
    Frames(1);
    widest = std::max(widest, gap());
  }
  // The axis keeps its value until it is set again; without this the player would walk on and the
  // rig could not settle.
  input.SetAxis("Horizontal", 0);
  // Guards the next check, since a player who stood still would keep the gap small whatever the
  // rig did.
  EXPECT_GT(glm::distance(hero->transform().Position(), start), 3) << "the player walked";
  EXPECT_LT(widest, 0.5f) << "a step behind at most";
  Frames(20);
  EXPECT_LT(gap(), 0.05f) << "settled over the player";
}

}  // namespace
