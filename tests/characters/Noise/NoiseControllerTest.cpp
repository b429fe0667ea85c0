// The raid noise: rises clamped to 100 releasing at most one wave each, waves at points away
// from the player hunting at once, the start settings of wave enemies, the placed enemies set
// hunting one by one after the location's load, the HUD bar and its skulls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Enemies/EnemyFight.h"
#include "characters/Enemies/EnemySpecialCharacterController.h"
#include "characters/Noise/NoiseBarView.h"
#include "characters/Noise/NoiseController.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "locations/FallingObject.h"
#include "locations/LocationSaverLoader.h"
#include "startup/records/SaverLoaderZombie.h"
#include "support/CaseName.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

using Noise::NoiseController;
using Noise::WaveData;
using State = BaseMovementController::CharacterState;

// Drives the noise controller through its public fields and its rise call, then reads the outcome
// from the enemies under the shared "Enemy" parent and from the player controller's count of
// hunters. The first tests replace the wave table and spawn points with small ones whose results
// can be added up by hand. Random draws are queued before the call that consumes them, so their
// order is part of each expectation. The bar tests add a slider and skulls on top of the same
// fixture, and the last suite checks the same view inside the shipped HUD.
class NoiseControllerTest : public EnemyFight {
 protected:
  NoiseControllerTest() {
    // Wave i brings i hunters, so the count under "Enemy" tells which waves ran.
    engine.Templates().Register("Test/Hunter", [](engine::GameObject& root) {
      root.Tag("Enemy");
      root.AddComponent<EnemyMovementController>();
      root.AddComponent<EnemyCharacterController>()->StartHealth = 100;
    });
    engine::GameObject* object = engine.CreateObject("NoiseController");
    noise = object->AddComponent<NoiseController>();
    // The amounts make the totals tell the waves apart: after one, two, three and four waves from
    // zero there are 1, 3, 6 and 10 hunters.
    noise->defaultConfigurationWaves = {Wave(23, 1), Wave(49, 2), Wave(73, 3), Wave(100, 4)};
    // The order matters: a drawn index picks among the points left after the near ones are
    // dropped, so moving an entry changes where a queued draw leads.
    for (const glm::vec3& where : {glm::vec3(20, 0, 0), glm::vec3(0, 0, 3), glm::vec3(-30, 0, 5)}) {
      engine::GameObject* point = engine.CreateObject("Point");
      point->transform().Position(where);
      noise->pointsSpawn.emplace_back(point);
    }
  }

  static WaveData Wave(int32_t start, int32_t amount, const std::string& enemy = "Test/Hunter") {
    return WaveData{start, {{amount, enemy}}};
  }
  // Counts the whole subtree at the moment of the call, so it gives the sum over all waves
  // released so far, not the size of the last one.
  std::vector<EnemyMovementController*> Spawned() {
    return NoiseController::GetEnemyParent().GetComponentsInChildren<EnemyMovementController>();
  }
  int32_t Hunters() { return rig.controller->HuntingEnemiesCount(); }
  // A saver that has not restored yet: it is held back from its first frame.
  LocationSaverLoader* AddWaitingSaver() {
    // The tests set isLoaded themselves, which lets them choose the exact frame at which the load
    // counts as finished.
    auto* saver = engine.CreateObject("LocationSaverLoader")->AddComponent<LocationSaverLoader>();
    saver->Enabled(false);
    return saver;
  }

  NoiseController* noise = nullptr;
};

// level and waves are written straight into the controller as the state before the rises. Waves
// counted that way never spawned anything here, so expectedSpawned holds just the enemies released
// by the case's own rises.
struct RiseCase {
  std::string name;
  int32_t level = 0;
  int32_t waves = 0;
  std::vector<int32_t> rises;
  int32_t expectedLevel = 0;
  int32_t expectedWaves = 0;
  size_t expectedSpawned = 0;
};

