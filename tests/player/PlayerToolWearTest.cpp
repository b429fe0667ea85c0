// The player's tools and weapon with real items of the game's database: the tool check finding
// a pocket pickaxe and its strokes wearing it, the inventory copy of a tool wearing before the
// worn one, a breaking weapon replaced by the pocket weapon, a weapon that never wears, and the
// first-time building and crafting hints.
#include <gtest/gtest.h>

#include <memory>

#include "building/file/BuildingCollection.h"
#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/Status.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/stats/StatsProvider.h"
#include "locations/LocationSettings.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/characters/TargetDummy.h"
#include "support/inventory/ShippedItemDatabase.h"
#include "support/locations/TestInteractable.h"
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
using vorlane::testing::TargetDummy;
using vorlane::testing::TestInteractable;
using State = BaseMovementController::CharacterState;
using ItemPtr = std::shared_ptr<InventoryItemBase>;

// Sets up a player with a bag, a one-slot pocket in use, a weapon place and items from the game's
// database, then checks how strokes and hits wear them and what the HUD shows. The constructor
// goes from scene to database, managers, window, HUD and collections, and creates the player last
// because its inventory components refer to all of these. Each test puts cloned items into the
// bag, the skillbar or the hand, calls the controller directly, and reads the wear, the item
// counts and the HUD. Navigation is scripted, so no floor is needed.
class PlayerToolWearTest : public vorlane::testing::EngineFixture {
 protected:
  PlayerToolWearTest() {
    // An empty scene under this name is enough, because the building hint test needs only to be in
    // Level01. It is loaded before the objects below are created, so the load cannot clear them
    // away.
    engine.Scenes().Register("Level01", [](engine::Engine&) {});
    engine.Scenes().LoadScene("Level01");
    nav = &engine.Module<engine::NavigationService>().UseScripted();
    engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    db = vorlane::testing::LoadShippedItemDatabase();
    auto* managers = engine.CreateObject("Managers");
    managers->AddComponent<ItemManager>()->database = db;
    managers->AddComponent<Velkin::General::PlayerManager>();
    managers->AddComponent<InventoryManager>();
    auto* window =
        engine.CreateObject("InventoryWindow")->AddComponent<Tessaro::Inventory::InventoryWindow>();
    window->statDurability = db->FindStat("Durability");
    hud = engine.CreateObject("Canvas")->AddComponent<Status>();
    hud->BuildingTutorial = engine.CreateObject("BuildingTutorial");
    hud->CraftTutorial = engine.CreateObject("CraftTutorial");
    // Both hints start hidden, so an active one later shows that the controller opened it.
    hud->BuildingTutorial->SetActive(false);
    hud->CraftTutorial->SetActive(false);
    bag = Collection("Inventory", 12);
    // Wear calls Use on an item that still lies in the bag.
    bag->canUseFromCollection = true;
    InventoryManager::AddInventoryCollection(bag, 50);
    skillbar = Collection("Skillbar", 4);

    vorlane::testing::PlayerRigSettings settings;
    // The hook adds the inventory parts while the rig is still building the avatar. `player` is
    // assigned on its first line because MakeCharacter, called further down, hands that pointer to
    // the character window.
    settings.beforeCreation = [this](engine::GameObject& avatar) {
      player = avatar.AddComponent<InventoryPlayer>();
      // The provider has to be in the list before Prepare runs, as Prepare works from the
      // providers it finds there.
      player->stats.dataProviders.push_back(std::make_shared<StatsProvider>(db));
      player->stats.Prepare();
      avatar.AddComponent<Velkin::General::Player>();
      player->_inventoryCollections.push_back(bag);
      player->_skillbarCollection = skillbar;
      character = MakeCharacter();
      player->_characterUI = character;
      InventoryManager::AddEquipCollection(character, 50);
    };
    rig = vorlane::testing::MakePlayer(engine, settings);
    // These entries hold the database's own items while the tests give the player clones, so a
    // tool and its entry here are never the same object.
    rig.controller->Instruments = {
        {RequiredInstrument::StoneAxe, nullptr, db->Item(ItemName::Weapons_StoneAxe)},
        {RequiredInstrument::IronAxe, nullptr, db->Item(ItemName::Weapons_Axe)},
        {RequiredInstrument::StonePickaxe, nullptr, db->Item(ItemName::Weapons_StonePickaxe)},
        {RequiredInstrument::IronPickaxe, nullptr, db->Item(ItemName::Weapons_Pickaxe)}};
    Frames(1);
  }

