/*
 * Checks how equippable items move between the player's inventory and the character collection,
 * and what wearing them does to stats and visible models. Calling Use on an item in the bag puts
 * it on, and calling it again takes it off; EquipItem on the character places an item directly.
 * Each move is judged by where the item ended up, its equipped state and the player's Damage
 * against a value read at setup. The second fixture adds a model template, a hand object and
 * binders, so that a worn item also appears in the scene. Equipment types belong to the scene's
 * database and are shared by the items that refer to them.
 */
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "inventory/framework/CharacterEquipmentHandler.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/saving/PersistenceScene.h"

namespace {

using Velkin::Pallimor::ActionEffect;
using Velkin::Pallimor::CharacterEquipmentHandler;
using Velkin::Pallimor::CharacterEquipmentTypeBinder;
using Velkin::Pallimor::CharacterUI;
using Velkin::Pallimor::EquipmentType;
using Velkin::Pallimor::EquippableInventoryItem;
using Velkin::Pallimor::EquippableSlot;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::StatRequirement;

// The player wears items in a character collection whose place 0 takes weapons and place 1
// helmets, and carries an inventory of two rows of three (the katana stands two cells tall).
class EquippableInventoryItemTest : public inventory_testing::PersistenceScene {
 protected:
  EquippableInventoryItemTest() {
    // Both collections are registered with the manager, and the bag is also listed on the player.
    // The frame has to run before Damage is read, because only then is this player the current
    // one.
    character = MakeCharacter(2);
    InventoryManager::AddEquipCollection(character, 50);
    bag = MakeCollection("Inventory", 6, false);
    bag->canUseFromCollection = true;
    InventoryManager::AddInventoryCollection(bag, 50);
    player->_inventoryCollections.push_back(bag);
    Frames(1);  // the player becomes the current one
    damage = PlayerStat("Damage");
  }

  // Returns the database's own entry, not a copy, so changing it affects the items of that type.
  // An unknown name gives null, and the tests use the result without checking.
  std::shared_ptr<EquipmentType> Type(const std::string& name) {
    for (const auto& t : db->equipmentTypes) {
      if (t->name == name) return t;
    }
    return nullptr;
  }
  // A helmet: the fixture has none, so a weapon copy is given the head type.
  ItemPtr Helmet() {
    auto helmet = Item(ItemName::Weapons_StoneAxe);
    static_cast<EquippableInventoryItem&>(*helmet)._equipmentType = Type("Head");
    return helmet;
  }
  // The cast is not checked at run time, so the item must really be equippable. The reference is
  // valid only while some pointer keeps the item alive.
  EquippableInventoryItem& Worn(const ItemPtr& item) { return static_cast<EquippableInventoryItem&>(*item); }
  // Gives an empty pointer for an empty slot, which lets the tests use it directly as a condition.
  ItemPtr At(ItemCollectionBase* c, uint32_t slot) { return (*c)[slot]->item(); }

  CharacterUI* character = nullptr;
  ItemCollectionBase* bag = nullptr;
  // Damage before anything is worn. Tests compare with this plus 28, the katana's share, and so do
  // not depend on the player's starting value.
  float damage = 0;
};

// The same object must travel from the bag to the character, which is why pointers are compared
// and not ids. On the way back only the count is checked, as the katana may land in another slot.
// Damage has to return exactly to its starting value, or repeated wearing would add up.
TEST_F(EquippableInventoryItemTest, using_a_weapon_wears_it_with_its_stats_and_using_it_again_takes_it_off) {
  auto katana = Item(ItemName::Weapons_Katana);
  ASSERT_TRUE(bag->SetItem(1, katana));
  EXPECT_EQ(katana->Use(), 1);
  EXPECT_EQ(At(character, 0), katana);
  EXPECT_FALSE(At(bag, 1));
  EXPECT_TRUE(Worn(katana).isEquipped());
  EXPECT_FLOAT_EQ(PlayerStat("Damage"), damage + 28);
  EXPECT_EQ(InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon), katana);

  EXPECT_EQ(katana->Use(), 1);
  EXPECT_FALSE(At(character, 0));
  EXPECT_EQ(bag->GetItemCount(katana->ID()), 1u);
  EXPECT_FALSE(Worn(katana).isEquipped());
  EXPECT_FLOAT_EQ(PlayerStat("Damage"), damage);
  EXPECT_EQ(InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon), nullptr);
}

// The katana's Damage effect is turned into a decrease of 28. Worn, it must still raise the stat
// from 30 to 58; applying the effect as written would give 2.
TEST_F(EquippableInventoryItemTest, wearing_turns_every_stat_effect_into_an_add) {
  auto katana = Item(ItemName::Weapons_Katana);
  for (auto& d : Worn(katana)._stats) {
    if (d.stat()->statName() == "Damage") d.actionEffect = ActionEffect::Decrease;
  }
  player->stats.Get("Player", "Damage")
      ->SetCurrentValueRaw(30, false);  // a decrease must be affordable to use
  bag->SetItem(0, katana);
  ASSERT_EQ(katana->Use(), 1);
  EXPECT_FLOAT_EQ(PlayerStat("Damage"), 30 + 28);
}