class NoiseRiseTest : public NoiseControllerTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(NoiseRiseTest, each_rise_releases_at_most_the_next_wave) {
  const RiseCase& c = GetParam();
  noise->noiseLevel = c.level;
  noise->activatedWaves = c.waves;
  // No frame runs between the rises or before the checks: releasing a wave and creating its
  // enemies must both be finished when the call returns.
  for (int32_t rise : c.rises) noise->IncreasedNoiseLevel(rise);
  EXPECT_EQ(noise->noiseLevel, c.expectedLevel);
  EXPECT_EQ(noise->activatedWaves, c.expectedWaves);
  EXPECT_EQ(Spawned().size(), c.expectedSpawned);
}

// From 20, a rise of 30 gives 50, which passes 23 and 49 but releases one wave; the rise of 0 then
// finds 49 already reached and adds two hunters, 3 in all. From 95 with three waves done, 105 is
// cut to 100 and the last wave brings 4. From 70 with two done, reaching 100 releases the wave of
// three, and because rises at 100 have no effect, the fourth stays unreleased.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoiseRiseTest,
    ::testing::ValuesIn(std::vector<RiseCase>{
        {"twenty_and_thirty_pass_two_thresholds_and_release_only_wave_one", 20, 0, {30}, 50, 1, 1},
        {"a_following_rise_of_zero_releases_wave_two", 20, 0, {30, 0}, 50, 2, 3},
        {"ninety_five_and_ten_stop_at_a_hundred", 95, 3, {10}, 100, 4, 4},
        {"at_a_hundred_a_rise_changes_nothing", 95, 3, {10, 5}, 100, 4, 4},
        {"seventy_and_thirty_release_only_the_wave_of_73", 70, 2, {30}, 100, 3, 3},
        {"the_wave_of_100_never_comes_after_that", 70, 2, {30, 10, 0}, 100, 3, 3},
        {"below_the_first_threshold_nothing_comes", 0, 0, {22}, 22, 0, 0},
        {"a_fall_is_clamped_at_zero", 10, 0, {-30}, 0, 0, 0},
    }),
    CaseNames([](const RiseCase& c) { return c.name; }));

// The table is checked before the level moves, so a refused table leaves both the level and the
// wave count at 0.
TEST_F(NoiseControllerTest, a_table_whose_thresholds_fall_blocks_every_rise) {
  noise->defaultConfigurationWaves = {Wave(23, 1), Wave(20, 2)};
  noise->IncreasedNoiseLevel(40);
  EXPECT_EQ(noise->noiseLevel, 0);
  EXPECT_EQ(noise->activatedWaves, 0);
  EXPECT_TRUE(services.LogLines().Contains("Wave`s level noise must be increasing"));
  // Equal neighbours are refused too: thresholds must grow strictly, as 23 followed by 23 shows.
  noise->defaultConfigurationWaves = {Wave(23, 1), Wave(23, 2)};
  noise->IncreasedNoiseLevel(40);
  EXPECT_EQ(noise->noiseLevel, 0);
}

// The draws are taken in the order point, x offset, z offset. The second candidate is (-30, 0, 5),
// so the enemy stands at x = -30 - 3 = -33 and z = 5 + 2 = 7.
TEST_F(NoiseControllerTest, wave_enemies_come_at_far_points_with_offsets_and_hunt_at_once) {
  // Candidates: (20,0,0) and (-30,0,5); (0,0,3) is within 7.5 of the player at the origin.
  services.Random().QueueInt(1);   // second candidate
  services.Random().QueueInt(-3);  // dx
  services.Random().QueueInt(2);   // dz
  noise->IncreasedNoiseLevel(25);
  const std::vector<EnemyMovementController*> spawned = Spawned();
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0]->gameObject().Parent(), &NoiseController::GetEnemyParent());
  const glm::vec3 at = spawned[0]->transform().Position();
  EXPECT_FLOAT_EQ(at.x, -33);
  EXPECT_FLOAT_EQ(at.z, 7);
  // No frame has passed since the rise, so the release itself starts the hunt; the enemy does not
  // first have to notice the player.
  EXPECT_TRUE(spawned[0]->isHunting);
  EXPECT_EQ(Hunters(), 1);
}

