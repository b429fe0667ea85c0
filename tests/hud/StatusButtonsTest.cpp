// The HUD's pocket, its bag rule, and the window buttons: store, blueprints, bag, settings and
// leaving the building mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/DevToDevVorlane.h"
#include "building/manager/BuildingAssistant.h"
#include "building/windows/UIAssistant.h"
#include "hud/HudScene.h"
#include "hud/UIEvent.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "store/Store.h"
#include "support/CaseName.h"

namespace {

using hud_testing::HudScene;
using Velkin::Pallimor::EquippableInventoryItem;
using Velkin::Pallimor::InventoryManager;
using ItemPtr = std::shared_ptr<Velkin::Pallimor::InventoryItemBase>;

// Stands in for the analytics and notes the calls in one list, so both their order and their
// repeats can be compared.
class RecordingAnalytics : public DevToDevVorlane {
 public:
  void BlueprintsOpen() override { events.emplace_back("Blueprints open"); }
  void BackpackOpen() override { events.emplace_back("Backpack open"); }
  void SettingsOpen() override { events.emplace_back("Settings open"); }
  void RulesTap() override { events.emplace_back("Rules tap"); }
  std::vector<std::string> events;
};

// A bag worn in the equipment place "Bag"; it records its uses instead of moving.
class CountingBag : public EquippableInventoryItem {
 public:
  int32_t Use() override {
    ++uses;
    return 1;
  }
  int uses = 0;
};

class StatusButtonsTest : public HudScene {
 protected:
  // The base scene is complete when this runs, so the database and the player can be used. The HUD
  // itself is not built here: tests call Build() when they want it, and the badge test assembles a
  // smaller one by hand.
  StatusButtonsTest() {
    inventoryGrid = Collection("Inventory", 10);
    InventoryManager::AddInventoryCollection(inventoryGrid, 50);
    player->_inventoryCollections.push_back(inventoryGrid);
    inventoryGrid->gameObject().AddComponent<Velkin::General::UI::UIWindow>();
    skillbar = Collection("Skillbar", 1);
    player->_skillbarCollection = skillbar;
    character = engine.CreateObject("CharacterWindow")->AddComponent<Velkin::Pallimor::CharacterUI>();
    character->collectionName = "Character";
    character->ignoreItemLayoutSizes = true;
    character->Resize(2, false);
    character->character(player);
    // The order of the names fixes the places, since the index is the number of slots added so
    // far: Weapon gets 0 and Bag gets 1. The tests put worn items at these numbers directly.
    for (const char* type : {"Weapon", "Bag"}) {
      Velkin::Pallimor::EquippableSlot place;
      place.index = static_cast<uint32_t>(character->equippableSlots().size());
      place._equipmentTypes.push_back(Type(type));
      character->AddEquippableSlot(place);
    }
    player->_characterUI = character;
    character->gameObject().AddComponent<Velkin::General::UI::UIWindow>();
  }

  // Item layout sizes are ignored, so an item takes one slot whatever its shape and the free slots
  // can be counted simply.
  Velkin::Pallimor::ItemCollectionBase* Collection(const std::string& name, uint32_t size) {
    auto* c = engine.CreateObject(name)->AddComponent<Velkin::Pallimor::ItemCollectionBase>();
    c->collectionName = name;
    c->ignoreItemLayoutSizes = true;
    c->Resize(size, false);
    return c;
  }
  // Hands out the database's own object, so a bag and the place it is worn in share one equipment
  // type. An unknown name gives null.
  std::shared_ptr<Velkin::Pallimor::EquipmentType> Type(const std::string& name) {
    for (const auto& t : db->equipmentTypes)
      if (t->name == name) return t;
    return nullptr;
  }
  std::shared_ptr<CountingBag> Bag(uint32_t extraSlots) {
    auto bag = std::make_shared<CountingBag>();
    bag->_equipmentType = Type("Bag");
    bag->extendBySlots = extraSlots;
    return bag;
  }
  void FillInventory(uint32_t freeSlots) {
    // Adding to the slot number avoids a subtraction that would wrap around if more free slots
    // were asked for than the collection has. With 10 slots and 9 to stay free, just slot 0 is
    // filled; with 0 to stay free, slots 0 to 9 are.
    for (uint32_t slot = 0; slot + freeSlots < inventoryGrid->collectionSize(); ++slot) {
      // A fresh clone goes into each slot, so no two slots share one item object.
      auto stone = db->Item(ItemName::Resources_StoneBrick)->Clone();
      inventoryGrid->SetItem(slot, stone);
    }
  }

