/*
 * Plays a chest in the world against the single box window that shows its contents. Using the
 * chest's trigger within range fills the window from the chest's list; taking items through the
 * window changes that list, and hiding the window ends the use. The tests follow the list through
 * this cycle: how it is padded or cut to the window's places, how gaps stay where they are, and
 * what happens once the last item is gone. Others cover quest arrows, naming in a location and the
 * text form in which a placed box is stored. Frames must run after a move so that the range is
 * noticed.
 */
#include <gtest/gtest.h>

#include <set>

#include "crafting/BoxUI.h"
#include "engine/Templates.h"
#include "engine/physics/SphereCollider.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "inventory/triggers/BoxTrigger.h"
#include "inventory/triggers/Trigger.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "inventory/windows/UIWindow.h"
#include "locations/LocationSaverLoader.h"
#include "player/ResourceController.h"
#include "quests/Quest.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/inventory/InventoryTestScene.h"
#include "worldmap/MapMarker.h"

namespace {

using Velkin::General::Trigger;
using Velkin::Pallimor::BoxTrigger;
using Velkin::Pallimor::BoxUI;

// A quest manager searching for a fixed set of items.
class SearchingQuest : public Quest {
 public:
  // Answers from the set alone, so with an empty set no item counts as searched.
  bool IsFoundQuestItem(int32_t id) override { return searched.count(id) != 0; }
  std::set<int32_t> searched;
};

class BoxUITest : public vorlane::testing::InventoryTestScene {
 protected:
  BoxUITest() {
    auto* manager =
        engine::GameObject::Create("InventoryManager")->AddComponent<Velkin::Pallimor::InventoryManager>();
    engine::GameObject* boxWindow = engine::GameObject::Create("BoxWindow");
    engine::GameObject::Create("Slots", boxWindow);
    boxWindow->AddComponent<Velkin::General::UI::UIWindow>();
    box = boxWindow->AddComponent<BoxUI>();
    box->collectionName = "Box";
    // The same 25 as MakeChest's default size, so an ordinary chest and the window have equal
    // numbers of places.
    box->Resize(25, false);
    manager->box = boxWindow;
    player->gameObject().AddComponent<engine::SphereCollider>()->radius = 0.5f;
    // The builder adds nothing: the arrows test looks for a child of this name and its position,
    // not for what it contains.
    engine.Templates().Register("MarkArrows", [](engine::GameObject&) {});
  }

  // A chest 1 unit from the origin with a use range of 3 and these items.
  BoxTrigger* MakeChest(BoxTrigger::Items items, int32_t size = 25) {
    engine::GameObject* object = engine::GameObject::Create("Chest");
    object->transform().Position({1, 0, 0});
    // The chest stays inactive until its items, size and range are set, so it first becomes active
    // fully configured.
    object->SetActive(false);
    // Each call overwrites this member, so with two chests in a test it points at the trigger of
    // the one made last.
    trigger = object->AddComponent<Trigger>();
    auto* chest = object->AddComponent<BoxTrigger>();
    chest->_items = std::move(items);
    chest->BoxSize = size;
    engine::GameObject* range = engine::GameObject::Create("Range", object);
    range->AddComponent<Velkin::General::TriggerRangeHandler>()->_useRange = 3;
    object->SetActive(true);
    return chest;
  }
  // Moves the player along x in one jump, then runs three frames so the range handler can notice.
  // With the chest at x = 1 and a range of 3, x = -10 is 11 units away and out of range, while x =
  // 0 is 1 unit away and inside it.
  void WalkTo(float x) {
    player->gameObject().transform().Position({x, 0, 0});
    Frames(3);
  }
  Velkin::General::UI::UIWindow* BoxWindow() { return box->window(); }
  BoxTrigger::Items Copies(ItemName name, size_t count) {
    BoxTrigger::Items items;
    for (size_t i = 0; i < count; ++i) items.push_back(Item(name));
    return items;
  }