TEST_F(NoiseControllerTest, with_every_point_near_the_player_the_wave_counts_but_nobody_comes) {
  // (3, 0, 3) lies about 4.2 from the player, inside the 7.5 limit, so no candidate is left. The
  // wave is still counted as activated and its enemies are not owed later.
  for (auto& point : noise->pointsSpawn) point->transform().Position({3, 0, 3});
  noise->IncreasedNoiseLevel(25);
  EXPECT_EQ(noise->activatedWaves, 1);
  EXPECT_TRUE(Spawned().empty());
}

TEST_F(NoiseControllerTest, a_wave_without_a_player_spawns_nobody) {
  engine::Remove(rig.object);
  // The frame lets the removal take hold, so the rise finds no player to measure distances from.
  Frames(1);
  noise->IncreasedNoiseLevel(25);
  EXPECT_EQ(noise->activatedWaves, 1);
  EXPECT_TRUE(Spawned().empty());
}

TEST_F(NoiseControllerTest, a_missing_template_spawns_nothing_for_its_row_and_the_others_come) {
  // The row that cannot be created comes first on purpose: the two hunters of the second row show
  // that the loop goes on after a failure.
  noise->defaultConfigurationWaves = {WaveData{23, {{2, "Test/Nobody"}, {2, "Test/Hunter"}}}};
  noise->IncreasedNoiseLevel(25);
  EXPECT_EQ(Spawned().size(), 2u);
}

TEST_F(NoiseControllerTest, a_killed_wave_enemy_leaves_the_hunters_count_as_before_the_wave) {
  const int32_t before = Hunters();
  noise->IncreasedNoiseLevel(25);
  Frames(1);
  ASSERT_EQ(Hunters(), before + 1);
  auto* enemy = Spawned()[0]->gameObject().GetComponent<EnemyCharacterController>();
  // 1000 is far above the hunter's 100 health, so one blow kills. The count is compared with the
  // value before the wave, which keeps the test independent of what the fixture starts with.
  enemy->TakeDamage(1000, DamageType::Hit);
  Frames(1);
  EXPECT_EQ(Hunters(), before);
}

TEST_F(NoiseControllerTest,
       wave_enemies_drop_no_loot_sink_away_and_the_special_ones_heal_and_keep_their_place) {
  engine::GameObject* object = engine.CreateObject("Hunter");
  auto* mover = object->AddComponent<EnemyMovementController>();
  auto* special = object->AddComponent<EnemySpecialCharacterController>();
  auto* saver = object->AddComponent<SaverLoaderZombie>();
  // A container is set first so that its clearing by the start settings can be seen.
  special->LootContainer = engine.CreateObject("LootBox");
  NoiseController::SetStartSettingsEnemy(*mover);
  EXPECT_TRUE(special->isHealing);
  EXPECT_TRUE(saver->saveCurrentPosoion);
  EXPECT_FALSE(special->LootContainer);
  EXPECT_EQ(object->GetComponents<FallingObject>().size(), 1u);
  // A second call must not stack another FallingObject: the component is added just when the enemy
  // has none.
  NoiseController::SetStartSettingsEnemy(*mover);
  EXPECT_EQ(object->GetComponents<FallingObject>().size(), 1u);

  engine::GameObject* plain = engine.CreateObject("Zombie");
  auto* plainMover = plain->AddComponent<EnemyMovementController>();
  auto* plainSaver = plain->AddComponent<SaverLoaderZombie>();
  NoiseController::SetStartSettingsEnemy(*plainMover);
  // A plain enemy gets the same call but its saver does not keep the current position; that
  // setting depends on the special character controller.
  EXPECT_FALSE(plainSaver->saveCurrentPosoion);
}

