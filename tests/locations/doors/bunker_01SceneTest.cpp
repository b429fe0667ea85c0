// The bunker's first floor played from its scene file on Detour: each closed door's carving
// obstacle leaves the path to its room partial until the door opens; the plain door opens a
// second after its use with its sound, the broken one through the repair window with the
// recipe's items, the card door with the sector card laid in by a tap (the card gone after),
// and the keypad door's code unbolts the inner door and uncovers its hidden rooms. After leaving
// and coming back, the saved doors stand open, silently.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationService.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "inventory/collections/CollectionSlot.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/ItemName.h"
#include "inventory/stats/StatsProvider.h"
#include "inventory/windows/UIWindow.h"
#include "locations/LocationSaverLoader.h"
#include "locations/doors/BunkerDoor.h"
#include "locations/doors/CardAccessObject.h"
#include "locations/doors/CardAccessUI.h"
#include "locations/doors/CodeLock.h"
#include "locations/doors/DoorObject.h"
#include "locations/doors/LockedDoorObject.h"
#include "platform/Services.h"
#include "quests/RepairUI.h"
#include "startup/state/GameManager.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"
#include "support/WalkWithStick.h"

namespace {

using engine::NavAreas;
using engine::NavPath;
using engine::NavPathStatus;
using Velkin::Pallimor::InventoryManager;

constexpr float kFrame = 1.0f / 30;
constexpr glm::vec3 kHall{0, 0, -12};

class bunker_01SceneTest : public vorlane::testing::EngineFixture {
 protected:
  bunker_01SceneTest() {
    const std::filesystem::path content = vorlane::testing::UseShippedContent(engine);
    platform::Current().Localisation().LoadFolder((content / "localisation").string());
    engine.Module<engine::NavigationService>().UseDetour();
    engine.Module<engine::EventSystem>().ReadsInput(false);
    engine::GameObject* kept = engine::GameObject::Create("GameState");
    engine.KeepAcrossScenes(*kept);
    manager = kept->AddComponent<GameManager>();
    manager->CurrentLocation = "bunker_01";
  }
  void Load() {
    ASSERT_TRUE(engine.Scenes().LoadScene("bunker_01"));
    auto database = Velkin::Pallimor::ItemManager::instance()->database;
    ASSERT_NE(database, nullptr);
    auto* player = engine::GameObject::Find("Player")->GetComponent<Velkin::Pallimor::InventoryPlayer>();
    player->stats.dataProviders.push_back(std::make_shared<Velkin::Pallimor::StatsProvider>(database));
    player->stats.Prepare();
    inventory =
        engine::GameObject::Find("InventoryWindow")->GetComponent<Velkin::Pallimor::ItemCollectionBase>();
    ASSERT_NE(inventory, nullptr);
    Frames(2, kFrame);
  }
  template <class T>
  static T* Find(const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }
  NavPathStatus PathTo(glm::vec3 to) {
    NavPath path;
    engine.Module<engine::NavigationService>().navigation().CalculatePath(kHall, to, NavAreas::kAll, path);
    return path.status;
  }
  void Give(ItemName name, uint32_t amount) {
    auto item = Velkin::Pallimor::ItemManager::instance()->database->Item(name)->Clone();
    item->currentStackSize(amount);
    ASSERT_TRUE(InventoryManager::AddItem(item, nullptr, true));
  }
  static uint32_t Carried(ItemName name) {
    return InventoryManager::GetItemCount(name, InventoryManager::kSkipBank);
  }
  bool WalkTo(glm::vec3 to) {
    return vorlane::testing::WalkWithStick(engine, *engine::GameObject::Find("Player"), to, 0.5f, kFrame);
  }
  std::vector<engine::GameObject*> Popups() {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* o : engine.Roots()) {
      if (o->IsAlive() && o->Name() == "PasswordPopUp(Clone)") found.push_back(o);
    }
    return found;
  }

