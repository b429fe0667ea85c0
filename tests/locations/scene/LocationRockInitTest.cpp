// The exit rocks by difficulty.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "locations/scene/LocationRockInit.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Sets a difficulty on the game manager, switches on an object whose children stand for the rocks
// and two exits, and compares which of them are left active. Each table row is one run of the same
// test in a fresh fixture. The order matters: manager and difficulty first, then the wired
// children, then activation.
struct RockCase {
  const char* what;
  DifficultyType difficulty;
  bool rocks, exit, exitLarge;
};

class LocationRockInitTest : public vorlane::testing::EngineFixture,
                             public ::testing::WithParamInterface<RockCase> {
 protected:
  platform::fakes::PlatformTestServices services;
};

TEST_P(LocationRockInitTest, shows_the_exit_of_the_difficulty) {
  const RockCase& c = GetParam();
  engine.CreateObject("GameManager")->AddComponent<GameManager>()->difficulty = c.difficulty;
  engine::GameObject* o = engine.CreateObject("ExitRocks");
  // Held inactive while the three references are filled in, so that activation further down finds
  // them set.
  o->SetActive(false);
  auto* init = o->AddComponent<LocationRockInit>();
  init->Rocks = engine.CreateObject("Rocks", o);
  init->ExitLocation = engine.CreateObject("ExitLocation", o);
  init->ExitLocationLarge = engine.CreateObject("ExitLocationLarge", o);
  // Starts hidden, so the Hard row passes only if the component shows it.
  init->ExitLocationLarge->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(init->Rocks->ActiveSelf(), c.rocks);
  EXPECT_EQ(init->ExitLocation->ActiveSelf(), c.exit);
  EXPECT_EQ(init->ExitLocationLarge->ActiveSelf(), c.exitLarge);
}

// None expects the same result as Easy and Medium; only Hard swaps the small exit for the large
// one.
INSTANTIATE_TEST_SUITE_P(Cases, LocationRockInitTest,
                         ::testing::Values(RockCase{"easy", DifficultyType::Easy, false, true, false},
                                           RockCase{"medium", DifficultyType::Medium, false, true, false},
                                           RockCase{"hard_keeps_the_rocks", DifficultyType::Hard, true, false,
                                                    true},
                                           RockCase{"none", DifficultyType::None, false, true, false}),
                         vorlane::testing::CaseNames([](const RockCase& c) { return std::string(c.what); }));

}  // namespace