TEST_F(NoiseControllerTest, placed_enemies_wait_for_the_load_and_then_hunt_one_by_one_skipping_the_dead) {
  engine::GameObject& parent = NoiseController::GetEnemyParent();
  std::vector<EnemyCharacterController*> enemies;
  for (int i = 0; i < 3; ++i) {
    enemies.push_back(MakeEnemy("Zombie", {40.0f + static_cast<float>(i) * 5, 0, 40}));
    enemies.back()->gameObject().SetParent(&parent);
  }
  // Created again so that its start routine sees these enemies.
  engine::Remove(&noise->gameObject());
  // A frame passes so that the old controller is gone before its successor is created.
  Frames(1);
  engine::GameObject* object = engine.CreateObject("NoiseController");
  noise = object->AddComponent<NoiseController>();
  Frames(5);
  EXPECT_EQ(Hunters(), 0) << "no location saver yet";
  LocationSaverLoader* saver = AddWaitingSaver();
  Frames(5);
  EXPECT_EQ(Hunters(), 0) << "not loaded yet";
  // The enemy dies after the new controller has started but before the load ends, so the dead must
  // be left out when the hunt begins, not just when the enemies are first collected.
  enemies[1]->TakeDamage(1000, DamageType::Hit);
  ASSERT_EQ(Mover(enemies[1]).State, State::Dead);
  services.Random().QueueInt(1);  // of [0, 2] the enemy at 1 hunts (the dead one is left out)
  services.Random().QueueInt(5);  // then 5 s
  saver->isLoaded = true;
  Frames(1);
  EXPECT_TRUE(Mover(enemies[2]).isHunting);
  EXPECT_FALSE(Mover(enemies[0]).isHunting);
  EXPECT_FALSE(Mover(enemies[1]).isHunting);
  // enemies[0] already has its FallingObject while it still waits, so the start settings do not
  // depend on an enemy's turn to hunt having come.
  EXPECT_TRUE(enemies[0]->gameObject().GetComponent<FallingObject>() != nullptr);
  // 290 frames at 60 a second are about 4.8 s, just short of the drawn 5 s; the 20 frames after
  // that carry the time past it.
  Frames(4 * 60 + 50);
  EXPECT_FALSE(Mover(enemies[0]).isHunting) << "before 5 s";
  Frames(20);
  EXPECT_TRUE(Mover(enemies[0]).isHunting);
  EXPECT_FALSE(Mover(enemies[1]).isHunting) << "the dead never hunt";
}

TEST_F(NoiseControllerTest, the_newest_controller_is_the_instance_and_its_removal_clears_it) {
  engine::GameObject* second = engine.CreateObject("Second");
  auto* newer = second->AddComponent<NoiseController>();
  EXPECT_EQ(NoiseController::Instance(), newer);
  // The fixture's first controller still exists at this point, yet Instance() becomes null:
  // removing the newest does not hand the role back to an older one.
  engine::Remove(second);
  Frames(1);
  EXPECT_EQ(NoiseController::Instance(), nullptr);
}

class NoiseBarTest : public NoiseControllerTest {
 protected:
  NoiseBarTest() {
    engine::GameObject* barObject = engine.CreateObject("NoiseBar");
    // Kept inactive while it is put together, so the view becomes active for the first time with
    // its skulls in place.
    barObject->SetActive(false);
    bar = barObject->AddComponent<engine::Slider>();
    view = barObject->AddComponent<Noise::NoiseBarView>();
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* skull = engine.CreateObject("Skull");
      skull->SetParent(barObject);
      // The position in this list ties a skull to a wave: skull 0 belongs to threshold 23, skull 3
      // to 100.
      view->skulls.emplace_back(skull->AddComponent<engine::Image>());
    }
    // The rise reaches the bar through this HUD field.
    hud->NoiseBar = bar;
  }
  // Reads the skull's own flag, not its state in the hierarchy, so a lit skull still counts as lit
  // when the bar above it is hidden.
  bool Lit(size_t i) { return view->skulls[i]->gameObject().ActiveSelf(); }

  engine::Slider* bar = nullptr;
  Noise::NoiseBarView* view = nullptr;
};