  ItemCollectionBase* Collection(const std::string& name, uint32_t size) {
    auto* c = engine.CreateObject(name)->AddComponent<ItemCollectionBase>();
    c->collectionName = name;
    c->Resize(size, false);
    return c;
  }
  CharacterUI* MakeCharacter() {
    auto* c = engine.CreateObject("CharacterWindow")->AddComponent<CharacterUI>();
    c->collectionName = "Character";
    c->ignoreItemLayoutSizes = true;
    c->canUseFromCollection = true;
    c->Resize(1, false);
    c->character(player);
    EquippableSlot place;
    place.index = 0;
    // The single place accepts only the equipment type named "Weapon". If the database had no such
    // type, the list would stay empty and the place would name nothing it can hold.
    for (const auto& t : db->equipmentTypes) {
      if (t->name == "Weapon") place._equipmentTypes.push_back(t);
    }
    c->AddEquippableSlot(place);
    return c;
  }
  // A clone lets a test change wear, stack size or stats without touching the database's item or
  // another clone.
  ItemPtr Item(ItemName name) { return db->Item(name)->Clone(); }
  // Worn in the weapon place.
  void Wear(const ItemPtr& item) {
    // The item goes through the bag because Use moves it from there into the hand. A failed ASSERT
    // leaves only this helper, not the test that called it, and needs the void return type.
    ASSERT_TRUE(bag->AddItem(item));
    ASSERT_EQ(item->Use(), 1);
    ASSERT_EQ(InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon), item);
  }
  TestInteractable* Resource(InteractionType type, std::vector<RequiredInstrument> tools) {
    auto* object = engine.CreateObject("Resource");
    object->SetActive(false);
    object->Tag("Resource");
    // One metre from the origin and inside the limit of 1.5 set below, so the tests can expect
    // Interact to start the work at once, with no walk first.
    object->transform().Position({0, 0, 1});
    auto* resource = object->AddComponent<TestInteractable>();
    resource->interactionType = type;
    resource->MaximumInteractionDistance = 1.5f;
    // An empty list stands for work that needs no tool, as in the pick-up test.
    resource->RequiredInstrument = std::move(tools);
    object->SetActive(true);
    return resource;
  }

  platform::fakes::PlatformTestServices services;
  engine::ScriptedNavigation* nav = nullptr;
  std::shared_ptr<ItemDatabase> db;
  Status* hud = nullptr;
  ItemCollectionBase* bag = nullptr;
  ItemCollectionBase* skillbar = nullptr;
  CharacterUI* character = nullptr;
  InventoryPlayer* player = nullptr;
  vorlane::testing::PlayerRig rig;
};

