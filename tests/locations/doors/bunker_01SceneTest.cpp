// The bunker's first floor played from its scene file on Detour: each closed door's carving
// obstacle leaves the path to its room partial until the door opens; the plain door opens a
// second after its use with its sound, the broken one through the repair window with the
// recipe's items, the card door with the sector card laid in by a tap (the card gone after),
// and the keypad door's code unbolts the inner door and uncovers its hidden rooms. After leaving
// and coming back, the saved doors stand open, silently. The machines: the terminal solved with
// the radio's code word, the generator repaired with its lamp lit and its portal letting monsters
// out; on return both stay so and no portal opens again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DamageType.h"
#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/Hazards/PortalTrap.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/Status.h"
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
#include "locations/machines/DoorPCLock.h"
#include "locations/machines/GeneratorObject.h"
#include "locations/machines/PCLockController.h"
#include "platform/Services.h"
#include "quests/RadioMessage.h"
#include "quests/RepairUI.h"
#include "startup/prefs/PlayerPrefsX.h"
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

// Plays the first-floor scene in steps of a thirtieth of a second and judges each door by whether
// a path from the hall to the room behind it is partial or complete. The fixture makes a
// GameManager that outlives scene loads, Load() opens the scene and fetches its inventory, and the
// helpers walk, hand out items, count them and ask for paths. Both tests finish by saving the
// location, loading the same scene again and looking its objects up anew. Load() has to come
// before any helper that touches the scene.
constexpr float kFrame = 1.0f / 30;
// Every path query starts here, so Partial and Complete speak of the way from the hall and not
// from where the player happens to stand.
constexpr glm::vec3 kHall{0, 0, -12};

class bunker_01SceneTest : public vorlane::testing::EngineFixture {
 protected:
  bunker_01SceneTest() {
    const std::filesystem::path content = vorlane::testing::UseShippedContent(engine);
    platform::Current().Localisation().LoadFolder((content / "localisation").string());
    // The path answers need a real search over the scene's mesh, so Detour is chosen before any
    // scene loads.
    engine.Module<engine::NavigationService>().UseDetour();
    engine.Module<engine::EventSystem>().ReadsInput(false);
    engine::GameObject* kept = engine::GameObject::Create("GameState");
    // The manager must outlive the scene loads, as each test loads the scene twice. Its location
    // is set by hand because the scene is opened straight through Scenes() and not by the manager.
    engine.KeepAcrossScenes(*kept);
    manager = kept->AddComponent<GameManager>();
    manager->CurrentLocation = "bunker_01";
  }
  // Kept out of the constructor because the ASSERT macros need a function returning void. A failed
  // one ends only Load(), so each test asks HasFatalFailure() right after the call before it uses
  // what Load() found.
  void Load() {
    ASSERT_TRUE(engine.Scenes().LoadScene("bunker_01"));
    ASSERT_NE(Velkin::Pallimor::ItemManager::instance()->database, nullptr);
    inventory =
        engine::GameObject::Find("InventoryWindow")->GetComponent<Velkin::Pallimor::ItemCollectionBase>();
    ASSERT_NE(inventory, nullptr);
    Frames(2, kFrame);
  }
  // Null stands for a missing object as well as for an object without the component. The name may
  // be a path through parents, such as "KeypadDoor/Opener".
  template <class T>
  static T* Find(const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }
  // Partial means the search ran out of connected mesh before the target, as when a closed door's
  // obstacle cuts the floor. The tests let two frames pass after a door opens before they ask
  // again, so that navigation can take up the change.
  NavPathStatus PathTo(glm::vec3 to) {
    NavPath path;
    engine.Module<engine::NavigationService>().navigation().CalculatePath(kHall, to, NavAreas::kAll, path);
    return path.status;
  }
  void Give(ItemName name, uint32_t amount) {
    // The database holds the item's own entry; the stack size is set on a clone so that the entry
    // stays as it was for later calls.
    auto item = Velkin::Pallimor::ItemManager::instance()->database->Item(name)->Clone();
    item->currentStackSize(amount);
    ASSERT_TRUE(InventoryManager::AddItem(item, nullptr, true));
  }
  static uint32_t Carried(ItemName name) {
    return InventoryManager::GetItemCount(name, InventoryManager::kSkipBank);
  }
  // Looks the player up on each call, so it also works on the player of a scene loaded later.
  bool WalkTo(glm::vec3 to) {
    return vorlane::testing::WalkWithStick(engine, *engine::GameObject::Find("Player"), to, 0.5f, kFrame);
  }
  // A missing object or button is reported here and not dereferenced, but the ASSERT ends only
  // this helper: the calling test runs on.
  static void Press(engine::GameObject* o) {
    ASSERT_NE(o, nullptr);
    auto* button = o->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << o->Name();
    button->Press();
  }
  // Counts only monsters made at run time, by their "(Clone)" name, which are active and have
  // health left. A dead one drops out of the list even while its body is still in the scene.
  static std::vector<engine::GameObject*> Monsters() {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* o : engine::GameObject::FindAllWithTag("Enemy")) {
      auto* enemy = o->GetComponent<EnemyCharacterController>();
      if (o->ActiveInHierarchy() && o->Name() == "Zombie(Clone)" && enemy != nullptr && enemy->Health() > 0)
        found.push_back(o);
    }
    return found;
  }
  // Besides ending the fight, this empties Monsters() for the next wait: a survivor from the
  // terminal's portal would satisfy the check for the generator's portal before that one had let
  // anything out.
  static void KillMonsters() {
    for (engine::GameObject* o : Monsters())
      o->GetComponent<EnemyCharacterController>()->TakeDamage(10000, DamageType::Hit);
  }
  // Looks at top-level objects only, where the keypad door puts its popup copies, and leaves out
  // destroyed ones that the engine may still list.
  std::vector<engine::GameObject*> Popups() {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* o : engine.Roots()) {
      if (o->IsAlive() && o->Name() == "PasswordPopUp(Clone)") found.push_back(o);
    }
    return found;
  }

  // Members are built before the constructor's body runs, which already asks platform::Current()
  // for the localisation.
  platform::fakes::PlatformTestServices services;
  vorlane::testing::DiagnosticsRecorder diagnostics;
  GameManager* manager = nullptr;
  Velkin::Pallimor::ItemCollectionBase* inventory = nullptr;
};

