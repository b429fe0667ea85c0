/*
 * Checks the behaviour shared by inventory items: wear, prices, texts, info rows, cooldowns,
 * equality and use. Durability counts upwards, from 0 for a new item to its maximum when it is
 * worn out, and a negative change adds wear. The first fixture looks at items mostly on their own,
 * while the second adds a game manager and a collection from which items may be used. There a
 * successful Use returns 1 and a refused one -2, and the scene's inventory double records notices,
 * added items and currency for the tests to read.
 */
#include <gtest/gtest.h>

#include "startup/state/GameManager.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using Velkin::Pallimor::InventoryItemBase;

class InventoryItemBaseTest : public vorlane::testing::InventoryTestScene {};

TEST_F(InventoryItemBaseTest,
       new_item_with_durability_50_wears_out_on_the_fifth_hit_and_leaves_its_collection) {
  auto* bag = MakeCollection("Inventory", 8, 4);  // two rows, so the 1 x 2 katana fits
  auto katana = Item(ItemName::Weapons_Katana);
  ASSERT_TRUE(bag->AddItem(katana));
  std::vector<uint32_t> dropped;
  bag->OnDroppedItem.Connect(
      [&](const auto&, uint32_t slot, engine::GameObject*) { dropped.push_back(slot); });

  // A new item has 0 wear, which counts as 100 percent of its maximum of 50.
  EXPECT_EQ(katana->durability(), 0);
  EXPECT_EQ(katana->MaxDurability(), 50);
  EXPECT_FLOAT_EQ(katana->DurabilityPercentage(), 1.0f);
  for (int hit = 1; hit <= 4; ++hit) {
    katana->ChangeDurability(-10);
    EXPECT_EQ(katana->collection(), bag) << "after hit " << hit;
  }
  // Four hits of 10 make 40 wear, and (50 - 40) / 50 leaves 0.2.
  EXPECT_FLOAT_EQ(katana->DurabilityPercentage(), 0.2f);
  katana->ChangeDurability(-10);
  // The fifth hit reaches the maximum. The item keeps its wear of 50, loses its collection and is
  // reported once as dropped from slot 0.
  EXPECT_EQ(katana->durability(), 50);
  EXPECT_EQ(katana->collection(), nullptr);
  EXPECT_EQ(bag->GetItemCount(katana->ID()), 0u);
  EXPECT_EQ(dropped, std::vector<uint32_t>{0});
}

TEST_F(InventoryItemBaseTest, wear_never_goes_below_new_nor_applies_without_a_limit) {
  auto axe = Item(ItemName::Weapons_StoneAxe);
  // A positive change repairs. On a new item it would lead to -5, so the value is held at 0.
  axe->ChangeDurability(5);
  EXPECT_EQ(axe->durability(), 0);

  auto bat = Item(ItemName::Weapons_Bat);  // its limit 0.4 rounds to 0
  // A limit of 0 means that no wear is applied at all, rather than that the item breaks at the
  // first hit.
  bat->ChangeDurability(-10);
  EXPECT_EQ(bat->durability(), 0);

  auto water = Item(ItemName::Food_Water);  // no durability stat
  water->ChangeDurability(-10);
  EXPECT_EQ(water->durability(), 0);
  // Without the stat the maximum is reported as 100, yet the item takes no wear. The maximum alone
  // therefore does not tell whether an item can wear out.
  EXPECT_EQ(water->MaxDurability(), 100);
}

TEST_F(InventoryItemBaseTest, wear_needs_the_inventory_windows_durability_field) {
  // Wear depends on the window's durability field being set. Once it is cleared, a hit that would
  // normally count is ignored without an error.
  window->statDurability.reset();
  auto axe = Item(ItemName::Weapons_StoneAxe);
  axe->ChangeDurability(-10);
  EXPECT_EQ(axe->durability(), 0);
}

TEST_F(InventoryItemBaseTest, a_huge_wear_does_not_wrap_around) {
  auto axe = Item(ItemName::Weapons_StoneAxe);
  // The negation of INT32_MIN is 2147483648, one more than an int32_t can hold. The wear has to
  // stop at INT32_MAX instead of turning negative.
  axe->ChangeDurability(INT32_MIN);
  EXPECT_EQ(axe->durability(), INT32_MAX);
}

