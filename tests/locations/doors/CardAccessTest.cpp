// The key-card door and its window: the two windows toggled, the needed card's picture, the
// open button with an empty slot, a wrong card and the right one (used up, green light for a
// second), the close control with and without room, a card never lost in the unsaved slot
// (whatever hides the window, and before the collections are saved), currencies, the moves
// out of the window, and the scene previews.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hud/Status.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/windows/UIWindow.h"
#include "locations/doors/CardAccessObject.h"
#include "locations/doors/CardAccessUI.h"
#include "startup/state/GameManager.h"
#include "support/DiagnosticsRecorder.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using Velkin::General::UI::UIWindow;
using Velkin::Pallimor::CardAccessUI;
using Velkin::Pallimor::InventoryManager;

// Two different items are enough to play the right and the wrong card, since the door knows its
// card by item ID.
constexpr ItemName kCard = ItemName::Weapons_Bat;
constexpr ItemName kOtherCard = ItemName::Weapons_StoneAxe;

// The scene has a bag of three slots, a card window with a single slot, and a door that wants
// kCard. Tests move cards between bag and slot, press the controls, and check where the card ended
// up, because a card must be in one of the two places until the door uses it up.
class CardAccessTest : public vorlane::testing::InventoryTestScene {
 protected:
  using ItemPtrHolder = std::shared_ptr<Velkin::Pallimor::InventoryItemBase>;

  CardAccessTest() {
    bag = MakeCollection("Inventory", 3);
    InventoryManager::AddInventoryCollection(bag, 0);
    manager = engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
    inventoryWindow = window->gameObject().AddComponent<UIWindow>();

    engine::GameObject* w = engine::GameObject::Create("CardAccessWindow");
    // Kept inactive until the collection's name and size and the widgets are set, so the window
    // starts with all of them in place.
    w->SetActive(false);
    cardWindow = w->AddComponent<UIWindow>();
    card = w->AddComponent<CardAccessUI>();
    card->collectionName = "CardAccess";
    card->_colsCount = 1;
    card->ignoreItemLayoutSizes = true;
    card->initialCollectionSize = 1;
    picture = engine::GameObject::Create("Item_icon", w);
    picture->AddComponent<engine::Image>();
    card->Item_icon = picture;
    open = engine::GameObject::Create("Open", w)->AddComponent<engine::Button>();
    green = engine::GameObject::Create("Green", w)->AddComponent<engine::Button>();
    green->gameObject().SetActive(false);
    card->OpenButton = open;
    card->GreenButton = green;
    w->SetActive(true);
    manager->cardAccess = card;

    // The door comes last, once the manager knows the card window. The fixture hands it neither
    // window, yet the first test finds both references filled in.
    engine::GameObject* d = engine::GameObject::Create("CardDoor");
    d->SetActive(false);
    door = d->AddComponent<CardAccessObject>();
    door->AccessCard.item = db->Item(kCard);
    d->SetActive(true);
    Frames(1);
  }
  ItemPtrHolder SlotItem() const { return (*card)[0]->item(); }
  uint32_t Carried(ItemName name) const {
    return InventoryManager::GetItemCount(name, InventoryManager::kSkipBank);
  }
  // The card laid into the slot as a tap from the inventory does it.
  void LayIn(ItemName name) {
    bag->AddItem(Item(name));
    // The slot is looked up because AddItem chooses it, depending on what the bag already holds.
    const uint32_t from = bag->FindAll(static_cast<uint32_t>(name)).front()->index;
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(bag->SwapOrMerge(from, card, 0, true));
  }
  // Only empty slots are filled, so items already in the bag stay. Call it after LayIn, which
  // needs a free bag slot for the card on its way to the window.
  void FillBag() {
    for (uint32_t i = 0; i < bag->collectionSize(); ++i) {
      if (!(*bag)[i]->item()) bag->SetItem(i, Item(ItemName::Food_Water, 10), true);
    }
  }

  vorlane::testing::DiagnosticsRecorder diagnostics;
  Velkin::Pallimor::ItemCollectionBase* bag = nullptr;
  InventoryManager* manager = nullptr;
  UIWindow* inventoryWindow = nullptr;
  UIWindow* cardWindow = nullptr;
  CardAccessUI* card = nullptr;
  engine::GameObject* picture = nullptr;
  engine::Button* open = nullptr;
  engine::Button* green = nullptr;
  CardAccessObject* door = nullptr;
};