TEST_F(bunker_01SceneTest, every_door_of_the_first_floor_opens_its_own_way_and_stays_open_on_return) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  // Rooms A to D lie behind the plain, broken, card and keypad doors in that order. All four must
  // be cut off at the start, or a complete path later on would say nothing about a door opening.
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
  // 25 frames are about 0.83 s, still short of the second the door takes; the wait below allows 10
  // more, up to about 1.17 s.
  Frames(25, kFrame);
  EXPECT_FALSE(plain->IsOpen());
  ASSERT_TRUE(FramesUntil([&] { return plain->IsOpen(); }, 10, kFrame));
  // Asked in the very frame the door is seen open, while the sound still runs. The restored door
  // is asked the same further down and must be silent.
  EXPECT_TRUE(plain->audioSource->IsPlaying());
  Frames(2, kFrame);
  EXPECT_EQ(PathTo(roomA), NavPathStatus::Complete);
  EXPECT_EQ(PathTo(roomB), NavPathStatus::Partial);

  // The broken door: the repair window with its recipe; the repair takes the items.
  auto* broken = Find<DoorObject>("BrokenDoor");
  // One repair window serves the broken door and, in the other test, the generator; its
  // blueprintID tells whose recipe it shows, 144 here and 215 there.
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
  // Pressed first with none of the items carried: the refused repair must leave the door shut and
  // the window usable, since the same button is pressed again below.
  repairButton->Press();
  EXPECT_FALSE(broken->IsOpen()) << "nothing carried";
  // The recipe takes 1 wire, 1 tape and 2 transistors. Of the 3 tapes given 2 must remain, which
  // shows that the repair takes the recipe's amount and not the whole stack.
  Give(ItemName::Resources_Wire, 1);
  Give(ItemName::Resources_InsulatingTape, 3);
  Give(ItemName::Resources_Transistor, 2);
  repairButton->Press();
  EXPECT_TRUE(broken->IsOpen());
  // IsBroken() stays true after the repair and after the reload, so it tells the kind of door and
  // not its state; ask IsOpen() for that.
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
  // The slot is found through the card's own index, as the place where Give() put it is not fixed
  // here. The cast yields null for any other kind of slot, hence the check before its view is
  // used.
  auto* slot = dynamic_cast<Velkin::Pallimor::CollectionSlot*>((*inventory)[cards.front()->index]);
  ASSERT_TRUE(slot != nullptr && slot->view() != nullptr);
  slot->view()->TriggerUse();  // what a tap on the slot does while the card window shows
  ASSERT_NE((*card)[0]->item(), nullptr);
  EXPECT_FALSE(card->Item_icon->ActiveSelf()) << "the card hides the needed card's picture";
  Find<engine::Button>("CardAccessWindow/OpenButton")->Press();
  EXPECT_TRUE(cardDoor->IsOpen());
  // The card must be gone from both places: neither left lying in the window's slot nor handed
  // back to the inventory.
  EXPECT_EQ((*card)[0]->item(), nullptr);
  EXPECT_EQ(Carried(ItemName::CardAccess_SectorAPass), 0u) << "used up";
  // The door opens at the press, the window stays a little longer; 40 frames allow about 1.33 s.
  ASSERT_TRUE(FramesUntil([&] { return !card->window()->isVisible(); }, 40, kFrame)) << "a second later";
  Frames(2, kFrame);
  EXPECT_EQ(PathTo(roomC), NavPathStatus::Complete);

  // The keypad: its code unbolts the inner door, whose opening uncovers the hidden rooms.
  auto* keypadDoor = Find<LockedDoorObject>("KeypadDoor");
  ASSERT_NE(keypadDoor, nullptr);
  // Seen to be there first, so that the null found after the door opens means the cover went and
  // not that the name is wrong.
  EXPECT_NE(engine::GameObject::Find("HiddenRooms/KeypadCover1"), nullptr);
  keypadDoor->ApplyIteraction();
  Frames(1, kFrame);
  ASSERT_EQ(Popups().size(), 1u);
  auto* keypad = Popups().front()->GetComponentInChildren<CodeLock>();
  ASSERT_NE(keypad, nullptr);
  EXPECT_EQ(keypad->password, "0451");
  // Finds a key by the text the player reads on it. A label that no key bears presses nothing, and
  // the checks on unlock below would then show it.
  auto press = [&](const std::string& label) {
    for (const auto& key : keypad->allButtons) {
      if (key->gameObject().GetComponentInChildren<engine::Text>()->text == label)
        key->gameObject().GetComponent<engine::Button>()->Press();
    }
  };
  // The wrong code differs from the right one only in its last digit. Nothing clears the field
  // between the two tries, so the second one also shows that a refused code does not linger in it.
  for (const char* key : {"0", "4", "5", "2", "Accept"}) press(key);
  EXPECT_FALSE(keypad->unlock) << "a wrong code";
  for (const char* key : {"0", "4", "5", "1", "Accept"}) press(key);
  EXPECT_TRUE(keypad->unlock);
  // keypad points into the popup's copy and must not be used once this wait is over.
  ASSERT_TRUE(FramesUntil([&] { return Popups().empty(); }, 30, kFrame)) << "the popup goes";
  // Nobody uses the inner door in this test, so it can only be open through the accepted code.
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
  // The old pointers belong to the scene that was left. The three doors checked below are looked
  // up again; keypadDoor and inner are not and must stay unused from here on.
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