  Velkin::Pallimor::ItemCollectionBase* inventoryGrid = nullptr;
  Velkin::Pallimor::ItemCollectionBase* skillbar = nullptr;
  Velkin::Pallimor::CharacterUI* character = nullptr;
};

struct BagCase {
  const char* what;
  int worn;  // extra slots of the worn bag, 0 for none
  uint32_t pocket;
  uint32_t freeSlots;
  bool used;
};

// Worn bag, pocket bag and free slots are set up per case; the outcome is read from the pocket
// bag's count of uses.
class StatusPocketBagTest : public StatusButtonsTest, public ::testing::WithParamInterface<BagCase> {};

TEST_P(StatusPocketBagTest, a_smaller_bag_goes_on_only_when_the_inventory_keeps_room_for_the_difference) {
  const BagCase& c = GetParam();
  Build();
  if (c.worn > 0) character->SetItem(1, Bag(static_cast<uint32_t>(c.worn)));
  auto pocket = Bag(c.pocket);
  skillbar->SetItem(0, pocket);
  FillInventory(c.freeSlots);
  // Guards the setup: the cases differ by a single free slot, so a wrong filling would make the
  // outcome below meaningless.
  ASSERT_EQ(inventoryGrid->GetEmptySlotsCount(), c.freeSlots);
  hud->OnPocketUse();
  EXPECT_EQ(pocket->uses, c.used ? 1 : 0);
}

// A bag that is not bigger than the worn one needs more free slots than the difference. From 12 to
// 4 the difference is 8, so 9 free slots will do and 8 will not; for equal bags it is 0, so one
// free slot is enough and none is too few. With no bag worn, or a bigger one in the pocket, a full
// inventory does not matter.
INSTANTIATE_TEST_SUITE_P(Bags, StatusPocketBagTest,
                         ::testing::Values(BagCase{"no_bag_worn", 0, 8, 0, true},
                                           BagCase{"a_bigger_bag_than_the_worn_one", 4, 8, 0, true},
                                           BagCase{"a_smaller_bag_with_room_to_spare", 12, 4, 9, true},
                                           BagCase{"a_smaller_bag_with_room_just_equal_to_the_difference", 12,
                                                   4, 8, false},
                                           BagCase{"a_smaller_bag_without_room", 8, 4, 1, false},
                                           BagCase{"the_same_bag_with_a_free_slot", 8, 8, 1, true},
                                           BagCase{"the_same_bag_with_no_free_slot", 8, 8, 0, false}),
                         vorlane::testing::CaseNames([](const BagCase& c) { return c.what; }));

TEST_F(StatusButtonsTest, a_pocket_weapon_changes_places_with_the_worn_one) {
  Build();
  auto axe = db->Item(ItemName::Weapons_StoneAxe)->Clone();
  auto katana = db->Item(ItemName::Weapons_Katana)->Clone();
  character->SetItem(0, axe);
  skillbar->SetItem(0, katana);
  hud->OnPocketUse();
  // The pointers themselves are compared, so the two items must change places and not be replaced
  // by copies.
  EXPECT_EQ((*character)[0]->item(), katana);
  EXPECT_EQ((*skillbar)[0]->item(), axe);
}

TEST_F(StatusButtonsTest, a_dead_player_uses_nothing_from_the_pocket) {
  Build();
  auto pocket = Bag(8);
  skillbar->SetItem(0, pocket);
  // The same bag with none worn is used by a living player, as the "no_bag_worn" case shows, so
  // the count of 0 comes from the death alone.
  rig.mover->IsDead(true);
  hud->OnPocketUse();
  EXPECT_EQ(pocket->uses, 0);
}

struct PocketCase {
  const char* what;
  bool item;
  uint32_t count;
  bool badge;
  std::string text;
};

class StatusPocketBadgeTest : public StatusButtonsTest, public ::testing::WithParamInterface<PocketCase> {};

TEST_P(StatusPocketBadgeTest, the_pocket_shows_its_count_only_above_one) {
  const PocketCase& c = GetParam();
  // Build() is not called, since it makes no pocket widgets. The canvas field still has to be set
  // first, because Widget without a parent hangs the new object below it.
  canvas = engine.CreateObject("Pocket");
  auto& status = *canvas->AddComponent<Status>();
  status.PocketButton = Widget<engine::Button>("PocketButton");
  status.PocketButton->gameObject().AddComponent<engine::Image>();
  status.PocketIcon = Widget<engine::Image>("Icon", status.PocketButton->gameObject());
  auto* badge = Widget<engine::Image>("Badge", status.PocketButton->gameObject());
  status.PocketCount = Widget<engine::Text>("Count", badge->gameObject());
  // An old text is left in place so that the cases expecting an empty one prove that it is
  // cleared, not merely never written.
  status.PocketCount->text = "old";
  status.iconButtonBackDefault = std::make_shared<engine::Sprite>();
  ItemPtr item;
  if (c.item) {
    item = db->Item(ItemName::Food_Water)->Clone();
    item->_iconSprite = std::make_shared<engine::Sprite>();
    // Marks the icon as already looked up, so that icon() answers with the sprite set just above.
    item->_iconLookedUp = true;
  }
  status.SetPocket(item, c.count);
  EXPECT_EQ(status.PocketIcon->Enabled(), c.item);
  if (c.item) {
    EXPECT_EQ(status.PocketIcon->sprite, item->icon());
  }
  EXPECT_EQ(badge->Enabled(), c.badge);
  EXPECT_EQ(status.PocketCount->text, c.text);
  // The button's background must be the default sprite in every case, with an item or without.
  EXPECT_EQ(status.PocketButton->gameObject().GetComponent<engine::Image>()->sprite,
            status.iconButtonBackDefault);
}

INSTANTIATE_TEST_SUITE_P(Stacks, StatusPocketBadgeTest,
                         ::testing::Values(PocketCase{"a_stack_of_one_shows_no_badge", true, 1, false, ""},
                                           PocketCase{"a_stack_of_two_shows_two", true, 2, true, "2"},
                                           PocketCase{"nothing_in_the_pocket", false, 0, false, ""}),
                         vorlane::testing::CaseNames([](const PocketCase& c) { return c.what; }));

TEST_F(StatusButtonsTest, the_store_button_makes_the_store_once_and_opens_it_on_the_waiting_mail) {
  engine.Templates().Register("UI/StoreMain", [](engine::GameObject& root) {
    // The template is deliberately scaled and moved, so the checks for scale 1 and position 0 can
    // pass only if opening the store resets both.
    root.transform().LocalScale({2, 2, 2});
    root.transform().Position({5, 0, 0});
    engine::GameObject::Create("Shop", &root)->AddComponent<Store>();
  });
  Status& status = Build();
  status.OnStore();
  engine::GameObject* store = engine::GameObject::Find("StoreMain");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->transform().LocalScale(), glm::vec3(1, 1, 1));
  EXPECT_EQ(store->transform().Position(), glm::vec3(0, 0, 0));
  auto* shop = store->GetComponentInChildren<Store>(true);
  EXPECT_EQ(shop->openedFrom, "Basket button");
  EXPECT_EQ(shop->currentCategory, 0);