TEST_F(InventoryItemBaseTest, coin_values_come_from_the_named_stats) {
  auto rope = Item(ItemName::Resources_Rope);
  EXPECT_FLOAT_EQ(rope->Coins(), 12.5f);
  EXPECT_EQ(rope->ReputationCoins(), 7);
  // An item without these stats is worth 0 in both currencies.
  EXPECT_FLOAT_EQ(Item(ItemName::Food_Water)->Coins(), 0.0f);
  EXPECT_EQ(Item(ItemName::Food_Water)->ReputationCoins(), 0);
}

TEST_F(InventoryItemBaseTest, texts_fall_back_to_the_plain_name_without_a_translation) {
  auto water = Item(ItemName::Food_Water);
  // Without a table the name falls back to the plain item name, but the second description is
  // simply empty.
  EXPECT_EQ(water->nameLocalize(), "Water");
  EXPECT_EQ(water->description2(), "");
  ASSERT_TRUE(services.Get().Localisation().LoadTable(
      "English", R"({"Items_Name": {"Item_5": "Clean water"}, "Items_Desc2": {"Item_5": "Drink it"}})"));
  // The same object now gives the translated texts, so they are looked up at each call and not
  // stored when the item is made.
  EXPECT_EQ(water->nameLocalize(), "Clean water");
  EXPECT_EQ(water->description2(), "Drink it");
}

TEST_F(InventoryItemBaseTest, the_item_card_lists_the_shown_stats_and_factors_as_percent) {
  auto katana = Item(ItemName::Weapons_Katana);
  const auto rows = katana->GetInfo2();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].title, "Durability");
  EXPECT_EQ(rows[0].text, "50");
  auto stimulant = Item(ItemName::Food_Energy);
  // The boost factor of 1.25 is displayed as the part above 1, so 25 percent.
  EXPECT_EQ(stimulant->GetInfo2().at(0).text, "25%");
  EXPECT_TRUE(Item(ItemName::Resources_Rope)->GetInfo2().size() == 1u);  // coins are not shown
}

TEST_F(InventoryItemBaseTest, the_info_box_groups_weight_flags_and_extra_slots) {
  const auto bag = Item(ItemName::Clothes_BagMilitary)->GetInfo();
  ASSERT_GE(bag.size(), 2u);
  // The group for extra slots comes first when an item has one, which puts the weight group of
  // this bag at index 1. Its third row shows the category.
  EXPECT_EQ(bag[0].at(0).title, "Extra slots");
  EXPECT_EQ(bag[0].at(0).text, "8");
  EXPECT_EQ(bag[1].at(0).title, "Weight");
  EXPECT_EQ(bag[1].at(2).text, "Clothes");
  auto rope = Item(ItemName::Resources_Rope);
  rope->_isDroppable = false;
  rope->_isStorable = false;
  const auto groups = rope->GetInfo();
  ASSERT_EQ(groups.size(), 3u);
  // Both cleared flags are joined in the title of one row instead of filling a row each.
  EXPECT_EQ(groups[1].at(0).title, "Not droppable, Not storable");
}

TEST_F(InventoryItemBaseTest, items_of_a_category_share_one_cooldown_clock) {
  // Time has to move on from zero first, because a last usage time of 0 stands for an item that
  // was not used.
  Frames(30);
  auto water = Item(ItemName::Food_Water);
  auto meat = Item(ItemName::Food_Meat);
  auto eggs = Item(ItemName::Food_Eggs);  // keeps its own clock
  water->NotifyItemUsed(1, false);
  EXPECT_GT(water->lastUsageTime(), 0.0f);
  // Using the water also starts the cooldown of the meat, which was not touched itself. The eggs
  // have a clock of their own and stay ready.
  EXPECT_EQ(meat->lastUsageTime(), water->lastUsageTime());
  EXPECT_TRUE(meat->isInCooldown2());
  EXPECT_EQ(eggs->lastUsageTime(), 0.0f);
  EXPECT_FALSE(eggs->isInCooldown2());
  Frames(70);
  EXPECT_FALSE(meat->isInCooldown2());
}

