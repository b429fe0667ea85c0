// The bag test scene played from its file through the HUD and the event system: the shipped item
// windows (inventory, character with the pocket, box, info box, drop confirmation) on their
// canvas, the HUD, the player from its template and a crate. Pointers press, hold and drag at
// the slots' places on the screen as a finger would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/InventoryWindow.h"
#include "crafting/infobox/InfoBox.h"
#include "crafting/slots/ItemCollectionSlot.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "hud/Status.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/CollectionSlot.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/StatsProvider.h"
#include "inventory/triggers/BoxTrigger.h"
#include "inventory/triggers/TriggerBase.h"
#include "inventory/windows/ConfirmationDialog.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace {

using Velkin::General::UI::UIWindow;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemManager;

// Waits are given in frames, so a count turns into seconds by dividing by 30: 20 frames are about
// 0.67 s, 25 frames about 0.83 s. Changing this value changes the length of each pause and press
// in the tests, and with it what counts as a double tap or a long press.
constexpr float kBagFrame = 1.0f / 30;
// Over no window and no HUD element on a 1920 x 1080 screen.
constexpr glm::vec2 kEmptyScreen{960, 100};

// The constructor prepares the engine but loads no scene, so the pointers below stay null until
// Load runs. Each test therefore starts with Load, then OpenBag, and after that works only through
// slot positions and stack counts.
class TestBagSceneTest : public vorlane::testing::EngineFixture {
 protected:
  TestBagSceneTest() {
    const std::filesystem::path content = vorlane::testing::UseShippedContent(engine);
    platform::Current().Localisation().LoadFolder((content / "localisation").string());
    engine.Module<engine::NavigationService>().UseDetour();
    // Pointer events are handed to the event system by direct calls in Tap, Drag and the long
    // press, so it is told not to read input itself.
    engine.Module<engine::EventSystem>().ReadsInput(false);
    engine.Module<engine::Input>().IsMobilePlatform(true);
    // The game manager's object is created before any scene exists and marked to be kept, because
    // Load brings in a scene afterwards and the manager has to outlast that change.
    engine::GameObject* kept = engine::GameObject::Create("GameState");
    engine.KeepAcrossScenes(*kept);
    kept->AddComponent<GameManager>();
  }

  // A failed ASSERT returns from this function only, not from the test that called it. That is why
  // each caller checks HasFatalFailure right after it; without the check the test would go on with
  // null pointers.
  void Load(int width = 1920, int height = 1080) {
    // The resolution is set before the scene loads, so the windows are laid out for this size from
    // the start. The default is 16:9; the layout test passes 2160 x 1080.
    engine.Module<engine::Screen>().SetResolution(width, height);
    ASSERT_TRUE(engine.Scenes().LoadScene("TestBag"));
    auto database = ItemManager::instance()->database;
    ASSERT_NE(database, nullptr);
    // The player's stats and the character window's wearer come from the scene's fields.
    player = engine::GameObject::Find("Player")->GetComponent<Velkin::Pallimor::InventoryPlayer>();
    ASSERT_TRUE(player->stats.ContainsStat("Player", "Health"));
    character = engine::GameObject::Find("CharacterWindow")->GetComponent<Velkin::Pallimor::CharacterUI>();
    ASSERT_NE(character, nullptr);
    ASSERT_EQ(character->character(), player);
    inventory = engine::GameObject::Find("InventoryWindow")->GetComponent<ItemCollectionBase>();
    box = engine::GameObject::Find("BoxWindow")->GetComponent<ItemCollectionBase>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(box, nullptr);
    // Two frames run before the HUD instance is fetched and the inventory's slots are counted.
    Frames(2, kBagFrame);
    hud = Status::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(inventory->collectionSize(), 12u);
  }