  // The first opening had no waiting mail and landed on category 0. With one mail the same button
  // must switch the existing store to the mail tab.
  GP_PlayerPrefs::SetInt("MailsCount", 1);
  status.OnStore();
  // Inactive stores are counted too, so a second one that was made and hidden would be noticed.
  EXPECT_EQ(engine.FindObjectsOfType<Store>(true).size(), 1u) << "the store is made once";
  EXPECT_EQ(shop->currentCategory, Store::MAIL_INDEX_TAB);
}

TEST_F(StatusButtonsTest, the_store_button_without_a_store_template_logs_and_does_nothing) {
  // Pointing the templates at a folder that does not exist keeps the shipped store from being
  // found, so the button meets a missing template.
  engine.Templates().ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) / "no-such-content");
  Status& status = Build();
  status.OnStore();
  EXPECT_EQ(engine::GameObject::Find("StoreMain"), nullptr);
  EXPECT_TRUE(services.LogLines().Contains("UI/StoreMain"));
}

TEST_F(StatusButtonsTest, the_window_buttons_toggle_blueprints_show_the_bag_and_the_settings_and_report) {
  auto* analytics = engine.CreateObject("Analytics")->AddComponent<RecordingAnalytics>();
  auto* crafting =
      engine.CreateObject("CraftingStandardWindow")->AddComponent<Velkin::General::UI::UIWindow>();
  Status& status = Build();
  status.SettingsPanel =
      &engine.CreateObject("SettingsPanel", canvas)->AddComponent<engine::Image>()->gameObject();
  // Hidden beforehand, so that finding it active later is the work of the settings button.
  status.SettingsPanel->SetActive(false);
  status.CraftTutorial = engine.CreateObject("CraftHint", canvas);

  status.OnCrafting();
  EXPECT_TRUE(crafting->isVisible());
  EXPECT_FALSE(status.CraftTutorial->ActiveSelf()) << "the shown craft hint hides at once";
  // The hint is also recorded in the stored preferences, not just hidden on the screen.
  EXPECT_TRUE(PlayerPrefsX::GetBool("Hint_FirstCraft_AxePickaxe"));
  status.OnCrafting();
  EXPECT_FALSE(crafting->isVisible());

  status.OpenBagWnd();
  EXPECT_TRUE(character->gameObject().GetComponent<Velkin::General::UI::UIWindow>()->isVisible());
  EXPECT_TRUE(inventoryGrid->gameObject().GetComponent<Velkin::General::UI::UIWindow>()->isVisible());
  status.OpenSettingsWnd();
  EXPECT_TRUE(status.SettingsPanel->ActiveSelf());
  status.OnRulesWnd();
  // "Blueprints open" stands twice because the button reports on every press, including the one
  // that closed the window.
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"Blueprints open", "Blueprints open",
                                                         "Backpack open", "Settings open", "Rules tap"}));
}

