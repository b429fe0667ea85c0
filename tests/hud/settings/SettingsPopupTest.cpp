// The settings popup's information side: the location line by scene and stored term, the
// games-service id, the version and the cloud-save button.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/localisation/LocalisedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/settings/SettingsPopup.h"
#include "platform/Services.h"
#include "platform/cloud/CloudSavedGames.h"
#include "startup/cloud/GPG_LoadSaveController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// The term the line carries before the popup opens. A case that expects it back shows that the
// popup wrote nothing.
constexpr const char* kSceneTerm = "Destinations_Name/Map";

// Builds the panel by hand with the parts the popup writes to. Each test chooses the scene, and
// whatever the popup reads on opening must be prepared before Open is called.
class SettingsPopupTest : public EngineFixture {
 protected:
  SettingsPopupTest() {
    // The scenes are registered with empty builders, since the popup's location line depends only
    // on which scene is loaded.
    for (const char* name : {"Level01", "GhostForest", "Locations"})
      engine.Scenes().Register(name, [](engine::Engine&) {});
  }
  // The panel as the HUD lays it out: the location line hidden with the scene's own term.
  SettingsPopup& Open(const char* scene) {
    // The scene is loaded first, because the popup looks at it when the panel becomes active at
    // the end of this method.
    engine.Scenes().LoadScene(scene);
    panel = engine::GameObject::Create("SettingsPanel");
    // The panel stays inactive while the references are filled in. Adding the popup to an active
    // panel would enable it with its fields still unset.
    panel->SetActive(false);
    popup = panel->AddComponent<SettingsPopup>();
    engine::GameObject* line = engine::GameObject::Create("LocationName", panel);
    line->AddComponent<engine::Text>();
    popup->locationName = line->AddComponent<engine::LocalisedText>();
    popup->locationName->term = kSceneTerm;
    // The line starts hidden, so a visible line afterwards is the popup's doing.
    line->SetActive(false);
    popup->idPlayer = Hidden("Id")->AddComponent<engine::Text>();
    popup->version = Hidden("Version")->AddComponent<engine::Text>();
    popup->SaveToCloud = engine::GameObject::Create("SaveButton", panel)->AddComponent<engine::Button>();
    // Activation is the moment the popup fills its lines and listens to its button.
    panel->SetActive(true);
    return *popup;
  }
  // Counts the save requests logged so far in this test. The log is never cleared, so callers
  // compare the count before and after an action.
  int SaveRequests() {
    int count = 0;
    for (const auto& [level, line] : services.LogLines().Lines())
      count += line.find("Start Save") != std::string::npos;
    return count;
  }
  // Creates a child that is switched off, so that a test can tell whether the popup switched it
  // on.
  engine::GameObject* Hidden(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, panel);
    object->SetActive(false);
    return object;
  }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* panel = nullptr;
  SettingsPopup* popup = nullptr;
};

// One opening of the popup: the scene and stored term going in, the line's visibility and term
// expected afterwards.
struct LineCase {
  const char* what;
  const char* scene;
  const char* stored;  // null: no stored term
  bool shown;
  const char* term;
};

class SettingsPopupLineTest : public SettingsPopupTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(SettingsPopupLineTest, the_location_line_follows_the_scene_and_the_stored_term) {
  // The term is stored before Open because the popup reads it while opening. A null leaves the key
  // unset, which is a different case from an empty text.
  if (GetParam().stored) GP_PlayerPrefs::SetString("LocNameLocalizeKey", GetParam().stored);
  SettingsPopup& shown = Open(GetParam().scene);
  // ActiveSelf asks for the line's own flag, apart from the state of its parent panel.
  EXPECT_EQ(shown.locationName->gameObject().ActiveSelf(), GetParam().shown);
  EXPECT_EQ(shown.locationName->Term(), GetParam().term);
}

// Level01 wins over a stored term, GhostForest uses the stored term, and Locations ignores it.
// Where the popup has nothing to show, both the hidden state and the scene's term must survive.
const LineCase kLineCases[] = {
    {"home whatever is stored", "Level01", "Destinations_Name/GhostForest", true, "Destinations_Name/Home"},
    {"home with nothing stored", "Level01", nullptr, true, "Destinations_Name/Home"},
    {"a location with its stored term", "GhostForest", "Destinations_Name/GhostForest", true,
     "Destinations_Name/GhostForest"},
    {"a location with no stored term keeps the scene state", "GhostForest", nullptr, false, kSceneTerm},
    {"the world map keeps the scene state", "Locations", "Destinations_Name/GhostForest", false, kSceneTerm},
};
INSTANTIATE_TEST_SUITE_P(Scenes, SettingsPopupLineTest, ::testing::ValuesIn(kLineCases),
                         CaseNames([](const LineCase& c) { return c.what; }));

TEST_F(SettingsPopupTest, without_a_signed_in_user_the_id_line_is_empty_but_shown_with_the_version) {
  SettingsPopup& shown = Open("Level01");
  EXPECT_TRUE(shown.idPlayer->gameObject().ActiveSelf());
  EXPECT_EQ(shown.idPlayer->text, "Id: ");
  EXPECT_TRUE(shown.version->gameObject().ActiveSelf());
  EXPECT_EQ(shown.version->text, "Beta v.1.0.0");
}

TEST_F(SettingsPopupTest, a_signed_in_user_shows_its_id_and_the_button_saves_to_the_cloud) {
  // The hook polls the platform services at the start of each frame, so the answer to the sign-in
  // can arrive during the two frames run below.
  engine.AddHook(engine::Phase::FrameStart, [] { platform::Current().Poll(); });
  auto* cloud = engine::GameObject::Create("CloudSave")->AddComponent<SaveToCloud::GPG_LoadSaveController>();
  // The user id is set before the sign-in, and the popup opens only after it has succeeded,
  // because the id line is filled on opening.
  services.Get().Cloud().LocalUserId("g-4711");
  cloud->SingIn();
  Frames(2);
  ASSERT_TRUE(cloud->Authenticated());
  SettingsPopup& shown = Open("Level01");
  EXPECT_EQ(shown.idPlayer->text, "Id: g-4711");
  // The home's load has started a save already; the button asks the controller for another.
  const int before = SaveRequests();
  shown.SaveToCloud->Press();
  EXPECT_EQ(SaveRequests(), before + 1);
  EXPECT_EQ(cloud->savingStatus, SaveToCloud::SavingStatus::InProcessing);
}

// The listener count goes 1, 0, 1 as the panel is opened, closed and opened again. A listener left
// behind on closing would make it 2, and one press would then ask for two saves.
TEST_F(SettingsPopupTest, a_closed_popup_no_longer_hears_its_button) {
  SettingsPopup& shown = Open("Level01");
  EXPECT_EQ(shown.SaveToCloud->onClick.ListenerCount(), 1u);
  panel->SetActive(false);
  EXPECT_EQ(shown.SaveToCloud->onClick.ListenerCount(), 0u);
  panel->SetActive(true);
  EXPECT_EQ(shown.SaveToCloud->onClick.ListenerCount(), 1u) << "wired again, once";
}

}  // namespace
}  // namespace vorlane::testing