  engine::EventSystem& Events() { return engine.Module<engine::EventSystem>(); }
  static glm::vec2 Centre(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
  }
  // The position is worked out anew at each call from the slot's current screen rectangle, so it
  // follows the layout at any resolution. A stored result holds only as long as the window stays
  // where it is.
  static glm::vec2 Centre(const ItemCollectionBase* collection, uint32_t index) {
    return Centre(SlotObject(collection, index)->gameObject());
  }
  // Goes from the collection's slot to its view on the screen. The result is null if the slot is
  // not a CollectionSlot or its view is of another type.
  static Tessaro::Inventory::ItemCollectionSlot* SlotObject(const ItemCollectionBase* collection,
                                                            uint32_t index) {
    auto* shown = dynamic_cast<Velkin::Pallimor::CollectionSlot*>((*collection)[index]);
    return shown != nullptr ? dynamic_cast<Tessaro::Inventory::ItemCollectionSlot*>(shown->view()) : nullptr;
  }
  static UIWindow& WindowOf(const engine::Component& c) {
    return *c.gameObject().GetComponentInParent<UIWindow>();
  }

  // Press and release fall in separate frames, and one tap takes two frames, about 0.07 s. Two
  // calls in a row therefore put the second press only two frames after the first, which is how
  // the tests make a double tap.
  void Tap(glm::vec2 at) {
    Events().PointerMove(at);
    Events().PointerDown(at);
    Frames(1, kBagFrame);
    Events().PointerUp(at);
    Frames(1, kBagFrame);
  }
  void Drag(glm::vec2 from, glm::vec2 to) {
    Events().PointerMove(from);
    Events().Drag(from, to, 6);
    Frames(1, kBagFrame);
  }
  void OpenBag() {
    ASSERT_TRUE(hud->BagButton);
    Tap(Centre(hud->BagButton->gameObject()));
    ASSERT_TRUE(WindowOf(*inventory).isVisible());
  }
  // The database entry is cloned first, so setting the stack size does not alter the shared
  // definition. The clone is returned for later comparison. EXPECT is used because ASSERT cannot
  // stand in a function that returns a value.
  std::shared_ptr<Velkin::Pallimor::InventoryItemBase> Put(ItemCollectionBase* collection, uint32_t index,
                                                           ItemName name, uint32_t stack) {
    auto item = ItemManager::instance()->database->Item(name)->Clone();
    item->currentStackSize(stack);
    EXPECT_TRUE(collection->SetItem(index, item, true));
    return item;
  }
  // An empty slot counts as 0, so the tests can check that a stack has gone without handling a
  // null item.
  uint32_t StackAt(const ItemCollectionBase* collection, uint32_t index) {
    const auto& held = (*collection)[index]->item();
    return held ? held->currentStackSize() : 0;
  }

  // As a member this is built before the constructor's body runs, and that body already calls
  // platform::Current().
  platform::fakes::PlatformTestServices services;
  // None of these pointers own anything: they refer to objects found in the loaded scene.
  // GoogleTest builds a new fixture for each test, so nothing carries over from one to the next.
  Velkin::Pallimor::InventoryPlayer* player = nullptr;
  Velkin::Pallimor::CharacterUI* character = nullptr;
  ItemCollectionBase* inventory = nullptr;
  ItemCollectionBase* box = nullptr;
  Status* hud = nullptr;
};

TEST_F(TestBagSceneTest,
       the_bag_opens_from_the_hud_and_a_tap_selects_a_double_tap_eats_a_long_press_shows_the_card) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(WindowOf(*inventory).isVisible()) << "the bag starts closed";
  OpenBag();
  EXPECT_TRUE(WindowOf(*character).isVisible()) << "the character window opens with the bag";
  auto meat = Put(inventory, 0, ItemName::Food_Meat, 3);
  Frames(20, kBagFrame);

  Tap(Centre(inventory, 0));
  EXPECT_TRUE(SlotObject(inventory, 0)->toggle->IsOn()) << "a tap selects";
  EXPECT_EQ(StackAt(inventory, 0), 3u) << "and eats nothing";

  // This pause separates the single tap above from the pair below. Without it three quick taps
  // would follow one another, and the one eaten item could not be put down to the double tap
  // alone. From 3 pieces, one double tap leaves 2.
  Frames(20, kBagFrame);
  Tap(Centre(inventory, 0));
  Tap(Centre(inventory, 0));
  EXPECT_EQ(StackAt(inventory, 0), 2u) << "a double tap eats one";

  Frames(20, kBagFrame);
  auto* card = Tessaro::Inventory::InfoBox::Instance();
  ASSERT_NE(card, nullptr);
  // The card must be hidden at this point, after the taps, or its being visible later would prove
  // nothing about the long press.
  EXPECT_FALSE(card->window()->isVisible());
  const glm::vec2 at = Centre(inventory, 0);
  Events().PointerMove(at);
  // Tap is not used here because it releases after one frame. The pointer stays down for 25
  // frames, and the checks run before the release, so they see the card while the press is still
  // going on.
  Events().PointerDown(at);
  Frames(25, kBagFrame);
  EXPECT_TRUE(card->window()->isVisible()) << "a long press shows the item's card";
  EXPECT_EQ(card->uiName->text, meat->nameLocalize());
  EXPECT_EQ(StackAt(inventory, 0), 2u) << "and eats nothing";
  Events().PointerUp(at);
}