TEST_F(CardAccessTest, using_the_door_toggles_both_windows_and_names_the_needed_card) {
  EXPECT_EQ(door->interactionType, InteractionType::Interacting);
  EXPECT_EQ(door->InventoryUI.Get(), inventoryWindow);
  EXPECT_EQ(door->CardAccessUI.Get(), cardWindow);
  // Shown first so that the toggle has something to hide. The card window is still hidden and so
  // goes the other way in the same use.
  inventoryWindow->Show();
  door->ApplyIteraction();
  EXPECT_FALSE(inventoryWindow->isVisible()) << "each window is toggled: the shown inventory hides";
  EXPECT_TRUE(cardWindow->isVisible());
  EXPECT_EQ(card->correctID, static_cast<uint32_t>(kCard));
  EXPECT_EQ(card->interactedDoor.Get(), door);
  EXPECT_TRUE(picture->ActiveSelf());
  EXPECT_EQ(picture->GetComponent<engine::Image>()->sprite, db->Item(kCard)->icon());
  // Long enough for the one-second delay with which a plain door opens, so an opening wrongly
  // scheduled by the use would show up here.
  Frames(90);
  EXPECT_FALSE(door->IsOpen()) << "no delayed opening for a card door";
}

TEST_F(CardAccessTest, only_the_right_card_opens_the_door_and_it_is_used_up) {
  door->ApplyIteraction();
  open->Press();
  EXPECT_FALSE(door->IsOpen()) << "an empty slot does nothing";
  LayIn(kOtherCard);
  EXPECT_FALSE(picture->ActiveSelf()) << "a card in the slot hides the picture";
  open->Press();
  EXPECT_FALSE(door->IsOpen()) << "a wrong card does nothing";
  EXPECT_TRUE(cardWindow->isVisible());
  // The wrong card has to leave before the right one can be laid in. The second target is tried
  // only when the first refuses.
  ASSERT_TRUE(card->SwapOrMerge(0, bag, 2, true) || card->SwapOrMerge(0, bag, 1, true));
  EXPECT_EQ(Carried(kOtherCard), 1u);
  EXPECT_TRUE(picture->ActiveSelf());

  LayIn(kCard);
  EXPECT_EQ(card->currentItem, SlotItem());
  open->Press();
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(SlotItem(), nullptr);
  EXPECT_TRUE(green->gameObject().ActiveSelf());
  EXPECT_FALSE(open->gameObject().ActiveSelf());
  // 55 frames fall just short of the second for which the green light shows, and ten more pass it.
  // The window hides and the two buttons swap back at that point.
  Frames(55);
  EXPECT_TRUE(cardWindow->isVisible());
  Frames(10);
  EXPECT_FALSE(cardWindow->isVisible()) << "a second later";
  EXPECT_TRUE(open->gameObject().ActiveSelf());
  EXPECT_FALSE(green->gameObject().ActiveSelf());
  // Closing normally hands back what is in the slot. Here the slot was emptied on opening, so the
  // count of carried cards has to stay at zero.
  card->OnCloseWindow();
  EXPECT_EQ(Carried(kCard), 0u) << "the used card does not come back";
}

TEST_F(CardAccessTest, closing_returns_the_card_when_there_is_room_and_keeps_it_when_there_is_none) {
  door->ApplyIteraction();
  LayIn(kCard);
  // The bag is filled after the card has left it, so the card has nowhere to return to. Emptying
  // slot 0 afterwards makes room, and the same close call then succeeds.
  FillBag();
  card->OnCloseWindow();
  EXPECT_NE(SlotItem(), nullptr) << "no room: the card stays in the slot";
  bag->SetItem(0, nullptr, true);
  card->OnCloseWindow();
  EXPECT_EQ(SlotItem(), nullptr);
  EXPECT_EQ(Carried(kCard), 1u);
  EXPECT_TRUE(picture->ActiveSelf());
}

