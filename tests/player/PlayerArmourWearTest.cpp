// The player's worn clothes with real items of the game's database: wearing them sets the armour
// value and the gas mask flag through the defence stat, blows wear every worn piece once, the
// gas mask alone wears on toxic gas, radiation wears nothing, and a piece worn out by a blow
// leaves its place and the HUD.
#include <gtest/gtest.h>

#include <memory>

#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavigationService.h"
#include "hud/Status.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/items/EquipmentName.h"
#include "inventory/stats/StatsProvider.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/ShippedItemDatabase.h"
#include "support/player/PlayerRig.h"

namespace {

using Velkin::Pallimor::CharacterUI;
using Velkin::Pallimor::EquippableSlot;
using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::InventoryPlayer;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemDatabase;
using Velkin::Pallimor::ItemManager;
using Velkin::Pallimor::StatsProvider;
using ItemPtr = std::shared_ptr<InventoryItemBase>;

// Runs real items through the whole wearing path: a cloned item goes into the bag, is used, lands
// in a place of the character window, and its stats reach the controller's armour value and the
// HUD. Damage then travels the other way, from the controller to the durability of the worn
// pieces. The constructor builds the database, managers, windows, HUD and bag before the player,
// because the hook that equips the avatar uses them. Tests keep the pointer that Wear returns to
// watch the worn piece.
class PlayerArmourWearTest : public vorlane::testing::EngineFixture {
 protected:
  PlayerArmourWearTest() {
    engine.Module<engine::NavigationService>().UseScripted();
    db = vorlane::testing::LoadShippedItemDatabase();
    auto* managers = engine.CreateObject("Managers");
    managers->AddComponent<ItemManager>()->database = db;
    managers->AddComponent<Velkin::General::PlayerManager>();
    managers->AddComponent<InventoryManager>();
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    auto* window =
        engine.CreateObject("InventoryWindow")->AddComponent<Tessaro::Inventory::InventoryWindow>();
    // Both stats are looked up in the database that also supplies the items, so the window and the
    // items speak of the same definitions.
    window->statDurability = db->FindStat("Durability");
    window->statDef = db->FindStat("Defence");
    hud = engine.CreateObject("Canvas")->AddComponent<Status>();
    bag = engine.CreateObject("Inventory")->AddComponent<ItemCollectionBase>();
    bag->collectionName = "Inventory";
    bag->canUseFromCollection = true;
    bag->Resize(12, false);
    InventoryManager::AddInventoryCollection(bag, 50);

    vorlane::testing::PlayerRigSettings settings;
    // Runs while the avatar is being made, so its inventory is wired before the rig is finished.
    // It captures the fixture and relies on the database and bag created above.
    settings.beforeCreation = [this](engine::GameObject& avatar) {
      player = avatar.AddComponent<InventoryPlayer>();
      player->stats.dataProviders.push_back(std::make_shared<StatsProvider>(db));
      // Comes after the provider is in the list, so that the stats can be prepared from the
      // database.
      player->stats.Prepare();
      avatar.AddComponent<Velkin::General::Player>();
      player->_inventoryCollections.push_back(bag);
      // MakeCharacter hands the player field to the window, so the field must be set first; called
      // earlier, it would pass null.
      CharacterUI* character = MakeCharacter();
      player->_characterUI = character;
      InventoryManager::AddEquipCollection(character, 50);
    };
    rig = vorlane::testing::MakePlayer(engine, settings);
    Frames(1);
  }