// Place 0 holds one weapon, so the katana drives the axe back into the bag. A bonus of exactly 28
// shows that the axe's own stats were removed and not left beneath the katana's.
TEST_F(EquippableInventoryItemTest, a_worn_weapon_goes_back_to_the_inventory_when_another_is_worn) {
  auto axe = Item(ItemName::Weapons_StoneAxe);
  auto katana = Item(ItemName::Weapons_Katana);
  bag->SetItem(0, axe);
  bag->SetItem(1, katana);
  ASSERT_EQ(axe->Use(), 1);
  ASSERT_EQ(katana->Use(), 1);
  EXPECT_EQ(At(character, 0), katana);
  EXPECT_EQ(bag->GetItemCount(axe->ID()), 1u);
  EXPECT_FALSE(Worn(axe).isEquipped());
  EXPECT_FLOAT_EQ(PlayerStat("Damage"), damage + 28);
}

TEST_F(EquippableInventoryItemTest,
       a_full_inventory_lends_one_slot_so_the_swap_still_happens_and_gives_it_back) {
  auto axe = Item(ItemName::Weapons_StoneAxe);
  auto katana = Item(ItemName::Weapons_Katana);
  ASSERT_TRUE(character->SetItem(0, axe));
  ASSERT_TRUE(bag->SetItem(1, katana));
  // The katana in slot 1 also covers slot 4, one row of three further down. Soda in the other four
  // cells leaves no empty slot, so the axe has nowhere to go until the katana moves.
  for (uint32_t i : {0u, 2u, 3u, 5u}) bag->SetItem(i, Item(ItemName::Food_Soda, 1));
  ASSERT_EQ(bag->GetEmptySlotsCount(), 0u);
  ASSERT_EQ(katana->Use(), 1);
  EXPECT_EQ(At(character, 0), katana);
  // A size of 6 shows that the borrowed slot does not remain after the swap.
  EXPECT_EQ(bag->collectionSize(), 6u);
  EXPECT_EQ(At(bag, 1), axe) << "the old weapon takes the place the new one left";
}

TEST_F(EquippableInventoryItemTest,
       equipping_directly_into_an_occupied_place_is_refused_when_the_inventory_is_full) {
  auto axe = Item(ItemName::Weapons_StoneAxe);
  ASSERT_TRUE(character->SetItem(0, axe));
  for (uint32_t i = 0; i < 6; ++i) bag->SetItem(i, Item(ItemName::Food_Water, 10));
  // This katana lies in no collection, so wearing it frees no cell in the bag. That is the
  // difference from the swap above: the axe has no place to return to, and the equip must fail
  // without touching it.
  auto katana = Item(ItemName::Weapons_Katana);
  EquippableSlot* place = character->FindEquippableSlot(0);
  ASSERT_NE(place, nullptr);
  EXPECT_FALSE(character->EquipItem(*place, katana));
  EXPECT_EQ(At(character, 0), axe);
}

TEST_F(EquippableInventoryItemTest, a_blocked_type_is_pushed_into_the_inventory_or_refuses_the_equip) {
  // The block is listed on the head type and names the weapon type, so putting on a helmet is what
  // drives the weapon out. The change is made on the shared entry and therefore also holds for the
  // second helmet.
  Type("Head")->blockTypes.push_back(Type("Weapon"));
  auto axe = Item(ItemName::Weapons_StoneAxe);
  bag->SetItem(0, axe);
  ASSERT_EQ(axe->Use(), 1);
  auto helmet = Helmet();
  bag->SetItem(1, helmet);
  ASSERT_EQ(helmet->Use(), 1);
  EXPECT_EQ(At(character, 1), helmet);
  EXPECT_FALSE(At(character, 0)) << "the weapon was pushed out";
  EXPECT_EQ(bag->GetItemCount(axe->ID()), 1u);

  // For the refusal the starting state is rebuilt: helmet off, axe on, then a bag without a free
  // cell. The blocked axe cannot be moved out, so the helmet is rejected and the axe stays where
  // it was.
  ASSERT_EQ(helmet->Use(), 1);  // off again
  ASSERT_EQ(axe->Use(), 1);
  auto second = Helmet();
  bag->SetItem(0, second);
  for (uint32_t i = 1; i < 6; ++i) bag->SetItem(i, Item(ItemName::Food_Water, 10));
  EXPECT_FALSE(character->EquipItem(*character->FindEquippableSlot(1), second)) << "no room for the weapon";
  EXPECT_EQ(At(character, 0), axe);
}

TEST_F(EquippableInventoryItemTest, a_requirement_the_wearer_does_not_meet_leaves_no_place) {
  auto katana = Item(ItemName::Weapons_Katana);
  StatRequirement needsLevel;
  needsLevel.stat = db->FindStat("Level");
  needsLevel.value = 50;
  needsLevel.filterType = StatRequirement::FilterType::GreaterThanOrEqual;
  Worn(katana)._usageRequirement.push_back(needsLevel);
  bag->SetItem(0, katana);
  // The wearer is below level 50, so the list of places is already empty. Use therefore has no
  // target, answers with a negative number and leaves the katana in slot 0.
  EXPECT_TRUE(character->GetEquippableSlots(Worn(katana)).empty());
  EXPECT_LT(katana->Use(), 0);
  EXPECT_EQ(At(bag, 0), katana);
}