TEST_F(PlayerToolWearTest, a_pocket_iron_pickaxe_passes_the_check_and_its_strokes_wear_it) {
  auto pickaxe = Item(ItemName::Weapons_Pickaxe);
  ASSERT_TRUE(skillbar->SetItem(0, pickaxe));
  TestInteractable* deposit =
      Resource(InteractionType::Mining, {RequiredInstrument::StonePickaxe, RequiredInstrument::IronPickaxe});
  deposit->InstrumentDurabilityChange = 2;
  Frames(2);
  ASSERT_EQ(rig.controller->interactionTarget.Get(), &deposit->gameObject());
  // Starts at None, so the value checked below must have been written by CanInteract. The deposit
  // accepts two kinds of pickaxe and the player has just the iron one.
  RequiredInstrument tool = RequiredInstrument::None;
  EXPECT_TRUE(rig.controller->CanInteract(*deposit, tool));
  EXPECT_EQ(tool, RequiredInstrument::IronPickaxe);
  rig.controller->Interact();
  ASSERT_EQ(rig.mover->State, State::Interacting);
  rig.controller->Hit();
  rig.controller->Hit();
  EXPECT_EQ(deposit->uses, 2);
  // Durability counts wear upwards from 0: two strokes at 2 each give 4, which is still below the
  // pickaxe's limit.
  EXPECT_EQ(pickaxe->durability(), 4);
  EXPECT_TRUE(rig.controller->InteractionFlag) << "the pickaxe holds";
}

TEST_F(PlayerToolWearTest, the_inventory_copy_of_a_tool_wears_before_the_worn_one) {
  auto worn = Item(ItemName::Weapons_StoneAxe);
  // The first axe has moved to the hand before the second enters the bag. Both are clones of one
  // item, so only the pointers tell them apart.
  Wear(worn);
  auto carried = Item(ItemName::Weapons_StoneAxe);
  ASSERT_TRUE(bag->AddItem(carried));
  TestInteractable* tree = Resource(InteractionType::Felling, {RequiredInstrument::StoneAxe});
  Frames(2);
  // False means that no tool broke on this stroke.
  EXPECT_FALSE(rig.controller->LooseInteractionDurability(*tree));
  EXPECT_EQ(carried->durability(), 1);
  EXPECT_EQ(worn->durability(), 0);
}

TEST_F(PlayerToolWearTest, a_tool_worn_out_by_a_stroke_ends_the_work_with_the_broken_message) {
  auto axe = Item(ItemName::Weapons_StoneAxe);
  // One point short of the limit, so a single stroke at the default wear uses the axe up.
  axe->durability(axe->MaxDurability() - 1);
  ASSERT_TRUE(bag->AddItem(axe));
  TestInteractable* tree = Resource(InteractionType::Felling, {RequiredInstrument::StoneAxe});
  Frames(2);
  rig.controller->Interact();
  ASSERT_EQ(rig.mover->State, State::Interacting);
  rig.controller->Hit();
  EXPECT_EQ(bag->GetItemCount(axe->ID()), 0u);
  EXPECT_FALSE(rig.controller->InteractionFlag);
  ASSERT_FALSE(hud->AddItemInfoList.empty());
  EXPECT_EQ(hud->AddItemInfoList.back(), "EventShowMessage/Message_ToolWasBroken");
  // The stroke that breaks the axe still counts for the tree.
  EXPECT_EQ(tree->uses, 1);
}

TEST_F(PlayerToolWearTest, the_hit_that_breaks_the_weapon_takes_the_pocket_weapon_into_the_hand) {
  auto weapon = Item(ItemName::Weapons_Axe);
  Wear(weapon);
  // Set after wearing, so the axe is put on whole and the next hit brings it to its limit.
  weapon->durability(weapon->MaxDurability() - 1);
  auto spare = Item(ItemName::Weapons_StoneAxe);
  ASSERT_TRUE(skillbar->SetItem(0, spare));
  auto* object = engine.CreateObject("Zombie");
  object->transform().Position({0, 0, 1});
  object->AddComponent<BaseMovementController>();
  auto* zombie = object->AddComponent<TargetDummy>();
  object->Tag("Enemy");
  Frames(2);
  rig.mover->Attack(object, false);
  // Attack has to set this target first, since Hit takes no argument and strikes the character
  // stored here.
  ASSERT_EQ(rig.controller->enemyTargetCharacterController.Get(), zombie);
  rig.controller->Hit();
  EXPECT_EQ(zombie->taken.size(), 1u);
  EXPECT_EQ(InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon), spare);
  // The spare was moved and not copied: it is in the hand and the pocket is empty.
  EXPECT_FALSE(InventoryManager::GetCurrentSkillbarItem());
}

