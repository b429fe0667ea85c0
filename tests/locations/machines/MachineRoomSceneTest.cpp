// The machines' templates placed by a small scene: the terminal door solved through its
// terminal's own buttons (start, the right line, the door control and toggle), the generator
// repaired with its lights and portal, the radio station, the radio and the sparking cables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "characters/Hazards/PortalTrap.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/render/Light.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "inventory/windows/UIWindow.h"
#include "locations/machines/DoorPCLock.h"
#include "locations/machines/GeneratorObject.h"
#include "locations/machines/PCLockController.h"
#include "locations/machines/RadioObject.h"
#include "locations/machines/RadioStationObject.h"
#include "platform/Services.h"
#include "quests/RepairUI.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Loads a whole scene with the machines' templates and plays through it as a player would, by
// using the machines and pressing the terminal's buttons. The constructor points the engine at its
// content, loads the scene and runs one step; Play then moves time on, Find fetches components by
// object path and Press works a button. The tests therefore depend on the object names and paths
// in the scene and templates as much as on the code.
constexpr float kFrame = 0.25f;

class MachineRoomSceneTest : public vorlane::testing::EngineFixture {
 protected:
  // The content roots have to be set before the scene is loaded, since its templates and sprites
  // are found through them. The scene comes from the test data, the rest from the game's content
  // folder.
  MachineRoomSceneTest() {
    const std::filesystem::path source(VORLANE_SOURCE_DIR);
    engine.Scenes().ContentRoot(source / "tests" / "locations" / "data");
    engine.Templates().ContentRoot(source / "content");
    engine.Module<engine::Resources>().ContentRoot(source / "content");
    platform::Current().Localisation().LoadFolder((source / "content" / "localisation").string());
    // The tests compare texts such as "Attempts left: 3" word for word, so the language is fixed.
    platform::Current().Localisation().CurrentLanguage("English");
    // An expectation and not an assertion, because ASSERT_TRUE returns from the function and
    // cannot be used in a constructor. The tests check for null themselves before they use what
    // they find.
    EXPECT_TRUE(engine.Scenes().LoadScene("MachineRoom"));
    // One step lets the loaded objects start before a test looks at them.
    Play(kFrame);
  }
  void Play(float seconds) {
    // Steps of 0.25 add up exactly in a float, so Play(6) is 24 steps, with no extra one from
    // rounding. A time that is not a multiple of the step is rounded up: Play(0.3f) runs two.
    for (float t = 0; t < seconds; t += kFrame) engine.Step(kFrame);
  }
  template <class T>
  static T* Find(const std::string& path) {
    engine::GameObject* o = engine::GameObject::Find(path);
    // Null means either that the path leads nowhere or that the object lacks the component.
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }
  // A failed assertion leaves only this helper; the calling test is marked as failed but runs on.
  static void Press(engine::GameObject* o) {
    ASSERT_NE(o, nullptr);
    auto* button = o->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << o->Name();
    button->Press();
  }
  static Tessaro::Inventory::RepairUI* Repair() { return Find<Tessaro::Inventory::RepairUI>("RepairWindow"); }

  platform::fakes::PlatformTestServices services;
};

TEST_F(MachineRoomSceneTest, the_terminal_door_opens_through_its_terminals_own_buttons) {
  auto* door = Find<DoorPCLock>("TerminalDoor");
  ASSERT_NE(door, nullptr);
  engine::GameObject* cover = engine::GameObject::Find("StoreRoomCover");
  ASSERT_NE(cover, nullptr);
  // The window is taken from the door's own reference, so the test also proves that the template
  // is wired to it.
  engine::GameObject* canvas = door->PCLockWindow.Get();
  ASSERT_NE(canvas, nullptr);
  EXPECT_FALSE(canvas->ActiveSelf());
  door->ApplyIteraction();
  // The terminal wakes with its canvas, and this step lets it deal its words before they are
  // checked.
  Play(kFrame);
  auto* terminal = canvas->GetComponentInChildren<PCLockController>();
  ASSERT_NE(terminal, nullptr);
  EXPECT_EQ(PCLockController::Instance(), terminal);
  EXPECT_EQ(terminal->Door.Get(), door);
  ASSERT_TRUE(terminal->isInit);
  EXPECT_EQ(terminal->intiWords.size(), 32u);

  Press(canvas->FindChild("Terminal/Start/Enter"));
  // Gives the puzzle screen time to type its lines; the attempts text is complete only after that.
  Play(6);
  EXPECT_EQ(terminal->currentWindow, 1);
  EXPECT_EQ(terminal->accessMessage->text, "Attempts left: 3");
  // The right line is drawn at random, so the test asks the terminal for its index and presses
  // that line's own button.
  engine::GameObject* right =
      terminal->wordsForSelection[static_cast<size_t>(terminal->rightWorldIndex)].Get();
  Press(right);
  EXPECT_TRUE(door->IsOpen());
  EXPECT_FALSE(cover->ActiveSelf()) << "the room behind is uncovered";
  // The door opens at the press, but the screen changes only after a wait of about two seconds, so
  // time has to pass before the next check.
  Play(3);
  EXPECT_EQ(terminal->currentWindow, 2);
  Play(12);  // the success screen's texts, typed one after another

  Press(canvas->FindChild("Terminal/Success/DoorControl/Control"));
  EXPECT_TRUE(canvas->FindChild("Terminal/Success/DoorControl/Toggle")->ActiveSelf());
  // The terminal ignores the toggle while it is typing, so the press below would be lost without
  // this wait.
  Play(5);
  Press(canvas->FindChild("Terminal/Success/DoorControl/Toggle"));
  EXPECT_FALSE(door->IsOpen());
  EXPECT_TRUE(door->canInteract);
  Play(5);
  // The caption names what the next press will do, so it offers to open a door that has just been
  // closed.
  EXPECT_EQ(
      canvas->FindChild("Terminal/Success/DoorControl/Toggle/Caption")->GetComponent<engine::Text>()->text,
      "Open the door");

  Press(canvas->FindChild("Terminal/Success/Exit"));
  EXPECT_FALSE(canvas->ActiveSelf()) << "the last screen closes the terminal";
}