TEST_F(bunker_01SceneTest, the_terminal_and_the_generator_are_brought_to_work_and_stay_so_on_return) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  const glm::vec3 terminalRoom{-16, 0, -15};
  EXPECT_EQ(PathTo(terminalRoom), NavPathStatus::Partial) << "the terminal door cuts its room off";

  // The terminal: the player who listened to the radio picks its code word.
  auto* door = Find<DoorPCLock>("TerminalDoor");
  ASSERT_NE(door, nullptr);
  EXPECT_FALSE(door->IsBroken());
  EXPECT_EQ(door->interactionType, InteractionType::Interacting);
  // Taken before the door opens and kept, so that the cover itself can be asked later whether it
  // is active; a lookup by name no longer finds a cover once it is gone.
  engine::GameObject* cover = engine::GameObject::Find("HiddenRooms/TerminalCover");
  ASSERT_NE(cover, nullptr);
  ASSERT_TRUE(WalkTo({-8, 0, -7}));  // round the terminal room's corner
  ASSERT_TRUE(WalkTo({-16, 0, -8}));
  door->ApplyIteraction();
  Frames(1, kFrame);
  engine::GameObject* canvas = door->PCLockWindow.Get();
  ASSERT_TRUE(canvas != nullptr && canvas->ActiveSelf());
  auto* terminal = canvas->GetComponentInChildren<PCLockController>();
  ASSERT_NE(terminal, nullptr);
  Press(canvas->FindChild("Terminal/Start/Enter"));
  // Window 1 is the page that types out the words, and the right word leads on to window 2, the
  // success page with the Exit button.
  ASSERT_EQ(terminal->currentWindow, 1);
  ASSERT_NE(Status::Instance(), nullptr);
  // The word is taken from the radio at run time and not written here, so the wait below can end
  // only if the terminal offers that same word.
  const std::string code = Status::Instance()->radioMessage->GenereteKeyword();
  ASSERT_FALSE(code.empty());
  engine::GameObject* line = nullptr;
  // Text that is still being typed does not equal the whole word, so the wait ends only once the
  // word stands complete on its line, for at most 300 frames or 10 s. The condition also notes the
  // line, which is the button to press.
  ASSERT_TRUE(FramesUntil(
      [&] {
        for (const auto& text : terminal->enterText) {
          if (text && text->text == code) line = &text->gameObject();
        }
        return line != nullptr;
      },
      10 * 30, kFrame))
      << "the code word is typed out on one of the lines";
  Press(line);
  EXPECT_TRUE(door->IsOpen());
  // The default is false, so true here means that opening the door stored the flag.
  EXPECT_TRUE(PlayerPrefsX::GetBool("Bunker_Open", false));
  EXPECT_FALSE(cover->ActiveSelf()) << "the room behind shows";
  ASSERT_TRUE(FramesUntil([&] { return !Monsters().empty(); }, 4 * 30, kFrame)) << "its portal, 2 s later";
  EXPECT_EQ(terminal->currentWindow, 2);
  KillMonsters();
  EXPECT_EQ(PathTo(terminalRoom), NavPathStatus::Complete);
  Frames(15 * 30, kFrame);  // the success screen typed out
  Press(canvas->FindChild("Terminal/Success/Exit"));
  EXPECT_FALSE(canvas->ActiveSelf());

  // The generator: its recipe's items taken; its lamp lights and its portal lets a monster out.
  auto* generator = Find<GeneratorObject>("Generator");
  auto* repair = InventoryManager::instance()->repair.Get();
  ASSERT_TRUE(generator && repair);
  EXPECT_TRUE(generator->IsBroken());
  ASSERT_NE(generator->GetInteractionIcon(), nullptr);
  EXPECT_EQ(generator->GetInteractionIcon(), door->GetInteractionIcon()) << "one icon for the door family";
  ASSERT_TRUE(WalkTo({12, 0, -13}));
  generator->ApplyIteraction();
  ASSERT_TRUE(repair->window()->isVisible());
  EXPECT_EQ(repair->blueprintID, 215);
  // These are exactly the amounts the recipe takes, so a finished repair leaves none of the four
  // behind.
  Give(ItemName::Resources_CanisterWithGasoline, 2);
  Give(ItemName::Resources_Bearing, 10);
  Give(ItemName::Resources_Bolts, 20);
  Give(ItemName::Resources_Wrench, 2);
  Press(engine::GameObject::Find("RepairWindow/RepairButton"));
  // The generator answers to the same IsOpen() as the doors, where it means running. Once it runs
  // it can no longer be used, so it cannot be repaired twice.
  EXPECT_TRUE(generator->IsOpen()) << "powered";
  EXPECT_FALSE(generator->canInteract);
  EXPECT_FLOAT_EQ(generator->SpotLight[0]->intensity, GeneratorObject::kPoweredIntensity);
  EXPECT_TRUE(generator->Smoke[0]->IsPlaying());
  for (ItemName name : {ItemName::Resources_CanisterWithGasoline, ItemName::Resources_Bearing,
                        ItemName::Resources_Bolts, ItemName::Resources_Wrench})
    EXPECT_EQ(Carried(name), 0u) << static_cast<int>(name);
  ASSERT_TRUE(FramesUntil([&] { return !Monsters().empty(); }, 30, kFrame)) << "the generator's portal";
  KillMonsters();

  // Leave and come back: the door open, the generator powered, and no portal opens again.
  LocationSaverLoader::Instance()->SaveLocation();
  ASSERT_TRUE(engine.Scenes().LoadScene("bunker_01"));
  Frames(3, kFrame);
  door = Find<DoorPCLock>("TerminalDoor");
  generator = Find<GeneratorObject>("Generator");
  ASSERT_TRUE(door && generator);
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(PathTo(terminalRoom), NavPathStatus::Complete);
  EXPECT_TRUE(generator->IsOpen());
  EXPECT_FALSE(generator->canInteract);
  EXPECT_FLOAT_EQ(generator->SpotLight[0]->intensity, GeneratorObject::kPoweredIntensity);
  EXPECT_TRUE(generator->Smoke[0]->IsPlaying());
  // The trap must be there again but not set off; without the null check a missing trap would
  // crash the test.
  ASSERT_NE(generator->PortalTrap.Get(), nullptr);
  EXPECT_FALSE(generator->PortalTrap->isSpawn);
  // 150 frames are 5 s, longer than the waits allowed above for either portal (4 s and 1 s), so a
  // portal set off by the reload would have shown its monsters by now.
  Frames(5 * 30, kFrame);
  EXPECT_TRUE(Monsters().empty()) << "no second portal";
  EXPECT_TRUE(diagnostics.Errors().empty());
}

}  // namespace