TEST_F(CardAccessTest, a_card_left_in_the_slot_goes_back_whenever_the_window_hides) {
  door->ApplyIteraction();
  LayIn(kCard);
  cardWindow->Hide();  // by another path than the close control
  EXPECT_EQ(SlotItem(), nullptr);
  EXPECT_EQ(Carried(kCard), 1u);

  door->ApplyIteraction();
  LayIn(kCard);
  FillBag();
  cardWindow->Hide();
  EXPECT_NE(SlotItem(), nullptr) << "without room it stays where it is";
  // The whole log is searched, since other messages may stand before or after the one about the
  // missing room.
  bool logged = false;
  for (const auto& line : diagnostics.lines)
    logged = logged || line.text.find("no room") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(CardAccessTest, a_card_left_in_the_slot_goes_back_before_the_collections_are_saved) {
  // This manager is needed only to start the save. The card window is still open at that moment,
  // so the card's return is caused by saving and not by hiding.
  auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  door->ApplyIteraction();
  LayIn(kCard);
  game->SaveInventory();
  EXPECT_EQ(SlotItem(), nullptr);
  EXPECT_EQ(Carried(kCard), 1u);
}

TEST_F(CardAccessTest, a_currency_is_kept_apart_from_the_slot_and_goes_back_with_the_window) {
  door->ApplyIteraction();
  auto gold = Item(ItemName::Money_Gold, 25);
  // The call reports success although the slot stays empty, because the 25 gold goes into the
  // collection's own currency group. Hiding the window then moves the amount on: 25 to 0 here, 0
  // to 25 among the carried currencies.
  EXPECT_TRUE(card->SetItem(0, gold));
  EXPECT_EQ(SlotItem(), nullptr) << "the slot stays free";
  ASSERT_NE(card->currenciesGroup, nullptr);
  EXPECT_FLOAT_EQ(card->currenciesGroup->Find(0)->amount(), 25);
  cardWindow->Hide();
  EXPECT_FLOAT_EQ(card->currenciesGroup->Find(0)->amount(), 0);
  EXPECT_FLOAT_EQ(InventoryManager::GetCurrencyCount(0, InventoryManager::kSkipBank), 25);
}

TEST_F(CardAccessTest, moving_a_card_out_swaps_only_single_items_and_takes_no_moves_while_hidden) {
  door->ApplyIteraction();
  LayIn(kCard);
  // LayIn left the bag empty, so this puts a single other card opposite the one in the slot. After
  // the swap the slot holds kOtherCard and the bag holds kCard in slot 0.
  bag->SetItem(0, Item(kOtherCard), true);
  EXPECT_TRUE(card->SwapOrMerge(0, bag, 0, true)) << "two single cards swap";
  EXPECT_EQ(SlotItem()->ID(), static_cast<uint32_t>(kOtherCard));
  EXPECT_FALSE(card->SwapOrMerge(0, card, 0, true)) << "the same slot";
  bag->SetItem(1, Item(ItemName::Food_Water, 4), true);
  EXPECT_FALSE(card->SwapOrMerge(0, bag, 1, true)) << "a stack of another item is no swap";
  cardWindow->Hide();
  // Hiding has sent the previous card back, so a new one is put straight into the slot while the
  // window is hidden.
  card->SetItem(0, Item(kCard), true);
  // With this slot emptied there is room in the bag, so the refusal below comes from the window
  // being hidden.
  bag->SetItem(2, nullptr, true);
  EXPECT_FALSE(card->SwapOrMerge(0, bag, 2, true)) << "an empty target takes nothing from a hidden window";
}

TEST_F(CardAccessTest, the_preview_shows_the_bunker_picture_only_in_its_scenes) {
  // Registered so that the bunker picture can be loaded. The unchanged image is then due to the
  // scene and not to a missing sprite.
  engine.Module<engine::Resources>().RegisterSprite("LocationsPreveiw/Bunker", 4, 4);
  engine::GameObject* w = engine::GameObject::Create("OtherCardWindow");
  auto* other = w->AddComponent<CardAccessUI>();
  auto* image = engine::GameObject::Create("Preview", w)->AddComponent<engine::Image>();
  auto own = std::make_shared<engine::Sprite>();
  image->sprite = own;
  other->Preview = image;
  Frames(1);
  EXPECT_EQ(image->sprite, own) << "another scene keeps the picture it has";
}

}  // namespace