TEST_F(InventoryItemBaseTest, equality_compares_ids_and_optionally_the_slot) {
  auto* bag = MakeCollection("Inventory", 4);
  auto a = Item(ItemName::Resources_Rope, 1);
  auto b = Item(ItemName::Resources_Rope, 2);
  // Stacking must be off before the ropes are added, or the second would merge into the first and
  // there would be no two slots to compare.
  bag->canStackItemsInCollection = false;
  bag->AddItem(a);
  bag->AddItem(b);
  // The amounts 1 and 2 differ, yet the items are equal, since the id decides. With the flag set
  // the slots must match as well, and here they do not.
  EXPECT_TRUE(a->Equals(*b, false));
  EXPECT_FALSE(a->Equals(*b, true));
  EXPECT_FALSE(a->Equals(*Item(ItemName::Resources_Limestone), false));
}

TEST_F(InventoryItemBaseTest, unstacking_an_item_in_no_collection_is_refused_with_a_warning) {
  // There is no collection to put the split part into, so the call returns false and leaves a line
  // in the log.
  EXPECT_FALSE(Item(ItemName::Food_Water, 5)->UnstackItem(2));
  EXPECT_TRUE(services.LogLines().Contains("Can't unstack an item that is not in a collection"));
}

class InventoryItemBaseUseTest : public vorlane::testing::InventoryTestScene {
 protected:
  InventoryItemBaseUseTest() {
    game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    pocket = MakeCollection("Inventory", 6);
    // Use is refused for items in a collection that does not allow it, so the fixture switches it
    // on for the tests below.
    pocket->canUseFromCollection = true;
  }
  GameManager* game = nullptr;
  Velkin::Pallimor::ItemCollectionBase* pocket = nullptr;
};

TEST_F(InventoryItemBaseUseTest, drinking_applies_the_stat_effects_once_and_takes_one_unit) {
  auto water = Item(ItemName::Food_Water, 2);
  pocket->AddItem(water);
  std::vector<uint32_t> used;
  pocket->OnUsedItem.Connect(
      [&](const auto&, uint32_t, uint32_t, uint32_t amount) { used.push_back(amount); });

  EXPECT_EQ(water->Use(), 1);
  // One unit is consumed although two are there, and the used event reports that amount of 1. The
  // empty bottle is handed to the inventory as a separate item.
  EXPECT_EQ(water->currentStackSize(), 1u);
  EXPECT_FLOAT_EQ(PlayerStat("Water"), 90.0f);
  EXPECT_FLOAT_EQ(PlayerStat("Health"), 52.0f);
  EXPECT_EQ(used, std::vector<uint32_t>{1});
  EXPECT_EQ(inventory->namedAdds, std::vector<ItemName>{ItemName::Resources_EmptyBottle});
}

TEST_F(InventoryItemBaseUseTest, the_last_unit_empties_the_slot) {
  auto water = Item(ItemName::Food_Water, 1);
  pocket->AddItem(water);
  EXPECT_EQ(water->Use(), 1);
  // At 0 units the item object still exists in the test's hands, but the slot no longer refers to
  // it.
  EXPECT_EQ(water->currentStackSize(), 0u);
  EXPECT_EQ((*pocket)[0]->item(), nullptr);
  EXPECT_TRUE(pocket->isEmpty());
}

TEST_F(InventoryItemBaseUseTest, drinking_with_a_full_inventory_still_drinks_and_shows_the_full_notice) {
  // From here on the empty bottle cannot be stored. The drink must still count, taking the stack
  // from 3 to 2, and the player is told once about the missing room.
  inventory->acceptAdds = false;
  auto water = Item(ItemName::Food_Water, 3);
  pocket->AddItem(water);
  EXPECT_EQ(water->Use(), 1);
  EXPECT_EQ(water->currentStackSize(), 2u);
  ASSERT_EQ(inventory->notices.size(), 1u);
  // rfind with position 0 succeeds only if the text begins with this word; the remainder of the
  // message is left open.
  EXPECT_EQ(inventory->notices[0].rfind("collectionFull", 0), 0u);
}

TEST_F(InventoryItemBaseUseTest, a_stimulant_is_refused_while_its_boost_is_active) {
  // A value above zero marks the boost as running. The stimulant is refused before anything is
  // consumed, so the stack stays at 2.
  game->damageColdWeapons = 5;
  auto stimulant = Item(ItemName::Food_Energy, 2);
  pocket->AddItem(stimulant);
  EXPECT_EQ(stimulant->Use(), -2);
  EXPECT_EQ(stimulant->currentStackSize(), 2u);
  ASSERT_EQ(inventory->notices.size(), 1u);
  EXPECT_EQ(inventory->notices[0], "collectionFull|Energy|| ");
}