TEST_F(PlayerToolWearTest, a_weapon_whose_wear_limit_is_zero_never_counts_as_broken) {
  auto weapon = Item(ItemName::Weapons_Axe);
  // The limit is kept as text in the item's stat list. The loop takes references so that the item
  // itself changes, and it checks the stat pointer before asking for its name.
  for (auto& decorator : weapon->_stats) {
    if (decorator.stat() && decorator.stat()->statName() == "Durability") decorator.value = "0";
  }
  Wear(weapon);
  auto spare = Item(ItemName::Weapons_StoneAxe);
  ASSERT_TRUE(skillbar->SetItem(0, spare));
  // With a plain comparison of wear against the limit, the first hit would already break the
  // weapon, as 1 is not below 0. Zero therefore has to be treated as having no limit.
  for (int hit = 0; hit < 3; ++hit) rig.controller->ChangeDurabilityWeapon();
  EXPECT_EQ(InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon), weapon);
  EXPECT_EQ(InventoryManager::GetCurrentSkillbarItem(), spare) << "no swap for a weapon that holds";
}

TEST_F(PlayerToolWearTest,
       ten_logs_and_two_stones_after_a_pick_up_in_level01_show_only_the_building_hint_once) {
  // The hint is for players who have built nothing yet, so a saved building would make the rest of
  // the test meaningless.
  ASSERT_TRUE(BuildingCollection::Load().buildingItems.empty());
  auto logs = Item(ItemName::Resources_PineLogs);
  logs->currentStackSize(10);
  ASSERT_TRUE(bag->AddItem(logs));
  auto stones = Item(ItemName::Resources_Limestone);
  stones->currentStackSize(2);
  ASSERT_TRUE(bag->AddItem(stones));
  TestInteractable* log = Resource(InteractionType::PickUp, {});
  Frames(2);
  rig.controller->Interact();
  EXPECT_EQ(log->uses, 1);
  EXPECT_TRUE(hud->BuildingTutorial->ActiveSelf());
  EXPECT_FALSE(hud->CraftTutorial->ActiveSelf());
  EXPECT_TRUE(rig.controller->Hint_Building_done);
  // Hidden by hand, so that a second showing would be visible in the last check.
  hud->BuildingTutorial->SetActive(false);
  // Ends the first pick-up, and the frames after it let the controller settle, so the next
  // Interact is accepted.
  rig.controller->PickUpOrInteractionCompleted();
  Frames(3);
  rig.controller->Interact();
  // Proves that the second pick-up really ran; otherwise the missing hint could just mean an
  // ignored call.
  EXPECT_EQ(log->uses, 2);
  EXPECT_FALSE(hud->BuildingTutorial->ActiveSelf()) << "not again in this scene";
}

TEST_F(PlayerToolWearTest, the_pocket_shows_its_item_and_count_on_every_change) {
  auto* icon = engine.CreateObject("PocketIcon")->AddComponent<engine::Image>();
  auto* count = engine.CreateObject("PocketCount")->AddComponent<engine::Text>();
  hud->PocketIcon = icon;
  hud->PocketCount = count;
  // The HUD clears the pocket only where it has a pocket button.
  hud->PocketButton = engine.CreateObject("PocketButton")->AddComponent<engine::Button>();
  auto water = Item(ItemName::Food_Water);
  water->currentStackSize(3);
  // No frame runs between this change and the checks, so the HUD has to react to the collection's
  // change itself and not to a later update.
  ASSERT_TRUE(skillbar->SetItem(0, water));
  EXPECT_TRUE(icon->Enabled());
  EXPECT_EQ(count->text, "3");
  skillbar->Clear();
  EXPECT_FALSE(icon->Enabled());
  EXPECT_EQ(count->text, "");
}

}  // namespace