TEST_F(TestBagSceneTest, a_drag_merges_eight_onto_seven_and_a_helmet_dragged_out_of_the_crate_is_worn) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  OpenBag();
  Put(inventory, 0, ItemName::Food_Meat, 7);
  Put(inventory, 1, ItemName::Food_Meat, 8);
  Frames(2, kBagFrame);
  // The target slot is filled to 10 and the rest stays behind: 7 + 8 = 15, so slot 0 ends with 10
  // and slot 1 with 5.
  Drag(Centre(inventory, 1), Centre(inventory, 0));
  EXPECT_EQ(StackAt(inventory, 0), 10u);
  EXPECT_EQ(StackAt(inventory, 1), 5u);

  // The character window's close button; then the crate beside the player opens the box window
  // with a cap in it.
  engine::GameObject* close = nullptr;
  // The loop does not stop at a match, so the last element named Close would be taken if there
  // were several.
  for (auto* element : character->gameObject().GetComponentsInChildren<engine::RectTransform>()) {
    if (element->gameObject().Name() == "Close") close = &element->gameObject();
  }
  ASSERT_NE(close, nullptr);
  Tap(Centre(*close));
  ASSERT_FALSE(WindowOf(*character).isVisible());
  auto* crate = engine::GameObject::Find("Crate")->GetComponent<Velkin::Pallimor::BoxTrigger>();
  ASSERT_NE(crate, nullptr);
  auto cap = ItemManager::instance()->database->Item(ItemName::Clothes_BaseballCap)->Clone();
  crate->items({cap});
  ASSERT_TRUE(crate->gameObject().GetComponent<Velkin::General::TriggerBase>()->Use());
  Frames(2, kBagFrame);
  ASSERT_TRUE(WindowOf(*box).isVisible());
  // The pointers are compared, so the box must show the very object given to the crate. The worn
  // cap is checked by its ID instead, which leaves open whether it is the same object.
  ASSERT_EQ((*box)[0]->item(), cap);
  // The drop lands on inventory slot 5, yet the cap must end up in the character's slot 0. The
  // checks that slot 5 and the box slot are empty show that it was moved and not duplicated.
  Drag(Centre(box, 0), Centre(inventory, 5));
  ASSERT_NE((*character)[0]->item(), nullptr) << "the cap is worn at once";
  EXPECT_EQ((*character)[0]->item()->ID(), static_cast<uint32_t>(ItemName::Clothes_BaseballCap));
  EXPECT_EQ(StackAt(inventory, 5), 0u);
  EXPECT_EQ((*box)[0]->item(), nullptr);
}

TEST_F(TestBagSceneTest,
       an_item_dropped_on_empty_screen_falls_into_the_world_after_confirming_only_beside_no_other_window) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  auto* dialog = Velkin::Pallimor::InventoryManager::instance()->confirmationDialog.Get();
  ASSERT_NE(dialog, nullptr);
  // The bag from the HUD brings the character window: the drop does nothing.
  OpenBag();
  // Both halves of the test use this stack: the first drag must leave all 4 pieces in slot 2, and
  // the second starts from them.
  Put(inventory, 2, ItemName::Food_Meat, 4);
  Frames(2, kBagFrame);
  Drag(Centre(inventory, 2), kEmptyScreen);
  EXPECT_FALSE(dialog->isOpen());
  EXPECT_EQ(StackAt(inventory, 2), 4u);

  // The inventory alone: the drop asks first, and yes drops the stack.
  WindowOf(*character).Hide();
  Frames(2, kBagFrame);
  int dropped = 0;
  // Counts drop events, not pieces: the stack of 4 has to raise exactly one. The lambda holds a
  // reference to the counter, which is declared first and so outlives this local.
  auto watch =
      inventory->OnDroppedItem.Connect([&](const auto&, uint32_t, engine::GameObject*) { ++dropped; });
  Drag(Centre(inventory, 2), kEmptyScreen);
  ASSERT_TRUE(dialog->isOpen());
  EXPECT_EQ(StackAt(inventory, 2), 4u) << "nothing falls before the answer";
  auto* yes = engine::GameObject::Find("Yes");
  ASSERT_NE(yes, nullptr);
  Tap(Centre(*yes));
  EXPECT_FALSE(dialog->isOpen());
  EXPECT_EQ(StackAt(inventory, 2), 0u);
  EXPECT_EQ(dropped, 1);
}