TEST_F(InventoryItemBaseUseTest, a_stimulant_without_an_active_boost_becomes_the_boosts_icon) {
  auto stimulant = Item(ItemName::Food_Energy, 1);
  pocket->AddItem(stimulant);
  EXPECT_EQ(stimulant->Use(), 1);
  // The game manager remembers the item's id as the icon, and the stat's factor becomes 1.25.
  EXPECT_EQ(game->damageColdWeaponsIcon, static_cast<int32_t>(ItemName::Food_Energy));
  EXPECT_FLOAT_EQ(player->stats.Get("Player", "Damage Cold Weapons")->currentFactor, 1.25f);
}

TEST_F(InventoryItemBaseUseTest, healing_never_lifts_health_above_100_minus_radiation) {
  game->HP(95);
  // With 20 radiation the ceiling is 100 - 20 = 80. Health was set to 95, so the result shows the
  // ceiling and not an amount healed.
  game->radiation(20);
  auto bandage = Item(ItemName::Heal_Bandage, 1);
  pocket->AddItem(bandage);
  EXPECT_EQ(bandage->Use(), 1);
  EXPECT_FLOAT_EQ(game->HP(), 80.0f);
}

TEST_F(InventoryItemBaseUseTest, a_decrease_beyond_the_players_stat_refuses_with_the_low_stat_notice) {
  // The alcohol costs more Health than the 9 points left. The cost is checked before use: the unit
  // is kept, and the notice ends with the name of the stat that is too low.
  player->stats.Get("Player", "Health")->SetCurrentValueRaw(9);
  auto alcohol = Item(ItemName::Food_Alcohol, 1);
  pocket->AddItem(alcohol);
  EXPECT_EQ(alcohol->Use(), -2);
  EXPECT_EQ(alcohol->currentStackSize(), 1u);
  ASSERT_EQ(inventory->notices.size(), 1u);
  EXPECT_EQ(inventory->notices[0], "itemCannotBeUsedToLowStat|Alcohol||Health");
}

TEST_F(InventoryItemBaseUseTest, a_failed_requirement_refuses_with_its_notice) {
  auto firstAid = Item(ItemName::Heal_FirstAid, 1);
  pocket->AddItem(firstAid);
  EXPECT_EQ(firstAid->Use(), -2);
  EXPECT_EQ(inventory->notices.at(0), "itemCannotBeUsedStatNotValid|First Aid||Level");
  // The same item works once the level is raised, so the refusal depends on the current stat and
  // leaves no mark on the item.
  player->stats.Get("Player", "Level")->SetCurrentValueRaw(5);
  EXPECT_EQ(firstAid->Use(), 1);
}

TEST_F(InventoryItemBaseUseTest, items_are_not_used_from_a_collection_that_forbids_it) {
  pocket->canUseFromCollection = false;
  auto water = Item(ItemName::Food_Water, 1);
  pocket->AddItem(water);
  EXPECT_EQ(water->Use(), -2);
  EXPECT_EQ(water->currentStackSize(), 1u);
}

TEST_F(InventoryItemBaseUseTest, an_unusable_item_refuses_with_its_notice) {
  auto rope = Item(ItemName::Resources_Rope, 1);
  pocket->AddItem(rope);
  // This collection permits use, so the refusal comes from the rope itself.
  EXPECT_EQ(rope->Use(), -2);
  EXPECT_EQ(inventory->notices.at(0), "itemCannotBeUsed|Rope|");
}

TEST_F(InventoryItemBaseUseTest, the_context_menu_offers_what_the_collection_allows) {
  auto water = Item(ItemName::Food_Water, 3);
  // Dropping has to be allowed by the collection before Drop is offered. The labels are compared
  // as a list, so their order counts too.
  pocket->canDropFromCollection = true;
  pocket->AddItem(water);
  std::vector<std::string> labels;
  for (const auto& u : water->GetUsabilities()) labels.push_back(u.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Use", "Unstack", "Drop"}));
}

TEST_F(InventoryItemBaseUseTest, picking_up_gold_turns_it_into_currency) {
  auto gold = Item(ItemName::Money_Gold, 25);
  // The add reports success although nothing is stored: the 25 units go to the currency and the
  // collection stays empty.
  EXPECT_TRUE(pocket->AddItem(gold));
  EXPECT_FLOAT_EQ(inventory->currencyAdded, 25.0f);
  EXPECT_TRUE(pocket->isEmpty());
}

}  // namespace