TEST_F(MachineRoomSceneTest, the_generator_repaired_lights_up_and_lets_its_portal_out) {
  auto* generator = Find<GeneratorObject>("Generator");
  ASSERT_NE(generator, nullptr);
  ASSERT_TRUE(generator->IsBroken());
  generator->ApplyIteraction();
  EXPECT_EQ(Repair()->interactable.Get(), generator);
  generator->Repaired();
  // The template has to list its light in SpotLight and name the portal of the scene; code alone
  // cannot make up for a missing reference.
  EXPECT_FLOAT_EQ(generator->SpotLight[0]->intensity, GeneratorObject::kPoweredIntensity);
  ASSERT_NE(generator->PortalTrap.Get(), nullptr);
  EXPECT_TRUE(generator->PortalTrap->isSpawn);
  EXPECT_EQ(generator->gameObject().Tag(), "DoorOpen");
}

TEST_F(MachineRoomSceneTest, the_station_and_the_radio_are_repaired_and_the_radio_then_plays) {
  auto* station = Find<RadioStationObject>("RadioStation");
  ASSERT_NE(station, nullptr);
  EXPECT_TRUE(station->IsBroken());
  EXPECT_EQ(station->RadioStationAnimator.size(), 2u);
  station->ApplyIteraction();
  EXPECT_EQ(Repair()->interactable.Get(), station);
  station->Repaired();
  // The station is finished once repaired. The radio below stays usable: its first use leads to
  // the repair window and the use after the repair shows its own window.
  EXPECT_FALSE(station->canInteract);

  auto* radio = Find<RadioObject>("Radio");
  ASSERT_NE(radio, nullptr);
  ASSERT_TRUE(radio->IsBroken());
  radio->ApplyIteraction();
  EXPECT_EQ(Repair()->interactable.Get(), radio);
  radio->Repaired();
  radio->ApplyIteraction();
  EXPECT_TRUE(Find<Velkin::General::UI::UIWindow>("RadioWindow")->isVisible());
}

TEST_F(MachineRoomSceneTest, sparks_jump_only_along_the_cables_turned_less_than_half_round) {
  engine::GameObject* cables = engine::GameObject::Find("SparkingCables");
  ASSERT_NE(cables, nullptr);
  // Counts by room and cable the steps at which a cable had a child. It has space for two rooms of
  // up to three cables, and the scene's layout must keep to that, because the inner loop runs to
  // the room's real child count.
  int sparked[2][3] = {};
  // 200 steps of 0.25 s are 50 s of play, time enough for all three cables that may spark to have
  // their turn. A spark that lives at least 0.5 s cannot slip between two looks.
  for (int frame = 0; frame < 200; ++frame) {
    Play(kFrame);
    for (int room = 0; room < 2; ++room) {
      engine::GameObject* r = cables->Child(static_cast<size_t>(room));
      for (size_t cable = 0; cable < r->ChildCount(); ++cable)
        sparked[room][cable] += r->Child(cable)->ChildCount() > 0;
    }
  }
  EXPECT_GT(sparked[0][0], 0);
  EXPECT_GT(sparked[0][1], 0);
  EXPECT_EQ(sparked[0][2], 0) << "turned 200 degrees";
  EXPECT_GT(sparked[1][0], 0);
  EXPECT_EQ(sparked[1][1], 0) << "turned 270 degrees";
}

}  // namespace