// Level 40 is 0.4 on the bar, so twenty steps are 0.02 each. The first comes at once and ten
// frames of 0.1 s add ten more: 11 * 0.02 = 0.22. The steps take 2 s and the wait 3 s, so the bar
// is still shown after 49 frames (4.9 s) and hidden after 51 (5.1 s).
TEST_F(NoiseBarTest, a_rise_shows_the_bar_moves_it_in_twenty_steps_and_hides_it_three_seconds_later) {
  noise->IncreasedNoiseLevel(40);
  EXPECT_TRUE(bar->gameObject().ActiveSelf());
  EXPECT_NEAR(bar->Value(), 0.02f, 1e-5f) << "the first step at once";
  Frames(10, 0.1f);
  EXPECT_NEAR(bar->Value(), 0.22f, 1e-4f);
  Frames(10, 0.1f);
  EXPECT_NEAR(bar->Value(), 0.4f, 1e-5f);
  Frames(29, 0.1f);
  EXPECT_TRUE(bar->gameObject().ActiveSelf());
  Frames(2, 0.1f);
  EXPECT_FALSE(bar->gameObject().ActiveSelf());
}

TEST_F(NoiseBarTest, a_skull_lights_when_the_bar_reaches_its_threshold) {
  bar->gameObject().SetActive(true);
  bar->Value(0.225f);
  EXPECT_TRUE(Lit(0)) << "ceil(22.5) = 23";
  EXPECT_FALSE(Lit(1));
  // Skulls follow the bar down as well: 22 is below 23, so the first one goes dark again.
  bar->Value(0.22f);
  EXPECT_FALSE(Lit(0));
  bar->Value(1.0f);
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Lit(i)) << i;
}

TEST_F(NoiseBarTest, the_view_takes_its_own_slider_and_stops_listening_while_inactive) {
  // With the reference cleared, the view has to find the slider on its own object when it becomes
  // active.
  view->slider = {};
  bar->gameObject().SetActive(true);
  EXPECT_EQ(view->slider.Get(), bar);
  bar->Value(0.5f);
  EXPECT_TRUE(Lit(1));
  bar->gameObject().SetActive(false);
  // 0.5 had lit skull 1, since 50 reaches 49. The drop to 0 happens while the view is inactive, so
  // the skull keeps its last state.
  bar->Value(0.0f);
  EXPECT_TRUE(Lit(1));
}

}  // namespace
}  // namespace vorlane::testing

namespace vorlane::testing {
namespace {

// Built on the plain engine fixture because the HUD under test comes from the content. The
// services member is constructed before the constructor body runs, so it already exists when the
// content is put in use.
class ShippedNoiseBarTest : public EngineFixture {
 protected:
  ShippedNoiseBarTest() { UseShippedContent(engine); }
  platform::fakes::PlatformTestServices services;
};

TEST_F(ShippedNoiseBarTest, the_huds_noise_bar_starts_hidden_with_a_skull_per_wave_of_the_standard_table) {
  ASSERT_NE(engine.Templates().Instantiate("UI/HUD"), nullptr);
  Frames(1);
  ASSERT_NE(Status::Instance(), nullptr);
  engine::Slider* bar = Status::Instance()->NoiseBar.Get();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->gameObject().ActiveSelf());
  auto* view = bar->gameObject().GetComponent<Noise::NoiseBarView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->skulls.size(), 4u);
  auto* noise = engine.CreateObject("Noise")->AddComponent<NoiseController>();
  noise->SetDefaultwave();
  ASSERT_EQ(noise->defaultConfigurationWaves.size(), 4u);
  EXPECT_EQ(noise->defaultConfigurationWaves[3].startOnNoise, 100);
  // The name must match byte for byte: \xD0\xA1 looks like a Latin C on screen, and retyping it as
  // one would name a different template.
  EXPECT_EQ(noise->defaultConfigurationWaves[1].enemies[2].enemy, "Enemy/\xD0\xA1haracter_mutant_new")
      << "a Cyrillic capital Es";
  bar->gameObject().SetActive(true);
  // 50 reaches the second threshold of 49 but not the third of 73, so the shipped skulls are in
  // wave order.
  bar->Value(0.5f);
  EXPECT_TRUE(view->skulls[1]->gameObject().ActiveSelf());
  EXPECT_FALSE(view->skulls[2]->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace vorlane::testing
