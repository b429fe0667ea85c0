// The survivor saver: its ten keys in order, the bot back with its health, start position and
// drawn indexes, and damaged or missing values skipped while the rest still load.
#include <gtest/gtest.h>

#include "characters/EnemyMovementController.h"
#include "characters/Survivors/SurvivorCharacterController.h"
#include "engine/GameObject.h"
#include "startup/records/SaverLoaderSurvivor.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Each test works on the bot it built last: survivor and saver are raw pointers that Bot
// overwrites, while the engine holds the objects themselves.
class SaverLoaderSurvivorTest : public vorlane::testing::EngineFixture {
 protected:
  // The object is switched off before its components are added, so StartHealth and the saver are
  // in place before start-up can run. Passing false leaves it off, which gives a test the chance
  // to call LoadData before the first start, the order in which a saved bot has to be restored.
  engine::GameObject* Bot(bool active) {
    engine::GameObject* bot = engine.CreateObject("Survivor");
    bot->SetActive(false);
    bot->AddComponent<EnemyMovementController>();
    survivor = bot->AddComponent<SurvivorCharacterController>();
    survivor->StartHealth = 100;
    saver = bot->AddComponent<SaverLoaderSurvivor>();
    if (active) bot->SetActive(true);
    return bot;
  }
  platform::fakes::PlatformTestServices services_;
  SurvivorCharacterController* survivor = nullptr;
  SaverLoaderSurvivor* saver = nullptr;
};

TEST_F(SaverLoaderSurvivorTest, writes_ten_entries_in_order) {
  engine::GameObject* bot = Bot(true);
  bot->transform().Position({1.5f, 0, -2});
  // The start position is taken from the transform during this frame, so the bot has to be placed
  // before it. Health is set afterwards, so that start-up cannot replace the 40.
  Frames(1);
  survivor->Health(40);
  survivor->randomHeadNum = 2;
  survivor->randomBodyNum = -1;
  survivor->randomLegsNum = 0;
  survivor->randomBootsNum = 1;
  survivor->randomWeaponNum = 3;
  survivor->randomAppearanceNum = 4;
  // Comparing the whole string pins the order of the keys, their exact spelling ("StartPosstion")
  // and the number format: 1.5f becomes "1.5" and -2 becomes "-2", without trailing zeros.
  EXPECT_EQ(saver->SavedDataJson(),
            R"({"items":[{"key":"HP","value":"40"},{"key":"StartPosstion_x","value":"1.5"},)"
            R"({"key":"StartPosstion_y","value":"0"},{"key":"StartPosstion_z","value":"-2"},)"
            R"({"key":"RandomHeadNum","value":"2"},{"key":"RandomBodyNum","value":"-1"},)"
            R"({"key":"RandomLegsNum","value":"0"},{"key":"RandomBootsNum","value":"1"},)"
            R"({"key":"RandomWeaponNum","value":"3"},{"key":"RandomAppearanceNum","value":"4"}]})");
}

TEST_F(SaverLoaderSurvivorTest, the_bot_comes_back_with_its_health_place_and_draws) {
  engine::GameObject* bot = Bot(true);
  bot->transform().Position({3, 0, 5});
  Frames(1);
  survivor->Health(55);
  survivor->randomHeadNum = 2;
  survivor->randomWeaponNum = 0;
  survivor->randomAppearanceNum = 1;
  const std::string saved = saver->SavedDataJson();

  // From here survivor and saver point at the second bot, so the JSON had to be taken from the
  // first one beforehand.
  engine::GameObject* restored = Bot(false);
  saver->LoadData(saved);
  restored->SetActive(true);
  Frames(1);
  EXPECT_EQ(survivor->Health(), 55) << "the restored health survives the start";
  EXPECT_TRUE(engine::math::Equal(survivor->StartPosition, {3, 0, 5}));
  EXPECT_TRUE(engine::math::Equal(restored->transform().Position(), {3, 0, 5}));
  EXPECT_EQ(survivor->randomHeadNum, 2);
  // This index was not set on the first bot; -1 stands for no draw and has to come back as -1, not
  // as 0, which is a valid index.
  EXPECT_EQ(survivor->randomBodyNum, -1);
  EXPECT_EQ(survivor->randomWeaponNum, 0);
  EXPECT_EQ(survivor->randomAppearanceNum, 1);
}

// For head and weapon, -1 means that the index was not loaded. A health of -1 means that the case
// makes no claim about health.
struct DamagedCase {
  const char* name;
  const char* data;
  int health;
  int head;
  int weapon;
};

class SaverLoaderSurvivorDamaged : public SaverLoaderSurvivorTest,
                                   public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(SaverLoaderSurvivorDamaged, damaged_values_are_skipped_and_the_rest_loads) {
  Bot(false);
  saver->LoadData(GetParam().data);
  // The indexes are read while the bot is still inactive, so they show what LoadData left, before
  // start-up has run.
  EXPECT_EQ(survivor->randomHeadNum, GetParam().head);
  EXPECT_EQ(survivor->randomWeaponNum, GetParam().weapon);
  survivor->gameObject().SetActive(true);
  Frames(1);
  if (GetParam().health >= 0) {
    EXPECT_EQ(survivor->Health(), GetParam().health);
  }
}

// The second and third cases differ in whether a position key is present. With StartPosstion_x
// there but unreadable ("?"), the head index 2 still loads; with no position key, the same index
// is ignored and stays -1. In the first case "two" fails to parse, yet the weapon index listed
// after it loads as 1.
INSTANTIATE_TEST_SUITE_P(
    Data, SaverLoaderSurvivorDamaged,
    ::testing::ValuesIn(std::vector<DamagedCase>{
        {"unreadable_index_skipped",
         R"({"items":[{"key":"HP","value":"30"},{"key":"StartPosstion_x","value":"1"},)"
         R"({"key":"StartPosstion_y","value":"0"},{"key":"StartPosstion_z","value":"1"},)"
         R"({"key":"RandomHeadNum","value":"two"},{"key":"RandomWeaponNum","value":"1"}]})",
         30, -1, 1},
        {"unreadable_position_still_loads_the_draws",
         R"({"items":[{"key":"StartPosstion_x","value":"?"},{"key":"RandomHeadNum","value":"2"}]})", -1, 2,
         -1},
        {"draws_without_a_position_are_not_read",
         R"({"items":[{"key":"HP","value":"20"},{"key":"RandomHeadNum","value":"2"}]})", 20, -1, -1},
        {"unreadable_health", R"({"items":[{"key":"HP","value":"lots"}]})", -1, -1, -1},
        {"not_json", "not json", -1, -1, -1},
        {"empty_list", "{}", -1, -1, -1},
    }),
    ::vorlane::testing::CaseNames([](const DamagedCase& c) { return c.name; }));

TEST_F(SaverLoaderSurvivorTest, an_object_without_a_survivor_saves_nothing) {
  engine::GameObject* other = engine.CreateObject("Zombie");
  other->AddComponent<EnemyMovementController>();
  other->AddComponent<EnemyCharacterController>();
  auto* wrong = other->AddComponent<SaverLoaderSurvivor>();
  EXPECT_EQ(wrong->SavedDataJson(), R"({"items":[]})");
  // There is no survivor to receive the 30, so the call just has to return without failing.
  wrong->LoadData(R"({"items":[{"key":"HP","value":"30"}]})");
}

}  // namespace