TEST_F(EquippableInventoryItemTest,
       the_current_item_of_a_place_is_the_first_filled_active_place_that_takes_it) {
  // A weapon place is added for index 1 while slot 0 stays empty. The search must pass the empty
  // weapon place and find the katana in slot 1. No place takes the skillbar name, so that lookup
  // gives null.
  EquippableSlot second;
  second.index = 1;
  second._equipmentTypes.push_back(Type("Weapon"));
  character->AddEquippableSlot(second);
  auto katana = Item(ItemName::Weapons_Katana);
  ASSERT_TRUE(character->SetItem(1, katana));
  EXPECT_EQ(InventoryManager::GetCurrentEquippableItem("Weapon"), katana);
  EXPECT_EQ(InventoryManager::GetCurrentEquippableItem(EquipmentName::Skillbar), nullptr);
}

}  // namespace

// Worn items show as copies of their model under the binder of their place.
class VisibleEquipmentTest : public EquippableInventoryItemTest {
 protected:
  VisibleEquipmentTest() {
    engine.Templates().RegisterDocument(
        "ItemModels/Weapons_Katana",
        engine::Json::parse(R"({"object": {"name": "KatanaModel", "children": [{"name": "Blade"}]}})"));
    // The hand is created under the player before anything is worn, because the binder finds it by
    // the path Arm/HandR. The head binder gets no path and stays without a model.
    hand = engine::GameObject::Create("HandR", engine::GameObject::Create("Arm", &player->gameObject()));
    player->gameObject().AddComponent<CharacterEquipmentHandler>();
    CharacterEquipmentTypeBinder weapon;
    weapon.equippableSlot = *character->FindEquippableSlot(0);
    weapon.findDynamic = true;
    weapon.equipTransformPath = "Arm/HandR";
    CharacterEquipmentTypeBinder head;
    head.equippableSlot = *character->FindEquippableSlot(1);
    // The list holds copies of the two local binders, so tests must look at the player's list to
    // see changes. Its order matters: index 0 is the weapon and index 1 the head.
    player->_equipmentBinders = {weapon, head};
  }
  engine::GameObject* hand = nullptr;
};

TEST_F(VisibleEquipmentTest, wearing_shows_the_model_under_the_binder_and_taking_it_off_removes_it) {
  auto katana = Item(ItemName::Weapons_Katana);
  // Offset and rotation are set before wearing, since they are applied to the model relative to
  // the hand. The angle is compared with a small tolerance.
  Worn(katana)._equipmentPosition = {0, 0.1f, 0};
  Worn(katana)._equipmentRotation = {0, 0, 90};
  bag->SetItem(1, katana);
  ASSERT_EQ(katana->Use(), 1);
  auto& binder = player->_equipmentBinders[0];
  ASSERT_TRUE(binder.currentItem);
  EXPECT_EQ(binder.currentItem->Parent(), hand);
  EXPECT_EQ(binder.currentItem->transform().LocalPosition(), glm::vec3(0, 0.1f, 0));
  EXPECT_NEAR(binder.currentItem->transform().LocalEulerAngles().z, 90, 1e-3);
  // This field holds the index of the binder that shows the item, 0 for the weapon, and -1 while
  // the item is not shown.
  EXPECT_EQ(Worn(katana).visuallyEquippedToBinder, 0);
  EXPECT_FALSE(player->_equipmentBinders[1].currentItem);

  // The pointer is saved first, because the binder's reference is empty after the item comes off
  // and could no longer show that the model itself was destroyed.
  engine::GameObject* shown = binder.currentItem.Get();
  ASSERT_EQ(katana->Use(), 1);
  EXPECT_FALSE(binder.currentItem);
  EXPECT_FALSE(shown->IsAlive());
  EXPECT_EQ(Worn(katana).visuallyEquippedToBinder, -1);
}

TEST_F(VisibleEquipmentTest, an_item_without_a_model_or_not_shown_leaves_its_binder_empty) {
  auto axe = Item(ItemName::Weapons_StoneAxe);  // no model template
  bag->SetItem(0, axe);
  ASSERT_EQ(axe->Use(), 1);
  EXPECT_FALSE(player->_equipmentBinders[0].currentItem);
  // Takes the axe off again, so that the katana meets a free place. In both halves wearing
  // succeeds; only the model is absent.
  ASSERT_EQ(axe->Use(), 1);

  auto katana = Item(ItemName::Weapons_Katana);
  Worn(katana).equipVisually = false;
  bag->SetItem(1, katana);
  ASSERT_EQ(katana->Use(), 1);
  EXPECT_FALSE(player->_equipmentBinders[0].currentItem);
}
