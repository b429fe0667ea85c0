/*
 * Fills the settings panel's information lines on activation and connects its save button until
 * deactivation. The location line depends on the active scene and a stored term, while the id and
 * version come from the platform services. Unset refs are skipped, so a panel may lack some of
 * these elements.
 */
#include "hud/settings/SettingsPopup.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/localisation/LocalisedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/app/AppInfo.h"
#include "platform/cloud/CloudSavedGames.h"
#include "startup/cloud/CloudSaveController.h"
#include "startup/prefs/GP_PlayerPrefs.h"

ENGINE_REGISTER(SettingsPopup);

void SettingsPopup::Describe(engine::TypeDescription& t) {
  t.Field("locationName", &SettingsPopup::locationName);
  t.Field("idPlayer", &SettingsPopup::idPlayer);
  t.Field("version", &SettingsPopup::version);
  t.Field("SaveToCloud", &SettingsPopup::SaveToCloud);
  t.Method("OnClickButtonSave", &SettingsPopup::OnClickButtonSave);
}

void SettingsPopup::OnActivate() {
  // The connection is kept so that OnDeactivate can end it; otherwise each reopening would add
  // another listener and one click would save several times.
  if (engine::Button* button = SaveToCloud.Get())
    saveClick_ = button->onClick.AddListener(*this, [this] { OnClickButtonSave(); });
  const std::string& scene = engine().Scenes().ActiveScene().name;
  // On the world map the line keeps what the map shows.
  if (engine::LocalisedText* line = locationName.Get(); line && scene != "Locations") {
    // The home scene has a fixed term; other scenes use the stored one, and without a stored term
    // the line keeps its state.
    if (scene == "Level01") {
      line->gameObject().SetActive(true);
      line->Term(std::string(kHomeTerm));
    } else if (GP_PlayerPrefs::HasKey(kLocationTermKey)) {
      line->gameObject().SetActive(true);
      line->Term(GP_PlayerPrefs::GetString(kLocationTermKey));
    }
  }
  const bool services = platform::Installed();
  if (engine::Text* id = idPlayer.Get()) {
    id->gameObject().SetActive(true);
    // Without services the label is shown with an empty id.
    id->text = "Id: " + (services ? platform::Current().Cloud().UserId() : std::string());
  }
  if (engine::Text* shown = version.Get()) {
    shown->gameObject().SetActive(true);
    shown->text = "Beta v." + (services ? platform::Current().App().Version() : std::string());
  }
}

void SettingsPopup::OnDeactivate() { saveClick_.Disconnect(); }

// The button and the method registered in Describe both lead here.
void SettingsPopup::OnClickButtonSave() { CloudSaveController::SaveGame(true); }