  // One place for each kind of clothing.
  CharacterUI* MakeCharacter() {
    auto* c = engine.CreateObject("CharacterWindow")->AddComponent<CharacterUI>();
    c->collectionName = "Character";
    c->ignoreItemLayoutSizes = true;
    c->canUseFromCollection = true;
    const char* places[] = {"Head", "Body", "Legs", "Boots"};
    c->Resize(4, false);
    c->character(player);
    // The index follows the order of the names: Head 0, Body 1, Legs 2, Boots 3. The tests read
    // the HUD's armourDurability with the same numbers, 1 for the body and 2 for the legs.
    for (uint32_t i = 0; i < 4; ++i) {
      EquippableSlot place;
      place.index = i;
      for (const auto& t : db->equipmentTypes) {
        // A name that matches no equipment type would leave the place with an empty type list.
        if (t->name == places[i]) place._equipmentTypes.push_back(t);
      }
      c->AddEquippableSlot(place);
    }
    return c;
  }
  // Wears a clone, so wear and tear does not touch the database's own item. The last check proves
  // that the returned pointer is the worn object itself, so a test can read or set its durability
  // directly.
  ItemPtr Wear(ItemName name, EquipmentName place) {
    ItemPtr item = db->Item(name)->Clone();
    EXPECT_TRUE(bag->AddItem(item));
    EXPECT_EQ(item->Use(), 1);
    EXPECT_EQ(InventoryManager::GetCurrentEquippableItem(place), item);
    return item;
  }
  PlayerMainCharacterController& controller() { return *rig.controller; }

  platform::fakes::PlatformTestServices services;
  std::shared_ptr<ItemDatabase> db;
  GameManager* manager = nullptr;
  Status* hud = nullptr;
  ItemCollectionBase* bag = nullptr;
  InventoryPlayer* player = nullptr;
  vorlane::testing::PlayerRig rig;
};

TEST_F(PlayerArmourWearTest, worn_clothes_set_the_armour_and_the_gas_mask_flag) {
  Wear(ItemName::Clothes_GasMask, EquipmentName::Head);
  EXPECT_TRUE(controller().isGasMaskEquiped);
  EXPECT_EQ(controller().currentArmorValue, 6);
  Wear(ItemName::Clothes_MilitaryBodyArmor, EquipmentName::Body);
  // The pieces add up: 6 from the mask and 12 from the vest make 18.
  EXPECT_EQ(controller().currentArmorValue, 18);
  EXPECT_FLOAT_EQ(hud->armourDurability[1], 1) << "new body armour shows full";
  // The HUD value is a share of what is left, 1 when new, and -1 marks an empty place.
  EXPECT_FLOAT_EQ(hud->armourDurability[2], -1) << "no legs worn";
}

TEST_F(PlayerArmourWearTest, each_damage_kind_wears_what_it_should) {
  ItemPtr mask = Wear(ItemName::Clothes_GasMask, EquipmentName::Head);
  ItemPtr vest = Wear(ItemName::Clothes_MilitaryBodyArmor, EquipmentName::Body);

  // The mask takes the whole 30: the call returns 0 and the health stays at 100.
  EXPECT_EQ(controller().TakeDamage(30, DamageType::ToxicGas), 0);
  EXPECT_EQ(mask->durability(), 1) << "the mask wears once";
  EXPECT_EQ(vest->durability(), 0);
  EXPECT_FLOAT_EQ(manager->HP(), 100);

  controller().TakeDamage(20, DamageType::Radiation);
  EXPECT_EQ(mask->durability(), 1) << "radiation wears nothing";
  EXPECT_EQ(vest->durability(), 0);

  controller().TakeDamage(20, DamageType::Hit);
  // Durability counts wear upwards and carries on from the gas above, so the mask goes from 1 to 2
  // and the vest from 0 to 1.
  EXPECT_EQ(mask->durability(), 2) << "a blow wears every worn piece once";
  EXPECT_EQ(vest->durability(), 1);
  EXPECT_LT(hud->armourDurability[1], 1);
}

TEST_F(PlayerArmourWearTest, a_piece_worn_out_by_a_blow_leaves_its_place_and_the_hud) {
  ItemPtr vest = Wear(ItemName::Clothes_MilitaryBodyArmor, EquipmentName::Body);
  // One short of the maximum, so a single blow is enough to wear the vest out.
  vest->durability(vest->MaxDurability() - 1);
  controller().TakeDamage(5, DamageType::Hit);
  // The test still holds the vest, so null means that its place was emptied, not that the item is
  // gone.
  EXPECT_EQ(InventoryManager::GetCurrentEquippableItem(EquipmentName::Body), nullptr);
  EXPECT_FLOAT_EQ(hud->armourDurability[1], -1);
}

}  // namespace
