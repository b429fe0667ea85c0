/*
 * Checks how stat effects, requirements and experience turn into numbers. The StatTest cases run
 * on the scene's player, whose Health starts at 50 of 100; many send a StatDecorator through
 * `stats.Set` or `SetItemProperties` and read the result back with PlayerStat. A table of
 * EffectCase rows covers combinations of action and factor. The StatLevelTest cases need no scene,
 * as they build a Stat from a hand-made definition.
 */
#include <gtest/gtest.h>

#include "inventory/items/InventoryItemUtility.h"
#include "inventory/stats/Stat.h"
#include "inventory/stats/StatRequirement.h"
#include "support/CaseName.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using Velkin::Pallimor::ActionEffect;
using Velkin::Pallimor::InventoryItemUtility;
using Velkin::Pallimor::Stat;
using Velkin::Pallimor::StatDecorator;
using Velkin::Pallimor::StatDefinition;
using Velkin::Pallimor::StatRequirement;

class StatTest : public vorlane::testing::InventoryTestScene {
 protected:
  // The amount is text, as the decorator holds it, so a test can also pass one that is no number.
  // With `factor` set it counts as a factor, not as an amount.
  StatDecorator Decorator(const std::string& stat, const std::string& value, ActionEffect action,
                          bool factor = false) {
    StatDecorator d;
    d._stat = db->FindStat(stat);
    d.value = value;
    d.actionEffect = action;
    d.isFactor = factor;
    return d;
  }
};

TEST_F(StatTest, the_player_gets_one_live_stat_per_enabled_definition) {
  EXPECT_TRUE(player->stats.ContainsCategory("Player"));
  EXPECT_FALSE(player->stats.ContainsCategory("Item"));  // durability and coins are item values only
  EXPECT_FLOAT_EQ(PlayerStat("Health"), 50.0f);
  EXPECT_FLOAT_EQ(player->stats.Get("Player", "Health")->currentMaxValue(), 100.0f);
}

TEST_F(StatTest, a_factor_effect_is_applied_on_wear_and_reverted_on_unwear) {
  const std::vector<StatDecorator> effects{Decorator("Damage", "1.25", ActionEffect::Add, true),
                                           Decorator("Health", "20", ActionEffect::Add)};
  InventoryItemUtility::SetItemProperties(player->stats, effects, "use");
  // Damage starts at 10, so 10 * 1.25 = 12.5, and Health takes the plain 20: 50 + 20 = 70. The
  // same list with "unuse" must bring back factor 1 and Health 50.
  EXPECT_FLOAT_EQ(player->stats.Get("Player", "Damage")->currentFactor, 1.25f);
  EXPECT_FLOAT_EQ(PlayerStat("Damage"), 12.5f);
  EXPECT_FLOAT_EQ(PlayerStat("Health"), 70.0f);
  InventoryItemUtility::SetItemProperties(player->stats, effects, "unuse");
  EXPECT_FLOAT_EQ(player->stats.Get("Player", "Damage")->currentFactor, 1.0f);
  EXPECT_FLOAT_EQ(PlayerStat("Health"), 50.0f);
}

TEST_F(StatTest, an_unknown_action_name_applies_as_use_and_says_so) {
  InventoryItemUtility::SetItemProperties(player->stats, {Decorator("Health", "5", ActionEffect::Add)},
                                          "wear");
  EXPECT_FLOAT_EQ(PlayerStat("Health"), 55.0f);
  EXPECT_TRUE(services.LogLines().Contains("Action wear not found (Going with default use)"));
}

// One row of the effect table; `what` names the case and is printed when it fails.
struct EffectCase {
  const char* what;
  ActionEffect action;
  bool factor;
  const char* value;
  float health;  // from 50
};

// Adds WithParamInterface instead of TestWithParam because StatTest already derives from
// ::testing::Test, and a second copy of that base would be ambiguous.
class StatEffectTest : public StatTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(StatEffectTest, changes_the_stat_as_its_action_says) {
  const auto& p = GetParam();
  player->stats.Set(Decorator("Health", p.value, p.action, p.factor));
  EXPECT_FLOAT_EQ(PlayerStat("Health"), p.health) << p.what;
}

// Health is 50 before each row. A restoring factor multiplies, 50 * 1.5 = 75, while a decreasing
// one takes off the same share, 50 - 50 * 0.5 = 25; it does not divide, which would give 33.3.
// Text that is no number leaves the 50 alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatEffectTest,
    ::testing::Values(EffectCase{"add", ActionEffect::Add, false, "10", 60},
                      EffectCase{"restore", ActionEffect::Restore, false, "10", 60},
                      EffectCase{"restore by factor", ActionEffect::Restore, true, "1.5", 75},
                      EffectCase{"decrease", ActionEffect::Decrease, false, "10", 40},
                      EffectCase{"decrease by factor", ActionEffect::Decrease, true, "1.5", 25},
                      EffectCase{"unparsable value", ActionEffect::Add, false, "lots", 50}),
    ::vorlane::testing::CaseNames([](const EffectCase& c) { return c.what; }));

