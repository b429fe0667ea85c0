/*
 * Checks how currencies convert into one another and how whole collections add, remove and count
 * them. The first tests build a currency group from three linked coins and need no scene, while
 * the later ones go through the inventory manager with one bag and one bank. Writing an amount
 * through the setter can trigger conversions and events, whereas the tests write the raw field
 * when they only want a starting value. Conversion settings live in the shared definitions, so
 * each test changes those before it builds its group.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Diagnostics.h"
#include "inventory/currency/CollectionCurrencies.h"
#include "inventory/currency/CurrencyDecoratorCollection.h"
#include "inventory/items/CurrencyInventoryItem.h"
#include "inventory/saving/PersistenceScene.h"

namespace {

using Velkin::Pallimor::CollectionCurrencies;
using Velkin::Pallimor::CurrencyDecorator;
using Velkin::Pallimor::CurrencyDecoratorCollection;
using Velkin::Pallimor::CurrencyDefinition;
using Velkin::Pallimor::CurrencyInventoryItem;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemCollectionBase;
using Def = std::shared_ptr<CurrencyDefinition>;

Def Currency(uint32_t id, std::string single, std::string plural) {
  auto d = std::make_shared<CurrencyDefinition>();
  d->ID = id;
  d->singleName = std::move(single);
  d->pluralName = std::move(plural);
  // Turned off here so that a fraction stays where it is unless a test asks for the conversion.
  d->autoConvertFractions = false;
  return d;
}

// Copper, silver and gold: 100 copper to the silver, 100 silver to the gold, all automatic.
struct Coins {
  // The members are built before this body runs, so the coins can refer to each other. Only the
  // downward rates are stored; a test that needs a direct upward conversion adds it itself.
  Coins() {
    silver->currencyConversions.push_back({100, copper, true});
    gold->currencyConversions.push_back({100, silver, true});
  }
  std::vector<Def> all() const { return {copper, silver, gold}; }
  Def copper = Currency(0, "copper", "copper");
  Def silver = Currency(1, "silver", "silver");
  Def gold = Currency(2, "gold", "gold");
};

// Hears the framework's log lines, which go to the engine's diagnostics.
class CurrencyDecoratorLogTest : public ::testing::Test {
 protected:
  CurrencyDecoratorLogTest() {
    engine::SetDiagnosticsSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // The sink captures this fixture, so it has to be replaced before the fixture goes away, or a
  // later log line would call into a destroyed object.
  ~CurrencyDecoratorLogTest() override { engine::SetDiagnosticsSink({}); }
  bool Logged(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != l.npos; });
  }
  std::vector<std::string> lines;
};

TEST(CurrencyDecoratorTest, the_payable_amount_counts_the_whole_conversion_line) {
  Coins c;
  CurrencyDecoratorCollection group(c.all());
  group.Find(0)->_amount = 30;
  group.Find(1)->_amount = 2;
  group.Find(2)->_amount = 1;
  // Counted in copper this is 30 + 2 × 100 + 1 × 10000 = 10230. Without conversions only the 30
  // copper held directly counts.
  EXPECT_FLOAT_EQ(group.Find(0)->CanRemoveCount(true), 10230);
  EXPECT_FLOAT_EQ(group.Find(0)->CanRemoveCount(false), 30);
  const auto chain = group.ConversionChain(*c.copper);
  ASSERT_EQ(chain.size(), 3u);
  // The rates say how much of each coin one copper is worth: 1/100 silver and 1/10000 gold. They
  // are worked out backwards from the downward rates, two steps in the case of gold.
  EXPECT_DOUBLE_EQ(chain[1].second, 0.01);
  EXPECT_DOUBLE_EQ(chain[2].second, 0.0001);
}

TEST(CurrencyDecoratorTest, a_shortfall_is_refilled_and_the_payers_fraction_comes_back_down) {
  Coins c;
  c.silver->autoConvertFractions = true;
  c.silver->autoConvertFractionsToCurrency = c.copper;
  CurrencyDecoratorCollection group(c.all());
  group.Find(0)->_amount = 50;
  group.Find(1)->_amount = 1;
  std::vector<std::pair<uint32_t, float>> events;
  auto connection = group.OnCurrencyChanged.Connect(
      [&](float before, CurrencyDecorator& d) { events.emplace_back(d.currency->ID, before); });
  ASSERT_TRUE(group.Find(0)->CanRemove(120, true));
  // The setter receives 50 - 120 = -70. It covers the shortfall with 0.7 silver, and the 0.3
  // silver left over turns back into 30 copper because silver converts its fractions. The
  // comparisons allow a small error for float rounding.
  group.Find(0)->amount(group.Find(0)->amount() - 120);
  EXPECT_NEAR(group.Find(0)->amount(), 30, 1e-3);
  EXPECT_NEAR(group.Find(1)->amount(), 0, 1e-6);
  EXPECT_FALSE(events.empty());
}

TEST(CurrencyDecoratorTest, an_amount_at_the_threshold_converts_up) {
  Coins c;
  c.copper->autoConvertOnMax = true;
  c.copper->autoConvertOnMaxCurrency = c.silver;
  c.copper->currencyConversions.push_back({0.01f, c.silver, false});
  CurrencyDecoratorCollection group(c.all());
  // 2000 of the 2350 copper become 20 silver at a rate of 0.01. The other 350 stay copper,
  // although they would be enough for 3 more silver.
  group.Find(0)->amount(2350);
  EXPECT_FLOAT_EQ(group.Find(0)->amount(), 350);
  EXPECT_FLOAT_EQ(group.Find(1)->amount(), 20);
}

TEST_F(CurrencyDecoratorLogTest, two_currencies_converting_into_each_other_stop_instead_of_looping) {
  Coins c;
  // Each coin turns into two of the other once it reaches 10, so 20 copper would give 40 silver,
  // then 80 copper, and so on without end. The pairs hold shared pointers, so the settings reach
  // the definitions in c.
  for (auto& [from, to] : {std::pair{c.copper, c.silver}, std::pair{c.silver, c.copper}}) {
    from->autoConvertOnMax = true;
    from->autoConvertOnMaxAmount = 10;
    from->autoConvertOnMaxCurrency = to;
    from->currencyConversions.push_back({2, to, false});
  }
  CurrencyDecoratorCollection group(c.all());
  group.Find(0)->amount(25);
  EXPECT_FLOAT_EQ(group.Find(0)->amount(), 25) << "the loop is refused, the amount kept";
  EXPECT_FLOAT_EQ(group.Find(1)->amount(), 0);
  EXPECT_TRUE(Logged("lead back to it"));
}

TEST(CurrencyDecoratorTest, texts_use_the_single_name_from_minus_one_to_one) {
  Coins c;
  // In the format, {0} is the amount and {3} the name, which is the single or the plural one
  // depending on the amount.
  c.gold->stringFormat = "{0} {3}";
  EXPECT_EQ(CurrencyDecorator(c.gold, 1).ToString(), "1 gold");
  c.gold->pluralName = "golds";
  EXPECT_EQ(CurrencyDecorator(c.gold, 2).ToString(), "2 golds");
  EXPECT_EQ(CurrencyDecorator(c.gold, 2).ToString(1, "{3}: {0}"), "golds: 2");
  EXPECT_FLOAT_EQ(c.gold->ConvertTo(3, *c.silver), 300);
  // ConvertTo looks at one direct conversion only. It does not go from gold through silver to
  // copper, so callers get 0 instead of 30000.
  EXPECT_FLOAT_EQ(c.gold->ConvertTo(3, *c.copper), 0) << "no direct conversion";
}

class CollectionCurrenciesTest : public inventory_testing::PersistenceScene {
 protected:
  CollectionCurrenciesTest() {
    bag = MakeCollection("Inventory", 2, false);
    bank = MakeCollection("Bank", 2, false);
    InventoryManager::AddInventoryCollection(bag, 50);
    InventoryManager::AddBankCollection(bank);
  }
  // The id of gold in the scene's database. In the Coins set above, 0 is copper and gold is 2, so
  // the two must not be mixed.
  static constexpr uint32_t kGold = 0;
  ItemCollectionBase* bag = nullptr;
  ItemCollectionBase* bank = nullptr;
};

TEST_F(CollectionCurrenciesTest, removal_checks_may_count_the_bank_but_removal_never_takes_from_it) {
  ASSERT_TRUE(InventoryManager::AddCurrency(kGold, 30));
  ASSERT_TRUE(CollectionCurrencies::AddCurrency(*bank, kGold, 20));
  EXPECT_FALSE(InventoryManager::CanRemoveCurrency(kGold, 40, InventoryManager::kNoConversions,
                                                   InventoryManager::kSkipBank));
  // The bag's 30 is short of 40, but with the bank's 20 there are 50. A positive check that
  // includes the bank is therefore no promise that RemoveCurrency succeeds, since that call draws
  // on the bag alone.
  EXPECT_TRUE(InventoryManager::CanRemoveCurrency(kGold, 40, InventoryManager::kNoConversions,
                                                  InventoryManager::kCheckBank));
  EXPECT_FALSE(InventoryManager::RemoveCurrency(kGold, 40));
  EXPECT_TRUE(InventoryManager::RemoveCurrency(kGold, 25));
  EXPECT_FLOAT_EQ(InventoryManager::GetCurrencyCount(kGold, false), 5);
  // Taking 25 leaves 5 in the bag, and the untouched 20 in the bank brings the total to 25.
  EXPECT_FLOAT_EQ(InventoryManager::GetCurrencyCount(kGold, true), 25);
}

TEST_F(CollectionCurrenciesTest, adding_nothing_succeeds_without_an_event) {
  int events = 0;
  auto connection = bag->OnCurrencyChanged.Connect([&](float, CurrencyDecorator&) { ++events; });
  // Zero counts as success, so callers need no special case, and listeners are not woken for an
  // unchanged amount.
  EXPECT_TRUE(InventoryManager::AddCurrency(kGold, 0));
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(InventoryManager::AddCurrency(kGold, 3));
  EXPECT_EQ(events, 1);
}

TEST_F(CollectionCurrenciesTest, a_collection_closed_to_currency_takes_and_gives_none_but_still_counts) {
  // Written to the raw field before the collection is closed, so there is an amount that can be
  // counted but not taken.
  CollectionCurrencies::GetCurrencyByID(*bag, kGold)->_amount = 7;
  bag->canContainCurrencies = false;
  EXPECT_FALSE(InventoryManager::CanAddCurrency(kGold, 5));
  EXPECT_FALSE(InventoryManager::AddCurrency(kGold, 5));
  EXPECT_FALSE(CollectionCurrencies::SetCurrencyAmount(*bag, kGold, 1));
  EXPECT_FALSE(InventoryManager::CanRemoveCurrency(kGold, 1, InventoryManager::kAllowConversions,
                                                   InventoryManager::kSkipBank));
  EXPECT_FLOAT_EQ(InventoryManager::GetCurrencyCount(kGold, false), 7);
  bag->canContainCurrencies = true;
  EXPECT_TRUE(InventoryManager::CanAddCurrency(kGold, 1e30f));
}

TEST_F(CollectionCurrenciesTest, a_currency_item_turns_into_currency_when_added) {
  auto gold = Item(ItemName::Money_Gold);
  auto* coin = dynamic_cast<CurrencyInventoryItem*>(gold.get());
  ASSERT_NE(coin, nullptr);
  // The cast is needed because the amount of currency belongs to the derived item type and is
  // separate from the stack size.
  coin->_amount = 12;
  EXPECT_TRUE(InventoryManager::AddItem(gold, nullptr));
  EXPECT_FLOAT_EQ(InventoryManager::GetCurrencyCount(kGold, false), 12);
  // The 12 ends up in the bag's currency, and no slot may keep the item as well, or its value
  // would be counted twice.
  EXPECT_TRUE(bag->GetItemCount(static_cast<uint32_t>(ItemName::Money_Gold)) == 0);
}

}  // namespace