  platform::fakes::PlatformTestServices services;
  vorlane::testing::DiagnosticsRecorder diagnostics;
  GameManager* manager = nullptr;
  Velkin::Pallimor::ItemCollectionBase* inventory = nullptr;
};

TEST_F(bunker_01SceneTest, every_door_of_the_first_floor_opens_its_own_way_and_stays_open_on_return) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  const glm::vec3 roomA{-15, 0, 9}, roomB{-5, 0, 9}, roomC{5, 0, 9}, roomD{15, 0, 9};
  for (glm::vec3 room : {roomA, roomB, roomC, roomD})
    EXPECT_EQ(PathTo(room), NavPathStatus::Partial) << "a closed door cuts its room off: " << room.x;

  // The plain door: a second after the use, with its sound.
  auto* plain = Find<DoorObject>("PlainDoor");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->gameObject().Tag(), "Resource");
  ASSERT_NE(plain->GetInteractionIcon(), nullptr);
  EXPECT_EQ(plain->GetInteractionIcon()->name, "icon_opendoor");
  plain->ApplyIteraction();
  Frames(25, kFrame);
  EXPECT_FALSE(plain->IsOpen());
  ASSERT_TRUE(FramesUntil([&] { return plain->IsOpen(); }, 10, kFrame));
  EXPECT_TRUE(plain->audioSource->IsPlaying());
  Frames(2, kFrame);
  EXPECT_EQ(PathTo(roomA), NavPathStatus::Complete);
  EXPECT_EQ(PathTo(roomB), NavPathStatus::Partial);

  // The broken door: the repair window with its recipe; the repair takes the items.
  auto* broken = Find<DoorObject>("BrokenDoor");
  auto* repair = InventoryManager::instance()->repair.Get();
  ASSERT_NE(broken, nullptr);
  ASSERT_NE(repair, nullptr);
  EXPECT_TRUE(broken->IsBroken());
  ASSERT_TRUE(WalkTo({-5, 0, -2}));
  broken->ApplyIteraction();
  ASSERT_NE(repair->window(), nullptr);
  EXPECT_TRUE(repair->window()->isVisible());
  EXPECT_EQ(repair->blueprintID, 144);
  ASSERT_NE(repair->currentBlueprint, nullptr) << "the recipe of the Repair category";
  auto* repairButton = Find<engine::Button>("RepairWindow/RepairButton");
  ASSERT_NE(repairButton, nullptr);
  repairButton->Press();
  EXPECT_FALSE(broken->IsOpen()) << "nothing carried";
  Give(ItemName::Resources_Wire, 1);
  Give(ItemName::Resources_InsulatingTape, 3);
  Give(ItemName::Resources_Transistor, 2);
  repairButton->Press();
  EXPECT_TRUE(broken->IsOpen());
  EXPECT_TRUE(broken->IsBroken());
  EXPECT_EQ(Carried(ItemName::Resources_Wire), 0u);
  EXPECT_EQ(Carried(ItemName::Resources_InsulatingTape), 2u);
  EXPECT_EQ(Carried(ItemName::Resources_Transistor), 0u);
  EXPECT_FALSE(repair->window()->isVisible());
  Frames(2, kFrame);
  EXPECT_EQ(PathTo(roomB), NavPathStatus::Complete);

  // The card door: the sector card laid in by a tap on its inventory slot, then the open button.
  auto* cardDoor = Find<CardAccessObject>("CardDoor");
  auto* card = InventoryManager::instance()->cardAccess.Get();
  ASSERT_TRUE(cardDoor && card);
  Give(ItemName::CardAccess_SectorAPass, 1);
  cardDoor->ApplyIteraction();
  EXPECT_TRUE(card->window()->isVisible());
  EXPECT_TRUE(cardDoor->InventoryUI->isVisible());
  EXPECT_EQ(card->correctID, 333u);
  auto cards = inventory->FindAll(static_cast<uint32_t>(ItemName::CardAccess_SectorAPass));
  ASSERT_EQ(cards.size(), 1u);
  auto* slot = dynamic_cast<Velkin::Pallimor::CollectionSlot*>((*inventory)[cards.front()->index]);
  ASSERT_TRUE(slot != nullptr && slot->view() != nullptr);
  slot->view()->TriggerUse();  // what a tap on the slot does while the card window shows
  ASSERT_NE((*card)[0]->item(), nullptr);
  EXPECT_FALSE(card->Item_icon->ActiveSelf()) << "the card hides the needed card's picture";
  Find<engine::Button>("CardAccessWindow/OpenButton")->Press();
  EXPECT_TRUE(cardDoor->IsOpen());
  EXPECT_EQ((*card)[0]->item(), nullptr);
  EXPECT_EQ(Carried(ItemName::CardAccess_SectorAPass), 0u) << "used up";
  ASSERT_TRUE(FramesUntil([&] { return !card->window()->isVisible(); }, 40, kFrame)) << "a second later";
  Frames(2, kFrame);
  EXPECT_EQ(PathTo(roomC), NavPathStatus::Complete);

  // The keypad: its code unbolts the inner door, whose opening uncovers the hidden rooms.
  auto* keypadDoor = Find<LockedDoorObject>("KeypadDoor");
  ASSERT_NE(keypadDoor, nullptr);
  EXPECT_NE(engine::GameObject::Find("HiddenRooms/KeypadCover1"), nullptr);
  keypadDoor->ApplyIteraction();
  Frames(1, kFrame);
  ASSERT_EQ(Popups().size(), 1u);
  auto* keypad = Popups().front()->GetComponentInChildren<CodeLock>();
  ASSERT_NE(keypad, nullptr);
  EXPECT_EQ(keypad->password, "0451");
  auto press = [&](const std::string& label) {
    for (const auto& key : keypad->allButtons) {
      if (key->gameObject().GetComponentInChildren<engine::Text>()->text == label)
        key->gameObject().GetComponent<engine::Button>()->Press();
    }
  };
  for (const char* key : {"0", "4", "5", "2", "Accept"}) press(key);
  EXPECT_FALSE(keypad->unlock) << "a wrong code";
  for (const char* key : {"0", "4", "5", "1", "Accept"}) press(key);
  EXPECT_TRUE(keypad->unlock);
  ASSERT_TRUE(FramesUntil([&] { return Popups().empty(); }, 30, kFrame)) << "the popup goes";
  auto* inner = Find<BunkerDoor>("KeypadDoor/Opener");
  ASSERT_NE(inner, nullptr);
  EXPECT_TRUE(inner->isOpen);
  Frames(2, kFrame);
  EXPECT_EQ(engine::GameObject::Find("HiddenRooms/KeypadCover1"), nullptr) << "the covers are gone";
  EXPECT_EQ(PathTo(roomD), NavPathStatus::Complete);

  // Leave and come back: the saved doors open silently; the keypad's bolt is not saved.
  LocationSaverLoader::Instance()->SaveLocation();
  ASSERT_TRUE(engine.Scenes().LoadScene("bunker_01"));
  Frames(3, kFrame);
  plain = Find<DoorObject>("PlainDoor");
  broken = Find<DoorObject>("BrokenDoor");
  cardDoor = Find<CardAccessObject>("CardDoor");
  ASSERT_TRUE(plain && broken && cardDoor);
  EXPECT_TRUE(plain->IsOpen());
  EXPECT_FALSE(plain->audioSource->IsPlaying()) << "restored without a sound";
  EXPECT_TRUE(broken->IsOpen());
  EXPECT_TRUE(broken->IsBroken());
  EXPECT_TRUE(cardDoor->IsOpen());
  EXPECT_EQ(PathTo(roomA), NavPathStatus::Complete);
  EXPECT_EQ(PathTo(roomC), NavPathStatus::Complete);
  EXPECT_EQ(PathTo(roomD), NavPathStatus::Partial);
  // (The shipped content still lacks some item pictures; those warnings are not the bunker's.)
  EXPECT_TRUE(diagnostics.Errors().empty());
}

}  // namespace