TEST_F(StatTest, an_effect_on_a_stat_the_player_lacks_changes_nothing) {
  // The player has no live Durability, so Set finds no target. It must neither create one nor
  // touch Health instead.
  player->stats.Set(Decorator("Durability", "10", ActionEffect::Add));
  EXPECT_FLOAT_EQ(PlayerStat("Health"), 50.0f);
  EXPECT_EQ(player->stats.Get("Item", "Durability"), nullptr);
}

TEST_F(StatTest, the_value_is_clamped_to_the_maximum_but_the_raw_value_is_kept) {
  player->stats.Set(Decorator("Health", "80", ActionEffect::Add));
  EXPECT_FLOAT_EQ(PlayerStat("Health"), 100.0f);
  // 50 + 80 = 130 is kept, and reading it cuts it to the maximum of 100. The normalized value
  // comes from the cut one, 100 / 100 = 1, not 1.3.
  EXPECT_FLOAT_EQ(player->stats.Get("Player", "Health")->currentValueNotClamped(), 130.0f);
  EXPECT_FLOAT_EQ(player->stats.Get("Player", "Health")->currentValueNormalized(), 1.0f);
}

TEST_F(StatTest, a_change_raises_the_collections_value_event) {
  std::vector<std::string> changed;
  player->stats.OnStatValueChanged.Connect([&](Stat& s) { changed.push_back(s.definition->statName()); });
  player->stats.Set(Decorator("Water", "5", ActionEffect::Add));
  // With false as third argument the change raises no event, so the list holds one Water, not two.
  player->stats.Set(Decorator("Water", "5", ActionEffect::Add), 1, false);
  EXPECT_EQ(changed, std::vector<std::string>{"Water"});
}

TEST_F(StatTest, a_decrease_needs_at_least_its_value) {
  player->stats.Get("Player", "Health")->SetCurrentValueRaw(9);
  // Health is 9, so taking 10 is refused while taking exactly 9 is allowed. A stat the player
  // lacks and a null player both answer false.
  EXPECT_FALSE(Decorator("Health", "10", ActionEffect::Decrease).CanDoDecrease(player));
  EXPECT_TRUE(Decorator("Health", "9", ActionEffect::Decrease).CanDoDecrease(player));
  EXPECT_FALSE(Decorator("Durability", "1", ActionEffect::Decrease).CanDoDecrease(player));
  EXPECT_FALSE(Decorator("Health", "1", ActionEffect::Decrease).CanDoDecrease(nullptr));
}

TEST_F(StatTest, requirements_compare_exactly_or_approximately_by_filter) {
  player->stats.Get("Player", "Level")->SetCurrentValueRaw(4.9f);
  auto requirement = [&](StatRequirement::FilterType filter, float value) {
    StatRequirement r;
    r.stat = db->FindStat("Level");
    r.value = value;
    r.filterType = filter;
    return r.CanUse(player);
  };
  // 4.9 is not rounded up, so a requirement of 5 is not met yet.
  EXPECT_FALSE(requirement(StatRequirement::FilterType::GreaterThanOrEqual, 5));
  EXPECT_TRUE(requirement(StatRequirement::FilterType::LessThanOrEqual, 5));
  EXPECT_TRUE(requirement(StatRequirement::FilterType::Equal, 4.9f));
  EXPECT_TRUE(requirement(StatRequirement::FilterType::Equal, 4.9f + 1e-7f));
  EXPECT_TRUE(requirement(StatRequirement::FilterType::NotEqual, 5));
}

TEST(StatLevelTest, experience_moves_the_level_and_its_maximum) {
  auto definition = std::make_shared<StatDefinition>();
  definition->_statName = "Strength";
  definition->_baseValue = 15;
  definition->_maxValue = 10;
  // Each pair is a maximum and the experience it asks for. 150 lies between 100 and 250, which
  // gives index 1 and a maximum of 20.
  definition->_levels = {{10, 0}, {20, 100}, {30, 250}};
  Stat stat(definition);
  EXPECT_EQ(stat.currentLevelIndex(), 0);
  // The base value of 15 is cut to the first level's maximum of 10.
  EXPECT_FLOAT_EQ(stat.currentValue(), 10.0f);
  std::vector<int32_t> levels;
  stat.OnLevelChanged.Connect([&](Stat& s) { levels.push_back(s.currentLevelIndex()); });
  stat.SetExperience(150);
  EXPECT_EQ(stat.currentLevelIndex(), 1);
  EXPECT_FLOAT_EQ(stat.currentMaxValue(), 20.0f);
  // Adds to the present experience: 150 + 200 = 350 passes 250, so index 2. SetExperience replaces
  // it instead, so 50 drops two levels at once and raises one event, not two.
  stat.ChangeExperience(200);
  EXPECT_EQ(stat.currentLevelIndex(), 2);
  stat.SetExperience(50);
  EXPECT_EQ(stat.currentLevelIndex(), 0);
  EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 0}));
}

TEST(StatLevelTest, reset_returns_to_the_base_value_within_the_maximum) {
  auto definition = std::make_shared<StatDefinition>();
  definition->_baseValue = 80;
  definition->_maxValue = 50;
  Stat stat(definition);
  stat.SetCurrentValueRaw(5);
  stat.Reset();
  // Here the raw value itself is cut to 50, unlike after an effect, where 130 is kept behind a
  // maximum of 100.
  EXPECT_FLOAT_EQ(stat.currentValueRaw, 50.0f);
}

}  // namespace