TEST_F(TestBagSceneTest, on_a_screen_twice_as_wide_as_high_the_windows_sit_as_the_layout_table_says) {
  Load(2160, 1080);
  ASSERT_FALSE(HasFatalFailure());
  OpenBag();
  // The first element of that name under the window, shown or not.
  auto at = [](const ItemCollectionBase* window, const char* name) -> engine::RectTransform* {
    for (auto* element : window->gameObject().GetComponentsInChildren<engine::RectTransform>(true)) {
      if (element->gameObject().Name() == name) return element;
    }
    return nullptr;
  };
  // Each name is looked up before any value is compared, because the checks below dereference the
  // result directly. A missing element ends the test here and is reported by name.
  for (const auto& [window, name] :
       std::vector<std::pair<const ItemCollectionBase*, const char*>>{{inventory, "TabPockets"},
                                                                      {inventory, "ChooseButton"},
                                                                      {inventory, "ScrollingArea"},
                                                                      {inventory, "Grid"},
                                                                      {character, "Close"},
                                                                      {character, "StatsBg2"},
                                                                      {character, "UI_Item_Boots"},
                                                                      {box, "Close"},
                                                                      {box, "Scrollbar"}})
    ASSERT_NE(at(window, name), nullptr) << name;
  // Expected values are written as a base plus a shift, so both parts stay readable: -340 + 32
  // puts the x at -308, and 120 - 25 gives a height of 95. The comparison is exact, which suits
  // these whole numbers.
  EXPECT_EQ(at(inventory, "TabPockets")->anchoredPosition, glm::vec2(-340 + 32, 160));
  EXPECT_EQ(at(inventory, "TabPockets")->sizeDelta, glm::vec2(60, 120 - 25));
  EXPECT_EQ(at(inventory, "ChooseButton")->anchoredPosition, glm::vec2(-210 + 32, -285));
  EXPECT_EQ(at(inventory, "ScrollingArea")->sizeDelta, glm::vec2(540 - 32, 440 - 50));
  auto* grid = at(inventory, "Grid")->gameObject().GetComponent<engine::GridLayoutGroup>();
  EXPECT_EQ(grid->cellSize, glm::vec2(49, 49));
  EXPECT_EQ(at(character, "Close")->anchoredPosition, glm::vec2(280 - 37, 280));
  EXPECT_EQ(at(character, "StatsBg2")->anchoredPosition, glm::vec2(0, -280 + 65));
  EXPECT_EQ(at(character, "UI_Item_Boots")->anchoredPosition, glm::vec2(-200, -160 + 30));
  EXPECT_EQ(at(character, "UI_Item_Boots")->sizeDelta, glm::vec2(80 - 6, 80 - 6));
  EXPECT_EQ(at(box, "Close")->anchoredPosition, glm::vec2(280 - 37, 280));
  EXPECT_EQ(at(box, "Scrollbar")->anchoredPosition, glm::vec2(290 - 40, 15));
  // The slots still answer where they now stand.
  Put(inventory, 0, ItemName::Food_Meat, 7);
  Put(inventory, 1, ItemName::Food_Meat, 8);
  Frames(2, kBagFrame);
  // The same merge of 8 onto 7 is repeated at this resolution. Both ends come from the slots'
  // present rectangles, so it succeeds only if pointer hits agree with where the slots are drawn.
  Drag(Centre(inventory, 1), Centre(inventory, 0));
  EXPECT_EQ(StackAt(inventory, 0), 10u);
}

}  // namespace