TEST_F(StatusButtonsTest, leaving_the_building_mode_resets_the_service_and_closes_its_windows_in_order) {
  auto* building = engine.CreateObject("Building")->AddComponent<BuildingAssistant>();
  building->gridCont = engine.CreateObject("Grid");
  engine.CreateObject("Broker")->AddComponent<UIAssistant>();
  Status& status = Build();
  // The mode is set by hand, together with a chosen type and a visible grid, so that there is
  // something to reset in all three.
  building->isBuildingMode = true;
  building->currentBuildingType = BuildingInventoryType::BuildingInventoryTypes::Furniture;
  building->ShowGrid();
  std::vector<std::string> heard;
  // The subscriptions are kept here for the length of the test, so that the listeners stay
  // attached while the button is pressed.
  std::vector<platform::Subscription> listening;
  platform::Messenger& messenger = services.Get().Messenger();
  for (std::string_view name :
       {UIEvent::UNCHECK_ALL_INVENTORY_ITEM_TOGGLE, UIEvent::CLOSE_CONFIRM_BUILDING_WND,
        UIEvent::CLOSE_MANAGE_BUILDING_WND, UIEvent::CLOSE_MANAGE_FURNITURE_WND, UIEvent::CLOSE_BUILDING_WND,
        UIEvent::SHOW_UI}) {
    // The name is captured by value because the loop variable is gone by the time a message
    // arrives; the list is captured by reference and outlives the calls.
    listening.push_back(messenger.AddListener<>(name, [&heard, name] { heard.emplace_back(name); }));
  }
  // This message carries a string, so it needs a listener of its own type. The quotes make an
  // empty hint visible in the list.
  listening.push_back(messenger.AddListener<std::string>(
      UIEvent::UPDATE_BUILDING_HINT,
      [&heard](const std::string& hint) { heard.push_back("UPDATE_BUILDING_HINT '" + hint + "'"); }));

  status.OpenSettingsWnd();  // building mode is on: it is left first
  EXPECT_FALSE(building->isBuildingMode);
  EXPECT_FALSE(building->currentBuildingType.has_value());
  EXPECT_FALSE(building->gridCont->ActiveSelf());
  // The order is part of what is checked, and so are the repeats: the two manage windows are told
  // to close once before the confirm window and once after it, and the HUD is shown last.
  EXPECT_EQ(heard, (std::vector<std::string>{"UNCHECK_ALL_INVENTORY_ITEM_TOGGLE", "UPDATE_BUILDING_HINT ''",
                                             "CLOSE_MANAGE_BUILDING_WND", "CLOSE_MANAGE_FURNITURE_WND",
                                             "CLOSE_CONFIRM_BUILDING_WND", "CLOSE_MANAGE_BUILDING_WND",
                                             "CLOSE_MANAGE_FURNITURE_WND", "CLOSE_BUILDING_WND", "SHOW_UI"}));
  heard.clear();
  status.OpenSettingsWnd();
  EXPECT_TRUE(heard.empty()) << "outside building mode nothing closes";
}

}  // namespace