  BoxUI* box = nullptr;
  Trigger* trigger = nullptr;
};

TEST_F(BoxUITest, a_box_opens_in_range_with_its_items_and_not_out_of_range) {
  BoxTrigger* chest = MakeChest({Item(ItemName::Food_Meat, 3), nullptr, Item(ItemName::Food_Soda, 2)});
  WalkTo(-10);
  EXPECT_FALSE(trigger->Use());
  EXPECT_FALSE(BoxWindow()->isVisible());
  WalkTo(0);
  ASSERT_TRUE(trigger->Use());
  EXPECT_TRUE(BoxWindow()->isVisible());
  EXPECT_EQ(box->GetItemCount(static_cast<uint32_t>(ItemName::Food_Meat)), 3u);
  EXPECT_EQ(box->GetItemCount(static_cast<uint32_t>(ItemName::Food_Soda)), 2u);
  // The three entries given, the null one included, are padded to the chest's 25 places once it is
  // opened.
  EXPECT_EQ(chest->items().size(), 25u);
}

TEST_F(BoxUITest, hiding_the_box_window_un_uses_the_trigger_and_keeps_what_was_taken) {
  BoxTrigger* chest = MakeChest({Item(ItemName::Food_Meat, 3), Item(ItemName::Food_Soda, 2)});
  WalkTo(0);
  ASSERT_TRUE(trigger->Use());
  box->RemoveItem(static_cast<uint32_t>(ItemName::Food_Meat), 3);
  BoxWindow()->Hide();
  EXPECT_FALSE(trigger->isInUse());
  ASSERT_EQ(chest->items().size(), 25u);
  // The emptied place stays as null instead of being erased, so the soda keeps index 1.
  EXPECT_EQ(chest->items()[0], nullptr);
  ASSERT_NE(chest->items()[1], nullptr);
  EXPECT_EQ(chest->items()[1]->ID(), static_cast<uint32_t>(ItemName::Food_Soda));
}

TEST_F(BoxUITest, a_box_of_thirty_items_shows_its_window_size_and_keeps_those_places) {
  // Five more than the default size of 25. The window shows 25 of them, and after closing the
  // chest's list has that length too.
  BoxTrigger* chest = MakeChest(Copies(ItemName::Food_Meat, 30));
  WalkTo(0);
  ASSERT_TRUE(trigger->Use());
  EXPECT_EQ(box->GetItemCount(static_cast<uint32_t>(ItemName::Food_Meat)), 25u);
  trigger->UnUse();
  EXPECT_EQ(chest->items().size(), 25u);
}

TEST_F(BoxUITest, taking_part_of_a_stack_keeps_the_rest_in_the_box) {
  BoxTrigger* chest = MakeChest({Item(ItemName::Food_Meat, 3)});
  WalkTo(0);
  ASSERT_TRUE(trigger->Use());
  box->RemoveItem(static_cast<uint32_t>(ItemName::Food_Meat), 1);
  ASSERT_NE(chest->items()[0], nullptr) << "the place still holds the rest of the stack while open";
  EXPECT_EQ(chest->items()[0]->currentStackSize(), 2u);
}

TEST_F(BoxUITest, taking_the_last_item_of_a_box_that_goes_when_empty_removes_it_after_on_empty) {
  BoxTrigger* chest = MakeChest({Item(ItemName::Food_Meat)});
  chest->_destroyWhenEmpty = true;
  chest->isLoot = true;
  auto* target = chest->gameObject().AddComponent<ResourceController>();
  auto* marker = chest->gameObject().AddComponent<MapMarker>();
  chest->gameObject().Tag("Resource");
  int emptied = 0;
  std::vector<uint32_t> boxed;
  chest->OnEmpty.Connect([&emptied] { ++emptied; });
  chest->OnBoxedItem.Connect([&boxed](const auto&, uint32_t id, uint32_t, uint32_t) { boxed.push_back(id); });
  // A Ref turns false once its object is removed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> object = &chest->gameObject();
  WalkTo(0);
  ASSERT_TRUE(trigger->Use());
  // No frame runs between this call and the checks, so both signals and the removal have to happen
  // within RemoveItem itself.
  box->RemoveItem(static_cast<uint32_t>(ItemName::Food_Meat), 1);
  EXPECT_EQ(emptied, 1);
  EXPECT_EQ(boxed, std::vector<uint32_t>{static_cast<uint32_t>(ItemName::Food_Meat)});
  EXPECT_FALSE(object) << "removed at once";
  EXPECT_TRUE(target->off);
  EXPECT_FALSE(marker->isActive);
}

TEST_F(BoxUITest, a_box_holding_a_searched_quest_item_shows_arrows_until_it_is_taken) {
  auto* quest = engine::GameObject::Create("Quest")->AddComponent<SearchingQuest>();
  quest->searched = {static_cast<int32_t>(ItemName::Food_Soda)};
  BoxTrigger* chest = MakeChest({Item(ItemName::Food_Soda), Item(ItemName::Food_Meat)});
  // The child's local position is multiplied by this scale: 2 units of height over a y scale of 4
  // gives the local 0.5 expected below.
  chest->gameObject().transform().LocalScale({1, 4, 1});
  Frames(1);
  engine::GameObject* arrows = chest->gameObject().FindChild("MarkArrows");
  ASSERT_NE(arrows, nullptr);
  EXPECT_FLOAT_EQ(arrows->transform().LocalPosition().y, 0.5f) << "2 units above whatever the scale";
  WalkTo(0);
  ASSERT_TRUE(trigger->Use());
  // The meat stays in the chest, so the arrows go because the searched item is gone, not because
  // the box is empty.
  box->RemoveItem(static_cast<uint32_t>(ItemName::Food_Soda), 1);
  Frames(1);
  EXPECT_EQ(chest->gameObject().FindChild("MarkArrows"), nullptr);
}

TEST_F(BoxUITest, adding_to_a_full_box_grows_it_by_one_place) {
  BoxTrigger* chest = MakeChest(Copies(ItemName::Food_Meat, 25));
  Frames(1);
  // All 25 places hold meat, so the soda gets a new place at index 25 instead of being refused.
  chest->AddItem(static_cast<int32_t>(ItemName::Food_Soda));
  ASSERT_EQ(chest->items().size(), 26u);
  EXPECT_EQ(chest->items()[25]->ID(), static_cast<uint32_t>(ItemName::Food_Soda));
  chest->AddItem(9999);
  EXPECT_EQ(chest->items().size(), 26u) << "an id outside the database adds nothing";
}

TEST_F(BoxUITest, a_box_without_a_name_in_a_location_is_named_after_the_dynamic_box_counter) {
  // The location saver exists before the chests are activated. MakeChest gives them no name, so
  // both take one from the counter, in the order they were made.
  engine::GameObject::Create("LocationSaver")->AddComponent<LocationSaverLoader>();
  BoxTrigger* first = MakeChest({});
  BoxTrigger* second = MakeChest({});
  Frames(1);
  EXPECT_EQ(first->uniqueName(), "Box1");
  EXPECT_EQ(second->uniqueName(), "Box2");
}

TEST_F(BoxUITest, scene_presets_become_copies_so_the_database_entries_stay_untouched) {
  auto entry = db->Item(ItemName::Food_Meat);
  BoxTrigger* chest = MakeChest({entry});
  Frames(1);
  ASSERT_NE(chest->items()[0], nullptr);
  // Compares addresses, not contents: a chest sharing the database's object would change the entry
  // itself whenever its stack changed.
  EXPECT_NE(chest->items()[0].get(), entry.get());
}

TEST_F(BoxUITest, a_placed_box_keeps_its_places_through_the_container_saver) {
  BoxTrigger* placed = MakeChest({Item(ItemName::Food_Meat, 3), nullptr, Item(ItemName::Food_Soda, 2)});
  auto* saver = placed->gameObject().AddComponent<Tessaro::Inventory::ObjectSaverLoader>();
  Frames(1);
  saver->LoadBuiltObject("Box 17");
  saver->Save();
  // The key is the object's name with the space turned into an underscore. Each place is one
  // record, parted by semicolons; the empty second place is written as ID=-1 with index 0, not
  // with its own index 1. The box is saved before its first opening, so there are three records
  // and no padding to 25.
  EXPECT_EQ(GP_PlayerPrefs::GetString("Container_Box_17"),
            "ID=4&index=0&amount=3&durability=0;ID=-1&index=0&amount=0&durability=0;"
            "ID=12&index=2&amount=2&durability=0");
  WalkTo(0);
  ASSERT_TRUE(trigger->Use());
  EXPECT_TRUE(box->isBuilding) << "a box with a saver is a placed one";
  trigger->UnUse();

  // This chest is made without items under the same name, so whatever it holds after loading comes
  // from the stored text. It gets three places, as many as there are records, although its BoxSize
  // is 25.
  BoxTrigger* redrawn = MakeChest({});
  redrawn->gameObject().AddComponent<Tessaro::Inventory::ObjectSaverLoader>()->LoadBuiltObject("Box 17");
  ASSERT_EQ(redrawn->items().size(), 3u);
  EXPECT_EQ(redrawn->items()[0]->currentStackSize(), 3u);
  EXPECT_EQ(redrawn->items()[1], nullptr);
  EXPECT_EQ(redrawn->items()[2]->ID(), static_cast<uint32_t>(ItemName::Food_Soda));
}

}  // namespace
